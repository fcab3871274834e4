#pragma once
// The stored teachers' authorisation profiles ("AUTORISATIONPROFESSEUR", old
// file ".AUP"): written field by field, the three rights blocks as their raw
// bytes and this application's rights (AutKvo) as a counted byte array; read
// from the layouts of older files of this product (before 16.0.2 without the
// automatic disconnection; before 16.0.2.4 with the old rights on meetings)
// and from the four raw layouts of the grade book, converted right by right.
// The built-in profiles "Profil 1" and "Profil 2" are found by origin,
// adopted by label or created through the service after each reading.
#include <QByteArray>
#include <QString>
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_AutorisationProfesseur.h"
#include "data/stored/shared/NetXiTavBrut.h"

namespace kvo {

inline constexpr const char cNomNetAutorisationProfesseur[] = "AUTORISATIONPROFESSEUR";

// --- the field-by-field layouts of this product

struct TypeNetAutorisationProfesseurKVOAvant1602 {
  static constexpr bool cFixe = false;
  // Ident, origin, an empty label, the three blocks, an empty array.
  static constexpr int32_t cTaille = 4 + 4 + 4 + 15 + 96 + 96 + 4;
  uint32_t Ident = 0;
  TypeOrigineCreationAutorisationProfesseur OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur;
  QString Libelle;
  TypeAutorisationOstrel AutOstrel{};
  TypeAutorisationModeEnseignant AutModeEnseignant{};
  TypeAutorisationModeEnseignant AutInternet{};
  QByteArray AutKvo;
  static void Lire(IFormatter* AFormatter, TypeNetAutorisationProfesseurKVOAvant1602& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetAutorisationProfesseurKVOAvant1602& ANet);
};

struct TypeNetAutorisationProfesseur : TypeNetAutorisationProfesseurKVOAvant1602 {
  static constexpr int32_t cTaille = TypeNetAutorisationProfesseurKVOAvant1602::cTaille + 1 + 4;
  bool DeconnexionAuto = true;
  uint32_t DelaiDeconnexion = 1800;
  static void Lire(IFormatter* AFormatter, TypeNetAutorisationProfesseur& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetAutorisationProfesseur& ANet);
};

// --- the grade book's raw layouts (offsets of the stored records, gaps included)

struct TypeNetAutorisationProfesseurQRNAvant10_0_0 {
  static constexpr int32_t Taille = 160;
  static constexpr int32_t OffsetLibelle = 4, OffsetAutOstrel = 35, OffsetAutModeEnseignant = 48,
                           OffsetAutInternet = 104;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeAutorisationProfesseur& AArticle, TypeNetCommande);
};
struct TypeNetAutorisationProfesseurQRNAvant10_0_1 {
  static constexpr int32_t Taille = 196;
  static constexpr int32_t OffsetLibelle = 4, OffsetAutOstrel = 35, OffsetAutModeEnseignant = 52,
                           OffsetAutInternet = 124;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeAutorisationProfesseur& AArticle, TypeNetCommande);
};
struct TypeNetAutorisationProfesseurQRNAvant11_0_0 {
  static constexpr int32_t Taille = 212;
  static constexpr int32_t OffsetLibelle = 4, OffsetAutOstrel = 35, OffsetAutModeEnseignant = 52,
                           OffsetAutInternet = 132;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeAutorisationProfesseur& AArticle, TypeNetCommande);
};
struct TypeNetAutorisationProfesseurQRNAvant12_0_0 {
  static constexpr int32_t Taille = 253;
  static constexpr int32_t OffsetLibelle = 4, OffsetAutOstrel = 66, OffsetAutModeEnseignant = 81,
                           OffsetAutInternet = 167;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeAutorisationProfesseur& AArticle, TypeNetCommande);
};

// --- conversions

// The origin an older profile takes from its label: "Profil 1" or "Profil 2"
// whatever the case of the letters (blanks count), else the user's.
TypeOrigineCreationAutorisationProfesseur OrigineCreationAutorisationProfesseurDeLibelle(const QString& ALibelle);
// AutKvo brought to the 72 bytes of a rights record (zeros added, bytes past
// it dropped), then T 81 turned into T 167 (only with T 80) and normalised.
void ConvertirAutKvoAncien(QByteArray& AAutKvo);

