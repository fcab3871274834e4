#include <gtest/gtest.h>

#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/Traduction.h"
#include "data/objects/DroitDeKVO.h"
#include "data/objects/RequetesEtiquetteCours.h"
#include "data/objects/RequetesSubstituts.h"
#include "data/objects/RequetesVisuEtiquetteCours.h"
#include "data/objects/RequetesVisuRessource.h"
#include "data/objects/Type_DroitsFonctionnelsKVO.h"
#include "tests/data/objects/BaseRequetes.h"

namespace kvo {
namespace {

using G = TypeGenreRessource;
using O = TypeOrigineCreationEtiquetteCours;
using S = TypeStatutCours;

// The rights object of the connected user while it lives (none: nil).
class TDroitsConnectes {
 public:
  explicit TDroitsConnectes(IDroitDeKVO* ADroits) : FPrecedent(TSingletonDictionnaireExtensions::GetExtension(IDroitDeKVO::IID)) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IDroitDeKVO::IID);
    if (ADroits) TSingletonDictionnaireExtensions::AjouterExtension(IDroitDeKVO::IID, ADroits);
  }
  ~TDroitsConnectes() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IDroitDeKVO::IID);
    if (FPrecedent) TSingletonDictionnaireExtensions::AjouterExtension(IDroitDeKVO::IID, FPrecedent.get());
  }

 private:
  IPtr<IInterface> FPrecedent;
};

