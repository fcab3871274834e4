#pragma once
// A stand-in of the reader of the establishments of timetable files before
// 16.0.0.0: what it leaves in the converter dictionary of the base being
// read, the translator from old establishment idents to the idents of the
// establishments of the base made from them.
//
//   TBaseTavFichier b(TypeProduitVarnholt::PVH_KVO, Version(15, 5, 0, 0));   // a dictionary: not the writing version
//   TraduireEtablissementsKVOAvantTavrin(b.FBase, {{7, 2}});                 // old 7 became establishment of the base 2
#include <initializer_list>
#include <utility>

#include "core/objects/Convertisseurs.h"
#include "core/persistence/NetBase.h"
#include "data/stored/shared/NetTableTav_EtablissementBase.h"

namespace kvotest {

inline void TraduireEtablissementsKVOAvantTavrin(kvo::TNetBase* ABase,
                                                 std::initializer_list<std::pair<uint32_t, uint32_t>> AIdents) {
  kvo::TDictionnaireConvertisseurs* d = ABase->Convertisseurs();
  const QString nom = QString::fromLatin1(kvo::cTranslateurEtablissementKVOAvantTavrin);
  d->AjouterTranslateurCardinal(nom);
  for (const auto& [ancien, nouveau] : AIdents) d->AjouterTranslation(nom, ancien, nouveau);
}

}  // namespace kvotest
