#pragma once
// The stored case-file objects ("OBJETDOSSIER", old file ".ODO"): written
// field by field (ident, origin and category as 4-byte ordinals, label,
// whether the case file is mandatory, colour); read from the raw records of
// grade-book files before 11.0.0 and 12.0.0.0, which hold no origin: it
// comes from the category and the label. After each reading the built-in
// letter-sent object is found, adopted by label or created, and an empty
// table receives the example objects.
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_ObjetDossier.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/stored/shared/NetXiTavBrut.h"

namespace kvo {

inline constexpr const char cNomNetObjetDossier[] = "OBJETDOSSIER";

// The ordinals are written as Cardinals; only their low byte counts on
// reading, and one beyond its enumeration becomes 0 with an error.
struct TypeNetObjetDossier {
  static constexpr bool cFixe = false;
  static constexpr int32_t cTaille = 21;
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  uint32_t GenreCategorieDossier = 0;
  QString Libelle;
  bool DossierObligatoire = false;
  int32_t Couleur = 0;
  static void Lire(IFormatter* AFormatter, TypeNetObjetDossier& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetObjetDossier& ANet);
};

// The origin of an older object: its label, trimmed, compared ignoring case
// with the old labels of its category's built-in objects in ordinal order;
// a user's object otherwise (a label counts only under its own category).
TypeOrigineCreationObjetDossier OrigineCreationObjetDossierAvantTavrin(TypeGenreCategorieDossier ACategorie,
                                                                      const QString& ALibelle);

// Grade-book files before 11.0.0: category byte, 8-bit label of 40, flag,
// one filler byte, colour.
struct TypeNetObjetDossierQRNAvant11_0_0 {
  static constexpr int32_t Taille = 52;
  static constexpr int32_t OffsetIdent = 0, OffsetGenreCategorieDossier = 4, OffsetLibelle = 5,
                           OffsetDossierObligatoire = 46, OffsetCouleur = 48;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeObjetDossier& AArticle, TypeNetCommande);
};
// Grade-book files before 12.0.0.0: the label as a wide string of 40.
struct TypeNetObjetDossierQRNAvant12_0_0 {
  static constexpr int32_t Taille = 92;
  static constexpr int32_t OffsetIdent = 0, OffsetGenreCategorieDossier = 4, OffsetLibelle = 5,
                           OffsetDossierObligatoire = 87, OffsetCouleur = 88;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeObjetDossier& AArticle, TypeNetCommande);
};


// --- the stored table

using TNetObjetDossier_Base = TNetXiTavType<TypeObjetDossier, TypeNetObjetDossier>;

class TNetObjetDossier : public TNetObjetDossier_Base {
  KVO_CLASS(TNetObjetDossier, TNetObjetDossier_Base)

 public:
  using TNetObjetDossier_Base::TNetObjetDossier_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetObjetDossier& ANet, TypeObjetDossier& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeObjetDossier& AArticle, TypeNetObjetDossier& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetObjetDossier() override = default;
};

KVO_NET_XI_TAV_BRUT(TNetObjetDossierQRNAvant11_0_0, TypeObjetDossier, TypeNetObjetDossierQRNAvant11_0_0)
KVO_NET_XI_TAV_BRUT(TNetObjetDossierQRNAvant12_0_0, TypeObjetDossier, TypeNetObjetDossierQRNAvant12_0_0)

// Reads older grade-book files with the first row that holds; registers
// "OBJETDOSSIER" (old file ".ODO") with its built-in articles manager,
// which renames the letter-sent object of files before 11.0.0.
struct TInstanciateurObjetDossier {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

class TGestionnaireArticlesInitiauxObjetDossier : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxObjetDossier, TGestionnaireArticlesInitiauxTavrin)

 public:
  TGestionnaireArticlesInitiauxObjetDossier(TBaseXi* ABaseXi, bool ARenommerEnvoiCourrier)
      : TGestionnaireArticlesInitiauxTavrin(ABaseXi), FRenommerEnvoiCourrier(ARenommerEnvoiCourrier) {}
  bool RenommerEnvoiCourrier() const { return FRenommerEnvoiCourrier; }

  // The letter-sent object, recorded as the table's FNumeroEnvoiCourrierStage
  // (0 when none, in search-only mode too).
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // The eighteen example objects, only into a table read empty.
  void GererArticlesExemples(int32_t ANombreArticlesInitiaux) override;

  // The find-or-create step of one built-in object: by origin (renamed when
  // ARenommer, outside search-only mode), else by category and label
  // (given the label and category again, its origin kept), else created
  // through the service. Returns the number, 0 when none; raises nothing.
  uint32_t GererArticlePreExistant(bool AChercherSeulement, const TypeObjetDossierIntegre& AModele, bool ARenommer);

 protected:
  ~TGestionnaireArticlesInitiauxObjetDossier() override = default;

 private:
  bool FRenommerEnvoiCourrier;  // the file read is older than 11.0.0
};

}  // namespace kvo
