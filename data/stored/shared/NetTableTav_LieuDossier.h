#pragma once
// The stored places of pupils' files ("LIEUDOSSIER", old file ".LDO"):
// written field by field (ident, origin and kind as 4-byte ordinals, name);
// grade-book files before 10.0.0.0, 11.0.0.0 and 12.0.0.0 hold raw records
// without origin (and, before 10, without kind: a school-life place), the
// origin being recognised from the kind and the old label. A table that read
// no place gets the nine examples; one read from a file before 11.0.0.0
// renames its company placement to today's label.
#include <QString>
#include <array>

#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_LieuDossier.h"

namespace kvo {

// The two ordinals are written whole and read back by their low byte: one
// beyond its enumeration reads as 0 with an error of the article.
struct TypeNetLieuDossier {
  static constexpr bool cFixe = false;
  static constexpr int32_t cTaille = 16;
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  uint32_t GenreLieu = 0;
  QString Nom;
  static void Lire(IFormatter* AFormatter, TypeNetLieuDossier& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetLieuDossier& ANet);
};

// The older raw records: ident, a kind byte unless AAvecGenre is false, then
// the name (wide or 8-bit, 40 characters), then filler.
template <int32_t ATaille, bool AAvecGenre, bool ALarge>
struct TypeNetLieuDossierAncien {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = ATaille;
  static constexpr int32_t OffsetIdent = 0, OffsetGenreLieu = 4, OffsetNom = AAvecGenre ? 5 : 4, CapaciteNom = 40;
  static_assert(OffsetNom + (ALarge ? 2 + 2 * CapaciteNom : 1 + CapaciteNom) <= ATaille);
  uint32_t Ident = 0;
  TypeGenreLieuDossier GenreLieu = TypeGenreLieuDossier::LD_VieScolaire;
  QString Nom;
  static void Decoder(const uint8_t* AOctets, TypeNetLieuDossierAncien& ANet, IPtr<IErreur>& AErreur) {
    ANet.Ident = GetLE<uint32_t>(AOctets + OffsetIdent);
    if constexpr (AAvecGenre)
      ANet.GenreLieu = CodecNetTav::LireEnum8<TypeGenreLieuDossier>(AOctets[OffsetGenreLieu], AErreur, "GenreLieu");
    ANet.Nom = ALarge ? CodecNetTav::LireLarge(AOctets + OffsetNom, CapaciteNom, AErreur, "Nom")
                      : CodecNetTav::LireCompte8(AOctets + OffsetNom, CapaciteNom, AErreur, "Nom");
  }
};
using TypeNetLieuDossierQRNAvant12_0_0 = TypeNetLieuDossierAncien<87, true, true>;
using TypeNetLieuDossierQRNAvant11_0_0 = TypeNetLieuDossierAncien<48, true, false>;
using TypeNetLieuDossierQRNAvant10_0_0 = TypeNetLieuDossierAncien<48, false, false>;

// The older labels of each example row, in origin order (row i is origin i + 1).
struct TypeAnciensLibellesLieuDossier {
  TypeOrigineCreationLieuDossier Origine;
  TypeGenreLieuDossier Genre;
  std::array<const char*, 2> Libelles;  // nil when the row has one
};
extern const std::array<TypeAnciensLibellesLieuDossier, 9> cAnciensLibellesLieuxDossier;

// The origin of an older place: the row of its kind one of whose old labels
// equals the trimmed name, case ignored; the user's when none does.
TypeOrigineCreationLieuDossier OrigineLieuDossierAncien(TypeGenreLieuDossier AGenreLieu, const QString& ANom);

using TNetLieuDossier_Base = TNetXiTavType<TypeLieuDossier, TypeNetLieuDossier>;
class TNetLieuDossier : public TNetLieuDossier_Base {
  KVO_CLASS(TNetLieuDossier, TNetLieuDossier_Base)

 public:
  using TNetLieuDossier_Base::TNetLieuDossier_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetLieuDossier& ANet, TypeLieuDossier& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeLieuDossier& AArticle, TypeNetLieuDossier& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetLieuDossier() override = default;
};

template <class R>
class TNetLieuDossierAncien : public TNetXiTavType<TypeLieuDossier, R> {
  using Base = TNetXiTavType<TypeLieuDossier, R>;
  KVO_CLASS(TNetLieuDossierAncien, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeLieuDossier& AArticle, TypeNetCommande) override {
    AArticle.Ident = ANet.Ident;
    AArticle.GenreLieu = ANet.GenreLieu;
    AArticle.Nom = ANet.Nom;
    AArticle.OrigineCreation = OrigineLieuDossierAncien(ANet.GenreLieu, ANet.Nom);
    return nullptr;
  }

 protected:
  ~TNetLieuDossierAncien() override = default;
};

#define KVO_NET_LIEU_DOSSIER_ANCIEN(Nom)                          \
  using Nom##_Base = TNetLieuDossierAncien<Type##Nom>;           \
  class T##Nom : public Nom##_Base {                             \
    KVO_CLASS(T##Nom, Nom##_Base)                                 \
                                                                 \
   public:                                                       \
    using Nom##_Base::Nom##_Base;                                \
                                                                 \
   protected:                                                    \
    ~T##Nom() override = default;                                \
  };
KVO_NET_LIEU_DOSSIER_ANCIEN(NetLieuDossierQRNAvant12_0_0)
KVO_NET_LIEU_DOSSIER_ANCIEN(NetLieuDossierQRNAvant11_0_0)
KVO_NET_LIEU_DOSSIER_ANCIEN(NetLieuDossierQRNAvant10_0_0)
#undef KVO_NET_LIEU_DOSSIER_ANCIEN

struct TInstanciateurLieuDossier {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

// The example places: all nine into a table that read none; else, after a
// file older than 11.0.0.0 (FEnConversion), the company placement alone,
// renamed to today's label. Service failures are swallowed.
class TGestionnaireArticlesInitiauxLieuDossier : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxLieuDossier, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticlesExemples(int32_t ANombreArticlesInitiaux) override;

  bool FEnConversion = false;

 protected:
  ~TGestionnaireArticlesInitiauxLieuDossier() override = default;
  // One example: found by origin (renamed when ARenommer), else the place of
  // its kind and name takes its origin, else it is created.
  void GererExemple(const TypeLieuDossierIntegre& AExemple, bool ARenommer);
};

}  // namespace kvo
