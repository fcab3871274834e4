#pragma once
// The stored teachers ("PROFESSEUR", old file ".PRO"): one packed 1817-byte
// record whose nineteen references are stored as the referenced articles'
// idents, plus the readers of the teachers of older files of this product
// (680, 744, 752 and 1324 bytes) and of the grade book (92 and 150 bytes).
//
// An older teacher held what a teacher has now in other tables (constraints,
// contact details, credentials, inspector): reading one creates those side
// articles. A side article that cannot be made leaves its reference empty;
// the teacher is read all the same and the journal "Base" names the teacher
// and the step (never a login nor a password).
//
// Two built-in teachers: the empty one and "- Non encore désigné -" (300
// occurrences), found by name and first name, else created through the
// teacher service.
#include <QHash>
#include <span>

#include "core/objects/Convertisseurs.h"
#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/stored/shared/TranslateurEtablissementVS.h"

namespace kvo {

inline constexpr const char cNomNetProfesseur[] = "PROFESSEUR";
inline constexpr const char cNomProfesseurNonDesigne[] = "- Non encore désigné -";
// The converters the teacher table registers in the converter dictionary of
// an older base.
inline constexpr const char cConvertisseurInspecteurKVOAvantTavrin[] = "InspecteurKVOAvantTavrin";
inline constexpr const char cConvertisseurSeparationProfesseurHistoriqueQRN[] = "SeparationProfesseurHistoriqueQRN";

// --- the current layout

struct TypeNetProfesseur {
  static constexpr int32_t Taille = 1817;
  static constexpr int32_t OffsetIdent = 0, OffsetNom = 4, OffsetPrenom = 66, OffsetAbreviationNom = 100,
                           OffsetInfos = 112, OffsetNombreDOccurences = 194, OffsetIdentCivilite = 198,
                           OffsetIdentDiscipline = 202, OffsetNumeroIndividu = 206, OffsetQuotiteAnnuelle = 228,
                           OffsetQuotiteService = 236, OffsetQuotiteServiceRendu = 244,
                           OffsetMaxHeuresServices = 252, OffsetIdentStatut = 260, OffsetRemplacantPotentiel = 264,
                           OffsetNombreHeuresP1 = 265, OffsetDateNaissance = 269, OffsetLieuNaissance = 277,
                           OffsetDiplome = 339, OffsetIdentEtablissementVS = 461, OffsetCommentaire = 465,
                           OffsetNumeroInsee = 977, OffsetDateEntreeEchelon = 1005, OffsetNoteInspection = 1013,
                           OffsetIdentInspecteur = 1021, OffsetIdentMatierePref = 1025,
                           OffsetIdentAutorisation = 1029, OffsetIdentContraintes = 1033,
                           OffsetIdentCoordonnees = 1037, OffsetIdentAuthentifiant = 1041,
                           OffsetIdentAuthentifiantENT = 1045, OffsetIdentAuthentifiantOstrel = 1049,
                           OffsetIdentAuthentifiantCAS = 1053, OffsetNomJeuneFille = 1057, OffsetIdentGrade = 1119,
                           OffsetEchelonGrade = 1123, OffsetIdentModaliteAffectation = 1127,
                           OffsetIdentModaliteService = 1131, OffsetIdentFonctionProf = 1135,
                           OffsetIdentNatureSupport = 1139, OffsetIdentDisciplineRecrut = 1143, OffsetSupport = 1147,
                           OffsetDateGrade = 1148, OffsetDateAffectation = 1156, OffsetDateInspection = 1164,
                           OffsetNumeroGeneration = 1172, OffsetNUMEN = 1176, OffsetParametresInternet = 1210,
                           OffsetConsultationCDTAutorisee = 1722, OffsetCodeProfesseur = 1723,
                           OffsetDateDerniereTentativeAuthentification = 1785,
                           OffsetTentativeConnexionCompteAvecEchec = 1793, OffsetDestinataireInfosGenerales = 1815,
                           OffsetDestinataireInfosParent = 1816;
  static_assert(OffsetDestinataireInfosParent + 1 == Taille);
  static_assert(OffsetDestinataireInfosGenerales - OffsetTentativeConnexionCompteAvecEchec ==
                int32_t(sizeof(TypeTableauTentativeConnexionCompte)));
  // Every field but the references (the stored table converts those).
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeProfesseur& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeProfesseur& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

using TNetProfesseur_Base = TNetXiTavType<TypeProfesseur, TypeNetBrut<TypeNetProfesseur>>;

// The nineteen references, in their conversion order; the preferred subject
// is mandatory, read as the empty subject when absent or unknown.
class TNetProfesseur : public TNetProfesseur_Base {
  KVO_CLASS(TNetProfesseur, TNetProfesseur_Base)