// One standard label per origin (reason "R<n>", code "C<n>", wordings
// "P<n>", "K<n>", "S<n>" for teachers, classes and rooms, n the origin's
// ordinal), a user's label, a class and three teachers; a placed one-place
// course of the class and teachers 0 and 1 on Tuesday at 9 every week.
class RequetesEtiquetteCoursTest : public kvotest::TBaseRequetes {
 protected:
  void SetUp() override {
    TBaseRequetes::SetUp();
    for (O o : cOriginesEtiquettesStandards) Standards[Ord(o)] = Etiquette(o);
    Utilisateur = Etiquette(O::OCEC_Utilisateur, QStringLiteral("Sortie"));
    TypeClasse k = B->FClasse->NouvelArticle();
    k.Nom = QStringLiteral("3A");
    Classe = Creer(B->FClasse, k);
    const char* noms[] = {"ALPHA", "BRAVO", "CHARLIE"};
    for (int i = 0; i < 3; ++i) {
      TypeProfesseur p = B->FProfesseur->NouvelArticle();
      p.Nom = QString::fromLatin1(noms[i]);
      p.Prenom = QStringLiteral("Jean");
      Profs[i] = Creer(B->FProfesseur, p);
    }
    TypeMotifAbsenceRessource m = B->FMotifAbsenceRessource->NouvelArticle();
    m.Libelle = QStringLiteral("Stage");
    m.StatutMotif[G::Professeur] = TypeStatutMotif::Administratif;
    MotifAdmn = Creer(B->FMotifAbsenceRessource, m);
    m.Libelle = QStringLiteral("Maladie");
    m.StatutMotif[G::Professeur] = TypeStatutMotif::Personnel;
    MotifPerso = Creer(B->FMotifAbsenceRessource, m);
    Initial = Cours(12, S::EnseignementNormal, DomaineComplet, {Profs[0], Profs[1]});
  }
  uint32_t Etiquette(O AOrigine, QString ARaison = {}) {
    const QString n = QString::number(Ord(AOrigine));
    TypeEtiquetteCours e = B->FEtiquetteCours->NouvelArticle();
    e.OrigineCreation = AOrigine;
    e.Raison = ARaison.isEmpty() ? QStringLiteral("R") + n : ARaison;
    e.Code = QStringLiteral("C") + n;
    e.Libelles[G::Professeur] = QStringLiteral("P") + n;
    e.Libelles[G::Classe] = QStringLiteral("K") + n;
    e.Libelles[G::Salle] = QStringLiteral("S") + n;
    const uint32_t num = Creer(B->FEtiquetteCours, e);
    if (AOrigine != O::OCEC_Utilisateur) B->FEtiquetteCours->Affecter_NumeroStd(num);
    return num;
  }
  uint32_t Cours(uint32_t APlace, S AStatut, TypeDomaine ADomaine, std::initializer_list<uint32_t> AProfs,
                 bool AAvecClasse = true) {
    TypeCours c = B->FCours->NouvelArticle();
    c.Place = APlace;
    c.Duree = 1;
    c.Etat = TypeEtatCours::Pose;
    c.StatutCours = AStatut;
    c.DomaineCours = ADomaine;
    c.DomainePotentiel = ADomaine;
    const uint32_t n = Creer(B->FCours, c);
    for (uint32_t p : AProfs) Relation(n, G::Professeur, p);
    if (AAvecClasse) Relation(n, G::Classe, Classe);
    return n;
  }
  void Relation(uint32_t ACours, G AGenre, uint32_t ARessource) {
    TypeRelationCoursRessource r = B->FRelationCoursRessource->NouvelArticle();
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    Creer(B->FRelationCoursRessource, r);
  }
  // A substitute of the initial course in week 2.
  uint32_t Substitut(uint32_t APlace, std::initializer_list<uint32_t> AProfs, bool AAvecInitial = true) {
    const uint32_t n = Cours(APlace, S::EnseignementRemplacement, TypeDomaine{2}, AProfs);
    if (AAvecInitial) {
      TypeRelationCoursSubstitut r = B->FRelationCoursSubstitut->NouvelArticle();
      r.NumeroCoursNormal = Initial;
      r.NumeroCoursSubstitut = n;
      r.Domaine = TypeDomaine{2};
      Creer(B->FRelationCoursSubstitut, r);
    }
    return n;
  }
  void Annuler(TypeGenreCauseAnnulation AGenre, uint32_t ACause = 0) {
    TypeAnnulationCours a = B->FAnnulationCours->NouvelArticle();
    a.NumeroCours = Initial;
    a.GenreCauseAnnulation = AGenre;
    a.NumeroCauseAnnulation = ACause;
    a.DomaineAnnulation = TypeDomaine{2};
    Creer(B->FAnnulationCours, a);
  }
  // An absence on Tuesday of week 2 that cancels the initial course.
  void Absence(G AGenre, uint32_t ARessource, uint32_t AMotif) {
    TypeAbsenceRessource a = B->FAbsenceRessource->NouvelArticle();
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    a.PlaceDebut = cMardi2;
    a.PlaceFin = cMardi2 + 9;
    a.NumeroMotif = AMotif;
    Annuler(TypeGenreCauseAnnulation::gcaAbsence, Creer(B->FAbsenceRessource, a));
  }
  void AffecterEtiquette(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) {
    TypeRelationCoursEtiquette r = B->FRelationCoursEtiquette->NouvelArticle();
    r.NumeroCours = ACours;
    r.NumeroEtiquetteCours = AEtiquette;
    r.Semaine = ASemaine;
    Creer(B->FRelationCoursEtiquette, r);
  }
  // Label text for teachers, reason and code of the course on week 2.
  QStringList Dynamique(uint32_t ACours, bool AAvecProfsRemplaces = false) {
    TRequetesVisuEtiquetteCours* v = B->FRequetesVisuEtiquettes;
    return {v->StrLibelleDynamiqueCoursActualise(ACours, TypeDomaine{2}, G::Professeur, AAvecProfsRemplaces),
            v->StrRaisonDynamiqueCoursActualise(ACours, TypeDomaine{2}, AAvecProfsRemplaces),
            v->StrCodeDynamiqueCoursActualise(ACours, TypeDomaine{2}, AAvecProfsRemplaces)};
  }
  static QStringList Textes(O AOrigine) {
    const QString n = QString::number(Ord(AOrigine));
    return {QStringLiteral("P") + n, QStringLiteral("R") + n, QStringLiteral("C") + n};
  }
  std::vector<uint32_t> Standard(std::initializer_list<O> AOrigines) {
    std::vector<uint32_t> r;
    for (O o : AOrigines) r.push_back(Standards[Ord(o)]);
    return r;
  }

  static constexpr uint32_t cMardi2 = 70 + 10;  // Tuesday of week 2, annual places
  uint32_t Standards[17] = {};
  uint32_t Utilisateur = 0, Classe = 0, Profs[3] = {}, MotifAdmn = 0, MotifPerso = 0, Initial = 0;
};

