#pragma once
// The stored case-file actors ("ACTEURDOSSIER", old file ".ADO"): written
// field by field (ident, origin as a 4-byte ordinal, name); grade-book files
// before 12.0.0.0 hold raw records whose origin is recognised from the
// name. A base with no actor gets the three example actors.
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_ActeurDossier.h"

namespace kvo {

// The origin is written by WriteCardinal and read back whole: the article
// keeps its low byte when it names an origin, else 0 with an error.
struct TypeNetActeurDossier {
  static constexpr bool cFixe = false;
  static constexpr int32_t cTaille = 12;
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  QString Nom;
  static void Lire(IFormatter* AFormatter, TypeNetActeurDossier& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetActeurDossier& ANet);
};

template <int32_t ATaille, int32_t ACapacite, bool ALarge>
struct TypeNetActeurDossierAncien {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = ATaille;
  static_assert(4 + (ALarge ? 2 + 2 * ACapacite : 1 + ACapacite) == ATaille);
  uint32_t Ident = 0;
  QString Nom;
  static void Decoder(const uint8_t* AOctets, TypeNetActeurDossierAncien& ANet, IPtr<IErreur>& AErreur) {
    ANet.Ident = GetLE<uint32_t>(AOctets);
    ANet.Nom = ALarge ? CodecNetTav::LireLarge(AOctets + 4, ACapacite, AErreur, "Nom")
                      : CodecNetTav::LireCompte8(AOctets + 4, ACapacite, AErreur, "Nom");
  }
};
using TypeNetActeurDossierQRNAvant11_0_0 = TypeNetActeurDossierAncien<48, 43, false>;
using TypeNetActeurDossierQRNAvant12_0_0 = TypeNetActeurDossierAncien<86, 40, true>;

// The example origin of an old name: "L'élève", "Un professeur", "Un autre
// élève" (fixed French texts), trimmed, case ignored; else the user's.
TypeOrigineCreationActeurDossier OrigineActeurDossierAncien(const QString& ANom);

using TNetActeurDossier_Base = TNetXiTavType<TypeActeurDossier, TypeNetActeurDossier>;
class TNetActeurDossier : public TNetActeurDossier_Base {
  KVO_CLASS(TNetActeurDossier, TNetActeurDossier_Base)

 public:
  using TNetActeurDossier_Base::TNetActeurDossier_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetActeurDossier& ANet, TypeActeurDossier& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeActeurDossier& AArticle, TypeNetActeurDossier& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetActeurDossier() override = default;
};

template <class R>
class TNetActeurDossierAncien : public TNetXiTavType<TypeActeurDossier, R> {
  using Base = TNetXiTavType<TypeActeurDossier, R>;
  KVO_CLASS(TNetActeurDossierAncien, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeActeurDossier& AArticle, TypeNetCommande) override {
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.OrigineCreation = OrigineActeurDossierAncien(ANet.Nom);
    return nullptr;
  }

 protected:
  ~TNetActeurDossierAncien() override = default;
};

#define KVO_NET_ACTEUR_ANCIEN(Nom)                                   \
  using Nom##_Base = TNetActeurDossierAncien<Type##Nom>;            \
  class T##Nom : public Nom##_Base {                                \
    KVO_CLASS(T##Nom, Nom##_Base)                                    \
                                                                    \
   public:                                                          \
    using Nom##_Base::Nom##_Base;                                   \
                                                                    \
   protected:                                                       \
    ~T##Nom() override = default;                                   \
  };
KVO_NET_ACTEUR_ANCIEN(NetActeurDossierQRNAvant11_0_0)
KVO_NET_ACTEUR_ANCIEN(NetActeurDossierQRNAvant12_0_0)
#undef KVO_NET_ACTEUR_ANCIEN

struct TInstanciateurActeurDossier {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

// The three example actors, only into a table that read no article.
class TGestionnaireArticlesInitiauxActeurDossier : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxActeurDossier, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticlesExemples(int32_t ANombreArticlesInitiaux) override;

 protected:
  ~TGestionnaireArticlesInitiauxActeurDossier() override = default;
};

}  // namespace kvo
