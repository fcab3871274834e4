#include <gtest/gtest.h>

#include <cstring>

#include "core/tables/ExceptionsXi.h"
#include "tests/data/shared/BaseXiTavFixture.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

// A base with the built-in articles a new teacher points at: the definitive
// status, the empty subject, "Profil 1"; plus one login identity and one
// constraints record, which a teacher requires.
struct TProfesseursTest : ::testing::Test {
  TProfesseursTest() {
    TypeStatut s = Statuts->NouvelArticle();
    s.Libelle = QStringLiteral("Titulaire");
    s.OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif;
    Definitif = Creer(Statuts, s);
    Matieres->SetNumeroArticleVide(Creer(Matieres, Matieres->NouvelArticle()));
    Profil1 = Profil("Profil 1", TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1);
    Authentifiant = Creer(Authentifiants, Authentifiants->NouvelArticle());
    Contraintes = Creer(Base->Table<TXiContraintesProfesseur>(),
                        Base->Table<TXiContraintesProfesseur>()->NouvelArticle());
  }

  uint32_t Profil(const char* ALibelle, TypeOrigineCreationAutorisationProfesseur AOrigine) {
    TypeAutorisationProfesseur p = Profils->NouvelArticle();
    p.Libelle = QString::fromUtf8(ALibelle);
    p.OrigineCreation = AOrigine;
    return Creer(Profils, p);
  }
  TypeProfesseur Article(const QString& ANom, const QString& APrenom = {}) {
    TypeProfesseur p = Profs->NouvelArticle();
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = p.NumeroAuthentifiantOstrel = Authentifiant;
    p.NumeroContraintes = Contraintes;
    return p;
  }
  uint32_t Prof(const QString& ANom, const QString& APrenom = {}) { return Creer(Profs, Article(ANom, APrenom)); }

  Owned<TBaseXiTavPartagee> Base{Create<TBaseXiTavPartagee>()};
  TXiProfesseur* Profs = Base->Table<TXiProfesseur>();
  TXiAutorisationProfesseur* Profils = Base->Table<TXiAutorisationProfesseur>();
  TXiStatut* Statuts = Base->Table<TXiStatut>();
  TXiMatiere* Matieres = Base->Table<TXiMatiere>();
  TXiAuthentifiant* Authentifiants = Base->Table<TXiAuthentifiant>();
  uint32_t Definitif = 0, Profil1 = 0, Authentifiant = 0, Contraintes = 0;
  int Notifications = 0;
  void Recevoir(TPublisher*, const QStringList&, void*) { ++Notifications; }
};

TEST_F(TProfesseursTest, UnNouveauProfesseur) {
  // the block announces a change of the quota on the base's publisher, once
  Base->FParametresRessources->AbonnerModification(
      true, TypeCallbackNotification(static_cast<TProfesseursTest*>(this), &TProfesseursTest::Recevoir), QStringLiteral("QuotiteProfesseurParDefaut"));
  Base->FParametresRessources->SetValeurQuotiteProfesseurParDefaut(TypeDuree(18.0 / 24));
  Base->FParametresRessources->SetValeurQuotiteProfesseurParDefaut(TypeDuree(18.0 / 24));
  EXPECT_EQ(Notifications, 1);
  const TypeProfesseur p = Profs->NouvelArticle();
  EXPECT_EQ(p.NombreDoccurences, 1u);
  EXPECT_DOUBLE_EQ(p.QuotiteService.FValeur, 18.0 / 24);
  EXPECT_DOUBLE_EQ(p.MaxHeuresServices.FValeur, 1.0 / 24);
  EXPECT_EQ(p.NumeroStatut, Definitif);
  EXPECT_EQ(p.NumeroMatierePref, Matieres->NumeroArticleVide());
  EXPECT_NE(p.NumeroMatierePref, 0u);
  EXPECT_EQ(p.NumeroAutorisation, Profil1);
  EXPECT_EQ(p.Support, TypeSupport::Principal);
  EXPECT_TRUE(p.DestinataireInfosGenerales);
  EXPECT_FALSE(p.DestinataireInfosParent);
  EXPECT_EQ(p.NumeroCivilite + p.NumeroDiscipline + p.NumeroAuthentifiant + p.NumeroContraintes, 0u);
  EXPECT_EQ(QString(p.Nom), QString());

  const uint32_t n = Prof(QStringLiteral("Martin"), QStringLiteral("Paul"));
  ASSERT_NE(n, 0u);
  EXPECT_FALSE(Profs->EstUnGroupeDeProfs(n));
  EXPECT_FALSE(Profs->EstUnGroupeDeProfs(999));
  EXPECT_FALSE(Profs->LeProfesseurNumeroEstUnRemplacantPotentiel(999));
  EXPECT_EQ(Profs->NumeroMatierePrefDeProfesseurNumero(n), Matieres->NumeroArticleVide());
  EXPECT_EQ(Profs->NumeroMatierePrefDeProfesseurNumero(999), 0u);
  // a homonym is refused by the unique index, whatever the case
  EXPECT_EQ(Creer(Profs, Article(QStringLiteral("MARTIN"), QStringLiteral("paul"))), 0u);
}