TEST_F(RequetesEtiquetteCoursTest, LabelsThatACourseMayNotCarry) {
  TRequetesEtiquetteCours* r = B->FRequetesEtiquetteCours;
  EXPECT_EQ(r->ListeNumerosNonAffectables(Initial),
            Standard({O::OCEC_Pre_Deplace, O::OCEC_Pre_Exceptionnel, O::OCEC_Pre_Maintenu, O::OCEC_Pre_Modifie,
                      O::OCEC_Pre_Permanence, O::OCEC_Pre_Remplacement, O::OCEC_Pre_ATraiter, O::OCEC_Pre_Report,
                      O::OCEC_Pre_ReservationSalle}));
  for (S statut : {S::EnseignementRemplacement, S::EnseignementAnnule, S::EnseignementPermanence}) {
    const uint32_t c = Cours(20, statut, TypeDomaine{2}, {Profs[2]});
    EXPECT_EQ(r->ListeNumerosNonAffectables(c),
              Standard({O::OCEC_Pre_AbsProfMotifAdmn, O::OCEC_Pre_AbsProfMotifPerso, O::OCEC_Pre_AbsProfMotifAcc,
                        O::OCEC_Pre_AbsenceClasse, O::OCEC_Pre_AnnuleParConseil, O::OCEC_Pre_Annule,
                        O::OCEC_Pre_Reporte}))
        << Ord(statut);
  }
  EXPECT_TRUE(r->ListeNumerosNonAffectables(999).empty());
}

TEST_F(RequetesEtiquetteCoursTest, WeeksOnWhichALabelMayBeGiven) {
  TRequetesEtiquetteCours* r = B->FRequetesEtiquetteCours;
  EXPECT_EQ(r->DomainePossiblePourEtiquettePourCours(Initial), DomaineVide);
  Annuler(TypeGenreCauseAnnulation::gcaManuelle);
  EXPECT_EQ(r->DomainePossiblePourEtiquettePourCours(Initial), TypeDomaine{2});
  const uint32_t s = Cours(20, S::EnseignementPermanence, TypeDomaine{5, 6}, {Profs[2]});
  EXPECT_EQ(r->DomainePossiblePourEtiquettePourCours(s), (TypeDomaine{5, 6}));
  EXPECT_EQ(r->DomainePossiblePourEtiquettePourCours(999), DomaineVide);
}

TEST_F(RequetesEtiquetteCoursTest, OnlyTheTeacherClassAndRoomWordingsAreShown) {
  const struct {
    G Affichage, Libelle;
  } cas[] = {{G::Professeur, G::Professeur}, {G::Groupe, G::Classe},        {G::Classe, G::Classe},
             {G::Salle, G::Salle},           {G::PartieDivision, G::Professeur}};
  for (const auto& c : cas)
    EXPECT_EQ(TRequetesVisuEtiquetteCours::GenreLibelleEtiquette(c.Affichage), c.Libelle) << Ord(c.Affichage);
  Annuler(TypeGenreCauseAnnulation::gcaManuelle);
  const QString n = QString::number(Ord(O::OCEC_Pre_Annule));
  EXPECT_EQ(B->FRequetesVisuEtiquettes->StrLibelleDynamiqueCoursActualise(Initial, TypeDomaine{2}, G::Groupe, false),
            QStringLiteral("K") + n);
  EXPECT_EQ(B->FRequetesVisuEtiquettes->StrLibelleDynamiqueCoursActualise(Initial, TypeDomaine{2}, G::Salle, false),
            QStringLiteral("S") + n);
}

// What happened to a planned course, first cause first.
TEST_F(RequetesEtiquetteCoursTest, DynamicLabelOfAPlannedCourse) {
  EXPECT_EQ(Dynamique(Initial), (QStringList{QString(), QString(), QString()}));
  Absence(G::Professeur, Profs[0], MotifPerso);
  EXPECT_EQ(Dynamique(Initial), Textes(O::OCEC_Pre_AbsProfMotifPerso));
  // a second absent teacher for another reason: no single reason to show
  Absence(G::Professeur, Profs[1], MotifAdmn);
  EXPECT_EQ(Dynamique(Initial), (QStringList{QStringLiteral("Absences de professeur"),
                                             QStringLiteral("Absences de professeur"), QString()}));
  Annuler(TypeGenreCauseAnnulation::gcaManuelle);
  EXPECT_EQ(Dynamique(Initial), Textes(O::OCEC_Pre_Annule));
  Absence(G::Classe, Classe, MotifAdmn);
  EXPECT_EQ(Dynamique(Initial), Textes(O::OCEC_Pre_AbsenceClasse));
  // another week: nothing happened then
  EXPECT_EQ(B->FRequetesVisuEtiquettes->StrCodeDynamiqueCoursActualise(Initial, TypeDomaine{3}, false), QString());
}