 public:
  using TNetProfesseur_Base::TNetProfesseur_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetBrut<TypeNetProfesseur>& ANet, TypeProfesseur& AArticle,
                                    TypeNetCommande ACommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeProfesseur& AArticle, TypeNetBrut<TypeNetProfesseur>& ANet,
                                  TypeNetCommande ACommande, uint32_t) override;

 protected:
  ~TNetProfesseur() override = default;
};

// --- the older layouts of this product

// What the four older layouts of this product hold, decoded.
struct TypeProfesseurKVOAncien {
  uint32_t Ident = 0;
  QString Nom, Prenom, AbreviationNom, Infos, EMail, NumeroIndividu, LieuNaissance, Diplome, Commentaire,
      NumeroInsee, NomInspecteur;
  uint32_t NombreDOccurences = 0, IdentCivilite = 0, IdentDiscipline = 0, IdentStatut = 0, IdentEtablissementVS = 0,
           IdentMatierePref = 0, NombreHeuresP1 = 0;
  bool TravailEnDemiJournee = false, RemplacantPotentiel = false, AccepteSMS = false;
  double QuotiteAnnuelle = 0, QuotiteService = 0, QuotiteServiceRendu = 0, MaxHeuresServices = 0, NoteInspection = 0;
  uint32_t MaxHeuresParJour = 0, MaxHeuresMatin = 0, MaxHeuresApresMidi = 0, MaxMatinsTravailles = 0,
           MaxApresMidisTravailles = 0, JoursLibresGarantis = 0, DemiJoursLibresGarantis = 0,
           JoursEcourtesAuPlusTotGarantis = 0, NombreHeuresEcourteesAuPlusTot = 0,
           JoursEcourtesAuPlusTardGarantis = 0, NombreHeuresEcourteesAuPlusTard = 0;
  TDateTime DateNaissance, DateEntreeEchelon;
  TypeJoursSemaine JoursConcernesDemiPension;
  // What the layout has at all.
  bool AvecQuotiteServiceRendu = false, AvecInspecteur = false, AvecJoursConcernesDemiPension = false;
};

// 8-bit strings, natural alignment (gaps not read): 680 bytes before 13.0.5,
// 744 before 14 and 752 before 14.0.99.0; wide strings, packed, 1324 bytes
// before 15.0.99.0.
struct TypeNetProfesseurKVOAvant1305 {
  static constexpr int32_t Taille = 680;
  static IPtr<IErreur> Decoder(const QByteArray& ANet, TypeProfesseurKVOAncien& AAncien);
};
struct TypeNetProfesseurKVOAvant1401 {
  static constexpr int32_t Taille = 744;
  static IPtr<IErreur> Decoder(const QByteArray& ANet, TypeProfesseurKVOAncien& AAncien);
};
struct TypeNetProfesseurKVOAvant1500 {
  static constexpr int32_t Taille = 752;
  static IPtr<IErreur> Decoder(const QByteArray& ANet, TypeProfesseurKVOAncien& AAncien);
};
struct TypeNetProfesseurKVOAvant1600 {
  static constexpr int32_t Taille = 1324;
  static IPtr<IErreur> Decoder(const QByteArray& ANet, TypeProfesseurKVOAncien& AAncien);
};

// The old teacher to the current one, with its side articles; ANetXi is the
// stored teacher table being read. AErreur holds the decoding's errors.
void ConvertirProfesseurKVOAncien(TNetXiTav* ANetXi, const TypeProfesseurKVOAncien& AAncien,
                                  TypeProfesseur& AArticle, IPtr<IErreur>& AErreur);
// Runs the built-in articles manager of the stored unit ANomNetXi of the
// base (nothing when the base has none), so that they exist before the
// first old teacher is converted.
void GererArticlesInitiauxAvantProfesseurs(TNetXiTav* ANetXi, const QString& ANomNetXi);

template <class L>
class TNetProfesseurKVOAncien : public TNetXiTavType<TypeProfesseur, TypeNetBrut<L>> {
  using Base = TNetXiTavType<TypeProfesseur, TypeNetBrut<L>>;
  KVO_CLASS(TNetProfesseurKVOAncien, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetBrut<L>& ANet, TypeProfesseur& AArticle, TypeNetCommande) override {
    TypeProfesseurKVOAncien ancien;
    IPtr<IErreur> erreur = L::Decoder(ANet.Octets, ancien);
    ConvertirProfesseurKVOAncien(this, ancien, AArticle, erreur);
    return erreur;
  }