TEST_F(TProfesseursTest, LesDeuxProfesseursIntegres) {
  const uint32_t vide = Prof({});
  TypeProfesseur nd = Article(QStringLiteral("- Non encore désigné -"));
  nd.NombreDoccurences = 300;
  const uint32_t nonDesigne = Creer(Profs, nd);
  const uint32_t reel = Prof(QStringLiteral("Durand"));
  // before the base registers them, 0 stands for both
  for (uint32_t n : {vide, nonDesigne, reel, 999u}) {
    EXPECT_TRUE(Profs->EstModifiable(n));
    EXPECT_TRUE(Profs->EstUnProfReel(n));
  }
  EXPECT_FALSE(Profs->EstSupprimable(0));
  Profs->SetNumeroArticleVide(vide);
  Profs->SetNumeroProfesseurNonDesigne(nonDesigne);
  for (uint32_t n : {vide, nonDesigne}) {
    EXPECT_FALSE(Profs->EstModifiable(n));
    EXPECT_FALSE(Profs->EstSupprimable(n));
    EXPECT_FALSE(Profs->EstUnProfReel(n));
  }
  EXPECT_TRUE(Profs->EstSupprimable(reel));
  EXPECT_TRUE(Profs->EstUnProfReel(999));
  EXPECT_TRUE(Profs->EstUnGroupeDeProfs(nonDesigne));

  Owned<TXiProfesseur> copie(TXiProfesseur::CreerTableIndexee(
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr));
  copie->Assign(Profs);
  EXPECT_EQ(copie->NumeroArticleVide(), vide);
  EXPECT_EQ(copie->NumeroProfesseurNonDesigne(), nonDesigne);
  EXPECT_EQ(copie->NombreArticles(), 3u);

  Profs->Vider();
  EXPECT_EQ(Profs->NumeroArticleVide(), 0u);
  EXPECT_EQ(Profs->NumeroProfesseurNonDesigne(), 0u);
  EXPECT_TRUE(Profs->EstModifiable(vide));
}