TEST_F(RequetesEtiquetteCoursTest, DynamicLabelOfOtherStatuses) {
  EXPECT_EQ(Dynamique(Cours(20, S::EnseignementAnnule, TypeDomaine{2}, {Profs[2]})), Textes(O::OCEC_Pre_Annule));
  EXPECT_EQ(Dynamique(Cours(21, S::EnseignementPermanence, TypeDomaine{2}, {Profs[2]})), Textes(O::OCEC_Pre_Permanence));
  EXPECT_EQ(Dynamique(Cours(22, S::ConseilDeClasse, TypeDomaine{2}, {Profs[2]})),
            (QStringList{QString(), QString(), QString()}));
}

// A substitute is compared with the course it replaces in week 2.
TEST_F(RequetesEtiquetteCoursTest, DynamicLabelOfASubstitute) {
  DefinirTraduction(QStringLiteral("WinAffCoursRemplacamentDe"), QStringLiteral("Remplace %s"));
  const QString gone = B->FRequetesVisuRessource->StrNomEtPrenomProf(Profs[1], TypeNomEtPrenomProfesseur::Prof_Nom_IPrenom);
  const QString gones =
      B->FRequetesVisuRessource->StrNomEtPrenomProf(Profs[0], TypeNomEtPrenomProfesseur::Prof_Nom_IPrenom) +
      QStringLiteral(", ") + gone;
  const uint32_t identique = Substitut(12, {Profs[0], Profs[1]});
  const uint32_t deplace = Substitut(15, {Profs[0], Profs[1]});
  const uint32_t orphelin = Substitut(12, {Profs[0]}, false);
  const uint32_t absent = Substitut(12, {Profs[0]});              // a teacher away, the other maintained
  const uint32_t echange = Substitut(12, {Profs[0], Profs[2]});   // one teacher for another
  const uint32_t autres = Substitut(12, {Profs[2]});               // both teachers replaced by a third
  const struct {
    uint32_t Cours;
    bool AvecProfs;
    QStringList Attendu;
  } cas[] = {
      {identique, false, Textes(O::OCEC_Pre_ATraiter)},
      {deplace, false, Textes(O::OCEC_Pre_Deplace)},
      {orphelin, false, Textes(O::OCEC_Pre_Exceptionnel)},
      {absent, false, Textes(O::OCEC_Pre_Maintenu)},
      {absent, true, {QStringLiteral("Remplace ") + gone, QStringLiteral("Remplace ") + gone,
                      Textes(O::OCEC_Pre_Remplacement)[2]}},
      {echange, false, Textes(O::OCEC_Pre_Remplacement)},
      {echange, true, {QStringLiteral("Remplace ") + gone, QStringLiteral("Remplace ") + gone,
                       Textes(O::OCEC_Pre_Remplacement)[2]}},
      {autres, true, {QStringLiteral("Remplace ") + gones, QStringLiteral("Remplace ") + gones,
                      Textes(O::OCEC_Pre_Remplacement)[2]}},
  };
  for (const auto& c : cas) EXPECT_EQ(Dynamique(c.Cours, c.AvecProfs), c.Attendu) << c.Cours << ' ' << c.AvecProfs;
  DefinirTraduction(QStringLiteral("WinAffCoursRemplacamentDe"), QString());
}

// Without the replaced teachers asked for, a co-taught simple course whose
// teacher is exchanged shows as maintained.
TEST_F(RequetesEtiquetteCoursTest, AnExchangeInACoTaughtCourseShowsAsMaintained) {
  const uint32_t echange = Substitut(12, {Profs[0], Profs[2]});
  TypeCours c = B->FCours->Get(Initial);
  c.CoEnseignement = true;
  B->FCours->ModifierArticle(Initial, c);
  QStringList maintenu = Textes(O::OCEC_Pre_Maintenu);
  maintenu[2] = Textes(O::OCEC_Pre_Remplacement)[2];  // the code stays the replacement's
  EXPECT_EQ(Dynamique(echange), maintenu);
}

