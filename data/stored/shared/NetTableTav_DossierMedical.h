#pragma once
// The stored medical records ("DOSSIERMEDICAL", old file ".DME", in files
// from 10.0.0.0): written field by field (ident, the doctor's name and
// telephone, whether hospitalisation is authorised on one byte, the comment
// and the parents' comment).
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_DossierMedical.h"

namespace kvo {

struct TypeNetDossierMedical {
  static constexpr bool cFixe = false;
  // The least an article takes: the ident, four empty strings' counts, the Boolean.
  static constexpr int32_t cTaille = 21;
  uint32_t Ident = 0;
  QString NomMedecin;
  QString TelephoneMedecin;
  bool HospitatlisationAutorise = false;
  QString Commentaire;
  QString CommentaireParent;
  static void Lire(IFormatter* AFormatter, TypeNetDossierMedical& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetDossierMedical& ANet);
};

template <class R>
using TNetDossierMedical_Base = TNetXiTavType<TypeDossierMedical, R>;

using TNetDossierMedical_Courant = TNetDossierMedical_Base<TypeNetDossierMedical>;
class TNetDossierMedical : public TNetDossierMedical_Courant {
  KVO_CLASS(TNetDossierMedical, TNetDossierMedical_Courant)

 public:
  using TNetDossierMedical_Courant::TNetDossierMedical_Courant;
  IPtr<IErreur> DeserialiserArticle(const TypeNetDossierMedical& ANet, TypeDossierMedical& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeDossierMedical& AArticle, TypeNetDossierMedical& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetDossierMedical() override = default;
};

struct TInstanciateurDossierMedical {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
