#pragma once
// The stored medical records ("DOSSIERMEDICAL", old file ".DME", in files
// from 10.0.0.0): written field by field (ident, the doctor's name and
// telephone, whether hospitalisation is authorised on one byte, the comment
// and the parents' comment). Grade-book files before 12.0.0.0 hold raw
// records whose two comments are idents of the texts of those files.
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

// The two grade-book layouts: the same fields, the comments as text idents;
// only the slots of the two texts and the offsets differ.
template <int32_t ATaille, bool ALarge, int32_t AOffsetTelephone, int32_t AOffsetHospitalisation,
          int32_t AOffsetCommentaire>
struct TypeNetDossierMedicalQRN {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = ATaille;
  static constexpr int32_t cOffsetNomMedecin = 4;
  static_assert(cOffsetNomMedecin + (ALarge ? 2 + 2 * 50 : 1 + 50) == AOffsetTelephone);
  static_assert(AOffsetTelephone + (ALarge ? 2 + 2 * 20 : 1 + 20) == AOffsetHospitalisation);
  static_assert(AOffsetCommentaire + 8 == ATaille);
  uint32_t Ident = 0;
  QString NomMedecin;
  QString NoTelephoneMedecin;
  bool HospitatlisationAutorise = false;
  uint32_t IdentCommentaire = 0;
  uint32_t IdentCommentaireParent = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetDossierMedicalQRN& ANet, IPtr<IErreur>& AErreur) {
    ANet.Ident = GetLE<uint32_t>(AOctets);
    ANet.NomMedecin = ALarge ? CodecNetTav::LireLarge(AOctets + cOffsetNomMedecin, 50, AErreur, "NomMedecin")
                             : CodecNetTav::LireCompte8(AOctets + cOffsetNomMedecin, 50, AErreur, "NomMedecin");
    ANet.NoTelephoneMedecin =
        ALarge ? CodecNetTav::LireLarge(AOctets + AOffsetTelephone, 20, AErreur, "NoTelephoneMedecin")
               : CodecNetTav::LireCompte8(AOctets + AOffsetTelephone, 20, AErreur, "NoTelephoneMedecin");
    ANet.HospitatlisationAutorise = AOctets[AOffsetHospitalisation] != 0;
    ANet.IdentCommentaire = GetLE<uint32_t>(AOctets + AOffsetCommentaire);
    ANet.IdentCommentaireParent = GetLE<uint32_t>(AOctets + AOffsetCommentaire + 4);
  }
};
// Packed.
using TypeNetDossierMedicalQRNAvant12_0_0 = TypeNetDossierMedicalQRN<157, true, 106, 148, 149>;
// Aligned: three unused bytes after the Boolean.
using TypeNetDossierMedicalQRNAvant11_0_0 = TypeNetDossierMedicalQRN<88, false, 55, 76, 80>;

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

// The text of AIdent among the texts of the grade-book file that ANet reads.
QString TexteDossierMedicalQRN(TNetXiTav* ANet, uint32_t AIdent);

// A grade-book layout: the fields copied, each comment taken from the texts
// of the file by its ident (empty for 0 or an ident the texts lack).
template <class R>
class TNetDossierMedicalQRN : public TNetDossierMedical_Base<R> {
  using Base = TNetDossierMedical_Base<R>;
  KVO_CLASS(TNetDossierMedicalQRN, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeDossierMedical& AArticle, TypeNetCommande) override {
    AArticle.Ident = ANet.Ident;
    AArticle.NomMedecin = ANet.NomMedecin;
    AArticle.TelephoneMedecin = ANet.NoTelephoneMedecin;
    AArticle.HospitatlisationAutorise = ANet.HospitatlisationAutorise;
    AArticle.Commentaire = TexteDossierMedicalQRN(this, ANet.IdentCommentaire);
    AArticle.CommentaireParent = TexteDossierMedicalQRN(this, ANet.IdentCommentaireParent);
    return nullptr;
  }

 protected:
  ~TNetDossierMedicalQRN() override = default;
};

#define KVO_NET_DOSSIER_MEDICAL_QRN(Nom)                          \
  using Nom##_Base = TNetDossierMedicalQRN<Type##Nom>;             \
  class T##Nom : public Nom##_Base {                               \
    KVO_CLASS(T##Nom, Nom##_Base)                                  \
                                                                   \
   public:                                                         \
    using Nom##_Base::Nom##_Base;                                  \
                                                                   \
   protected:                                                      \
    ~T##Nom() override = default;                                  \
  };
KVO_NET_DOSSIER_MEDICAL_QRN(NetDossierMedicalQRNAvant11_0_0)
KVO_NET_DOSSIER_MEDICAL_QRN(NetDossierMedicalQRNAvant12_0_0)
#undef KVO_NET_DOSSIER_MEDICAL_QRN

struct TInstanciateurDossierMedical {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
