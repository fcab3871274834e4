// The stored teachers' authorisation profiles: the current layout byte for
// byte, the reader of each product and version, the rights upgrade of the
// older layouts of this product (AutKvo of any length), each grade-book
// layout from a hand-written fixture with the rights its age decides, the
// framing's guards, and the two built-in profiles through the service.
#include <gtest/gtest.h>

#include <cstring>

#include "data/objects/Type_DroitsFonctionnelsKVO.h"
#include "data/stored/shared/NetTableTav_AutorisationProfesseur.h"
#include "data/stored/shared/ServiceTav_AutorisationProfesseur.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
using O = TypeOrigineCreationAutorisationProfesseur;
constexpr int32_t cLigneAutorisationProfesseur = 93;

QByteArray chaine(const QString& t) {
  const QByteArray b = t.toUtf8();
  return u32(uint32_t(b.size())) + b;
}

// A block of ATaille bytes whose byte i is (i * 7 + ADecalage) mod 3: ones,
// twos and zeros, so that every field and every byte position shows.
QByteArray motif(int ATaille, int ADecalage) {
  QByteArray r(ATaille, '\0');
  for (int i = 0; i < ATaille; ++i) r[i] = char((i * 7 + ADecalage) % 3);
  return r;
}

// A rights record of the given transversal rights (bytes 32..63) and
// elementary right 1, as a profile stores it.
QByteArray droits(std::initializer_list<int> ATransversaux, int ATaille = 72) {
  QByteArray r(std::max(ATaille, 72), '\0');
  r[0] = char(0x02);
  for (int t : ATransversaux) r[32 + t / 8] = char(uint8_t(r[32 + t / 8]) | (1 << (t % 8)));
  r[68] = char(1);
  return r.left(ATaille);
}

// The fields of this product's layouts, up to AutKvo.
// ACompte: the stored count when it is not the array's size.
QByteArray avant1602(uint32_t AIdent, uint32_t AOrigine, const QString& ALibelle, const QByteArray& AAutKvo,
                     int64_t ACompte = -1) {
  return u32(AIdent) + u32(AOrigine) + chaine(ALibelle) + motif(15, 0) + motif(96, 1) + motif(96, 2) +
         u32(uint32_t(ACompte < 0 ? AAutKvo.size() : ACompte)) + AAutKvo;
}
QByteArray courant(uint32_t AIdent, uint32_t AOrigine, const QString& ALibelle, const QByteArray& AAutKvo,
                   bool ADeconnexion, uint32_t ADelai) {
  return avant1602(AIdent, AOrigine, ALibelle, AAutKvo) + u8(ADeconnexion ? 1 : 0) + u32(ADelai);
}

const TypeAutorisationProfesseur& Profil(TBaseTavFichier& b, uint32_t AIdent) {
  TXiAutorisationProfesseur* t = b.FBaseXi->FAutorisationProfesseur;
  const TypeAutorisationProfesseur* a = t->Contenu(t->IdentEnNumero(AIdent));
  if (!a) throw Exception(QStringLiteral("profil absent"));
  return *a;
}

TypeDroitsFonctionnelsKVO Decoder(const QByteArray& AAutKvo) {
  TypeDroitsFonctionnelsKVO d;
  OctetsEnDroits(d, TypeGenreAutorisation::GA_Modif, AAutKvo);
  return d;
}

QByteArray DroitsNouveauProfil() {
  QByteArray o;
  DroitsParDefautNouveauProfilEnOctets(o);
  return o;
}

template <class R>
QByteArray Octets(const R& ARecord) {
  return QByteArray(reinterpret_cast<const char*>(&ARecord), sizeof(R));
}

}  // namespace