 protected:
  ~TNetProfesseurKVOAncien() override = default;
  void FaireAvantLectureDonnee(IPtr<IErreur>& AErreur) override {
    Base::FaireAvantLectureDonnee(AErreur);
    GererArticlesInitiauxAvantProfesseurs(this, QStringLiteral("AUTORISATIONPROFESSEUR"));
  }
};

// --- the older layouts of the grade book

// What the two grade-book layouts hold, decoded; the password in its
// current enciphered form.
struct TypeProfesseurQRNAncien {
  uint32_t Ident = 0, IdentAutorisation = 0, IdentCivilite = 0, NumeroGeneration = 0, IdentInfosProfesseur = 0,
           IdentDiscipline = 0;
  QString Nom, Prenom;
  TypeMotDePasseCrypte MotDePasse{};
  bool MasquerMDP = false, Historique = false;
  // Before 12.0.0 the profile is mandatory even for a teacher kept for
  // history, and has no default.
  bool AutorisationAvecDefaut = false;
};

struct TypeNetProfesseurQRNAvant11_0_0 {
  static constexpr int32_t Taille = 92;
  static IPtr<IErreur> Decoder(const QByteArray& ANet, TypeProfesseurQRNAncien& AAncien);
};
struct TypeNetProfesseurQRNAvant12_0_0 {
  static constexpr int32_t Taille = 150;
  static IPtr<IErreur> Decoder(const QByteArray& ANet, TypeProfesseurQRNAncien& AAncien);
};

void ConvertirProfesseurQRNAncien(TNetXiTav* ANetXi, const TypeProfesseurQRNAncien& AAncien,
                                  TypeProfesseur& AArticle, IPtr<IErreur>& AErreur);

template <class L>
class TNetProfesseurQRNAncien : public TNetXiTavType<TypeProfesseur, TypeNetBrut<L>> {
  using Base = TNetXiTavType<TypeProfesseur, TypeNetBrut<L>>;
  KVO_CLASS(TNetProfesseurQRNAncien, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetBrut<L>& ANet, TypeProfesseur& AArticle, TypeNetCommande) override {
    TypeProfesseurQRNAncien ancien;
    IPtr<IErreur> erreur = L::Decoder(ANet.Octets, ancien);
    ConvertirProfesseurQRNAncien(this, ancien, AArticle, erreur);
    return erreur;
  }