TEST_F(TProfesseursTest, RechercheParNomAvecEtSansAccents) {
  const uint32_t lefevre = Prof(QStringLiteral("Lefèvre"), QStringLiteral("Hélène"));
  const QString long31 = QStringLiteral("Abcdefghijklmnopqrstuvwxyzabcde");
  const uint32_t longNom = Prof(long31, QStringLiteral("Jo"));
  EXPECT_EQ(QString(Profs->Get(longNom).Nom).size(), 30);
  // exact, cut to the capacity, case ignored
  EXPECT_EQ(Profs->TrouverNumeroDeNomEtPrenom(QStringLiteral("LEFÈVRE"), QStringLiteral("hélène"), false), lefevre);
  EXPECT_EQ(Profs->TrouverNumeroDeNomEtPrenom(long31 + QStringLiteral("xyz"), QStringLiteral("Jo"), false), longNom);
  EXPECT_EQ(Profs->TrouverNumeroDeNomEtPrenom(QStringLiteral("Lefevre"), QStringLiteral("Helene"), false), 0u);
  // without accents: the teacher the search reaches first
  EXPECT_EQ(Profs->TrouverNumeroDeNomEtPrenom(QStringLiteral("lefevre"), QStringLiteral("HELENE"), true), lefevre);
  EXPECT_EQ(Profs->TrouverNumeroDeNomEtPrenom(QStringLiteral("Lefevre"), QStringLiteral("Paul"), true), 0u);
  EXPECT_EQ(Profs->TrouverNumeroDeNomEtPrenom(QStringLiteral("Zola"), QStringLiteral("Émile"), true), 0u);
  // only that one article is looked at: a homonym after it is never reached
  const uint32_t avant = Prof(QStringLiteral("Dupre"), QStringLiteral("Zz"));
  const uint32_t apres = Prof(QStringLiteral("Dupré"), QStringLiteral("Zoé"));
  EXPECT_EQ(Profs->TrouverNumeroDeNomEtPrenom(QStringLiteral("Dupre"), QStringLiteral("Zz"), true), avant);
  EXPECT_EQ(Profs->TrouverNumeroDeNomEtPrenom(QStringLiteral("Dupré"), QStringLiteral("Zoé"), false), apres);
  EXPECT_EQ(Profs->TrouverNumeroDeNomEtPrenom(QStringLiteral("Dupré"), QStringLiteral("Zoé"), true), 0u);
}