TEST(NetAutorisationProfesseur, TheCurrentLayoutReadsAndWritesBackByteForByte) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  EXPECT_EQ("TNetAutorisationProfesseur", b.NetXi(cLigneAutorisationProfesseur)->ClassName());
  // AutKvo of 72 bytes holding T 81 without T 80: the current layout takes it as stored
  const QByteArray autKvo = droits({81, 200});
  const QByteArray fichier = EnteteTable(9, 2) + cArTi + courant(4, 0, "Vide", QByteArray(), true, 1800) + cArTi +
                             courant(9, 2, QString::fromUtf8("Profil été"), autKvo, false, 600);
  TBaseTavFichier::Lire(b.NetXi(cLigneAutorisationProfesseur), fichier);
  ASSERT_EQ(2u, b.FBaseXi->FAutorisationProfesseur->NombreArticles());
  const TypeAutorisationProfesseur& p = Profil(b, 9);
  EXPECT_EQ(O::OCAPr_Pre_Profil2, p.OrigineCreation);
  EXPECT_EQ(QString::fromUtf8("Profil été"), p.Libelle);
  EXPECT_EQ(motif(15, 0), Octets(p.AutOstrel));
  EXPECT_EQ(motif(96, 1), Octets(p.AutModeEnseignant));
  EXPECT_EQ(motif(96, 2), Octets(p.AutInternet));
  EXPECT_EQ(autKvo, p.AutKvo);
  EXPECT_FALSE(p.DeconnexionAuto);
  EXPECT_EQ(600u, p.DelaiDeconnexion);
  EXPECT_TRUE(Profil(b, 4).AutKvo.isEmpty());
  EXPECT_EQ(fichier, TBaseTavFichier::Ecrire(b.NetXi(cLigneAutorisationProfesseur)));
}

TEST(NetAutorisationProfesseur, EachProductAndVersionHasItsReader) {
  struct Cas {
    P Produit;
    TypeVersion V;
    const char* Classe;
  };
  const Cas cas[] = {
      {P::PVH_QUIRANE, Version(9, 9, 0, 0), "TNetAutorisationProfesseurQRNAvant10_0_0"},
      {P::PVH_QUIRANE, Version(10, 0, 0, 5), "TNetAutorisationProfesseurQRNAvant10_0_1"},
      {P::PVH_QUIRANE, Version(10, 0, 1, 0), "TNetAutorisationProfesseurQRNAvant11_0_0"},
      {P::PVH_QUIRANE, Version(10, 9, 0, 0), "TNetAutorisationProfesseurQRNAvant11_0_0"},
      {P::PVH_QUIRANE, Version(11, 2, 0, 0), "TNetAutorisationProfesseurQRNAvant12_0_0"},
      {P::PVH_QUIRANE, Version(12, 5, 0, 0), "TNetAutorisationProfesseurKVOAvant1602"},
      {P::PVH_QUIRANE, Version(13, 0, 0, 0), "TNetAutorisationProfesseur"},
      {P::PVH_KVO, Version(15, 5, 0, 0), "TNetAutorisationProfesseurKVOAvant1602"},
      {P::PVH_KVO, Version(16, 0, 1, 9), "TNetAutorisationProfesseurKVOAvant1602"},
      {P::PVH_KVO, Version(16, 0, 2, 3), "TNetAutorisationProfesseurKVOAvant16_0_2_4"},
      {P::PVH_KVO, Version(16, 0, 2, 4), "TNetAutorisationProfesseur"},
  };
  for (const Cas& c : cas) {
    TBaseTavFichier b(c.Produit, c.V);
    EXPECT_EQ(c.Classe, b.NetXi(cLigneAutorisationProfesseur)->ClassName()) << c.Classe;
  }
}