 protected:
  ~TNetProfesseurQRNAncien() override = default;
  void FaireAvantLectureDonnee(IPtr<IErreur>& AErreur) override {
    Base::FaireAvantLectureDonnee(AErreur);
    GererArticlesInitiauxAvantProfesseurs(this, QStringLiteral("STATUT"));
  }
};

#define KVO_NET_PROFESSEUR_ANCIEN(Classe, Modele, Layout) \
  using Classe##_Base = Modele<Layout>;                   \
  class Classe : public Classe##_Base {                   \
    KVO_CLASS(Classe, Classe##_Base)                      \
                                                          \
   public:                                                \
    using Classe##_Base::Classe##_Base;                   \
                                                          \
   protected:                                             \
    ~Classe() override = default;                         \
  };

KVO_NET_PROFESSEUR_ANCIEN(TNetProfesseurKVOAvant1305, TNetProfesseurKVOAncien, TypeNetProfesseurKVOAvant1305)
KVO_NET_PROFESSEUR_ANCIEN(TNetProfesseurKVOAvant1401, TNetProfesseurKVOAncien, TypeNetProfesseurKVOAvant1401)
KVO_NET_PROFESSEUR_ANCIEN(TNetProfesseurKVOAvant1500, TNetProfesseurKVOAncien, TypeNetProfesseurKVOAvant1500)
KVO_NET_PROFESSEUR_ANCIEN(TNetProfesseurKVOAvant1600, TNetProfesseurKVOAncien, TypeNetProfesseurKVOAvant1600)
KVO_NET_PROFESSEUR_ANCIEN(TNetProfesseurQRNAvant11_0_0, TNetProfesseurQRNAncien, TypeNetProfesseurQRNAvant11_0_0)
KVO_NET_PROFESSEUR_ANCIEN(TNetProfesseurQRNAvant12_0_0, TNetProfesseurQRNAncien, TypeNetProfesseurQRNAvant12_0_0)
#undef KVO_NET_PROFESSEUR_ANCIEN

// --- converters of older bases

// Old inspector names, "NOM Prénom" in one text, to inspectors of the base:
// found by name and first name (accents ignored), else created.
class TConvertisseurInspecteurPedagogique : public TObject {
  KVO_CLASS(TConvertisseurInspecteurPedagogique, TObject)

 public:
  explicit TConvertisseurInspecteurPedagogique(TBaseXiTav* ABaseXiTav) : FBaseXiTav(ABaseXiTav) {}
  // 0 for a blank name; a failing service is swallowed (0).
  void ConvertirDepuisNom(const QString& ANomInspecteur, uint32_t& ANumeroInspecteur);
  // The same, the service's exception passed on.
  uint32_t NumeroInspecteurDeNom(const QString& ANomInspecteur);
  // The text cut at its first blank: the name up to it, the first name after.
  static void SeparerNomEtPrenom(const QString& ANomInspecteur, QString& ANom, QString& APrenom);

 protected:
  ~TConvertisseurInspecteurPedagogique() override = default;

 private:
  TBaseXiTav* FBaseXiTav;  // not owned
};

struct TypeRessourceHistorique {
  uint32_t IdentRessource = 0;
  bool Historique = false;
};

// Old ident to new ident of the grade-book teachers, with whether the
// teacher became a teacher kept for history.
class TConvertisseurRessourceHistorique : public TTranslateurCardinal {
  KVO_CLASS(TConvertisseurRessourceHistorique, TTranslateurCardinal)

 public:
  TConvertisseurRessourceHistorique() = default;
  // An old ident added twice raises EListError "Doublons non autorisés".
  void AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur, bool AHistorique);
  void ModifierTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur, bool AHistorique);
  // The new ident (0 for 0 or an old ident never recorded) and its flag
  // (False without new ident).
  TypeRessourceHistorique TranslaterRessource(uint32_t AAncienneValeur);

 protected:
  ~TConvertisseurRessourceHistorique() override = default;

 private:
  using TTranslateurCardinal::AjouterTranslation;
  QHash<uint32_t, bool> FDictionnaireHistorique;
};

// --- instantiator and built-in teachers

struct TInstanciateurProfesseur {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

class TGestionnaireArticlesInitiauxProfesseur : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxProfesseur, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticleVide(bool AChercherSeulement) override;
  void GererArticlesPreExistants(bool AChercherSeulement) override;

 protected:
  ~TGestionnaireArticlesInitiauxProfesseur() override = default;

 private:
  // The teacher of that name and first name; else, unless only searching,
  // one created through the service (0 when it fails).
  uint32_t CreerProfesseurInitial(bool AChercherSeulement, const QString& ANom, const QString& APrenom,
                                  uint32_t ANombreDoccurences);
};

}  // namespace kvo