TEST_F(TProfesseursTest, LesDixNeufReferences) {
  struct Cas {
    uint32_t TypeProfesseur::*Champ;
    bool NulAutorise;
    TCardinalDynArray (*Inverse)(TXiProfesseur*, uint32_t);
  };
#define KVO_INVERSE(Operation) [](TXiProfesseur* t, uint32_t n) { return t->Operation(n); }
  const Cas cas[] = {
      {&TypeProfesseur::NumeroAuthentifiant, false, KVO_INVERSE(NumerosArticlesDAuthentifiantNumero)},
      {&TypeProfesseur::NumeroAuthentifiantCAS, true, KVO_INVERSE(NumerosArticlesDAuthentifiantCASNumero)},
      {&TypeProfesseur::NumeroAuthentifiantENT, false, KVO_INVERSE(NumerosArticlesDAuthentifiantENTNumero)},
      {&TypeProfesseur::NumeroAuthentifiantOstrel, false,
       KVO_INVERSE(NumerosArticlesDAuthentifiantOstrelNumero)},
      {&TypeProfesseur::NumeroAutorisation, false, KVO_INVERSE(NumerosArticlesDAutorisationNumero)},
      {&TypeProfesseur::NumeroCivilite, true, KVO_INVERSE(NumerosArticlesDeCiviliteNumero)},
      {&TypeProfesseur::NumeroContraintes, false, KVO_INVERSE(NumerosArticlesDeContraintesNumero)},
      {&TypeProfesseur::NumeroCoordonnees, true, KVO_INVERSE(NumerosArticlesDeCoordonneesNumero)},
      {&TypeProfesseur::NumeroDiscipline, true, KVO_INVERSE(NumerosArticlesDeDisciplineNumero)},
      {&TypeProfesseur::NumeroDisciplineRecrut, true, KVO_INVERSE(NumerosArticlesDeDisciplineRecrutNumero)},
      {&TypeProfesseur::NumeroEtablissementVS, true, KVO_INVERSE(NumerosArticlesDEtablissementVSNumero)},
      {&TypeProfesseur::NumeroFonctionProf, true, KVO_INVERSE(NumerosArticlesDeFonctionProfNumero)},
      {&TypeProfesseur::NumeroGrade, true, KVO_INVERSE(NumerosArticlesDeGradeNumero)},
      {&TypeProfesseur::NumeroInspecteur, true, KVO_INVERSE(NumerosArticlesDInspecteurNumero)},
      {&TypeProfesseur::NumeroMatierePref, false, KVO_INVERSE(NumerosArticlesDeMatierePrefNumero)},
      {&TypeProfesseur::NumeroModaliteAffectation, true,
       KVO_INVERSE(NumerosArticlesDeModaliteAffectationNumero)},
      {&TypeProfesseur::NumeroModaliteService, true, KVO_INVERSE(NumerosArticlesDeModaliteServiceNumero)},
      {&TypeProfesseur::NumeroNatureSupport, true, KVO_INVERSE(NumerosArticlesDeNatureSupportNumero)},
      {&TypeProfesseur::NumeroStatut, false, KVO_INVERSE(NumerosArticlesDeStatutNumero)},
  };
#undef KVO_INVERSE
  const uint32_t b = Prof(QStringLiteral("B"));
  const uint32_t a = Prof(QStringLiteral("A"));
  int i = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(i);
    TypeProfesseur p = Article(QStringLiteral("Cas %1").arg(++i));
    p.*c.Champ = 999;
    EXPECT_THROW((void)Creer(Profs, p), EExceptionReferencementInvalide);
    p.*c.Champ = 0;
    if (c.NulAutorise) {
      const uint32_t n = Creer(Profs, p);
      EXPECT_NE(n, 0u);
      Profs->DetruireCS(n);
    } else {
      EXPECT_THROW((void)Creer(Profs, p), EExceptionReferencementInvalide);
    }
    // by a scan, ascending number, whatever the name order
    const uint32_t valeur = Profs->Get(a).*c.Champ;
    EXPECT_EQ(c.Inverse(Profs, valeur), (TCardinalDynArray{b, a}));
  }
  // a referenced profile or subject stays
  EXPECT_THROW(Profils->DetruireCS(Profil1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Matieres->DetruireCS(Matieres->NumeroArticleVide()), Exception);
}

TEST_F(TProfesseursTest, CoordonneesDUnProfesseur) {
  auto* coordonnees = Base->Table<TXiCoordonnees>();
  TypeCoordonnees c = coordonnees->NouvelArticle();
  c.EMail = "paul@ecole.fr";
  TypeProfesseur p = Article(QStringLiteral("Martin"));
  p.NumeroCoordonnees = Creer(coordonnees, c);
  const uint32_t avec = Creer(Profs, p);
  const uint32_t sans = Prof(QStringLiteral("Durand"));
  EXPECT_EQ(QString(Profs->GetCoordonnees(avec).EMail), QStringLiteral("paul@ecole.fr"));
  TypeCoordonnees defaut = coordonnees->NouvelArticle();
  EXPECT_EQ(QString(Profs->GetCoordonnees(sans).EMail), QString(defaut.EMail));
  EXPECT_THROW(Profs->GetCoordonnees(999), EExceptionArticleInexistant);
}

// --- profiles