TEST(NetAutorisationProfesseur, OlderLayoutsOfThisProductUpgradeTheRightsToMeetings) {
  struct Cas {
    const char* Nom;
    std::initializer_list<int> Avant;
    std::initializer_list<int> Apres;
  };
  const Cas cas[] = {{"80 et 81", {80, 81}, {80, 167}},
                     {"81 sans 80", {81, 167}, {}},
                     {"ni 80 ni 81", {5, 167}, {5}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeDroitsFonctionnelsKVO attendu;
    OctetsEnDroits(attendu, TypeGenreAutorisation::GA_Modif, droits(c.Apres));
    // 16.0.1: no disconnection fields, which come out as a new profile's
    TBaseTavFichier a(P::PVH_KVO, Version(16, 0, 1, 0));
    TBaseTavFichier::Lire(a.NetXi(cLigneAutorisationProfesseur),
                          EnteteTable(3, 1) + cArTi + avant1602(3, 0, "P", droits(c.Avant)));
    EXPECT_EQ(attendu, Decoder(Profil(a, 3).AutKvo));
    EXPECT_EQ(72, Profil(a, 3).AutKvo.size());
    EXPECT_TRUE(Profil(a, 3).DeconnexionAuto);
    EXPECT_EQ(1800u, Profil(a, 3).DelaiDeconnexion);
    EXPECT_EQ(motif(96, 1), Octets(Profil(a, 3).AutModeEnseignant));
    // 16.0.2.3: the current layout, upgraded
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 2, 3));
    TBaseTavFichier::Lire(b.NetXi(cLigneAutorisationProfesseur),
                          EnteteTable(3, 1) + cArTi + courant(3, 0, "P", droits(c.Avant), false, 60));
    EXPECT_EQ(attendu, Decoder(Profil(b, 3).AutKvo));
    EXPECT_FALSE(Profil(b, 3).DeconnexionAuto);
    EXPECT_EQ(60u, Profil(b, 3).DelaiDeconnexion);
  }
  // 16.0.2.4 and later: the rights as stored
  TBaseTavFichier c(P::PVH_KVO, Version(16, 0, 2, 4));
  TBaseTavFichier::Lire(c.NetXi(cLigneAutorisationProfesseur),
                        EnteteTable(3, 1) + cArTi + courant(3, 0, "P", droits({81}), true, 1800));
  EXPECT_EQ(droits({81}), Profil(c, 3).AutKvo);
}

TEST(NetAutorisationProfesseur, AnAutKvoOfAnotherLengthIsUpgradedOnItsOwnBytesOnly) {
  // 0 bytes: no rights; 71: the last week count byte missing, read as 0;
  // 73: the byte beyond the record dropped. Never more than the array is read.
  struct Cas {
    int Taille;
    std::initializer_list<int> Avant;
    std::initializer_list<int> Apres;
  };
  const Cas cas[] = {{0, {}, {}}, {71, {80, 81}, {80, 167}}, {73, {80, 81}, {80, 167}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Taille);
    QByteArray autKvo = c.Taille == 0 ? QByteArray() : droits(c.Avant, c.Taille);
    if (c.Taille > 72) autKvo[72] = char(0x5A);
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 1, 0));
    TBaseTavFichier::Lire(b.NetXi(cLigneAutorisationProfesseur),
                          EnteteTable(3, 1) + cArTi + avant1602(3, 0, "P", autKvo));
    const QByteArray lu = Profil(b, 3).AutKvo;
    ASSERT_EQ(72, lu.size());
    TypeDroitsFonctionnelsKVO attendu;
    QByteArray source = droits(c.Apres);
    if (c.Taille == 0) source = QByteArray(72, '\0');
    if (c.Taille == 71) source[71] = '\0';
    OctetsEnDroits(attendu, TypeGenreAutorisation::GA_Modif, source);
    EXPECT_EQ(attendu, Decoder(lu));
    QByteArray normalise;
    DroitsEnOctets(attendu, TypeGenreAutorisation::GA_Modif, normalise);
    EXPECT_EQ(normalise, lu);
  }
}

TEST(NetAutorisationProfesseur, TheOriginOfAnOlderProfileComesFromItsLabel) {
  const std::pair<const char*, O> cas[] = {{"Profil 1", O::OCAPr_Pre_Profil1},  {"PROFIL 2", O::OCAPr_Pre_Profil2},
                                           {"profil 1", O::OCAPr_Pre_Profil1},  {" Profil 1", O::OCAPr_Utilisateur},
                                           {"Profil 1 ", O::OCAPr_Utilisateur}, {"Profil 3", O::OCAPr_Utilisateur}};
  for (const auto& [libelle, origine] : cas)
    EXPECT_EQ(origine, OrigineCreationAutorisationProfesseurDeLibelle(QString::fromLatin1(libelle))) << libelle;
}

