#pragma once
// The medical records: the doctor's name and telephone, whether
// hospitalisation is authorised, a comment and the parents' comment.
#include <QString>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"

namespace kvo {

struct TypeDossierMedical {
  uint32_t Ident;
  QString NomMedecin;
  QString TelephoneMedecin;
  bool HospitatlisationAutorise;  // spelt as the stored field
  QString Commentaire;
  QString CommentaireParent;
};
KVO_ARTICLE(TableTav_DossierMedical, TypeDossierMedical, KVO_FIELD(Ident), KVO_FIELD(NomMedecin),
            KVO_FIELD(TelephoneMedecin), KVO_FIELD(HospitatlisationAutorise), KVO_FIELD(Commentaire),
            KVO_FIELD(CommentaireParent))

class TXiDossierMedical_Base : public TXiClientServeur<TypeDossierMedical> {
  KVO_CLASS(TXiDossierMedical_Base, TXiClientServeur<TypeDossierMedical>)

 protected:
  ~TXiDossierMedical_Base() override = default;
};

class TXiDossierMedical : public TXiDossierMedical_Base {
  KVO_CLASS(TXiDossierMedical, TXiDossierMedical_Base)

 public:
  static TXiDossierMedical* CreerTableIndexee() { return Create<TXiDossierMedical>(); }

 protected:
  ~TXiDossierMedical() override = default;
};

}  // namespace kvo