// A council session from Wednesday 2 to Monday 14 September over places 4
// to 9 of its days, with the class's council on Tuesday 8, cancels the lesson
// of that day at place 5: only a user who may see councils is told it is a
// council's.
TEST_F(RequetesEtiquetteCoursTest, TheCouncilLabelIsForUsersWhoMaySeeCouncils) {
  const uint32_t cours = Cours(15, S::EnseignementNormal, DomaineComplet, {Profs[2]});
  TypeSessionConseil session{};
  session.Libelle = QStringLiteral("Conseils du premier trimestre");
  session.DateDebut = D0 + 2;
  session.DateFin = D0 + 14;
  session.PlaceRelativeAKvO = 4;
  session.PlacesParSequence = 1;
  session.DureeParJour = 6;
  TypeCoursGenantSession genant{};
  genant.NumeroSession = Creer(B->FSessionConseil, session);
  // the class's council on Tuesday 8 makes the lesson a hindrance to the session
  TypeConseilDeClasse conseil{};
  conseil.NumeroSession = genant.NumeroSession;
  conseil.NumeroCours = Cours(4 * 6 + 1, S::ConseilDeClasse, DomaineComplet, {});
  Creer(B->FConseilDeClasse, conseil);
  genant.NumeroCours = cours;
  genant.Priorite = TypePrioriteCoursGenant::pcgAnnule;  // the session takes its place
  Creer(B->FCoursGenantSession, genant);
  {
    TDroitsConnectes aucun(nullptr);
    EXPECT_EQ(Dynamique(cours), Textes(O::OCEC_Pre_Annule));
  }
  IPtr<TDroitDeKVO> admin(Create<TDroitDeKVO>());
  TypeDroitsFonctionnelsKVO droits;
  DroitsParDefautDuGenre(droits, TypeGenreAutorisation::GA_Admin);
  admin->AffecterDroits(TypeStatutConnection::AutoriseModif, droits, TypeLoginCrypte{}, 0, {});
  ASSERT_TRUE(admin->PeutVoir(TypeDroitQuoi::DQ_Conseil));
  TDroitsConnectes connecte(static_cast<IDroitDeKVO*>(admin.get()));
  EXPECT_EQ(Dynamique(cours), Textes(O::OCEC_Pre_AnnuleParConseil));
  // a week the session does not reach
  EXPECT_EQ(B->FRequetesVisuEtiquettes->StrCodeDynamiqueCoursActualise(cours, TypeDomaine{4}, false), QString());
}

TEST_F(RequetesEtiquetteCoursTest, TheLabelOfTheFirstWeekWinsOverWhatHappened) {
  TRequetesVisuEtiquetteCours* v = B->FRequetesVisuEtiquettes;
  Annuler(TypeGenreCauseAnnulation::gcaManuelle);
  AffecterEtiquette(Initial, Utilisateur, 2);
  const QString n = QString::number(Ord(O::OCEC_Utilisateur));
  EXPECT_EQ(v->StrLibelleEtiquetteCoursActualise(Initial, TypeDomaine{2, 3}, G::Classe, false), QStringLiteral("K") + n);
  EXPECT_EQ(v->StrRaisonEtiquetteCoursActualise(Initial, TypeDomaine{2, 3}, false), QStringLiteral("Sortie"));
  EXPECT_EQ(v->StrCodeCoursActualise(Initial, TypeDomaine{2, 3}, false), QStringLiteral("C") + n);
  // assigned in a later week only: the course's own story is told
  const QStringList annule = Textes(O::OCEC_Pre_Annule);
  EXPECT_EQ(v->StrLibelleEtiquetteCoursActualise(Initial, TypeDomaine{1, 2}, G::Professeur, false), annule[0]);
  EXPECT_EQ(v->StrRaisonEtiquetteCoursActualise(Initial, TypeDomaine{1, 2}, false), annule[1]);
  EXPECT_EQ(v->StrCodeCoursActualise(Initial, TypeDomaine{1, 2}, false), annule[2]);
}

TEST_F(RequetesEtiquetteCoursTest, AMissingCourseRaises) {
  TRequetesVisuEtiquetteCours* v = B->FRequetesVisuEtiquettes;
  EXPECT_THROW(v->StrLibelleDynamiqueCoursActualise(999, TypeDomaine{2}, G::Professeur, false), EExceptionArticleInexistant);
  EXPECT_THROW(v->StrRaisonEtiquetteCoursActualise(999, TypeDomaine{2}, false), EExceptionArticleInexistant);
  EXPECT_THROW(v->StrCodeCoursActualise(999, TypeDomaine{2}, false), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace kvo