// --- the grade book's layouts

namespace {

// A raw grade-book record: ident 7, the label at 4, bytes set at their offsets.
struct TEnregistrementQRN {
  TEnregistrementQRN(int ATaille, const QByteArray& ALibelle) : Octets(ATaille, '\0') {
    Octets.replace(0, 4, u32(7));
    Octets.replace(4, ALibelle.size(), ALibelle);
  }
  TEnregistrementQRN& Vrai(std::initializer_list<int> AOffsets) {
    for (int o : AOffsets) Octets[o] = char(1);
    return *this;
  }
  TEnregistrementQRN& Nombre(int AOffset, uint32_t AValeur) {
    Octets.replace(AOffset, 4, u32(AValeur));
    return *this;
  }
  TEnregistrementQRN& Trou(std::initializer_list<int> AOffsets) {
    for (int o : AOffsets) Octets[o] = char(0xFF);
    return *this;
  }
  QByteArray Octets;
};

// What every converted grade-book profile holds.
void VerifierCommun(const TypeAutorisationProfesseur& p) {
  EXPECT_EQ(DroitsNouveauProfil(), p.AutKvo);
  EXPECT_TRUE(p.DeconnexionAuto);
  EXPECT_EQ(1800u, p.DelaiDeconnexion);
}

const TypeAutorisationProfesseur& LireQRN(TBaseTavFichier& b, const TypeVersion& AVersion, const QByteArray& AArticle) {
  const bool marqueur = MarqueursArticlesLus(P::PVH_QUIRANE, AVersion);
  TBaseTavFichier::Lire(b.NetXi(cLigneAutorisationProfesseur),
                        EnteteTable(7, 1) + (marqueur ? cArTi : QByteArray()) + AArticle, true);
  return Profil(b, 7);
}

}  // namespace

TEST(NetAutorisationProfesseur, GradeBookBefore10_0_0ConvertsRightsByNameWithItsExceptions) {
  // 160 bytes: label cnt8(30) at 4, grade-book client at 35 (13), teacher mode at 48 and web at 104 (56 each)
  TEnregistrementQRN r(160, ansi(30, "PROFIL 2"));
  r.Vrai({35 + 0, 35 + 6 + 3, 35 + 6 + 6})                    // SaisieNotes, ImpressionBulletin, old B2i/A2
      .Vrai({48 + 5, 48 + 6, 48 + 16 + 12, 48 + 39 + 1, 48 + 50})  // DossierEleve, PhotoEleve, AbsenceDuJour,
                                                              // ToutConsulter, AccesActualites
      .Nombre(48 + 16 + 4, 3)                                 // NbSemainesAvant
      .Vrai({104 + 5})                                        // web: DossierEleve
      .Trou({48 + 13, 48 + 14, 48 + 15, 48 + 53, 104 + 18});  // gap bytes
  const TypeVersion v = Version(9, 5, 0, 0);
  TBaseTavFichier b(P::PVH_QUIRANE, v);
  const TypeAutorisationProfesseur& p = LireQRN(b, v, r.Octets);
  EXPECT_EQ("PROFIL 2", p.Libelle);
  EXPECT_EQ(O::OCAPr_Pre_Profil2, p.OrigineCreation);
  VerifierCommun(p);
  TypeAutorisationOstrel o{};
  o.SaisieNotes = o.AutProfPrincipal.ImpressionBulletin = true;
  EXPECT_EQ(Octets(o), Octets(p.AutOstrel));

  const TypeAutorisationModeEnseignant& e = p.AutModeEnseignant;
  EXPECT_TRUE(e.AccesDossierEleve && e.AccesPhotoEleve && e.AutCahierDeTexte.ToutConsulter && e.AutNet.AccesActualites);
  EXPECT_FALSE(e.AutNet.AccesLoginEleve);
  EXPECT_EQ(3u, uint32_t(e.AutAbsence.NbSemainesAvant));
  EXPECT_TRUE(e.AutAbsence.AutoriserSaisie);
  EXPECT_EQ(1u, uint32_t(e.AutAbsence.SaisieNbJoursAvant));
  EXPECT_TRUE(e.AccesFicheResponsables);  // from DossierEleve
  // the web block: its own DossierEleve, no absence entry, no responsible's file
  const TypeAutorisationModeEnseignant& i = p.AutInternet;
  EXPECT_TRUE(i.AccesDossierEleve);
  EXPECT_FALSE(i.AccesFicheResponsables);
  EXPECT_FALSE(i.AutAbsence.AutoriserSaisie);
  EXPECT_EQ(0u, uint32_t(i.AutAbsence.SaisieNbJoursAvant));
  for (const TypeAutorisationModeEnseignant* bloc : {&e, &i}) {
    EXPECT_TRUE(bloc->AutCahierDeTexte.JoindreDocument);
    EXPECT_EQ(5000, int32_t(bloc->AutCahierDeTexte.TailleMaxDocJoint));
    EXPECT_TRUE(bloc->AccesNotesEtDevoirs && bloc->ModifierFicheService);
    EXPECT_EQ(Octets(TypeAutorisationCompetence{}), Octets(bloc->AutCompetence));
    EXPECT_FALSE(bloc->AccesStage || bloc->ModifierFicheProf || bloc->AccesExportICAL);
  }
}