TEST_F(TProfesseursTest, LesProfilsIntegres) {
  using enum TypeOrigineCreationAutorisationProfesseur;
  const TypeAutorisationProfesseur d = Profils->NouvelArticle();
  EXPECT_EQ(d.OrigineCreation, OCAPr_Utilisateur);
  EXPECT_TRUE(d.DeconnexionAuto);
  EXPECT_EQ(d.DelaiDeconnexion, 1800u);
  EXPECT_TRUE(d.AutOstrel.SaisieNotes && d.AutOstrel.AccesCorrecteurOrthographique);
  EXPECT_FALSE(d.AutOstrel.AccesOrientation);
  EXPECT_TRUE(d.AutModeEnseignant.AutProfPrincipal.ModifPhotoEleve);
  EXPECT_EQ(int32_t(d.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint), 5000);
  EXPECT_TRUE(d.AutInternet.SaisieNotes && d.AutInternet.AutCahierDeTexte.JoindreDocument);
  EXPECT_FALSE(d.AutInternet.CreationSousService);
  EXPECT_TRUE(d.AutKvo.isEmpty());

  const uint32_t profil2 = Profil("Profil 2", OCAPr_Pre_Profil2);
  const uint32_t perso = Profil("Perso", OCAPr_Utilisateur);
  const uint32_t perso2 = Profil("Perso 2", OCAPr_Utilisateur);
  EXPECT_EQ(Profils->NumeroProfil1(), Profil1);
  EXPECT_EQ(Profils->NumeroArticleDOrigineCreationSaufUtilisateur(OCAPr_Pre_Profil2), profil2);
  EXPECT_EQ(Profils->NumeroArticleDOrigineCreationSaufUtilisateur(OCAPr_Utilisateur), 0u);
  EXPECT_EQ(Profils->NumeroParLibelle(QStringLiteral("PERSO")), perso);
  EXPECT_EQ(Profil("Autre profil 1", OCAPr_Pre_Profil1), 0u);  // one per built-in origin
  EXPECT_EQ(Profil("perso 2", OCAPr_Utilisateur), 0u);         // one per label
  for (uint32_t n : {Profil1, profil2}) {
    EXPECT_FALSE(Profils->EstModifiable(n));
    EXPECT_FALSE(Profils->EstSupprimable(n));
  }
  EXPECT_TRUE(Profils->EstModifiable(perso2));
  EXPECT_TRUE(Profils->EstSupprimable(perso2));
  EXPECT_FALSE(Profils->EstSupprimable(999));
  Profils->DetruireCS(perso2);
  Profils->Vider();
  EXPECT_EQ(Profils->NumeroProfil1(), 0u);
}

TEST(TableTav_AutorisationProfesseur, DroitsDesProfilsIntegres) {
  using enum TypeOrigineCreationAutorisationProfesseur;
  Owned<TXiAutorisationProfesseur> t(TXiAutorisationProfesseur::CreerTableIndexee());
  TypeAutorisationProfesseur p1 = t->NouvelArticle(), p2 = t->NouvelArticle();
  TXiAutorisationProfesseur::DroitsProfilPredefini(OCAPr_Pre_Profil1, p1);
  TXiAutorisationProfesseur::DroitsProfilPredefini(OCAPr_Pre_Profil2, p2);
  EXPECT_TRUE(p1.AutModeEnseignant.MasquerAppreciation && p1.AutInternet.MasquerAppreciation);
  EXPECT_FALSE(p1.AutModeEnseignant.AccesPhotoEleve);  // a default of a new profile, not of profile 1
  EXPECT_FALSE(p1.AutModeEnseignant.AutCahierDeTexte.JoindreDocument);
  EXPECT_EQ(int32_t(p1.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint), 5000);
  EXPECT_TRUE(p2.AutOstrel.AutProfPrincipal.SaisieOrientation);
  EXPECT_TRUE(p2.AutModeEnseignant.AutAbsence.AccederStatistiqueParClasse);
  EXPECT_TRUE(p2.AutModeEnseignant.AutNet.AccesActualites);
  EXPECT_EQ(int32_t(p2.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint), 0);
  EXPECT_FALSE(p2.AutInternet.MasquerAppreciation);
  for (const auto* p : {&p1, &p2}) {
    EXPECT_TRUE(p->DeconnexionAuto);
    EXPECT_EQ(p->DelaiDeconnexion, 1800u);
    EXPECT_TRUE(p->AutModeEnseignant.ModifierFicheService);
  }

  TypeAutorisationCompetence c{};
  c.SaisirCompetences = c.SaisirPilier1 = c.SaisirNiveauA2 = c.SaisirPilier7 = true;
  c.SaisirPilierPerso = c.SaisirGrille = c.SaisirSousItems = true;
  const TypeAutorisationCompetence r = TXiAutorisationProfesseur::InitAutorisationCompetence(c);
  EXPECT_FALSE(r.SaisirCompetences || r.SaisirPilier1 || r.SaisirNiveauA2 || r.SaisirPilier7);
  EXPECT_TRUE(r.SaisirPilierPerso && r.SaisirGrille && r.SaisirSousItems);
}

