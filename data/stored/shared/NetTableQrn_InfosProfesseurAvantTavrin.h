#pragma once
// What grade-book files before 12.0.0 kept of a teacher apart from the
// teacher record (credentials, contact details, web settings). No stored
// base of this product reads such a table; the conversion of older
// grade-book teachers consults it when a base holds one, and does without.
#include <QString>

#include "core/rtl/DateTime.h"
#include "data/shared/FamilleTablesTav.h"
#include "data/shared/TableTav_Professeur.h"

namespace kvo {

struct TypeInfosProfesseurQrnAvantTavrin {
  uint32_t Ident;
  uint32_t NumeroAuthentifiant;
  uint32_t NumeroAuthentifiantENT;
  uint32_t NumeroAuthentifiantCAS;
  uint32_t NumeroCoordonnees;
  QString NUMEN;
  QString ParametresInternet;
  bool DestinataireInfosGenerales;
  bool DestinataireInfosParents;
  bool ConsultationCDTAutorisee;
  QString CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification;
  TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec;
};
KVO_ARTICLE(NetTableQrn_InfosProfesseurAvantTavrin, TypeInfosProfesseurQrnAvantTavrin, KVO_FIELD(Ident),
            KVO_FIELD(NumeroAuthentifiant), KVO_FIELD(NumeroAuthentifiantENT), KVO_FIELD(NumeroAuthentifiantCAS),
            KVO_FIELD(NumeroCoordonnees), KVO_FIELD(NUMEN), KVO_FIELD(ParametresInternet),
            KVO_FIELD(DestinataireInfosGenerales), KVO_FIELD(DestinataireInfosParents),
            KVO_FIELD(ConsultationCDTAutorisee), KVO_FIELD(CodeProfesseur),
            KVO_FIELD(DateDerniereTentativeAuthentification), KVO_FIELD(TentativeConnexionCompteAvecEchec))
extern template class TXiClientServeur<TypeInfosProfesseurQrnAvantTavrin>;

class TXiInfosProfesseurQrnAvantTavrin : public TXiClientServeur<TypeInfosProfesseurQrnAvantTavrin> {
  KVO_CLASS(TXiInfosProfesseurQrnAvantTavrin, TXiClientServeur<TypeInfosProfesseurQrnAvantTavrin>)

 public:
  static TXiInfosProfesseurQrnAvantTavrin* CreerTableIndexee() { return Create<TXiInfosProfesseurQrnAvantTavrin>(); }
  // No credential nor contact details, no teacher code, no failed attempt,
  // the last attempt now.
  void InitialiserArticle(TypeInfosProfesseurQrnAvantTavrin& AArticle) override;

 protected:
  ~TXiInfosProfesseurQrnAvantTavrin() override = default;
};

}  // namespace kvo