TEST(NetAutorisationProfesseur, GradeBook10_0_0And10_5TakeTheirCompetencesFromTheA2Right) {
  struct Cas {
    TypeVersion V;
    int Taille, Enseignant, Web;
    bool FicheDepuisDossier;  // the teacher block's responsible's file from its pupil file
    int TrouFinal;            // the first of the teacher block's three last gap bytes
  };
  const Cas cas[] = {{Version(10, 0, 0, 5), 196, 52, 124, true, 69}, {Version(10, 5, 0, 0), 212, 52, 132, false, 77}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Taille);
    TEnregistrementQRN r(c.Taille, ansi(30, " Profil 1"));
    r.Vrai({35 + 7, 35 + 8 + 6})                              // SaisirB2i, AccesModeConseilDeClasse
        .Vrai({c.Enseignant + 5, c.Enseignant + 66, c.Enseignant + 65, c.Enseignant + 40 + 2})
        .Nombre(c.Enseignant + 40 + 4, 1234)                  // TailleMaxDocJoint at its aligned place
        .Vrai({c.Web + 68, c.Web + 65})                       // web: responsible's file, B2i
        .Trou({50, 51, c.Enseignant + 39, c.Enseignant + 43, c.Enseignant + c.TrouFinal});
    if (c.Taille == 212) r.Vrai({c.Enseignant + 69 + 7});     // AutStage.SaisieMaitreDeStage
    TBaseTavFichier b(P::PVH_QUIRANE, c.V);
    const TypeAutorisationProfesseur& p = LireQRN(b, c.V, r.Octets);
    EXPECT_EQ(O::OCAPr_Utilisateur, p.OrigineCreation);
    VerifierCommun(p);
    EXPECT_TRUE(p.AutOstrel.SaisirB2i && p.AutOstrel.AutProfPrincipal.AccesModeConseilDeClasse);
    EXPECT_FALSE(p.AutOstrel.SaisirNiveauA2);
    const TypeAutorisationModeEnseignant& e = p.AutModeEnseignant;
    EXPECT_EQ(c.FicheDepuisDossier, bool(e.AccesFicheResponsables));
    EXPECT_TRUE(e.AutCompetence.SaisirCompetences && e.AutCompetence.SaisirNiveauA2);
    EXPECT_FALSE(e.AutCompetence.SaisirPilier4);  // the block's B2i right is dropped
    EXPECT_TRUE(e.AutCahierDeTexte.JoindreDocument);
    EXPECT_EQ(1234, int32_t(e.AutCahierDeTexte.TailleMaxDocJoint));
    EXPECT_FALSE(e.AccesNotesEtDevoirs);
    EXPECT_EQ(c.Taille == 212, bool(e.AutStage.SaisieMaitreDeStage));
    const TypeAutorisationModeEnseignant& i = p.AutInternet;
    EXPECT_TRUE(i.AccesFicheResponsables);
    EXPECT_EQ(Octets(TypeAutorisationCompetence{}), Octets(i.AutCompetence));
  }
}