// --- older stored rights

template <class R>
R Depuis(std::initializer_list<std::pair<int, uint8_t>> AOctets) {
  uint8_t octets[sizeof(R)] = {};
  for (auto [o, v] : AOctets) octets[o] = v;
  R r;
  std::memcpy(&r, octets, sizeof r);
  return r;
}

TEST(Type_AutorisationModeEnseignant, ConversionQRNAvant12) {
  // 16 + 18: SaisieSimplifiee; 16 + 2: NbSemainesAvant; 16 + 11: SaisieNbJoursAvant;
  // 45: TailleMaxDocJoint (4000); 66: SaisirB2i; 69 + 2: SaisirNiveauA2; 77 + 4: AccesEntreprise
  const auto ancien = Depuis<TypeNetAutorisationModeEnseignantQRNAvant12>(
      {{0, 1}, {16 + 2, 3}, {16 + 10, 1}, {16 + 11, 2}, {16 + 18, 1}, {35 + 1, 1}, {45, 0xA0}, {46, 0x0F},
       {49 + 6, 1}, {66, 1}, {69 + 2, 1}, {77 + 4, 1}, {85, 1}});
  const TypeAutorisationModeEnseignant r = Type_AutorisationModeEnseignant::Convertir(ancien);
  EXPECT_TRUE(r.SaisieNotes);
  EXPECT_EQ(uint32_t(r.AutAbsence.NbSemainesAvant), 3u);
  EXPECT_TRUE(r.AutAbsence.AutoriserSaisie);
  EXPECT_EQ(uint32_t(r.AutAbsence.SaisieNbJoursAvant), 2u);
  EXPECT_TRUE(r.AutAbsence.SaisieSimplifiee);  // the older form holds it: carried over
  EXPECT_FALSE(r.AutAbsence.SaisieExclusion);
  EXPECT_TRUE(r.AutPunition.SaisiePunitions);
  EXPECT_EQ(int32_t(r.AutCahierDeTexte.TailleMaxDocJoint), 4000);
  EXPECT_TRUE(r.AutProfPrincipal.AccesModeConseilDeClasse);
  EXPECT_TRUE(r.AutCompetence.SaisirPilier4);
  EXPECT_TRUE(r.AutCompetence.SaisirNiveauA2);
  EXPECT_FALSE(r.AutCompetence.SaisirPilierPerso);
  EXPECT_TRUE(r.AutStage.AccesEntreprise);
  EXPECT_FALSE(r.AutStage.AccesSession);
  EXPECT_TRUE(r.AccesExportICAL);
  EXPECT_FALSE(r.ModifierFicheProf);
}

