#pragma once
// The two converters that settle, once a grade-book file older than
// 12.0.0.0 is read, what its subjects could not settle one by one:
//
// - TConvertisseurMatiereQRNAvantTavrin collects the SCONET code each
//   subject held and, after the whole base is read, ties the subject to the
//   national nomenclature subject of that code (made when the main base
//   establishment has none), each subject in a transaction of its own;
// - TConvertisseurMatierePasEncoreLueQrnAvant12 lets the teacher table hold
//   empty references while its subjects are not read yet (those files store
//   the teachers first), then gives every teacher the empty subject as
//   preferred subject and checks the teachers' references again.
//
// Both are registered in the converter dictionary of the base being read,
// which owns them:
//
//   EnregistrerConvertisseurMatierePasEncoreLue(netBase);       // the teacher table's instantiator
//   if (auto* c = ConvertisseurMatierePasEncoreLue(netBase)) c->NettoyerMatiereSubstitut();
#include <QHash>
#include <QString>
#include <cstdint>

#include "core/objects/Convertisseurs.h"
#include "core/rtl/Object.h"

namespace kvo {

class TBaseXiTav;
class TNetBase;

inline constexpr const char cNomConvertisseurCodeSconetMatiere[] = "GestionCodeSconetMatiereQRNAvantTavrin";
inline constexpr const char cNomConvertisseurMatierePasEncoreLue[] = "MatierePasEncoreLueQrnAvant12";

// Whether ANetBase reads a grade-book file older than 12.0.0.0, whose
// subjects these converters settle.
bool LectureQRNAvant12(TNetBase* ANetBase);

class TConvertisseurMatiereQRNAvantTavrin : public TObjetInterfacable, public IConvertisseurPostLecture {
  KVO_CLASS(TConvertisseurMatiereQRNAvantTavrin, TObjetInterfacable)
  KVO_IMPLEMENTS(IConvertisseurPostLecture)

 public:
  // Attached: the dictionary that registers it frees it.
  explicit TConvertisseurMatiereQRNAvantTavrin(TBaseXiTav* ABaseXiTav)
      : TObjetInterfacable(false), FBaseXiTav(ABaseXiTav) {}
  // Nothing for an empty code; an ident already given raises EListError
  // "Doublons non autorisés".
  void Ajouter(uint32_t AIdent, const QString& ACode);
  // Empty when AIdent has none.
  QString GetCode(uint32_t AIdent) const { return FDictionnaire.value(AIdent); }
  // Each subject with a code, in ascending number, in a transaction of its
  // own: the main base establishment's nomenclature subject of that
  // registration number, else one made under the first free code of the
  // subject's (99 tries: its first 6 characters, then its first 4 and 0 to
  // 97), then the link. A subject with no free code, or whose services fail,
  // is left as it was.
  void TraiterPostLecture() override;

 protected:
  ~TConvertisseurMatiereQRNAvantTavrin() override = default;

 private:
  void ConvertirMatiere(uint32_t ANumeroMatiere, uint32_t AEtablissementBase);

  TBaseXiTav* FBaseXiTav;  // not owned
  QHash<uint32_t, QString> FDictionnaire;
};

class TConvertisseurMatierePasEncoreLueQrnAvant12 : public TObject {
  KVO_CLASS(TConvertisseurMatierePasEncoreLueQrnAvant12, TObject)

 public:
  // The teacher table accepts every empty reference from now on.
  explicit TConvertisseurMatierePasEncoreLueQrnAvant12(TBaseXiTav* ABaseXiTav);
  // Every teacher takes the empty subject as preferred subject (direct
  // writes), then the teacher table checks empty references again: the
  // first teacher whose references are invalid raises
  // EExceptionReferencementInvalide, and the table keeps accepting them.
  void NettoyerMatiereSubstitut();

 protected:
  ~TConvertisseurMatierePasEncoreLueQrnAvant12() override = default;

 private:
  TBaseXiTav* FBaseXiTav;  // not owned
};

// Registers the SCONET code converter of ABaseXiTav in ANetBase's converter
// dictionary when it reads a grade-book file older than 12.0.0.0 (and none is
// there yet).
void EnregistrerConvertisseurCodeSconetMatiere(TNetBase* ANetBase, TBaseXiTav* ABaseXiTav);
// The same for the preferred-subject converter, of ANetBase's shared
// database object.
void EnregistrerConvertisseurMatierePasEncoreLue(TNetBase* ANetBase);
// The converters registered in ANetBase's dictionary; nil when none.
TConvertisseurMatiereQRNAvantTavrin* ConvertisseurCodeSconetMatiere(TNetBase* ANetBase);
TConvertisseurMatierePasEncoreLueQrnAvant12* ConvertisseurMatierePasEncoreLue(TNetBase* ANetBase);

}  // namespace kvo