TEST(NetAutorisationProfesseur, GradeBook11_5ReadsThePackedLayoutBehindItsMarkers) {
  // 253 bytes: label wide(30) at 4, grade-book client at 66, teacher mode at 81 and web at 167 (86 each)
  TEnregistrementQRN r(253, large(30, "profil 1"));
  const int e0 = 81;
  r.Vrai({66 + 0, e0 + 16 + 18, e0 + 66, e0 + 69 + 7, e0 + 85, e0 + 77 + 4, e0 + 16 + 10})
      .Nombre(e0 + 42 + 3, 77)
      .Nombre(e0 + 16 + 11, 2);  // SaisieNbJoursAvant
  const TypeVersion v = Version(11, 5, 0, 0);
  TBaseTavFichier b(P::PVH_QUIRANE, v);
  const TypeAutorisationProfesseur& p = LireQRN(b, v, r.Octets);
  EXPECT_EQ("profil 1", p.Libelle);
  EXPECT_EQ(O::OCAPr_Pre_Profil1, p.OrigineCreation);
  VerifierCommun(p);
  EXPECT_TRUE(p.AutOstrel.SaisieNotes);
  const TypeAutorisationModeEnseignant& e = p.AutModeEnseignant;
  EXPECT_TRUE(e.AutAbsence.SaisieSimplifiee && e.AutAbsence.AutoriserSaisie);
  EXPECT_EQ(2u, uint32_t(e.AutAbsence.SaisieNbJoursAvant));
  EXPECT_TRUE(e.AutCompetence.SaisirPilier4);  // the old B2i right
  EXPECT_TRUE(e.AutCompetence.SaisirPilier7);
  EXPECT_FALSE(e.AutCompetence.SaisirPilierPerso || e.AutCompetence.SaisirGrille || e.AutCompetence.SaisirSousItems);
  EXPECT_TRUE(e.AccesExportICAL && e.AutStage.AccesEntreprise);
  EXPECT_FALSE(e.AutStage.AccesSession);
  EXPECT_EQ(77, int32_t(e.AutCahierDeTexte.TailleMaxDocJoint));
  EXPECT_FALSE(e.AutCahierDeTexte.JoindreDocument);
  EXPECT_EQ(Octets(TypeAutorisationModeEnseignant{}), Octets(p.AutInternet));
}

