#pragma once
// The stored medical information ("INFOMEDICALE"). The current record holds
// a string, so it is written field by field through the formatter: Ident,
// the origin's ordinal (4 bytes), the label, the kind's ordinal (4 bytes),
// the food flag (1 byte). Grade-book files before 11.0.0.0 and 12.0.0.0 hold
// raw records without origin, recognised by kind and old label.
#include <QByteArray>
#include <span>
#include <QString>
#include <array>

#include "core/objects/Formatter.h"
#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_InfoMedicale.h"

namespace kvo {

class TBaseXiTav;

inline constexpr const char cNomNetInfoMedicale[] = "INFOMEDICALE";

// The current record as the file holds it, field by field.
struct TypeNetInfoMedicale {
  static constexpr bool cFixe = false;
  // The least an article takes: three Cardinals, an empty string's count, a Boolean.
  static constexpr int32_t cTaille = 17;
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  QString Libelle;
  uint32_t TypeInfo = 0;
  bool Alimentaire = false;

  // Raise EExceptionLectureFichier / EExceptionEcritureFichier, bare, when a
  // formatter call fails.
  static void Lire(IFormatter* AFormatter, TypeNetInfoMedicale& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetInfoMedicale& ANet);
  // The two ordinals keep their low byte; one beyond its enumeration reads
  // as 0 and gives the article an error.
  static IPtr<IErreur> Deserialiser(const TypeNetInfoMedicale& ANet, TypeInfoMedicale& AArticle);
  static void Serialiser(const TypeInfoMedicale& AArticle, TypeNetInfoMedicale& ANet);

  // Both steps at once.
  static void EcrireNetArticle(IFormatter* AFormatter, const TypeInfoMedicale& AArticle);
  static IPtr<IErreur> LireNetArticle(IFormatter* AFormatter, TypeInfoMedicale& AArticle);
};

struct TypeNetInfoMedicaleQRNAvant11_0_0 {
  static constexpr int32_t Taille = 60;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelle = 4, OffsetTypeInfo = 55, OffsetAlimentaire = 56;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeInfoMedicale& AArticle, TypeNetCommande ACommande);
};

struct TypeNetInfoMedicaleQRNAvant12_0_0 {
  static constexpr int32_t Taille = 108;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelle = 4, OffsetTypeInfo = 106, OffsetAlimentaire = 107;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeInfoMedicale& AArticle, TypeNetCommande ACommande);
};

// The label of each built-in row in older files, in origin order (row i is origin i + 1).
extern const std::array<const char*, 23> cAnciensLibellesInfosMedicales;

// The origin of an older article: the row of its kind whose old label equals
// the trimmed label, case ignored; the user's when none does.
TypeOrigineCreationInfoMedicale OrigineCreationInfoMedicaleAvantTavrin(TypeGenreInfoMedicale ATypeInfo,
                                                                       const QString& ALibelle);

// The twenty-three built-in items, each found by its origin; else (unless
// AChercherSeulement) the item of its kind and translated label takes the
// origin through the service, or one is created through the service; the
// number, 0 when none, is registered as built-in. Nothing is raised.
void GererInfosMedicalesPreExistantes(TBaseXiTav* ABaseXi, bool AChercherSeulement);


// --- the stored table

using TNetInfoMedicale_Base = TNetXiTavType<TypeInfoMedicale, TypeNetInfoMedicale>;
class TNetInfoMedicale : public TNetInfoMedicale_Base {
  KVO_CLASS(TNetInfoMedicale, TNetInfoMedicale_Base)

 public:
  using TNetInfoMedicale_Base::TNetInfoMedicale_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetInfoMedicale& ANet, TypeInfoMedicale& AArticle,
                                    TypeNetCommande) override {
    return TypeNetInfoMedicale::Deserialiser(ANet, AArticle);
  }
  IPtr<IErreur> SerialiserArticle(const TypeInfoMedicale& AArticle, TypeNetInfoMedicale& ANet, TypeNetCommande,
                                  uint32_t) override {
    TypeNetInfoMedicale::Serialiser(AArticle, ANet);
    return nullptr;
  }

 protected:
  ~TNetInfoMedicale() override = default;
};
KVO_NET_XI_TAV_BRUT(TNetInfoMedicaleQRNAvant11_0_0, TypeInfoMedicale, TypeNetInfoMedicaleQRNAvant11_0_0)
KVO_NET_XI_TAV_BRUT(TNetInfoMedicaleQRNAvant12_0_0, TypeInfoMedicale, TypeNetInfoMedicaleQRNAvant12_0_0)

// Reads older files with the first row that holds; registers "INFOMEDICALE" (old file ".IFM").
struct TInstanciateurInfoMedicale {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

class TGestionnaireArticlesInitiauxInfoMedicale : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxInfoMedicale, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticlesPreExistants(bool AChercherSeulement) override { GererInfosMedicalesPreExistantes(BaseXiTav(), AChercherSeulement); }

 protected:
  ~TGestionnaireArticlesInitiauxInfoMedicale() override = default;
};

}  // namespace kvo