TEST(Type_AutorisationModeEnseignant, ConversionQRNAvant11) {
  // aligned: NbSemainesAvant at 16 + 4, SaisirAbsenceDuJour at 16 + 12,
  // TailleMaxDocJoint at 40 + 4, SaisirB2i 65, SaisirNiveauA2 66, AutStage 69
  for (const uint8_t duJour : {uint8_t(1), uint8_t(0)}) {
    const auto ancien = Depuis<TypeNetAutorisationModeEnseignantQRNAvant11>(
        {{15, 1}, {16 + 4, 2}, {16 + 8, 4}, {16 + 12, duJour}, {16 + 15, 1}, {40 + 2, 1}, {44, 0x88}, {45, 0x13},
         {65, 1}, {66, 1}, {68, 1}, {69 + 7, 1}});
    const TypeAutorisationModeEnseignant r = Type_AutorisationModeEnseignant::Convertir(ancien);
    EXPECT_TRUE(r.AccesCorrecteurOrthographique);
    EXPECT_EQ(uint32_t(r.AutAbsence.NbSemainesAvant), 2u);
    EXPECT_EQ(uint32_t(r.AutAbsence.NbSemainesApres), 4u);
    EXPECT_EQ(bool(r.AutAbsence.AutoriserSaisie), duJour == 1);
    EXPECT_EQ(uint32_t(r.AutAbsence.SaisieNbJoursAvant), duJour == 1 ? 1u : 0u);
    EXPECT_TRUE(r.AutAbsence.SaisieAbsenceOuverte);
    EXPECT_TRUE(r.AutCahierDeTexte.JoindreDocument);
    EXPECT_EQ(int32_t(r.AutCahierDeTexte.TailleMaxDocJoint), 5000);
    EXPECT_TRUE(r.AutCompetence.SaisirPilier4 && r.AutCompetence.SaisirNiveauA2);
    EXPECT_FALSE(r.AutCompetence.SaisirCompetences);
    EXPECT_TRUE(r.AccesFicheResponsables);
    EXPECT_TRUE(r.AutStage.SaisieMaitreDeStage);
    EXPECT_FALSE(r.AccesExportICAL);
  }
  // the grade-book rights: same 15 bytes
  const auto ostrel = Depuis<TypeNetAutorisationOstrelQRNAvant11>({{7, 1}, {8 + 6, 1}});
  const TypeAutorisationOstrel o = Convertir(ostrel);
  EXPECT_TRUE(o.SaisirB2i && o.AutProfPrincipal.AccesModeConseilDeClasse);
  EXPECT_FALSE(o.SaisieNotes);
}

// --- VUV subjects