TEST(NetAutorisationProfesseur, BadInputStopsWithAClearErrorOrMarksTheArticle) {
  const QByteArray a16 = courant(9, 1, "Profil 1", droits({80}), true, 1800);
  struct Cas {
    const char* Nom;
    P Produit;
    TypeVersion V;
    QByteArray Octets;
    const char* Attendu;  // part of the error's text
    uint32_t Articles;
  };
  std::vector<Cas> cas = {
      // a count of articles beyond the bytes, refused before anything is allocated
      {"compte", P::PVH_KVO, Version(16, 0, 3, 0), EnteteTable(9, 100000000) + cArTi + a16, "nombre d'articles incorrect", 0},
      // an AutKvo count beyond the bytes left, or negative
      {"AutKvo trop grand", P::PVH_KVO, Version(16, 0, 3, 0),
       EnteteTable(3, 1) + cArTi + avant1602(3, 0, "P", droits({}), 0x7FFFFFF0) + u8(1) + u32(1800), "", 0},
      {"AutKvo négatif", P::PVH_KVO, Version(16, 0, 1, 0),
       EnteteTable(3, 1) + cArTi + avant1602(3, 0, "P", droits({}), 0xFFFFFFFB), "", 0},
      // an origin ordinal out of range
      {"origine", P::PVH_KVO, Version(16, 0, 3, 0), EnteteTable(3, 1) + cArTi + courant(3, 3, "P", QByteArray(), true, 1),
       "Erreur de lecture du flux", 0},
      // a raw grade-book record cut short
      {"253 coupé", P::PVH_QUIRANE, Version(11, 5, 0, 0),
       EnteteTable(7, 1) + cArTi + TEnregistrementQRN(253, large(30, "P")).Octets.left(200), "article incomplet", 0},
      {"160 coupé", P::PVH_QUIRANE, Version(9, 5, 0, 0),
       EnteteTable(7, 2) + TEnregistrementQRN(160, ansi(30, "P")).Octets, "(décalage ?)", 0},
      // a label length beyond its slot: cut, the profile kept with an error
      {"libellé", P::PVH_QUIRANE, Version(10, 5, 0, 0),
       EnteteTable(7, 1) + TEnregistrementQRN(212, ansi(30, "P", 200)).Octets, "longueur 200 au-delà de 30", 1},
  };
  // the current layout cut inside each of its fields
  for (int n : {3, 6, 10, 20, 40, 200, 226, 230, 300, int(a16.size()) - 1})
    cas.push_back({"coupé", P::PVH_KVO, Version(16, 0, 3, 0), EnteteTable(9, 1) + cArTi + a16.left(n), "", 0});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseTavFichier b(c.Produit, c.V);
    const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi(cLigneAutorisationProfesseur), c.Octets, true);
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.Attendu))) << erreur.toStdString();
    EXPECT_EQ(c.Articles, b.FBaseXi->FAutorisationProfesseur->NombreArticles());
  }
}

// --- built-in profiles

namespace {

class TServiceAutorisationProfesseurTest : public TServiceTavTest<TXiAutorisationProfesseur>,
                                           public IServiceAutorisationProfesseur {
  KVO_CLASS(TServiceAutorisationProfesseurTest, TServiceTavTest<TXiAutorisationProfesseur>)
  KVO_IMPLEMENTS(IServiceAutorisationProfesseur)

 public:
  using TInterface = IServiceAutorisationProfesseur;
  using TServiceTavTest<TXiAutorisationProfesseur>::TServiceTavTest;

  IPtr<IResultat> CreerSurModele(TypeAutorisationProfesseur& A, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("CreerSurModele %1").arg(A.Libelle));
    ANumeroCree = FTable->CreerCS(A);
    return nullptr;
  }
  IPtr<IResultat> ModifierSurModele(uint32_t ANumero, TypeAutorisationProfesseur& A) override {
    Appel(QStringLiteral("ModifierSurModele %1").arg(ANumero));
    FTable->ModifierCS(ANumero, A);
    return nullptr;
  }
  IPtr<IResultat> ModifierLibelle(uint32_t ANumero, const QString&) override {
    Appel(QStringLiteral("ModifierLibelle %1").arg(ANumero));
    return nullptr;
  }
  IPtr<IResultat> Supprimer(uint32_t ANumero) override {
    Appel(QStringLiteral("Supprimer %1").arg(ANumero));
    return nullptr;
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override {
    Appel(QStringLiteral("SupprimerTableau"));
    return nullptr;
  }
  IPtr<IResultat> ModifierOptionsDeconnexionAutomatique(uint32_t ANumero, const bool&, const int32_t&) override {
    Appel(QStringLiteral("ModifierOptionsDeconnexionAutomatique %1").arg(ANumero));
    return nullptr;
  }

 protected:
  ~TServiceAutorisationProfesseurTest() override = default;
};

struct TBaseProfils : TBaseTavFichier {
  TBaseProfils()
      : TBaseTavFichier(P::PVH_KVO, Version(16, 0, 3, 0)),
        FService(EnregistrerServiceTest<TServiceAutorisationProfesseurTest>(Proxies(),
                                                                             FBaseXi->FAutorisationProfesseur)) {}
  TXiAutorisationProfesseur* T() const { return FBaseXi->FAutorisationProfesseur; }
  void Gerer(bool AChercherSeulement) {
    static_cast<TCustomNetTable*>(NetXi(cLigneAutorisationProfesseur))->GererArticlesInitiaux(AChercherSeulement);
  }
  TServiceAutorisationProfesseurTest* FService;
};

}  // namespace