// --- stored classes

using TNetAutorisationProfesseur_Base = TNetXiTavType<TypeAutorisationProfesseur, TypeNetAutorisationProfesseur>;

class TNetAutorisationProfesseur : public TNetAutorisationProfesseur_Base {
  KVO_CLASS(TNetAutorisationProfesseur, TNetAutorisationProfesseur_Base)

 public:
  using TNetAutorisationProfesseur_Base::TNetAutorisationProfesseur_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetAutorisationProfesseur& ANet, TypeAutorisationProfesseur& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeAutorisationProfesseur& AArticle, TypeNetAutorisationProfesseur& ANet,
                                  TypeNetCommande, uint32_t) override;

 protected:
  ~TNetAutorisationProfesseur() override = default;
};

// The current layout, with the rights upgrade of AutKvo.
class TNetAutorisationProfesseurKVOAvant16_0_2_4 : public TNetAutorisationProfesseur {
  KVO_CLASS(TNetAutorisationProfesseurKVOAvant16_0_2_4, TNetAutorisationProfesseur)

 public:
  using TNetAutorisationProfesseur::TNetAutorisationProfesseur;
  IPtr<IErreur> DeserialiserArticle(const TypeNetAutorisationProfesseur& ANet, TypeAutorisationProfesseur& AArticle,
                                    TypeNetCommande ACommande) override;

 protected:
  ~TNetAutorisationProfesseurKVOAvant16_0_2_4() override = default;
};

using TNetAutorisationProfesseurKVOAvant1602_Base =
    TNetXiTavType<TypeAutorisationProfesseur, TypeNetAutorisationProfesseurKVOAvant1602>;

// Without the disconnection fields (True, 1800), with the rights upgrade.
class TNetAutorisationProfesseurKVOAvant1602 : public TNetAutorisationProfesseurKVOAvant1602_Base {
  KVO_CLASS(TNetAutorisationProfesseurKVOAvant1602, TNetAutorisationProfesseurKVOAvant1602_Base)

 public:
  using TNetAutorisationProfesseurKVOAvant1602_Base::TNetAutorisationProfesseurKVOAvant1602_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetAutorisationProfesseurKVOAvant1602& ANet,
                                    TypeAutorisationProfesseur& AArticle, TypeNetCommande) override;

 protected:
  ~TNetAutorisationProfesseurKVOAvant1602() override = default;
};

KVO_NET_XI_TAV_BRUT(TNetAutorisationProfesseurQRNAvant10_0_0, TypeAutorisationProfesseur,
                    TypeNetAutorisationProfesseurQRNAvant10_0_0)
KVO_NET_XI_TAV_BRUT(TNetAutorisationProfesseurQRNAvant10_0_1, TypeAutorisationProfesseur,
                    TypeNetAutorisationProfesseurQRNAvant10_0_1)
KVO_NET_XI_TAV_BRUT(TNetAutorisationProfesseurQRNAvant11_0_0, TypeAutorisationProfesseur,
                    TypeNetAutorisationProfesseurQRNAvant11_0_0)
KVO_NET_XI_TAV_BRUT(TNetAutorisationProfesseurQRNAvant12_0_0, TypeAutorisationProfesseur,
                    TypeNetAutorisationProfesseurQRNAvant12_0_0)

struct TInstanciateurAutorisationProfesseur {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

class TGestionnaireArticlesInitiauxAutorisationProfesseur : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxAutorisationProfesseur, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  // The label of a built-in profile (translated).
  static QString LibelleProfil(TypeOrigineCreationAutorisationProfesseur AOrigine);
  // The built-in profile of that origin: a new profile's values, the label,
  // the rights of the built-in profile and the new-profile rights of this
  // application.
  static TypeAutorisationProfesseur ArticleProfil(TXiAutorisationProfesseur* ATable,
                                                  TypeOrigineCreationAutorisationProfesseur AOrigine);
  // Found by origin; else a profile of that label takes the origin (in
  // search-only mode too); else, unless searching only, created.
  void GererArticlesPreExistants(bool AChercherSeulement) override;

 protected:
  ~TGestionnaireArticlesInitiauxAutorisationProfesseur() override = default;
};

}  // namespace kvo