TEST_F(TProfesseursTest, MatieresVUVEtLeursLiens) {
  auto* etabs = Base->Table<TXiEtablissement>();
  auto* bases = Base->Table<TXiEtablissementBase>();
  auto* vuv = Base->Table<TXiMatiereVUV>();
  auto* liens = Base->Table<TXiRelationMatiereMatiereVUV>();
  auto base = [&](TypeRangEtablissement ARang) {
    TypeEtablissement e = etabs->NouvelArticle();
    e.Nom = QStringLiteral("Etab %1").arg(int(ARang));
    TypeEtablissementBase b = bases->NouvelArticle();
    b.NumeroEtablissement = Creer(etabs, e);
    b.Rang = ARang;
    return Creer(bases, b);
  };
  const uint32_t secondaire = base(TypeRangEtablissement::Et_Secondaire);
  const uint32_t principal = base(TypeRangEtablissement::Et_Principal);
  EXPECT_EQ(vuv->NouvelArticle().NumeroEtablissementBase, principal);
  auto matiereVUV = [&](const char* ACode, const char* AMatricule, uint32_t AEtab) {
    TypeMatiereVUV m = vuv->NouvelArticle();
    m.Code = QString::fromUtf8(ACode);
    m.Matricule = QString::fromUtf8(AMatricule);
    m.NumeroEtablissementBase = AEtab;
    return Creer(vuv, m);
  };
  const uint32_t m1 = matiereVUV("MATH", "001", secondaire);
  const uint32_t m2 = matiereVUV("MATH", "001", principal);
  const uint32_t m3 = matiereVUV("PHYS", "002", principal);
  EXPECT_EQ(matiereVUV("math", "009", principal), 0u);  // code unique per establishment
  EXPECT_EQ(matiereVUV("CHIM", "001", principal), 0u);  // registration number too
  EXPECT_EQ(vuv->NumeroArticleDEtablissementBaseEtCode(principal, Type_ChaineCourte6(QStringLiteral("MATH"))), m2);
  EXPECT_EQ(vuv->NumeroArticleDEtablissementBaseEtMatricule(principal, Type_ChaineCourte6(QStringLiteral("002"))),
            m3);
  EXPECT_EQ(vuv->NumerosArticlesDEtablissementBaseNumero(principal), (TCardinalDynArray{m2, m3}));

  TypeMatiere m = Matieres->NouvelArticle();
  m.Libelle = QStringLiteral("Mathématiques");
  const uint32_t maths = Creer(Matieres, m);
  auto lien = [&](uint32_t AMatiere, uint32_t AMatiereVUV) {
    TypeRelationMatiereMatiereVUV r = liens->NouvelArticle();
    r.NumeroMatiere = AMatiere;
    r.NumeroMatiereVUV = AMatiereVUV;
    return Creer(liens, r);
  };
  const uint32_t l3 = lien(maths, m3), l1 = lien(maths, m1), l0 = lien(maths, 0), l2 = lien(maths, m2);
  EXPECT_EQ(lien(maths, m2), 0u);
  EXPECT_THROW((void)lien(0, m2), EExceptionReferencementInvalide);
  EXPECT_EQ(liens->NumerosMatieresVUVDeMatiereNumero(maths), (TCardinalDynArray{0, m1, m2, m3}));
  EXPECT_EQ(liens->NumerosArticlesDeMatiereNumero(maths), (TCardinalDynArray{l0, l1, l2, l3}));
  EXPECT_EQ(liens->NumeroArticleDeMatiereVUVEtMatiere(m3, maths), l3);
  EXPECT_EQ(liens->NumerosMatieresDeMatiereVUVNumero(m2), TCardinalDynArray{maths});
  // the smallest linked VUV subject of the establishment
  EXPECT_EQ(liens->NumeroMatiereVUVDeMatiereEtDEtablissement(maths, principal), m2);
  EXPECT_EQ(liens->NumeroMatiereVUVDeMatiereEtDEtablissement(maths, secondaire), m1);
  EXPECT_EQ(liens->NumeroMatiereVUVDeMatiereEtDEtablissement(maths, 999), 0u);
  EXPECT_THROW(vuv->DetruireCS(m3), EExceptionReferencementArticleSurSuppression);
}

// The registry names the teachers and the rooms for the resource kinds, and
// nothing for the kinds whose tables are elsewhere.
TEST(BaseXiTav, LeRegistreDesGenres) {
  Owned<TBaseXiTavPartagee> base(Create<TBaseXiTavPartagee>());
  const auto tables = base->InfoParGenre()->Tables(TypeInfo<TypeGenreRessource>());
  ASSERT_EQ(tables.size(), std::size_t(EnumTraits<TypeGenreRessource>::Count));
  EXPECT_EQ(tables[std::size_t(TypeGenreRessource::Professeur)], base->Table<TXiProfesseur>());
  EXPECT_EQ(tables[std::size_t(TypeGenreRessource::Salle)], base->Table<TXiSalle>());
  EXPECT_EQ(tables[std::size_t(TypeGenreRessource::Classe)], nullptr);
  EXPECT_EQ(base->InfoParGenre()->Tables(TypeInfo<TypeGenreRessourceEx>()).size(),
            std::size_t(EnumTraits<TypeGenreRessourceEx>::Count));
  // the profiles come before the teachers
  const auto& ordre = base->Tables();
  const auto rang = [&](const TXiClientServeur_* t) { return std::find(ordre.begin(), ordre.end(), t) - ordre.begin(); };
  EXPECT_LT(rang(base->Table<TXiAutorisationProfesseur>()), rang(base->Table<TXiProfesseur>()));
  EXPECT_LT(rang(base->Table<TXiMatiere>()), rang(base->Table<TXiProfesseur>()));
}

}  // namespace