TEST(NetAutorisationProfesseur, ANewBaseGetsBothBuiltInProfilesWithTheirRights) {
  TBaseProfils b;
  b.Gerer(false);
  ASSERT_EQ(2u, b.T()->NombreArticles());
  for (O origine : {O::OCAPr_Pre_Profil1, O::OCAPr_Pre_Profil2}) {
    const uint32_t n = b.T()->NumeroArticleDOrigineCreationSaufUtilisateur(origine);
    ASSERT_NE(0u, n);
    const TypeAutorisationProfesseur& p = b.T()->Get(n);
    TypeAutorisationProfesseur attendu{};
    b.T()->InitialiserArticle(attendu);
    TXiAutorisationProfesseur::DroitsProfilPredefini(origine, attendu);
    EXPECT_EQ(origine == O::OCAPr_Pre_Profil1 ? "Profil 1" : "Profil 2", p.Libelle);
    EXPECT_EQ(Octets(attendu.AutOstrel), Octets(p.AutOstrel));
    EXPECT_EQ(Octets(attendu.AutModeEnseignant), Octets(p.AutModeEnseignant));
    EXPECT_EQ(Octets(attendu.AutInternet), Octets(p.AutInternet));
    EXPECT_EQ(DroitsNouveauProfil(), p.AutKvo);
    EXPECT_TRUE(p.DeconnexionAuto);
    EXPECT_EQ(1800u, p.DelaiDeconnexion);
  }
  // the table of the built-in rights, for the rows that differ between the two
  const TypeAutorisationProfesseur& p1 = b.T()->Get(b.T()->NumeroProfil1());
  EXPECT_TRUE(p1.AutModeEnseignant.MasquerAppreciation && p1.AutInternet.MasquerAppreciation);
  EXPECT_EQ(5000, int32_t(p1.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint));
  const TypeAutorisationProfesseur& p2 =
      b.T()->Get(b.T()->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCAPr_Pre_Profil2));
  EXPECT_TRUE(p2.AutOstrel.AutProfPrincipal.SaisieOrientation && p2.AutModeEnseignant.AutNet.AccesActualites);
  EXPECT_FALSE(p2.AutInternet.MasquerAppreciation);
  EXPECT_EQ(2, b.FService->FAppels.size());
  // once more: both found by origin, nothing called
  b.Gerer(false);
  EXPECT_EQ(2, b.FService->FAppels.size());
}

TEST(NetAutorisationProfesseur, AUserProfileOfABuiltInLabelIsAdoptedEvenInSearchOnlyMode) {
  for (bool chercherSeulement : {false, true}) {
    SCOPED_TRACE(chercherSeulement);
    TBaseProfils b;
    TypeAutorisationProfesseur a = b.T()->NouvelArticle();
    a.Libelle = QStringLiteral("Profil 2");
    a.AutInternet.AccesAgenda = true;
    const uint32_t n = b.T()->CreerArticle(a);
    b.Gerer(chercherSeulement);
    EXPECT_EQ(n, b.T()->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCAPr_Pre_Profil2));
    EXPECT_TRUE(b.T()->Get(n).AutInternet.AccesAgenda);  // its rights kept
    EXPECT_TRUE(b.FService->FAppels.contains(QStringLiteral("ModifierSurModele %1").arg(n)));
    // "Profil 1" is created only when not searching
    EXPECT_EQ(chercherSeulement ? 1u : 2u, b.T()->NombreArticles());
  }
}

TEST(NetAutorisationProfesseur, SearchOnlyAndAFailingServiceCreateNothing) {
  for (bool lever : {false, true}) {
    TBaseProfils b;
    b.FService->FLever = lever;
    b.Gerer(!lever);
    EXPECT_EQ(0u, b.T()->NombreArticles());
    EXPECT_EQ(lever ? 2 : 0, b.FService->FAppels.size());
  }
}

}  // namespace kvotest
