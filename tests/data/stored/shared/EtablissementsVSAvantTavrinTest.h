#pragma once
// A stand-in of the reader of the establishments of teachers ("ETABLISSEMENTVS")
// of timetable files before 16.0.0.0: what it leaves in the converter
// dictionary of the base being read, the translator from old idents to the
// idents of the establishments made from them.
//
//   TBaseTavFichier b(TypeProduitVarnholt::PVH_KVO, Version(15, 0, 50, 0));
//   TraduireEtablissementsVSAvantTavrin(b.FBase, {{7, 15}});   // old 7 became establishment 15
#include <initializer_list>
#include <utility>

#include "core/objects/Convertisseurs.h"
#include "core/persistence/NetBase.h"
#include "data/stored/shared/NetTableTav_Professeur.h"

namespace kvotest {

inline void TraduireEtablissementsVSAvantTavrin(kvo::TNetBase* ABase,
                                                std::initializer_list<std::pair<uint32_t, uint32_t>> AIdents) {
  kvo::TDictionnaireConvertisseurs* d = ABase->Convertisseurs();
  const QString nom = QString::fromLatin1(kvo::cTranslateurEtablissementVSAvantTavrin);
  d->AjouterTranslateurCardinal(nom);
  for (const auto& [ancien, nouveau] : AIdents) d->AjouterTranslation(nom, ancien, nouveau);
}

}  // namespace kvotest
