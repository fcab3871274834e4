#include "data/objects/RequetesRessource.h"

#include <gtest/gtest.h>

#include "data/objects/BaseXiKVO.h"

namespace kvo {
namespace {

using G = TypeGenreRessource;
using L = std::vector<TypeGenreRessourceEtNumero>;

// A class with two linked parts and a third one, a group holding the class,
// rooms R1, R2 in the room group GR (itself in GGR), a single room R3, two
// teachers, and courses built by the tests.
class RequetesRessourceTest : public ::testing::Test {
 protected:
  template <class Xi, class T>
  static uint32_t Creer(Xi* ATable, T AArticle) {
    AArticle.Ident = ATable->GetIdentValide();
    const uint32_t n = ATable->CreerArticle(AArticle);
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t Salle(const char* ANom, uint32_t AOccurrences = 1) {
    TypeSalle s = B->FSalle->NouvelArticle();
    s.Nom = QString::fromUtf8(ANom);
    s.NombreDOccurences = AOccurrences;
    return Creer(B->FSalle, s);
  }
  void DansGroupe(uint32_t AGroupe, uint32_t ASalle) {
    TypeRelationSalles r{};
    r.NumeroGroupe = AGroupe;
    r.NumeroSalle = ASalle;
    Creer(B->FRelationSalles, r);
  }
  uint32_t Partie(const char* ANom) {
    TypePartieDeClasse p = B->FPartieDeClasse->NouvelArticle();
    p.Nom = QString::fromUtf8(ANom);
    p.NumeroClasse = C;
    return Creer(B->FPartieDeClasse, p);
  }
  uint32_t Cours(TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0, uint32_t AMatiere = 0) {
    TypeCours c = B->FCours->NouvelArticle();
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    if (AMatiere) c.NumeroMatiere = AMatiere;
    return Creer(B->FCours, c);
  }
  uint32_t Relation(uint32_t ACours, G AGenre, uint32_t ARessource, TypeDomaine ADomaine = DomaineComplet,
                    uint32_t AMatiere = 0) {
    TypeRelationCoursRessource r = B->FRelationCoursRessource->NouvelArticle();
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    if (AMatiere) r.NumeroMatiere = AMatiere;
    return Creer(B->FRelationCoursRessource, r);
  }
  uint32_t Matiere(const char* ACode) {
    TypeMatiere m = B->FMatiere->NouvelArticle();
    m.Code = QString::fromUtf8(ACode);
    m.Libelle = m.Code;
    return Creer(B->FMatiere, m);
  }
  uint32_t Absence(G AGenre, uint32_t ANumero, uint32_t ADebut, uint32_t AFin, uint32_t AMotif) {
    TypeAbsenceRessource a = B->FAbsenceRessource->NouvelArticle();
    a.GenreRessource = AGenre;
    a.NumeroRessource = ANumero;
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    a.NumeroMotif = AMotif;
    return Creer(B->FAbsenceRessource, a);
  }
  static L EnVecteur(const ListeGenreRessource& AListe) {
    L r;
    for (const TypeGenreRessourceEtNumero& e : AListe) r.push_back(e);
    return r;
  }
  static TypeGenreRessourceEtNumero E(G AGenre, uint32_t ANumero) { return GenreEtNumero(AGenre, ANumero); }

  void SetUp() override {
    TypeCalendrier cal = B->FCalendrier->NouvelArticle();
    cal.Libelle = QStringLiteral("Trimestres");
    Cal = Creer(B->FCalendrier, cal);
    TypeClasse k = B->FClasse->NouvelArticle();
    k.Nom = QStringLiteral("3A");
    k.NumeroCalendrier = Cal;
    C = Creer(B->FClasse, k);
    P1 = Partie("P1");
    P2 = Partie("P2");
    P3 = Partie("P3");
    TypeRelationPartiesDeClasse lien{};
    lien.NumeroPartie1 = P1;
    lien.NumeroPartie2 = P2;
    Creer(B->FRelationPartiesDeClasse, lien);
    std::swap(lien.NumeroPartie1, lien.NumeroPartie2);
    Creer(B->FRelationPartiesDeClasse, lien);
    TypeGroupe g = B->FGroupe->NouvelArticle();
    g.Nom = QStringLiteral("Options");
    Gr = Creer(B->FGroupe, g);
    TypeRelationGroupeComposante gc{};
    gc.NumeroGroupe = Gr;
    gc.GenreComposante = G::Classe;
    gc.NumeroComposante = C;
    Creer(B->FRelationGroupeComposante, gc);
    R1 = Salle("R1");
    R2 = Salle("R2");
    R3 = Salle("R3");
    GR = Salle("Labos", 2);
    GGR = Salle("Sciences", 2);
    DansGroupe(GR, R1);
    DansGroupe(GR, R2);
    DansGroupe(GGR, GR);
    TypeProfesseur p = B->FProfesseur->NouvelArticle();
    p.Nom = QStringLiteral("Martin");
    p.NombreDoccurences = 1;
    T1 = Creer(B->FProfesseur, p);
    p.Nom = QStringLiteral("Durand");
    p.NombreDoccurences = 3;
    T2 = Creer(B->FProfesseur, p);
  }

  Owned<TBaseXiKVO> B{Create<TBaseXiKVO>(0u)};
  TRequetesRessource* R() { return B->FRequetesRessource; }
  uint32_t Cal = 0, C = 0, P1 = 0, P2 = 0, P3 = 0, Gr = 0, R1 = 0, R2 = 0, R3 = 0, GR = 0, GGR = 0, T1 = 0, T2 = 0;
};

TEST_F(RequetesRessourceTest, LinkedResources) {
  struct Cas {
    const char* Nom;
    G Genre;
    uint32_t Numero;
    bool Parties, Mere, Groupes, Toutes;
    L Attendu;
  } const cas[] = {
      {"teacher", G::Professeur, T1, true, true, true, true, {E(G::Professeur, T1)}},
      {"part with mother and parts", G::PartieDivision, P1, true, true, false, false,
       {E(G::Classe, C), E(G::PartieDivision, P1), E(G::PartieDivision, P2)}},
      {"part alone", G::PartieDivision, P3, true, false, true, false, {E(G::PartieDivision, P3)}},
      {"class with groups and parts", G::Classe, C, true, false, true, false,
       {E(G::Groupe, Gr), E(G::Classe, C), E(G::PartieDivision, P1), E(G::PartieDivision, P2),
        E(G::PartieDivision, P3)}},
      {"class alone", G::Classe, C, false, true, false, false, {E(G::Classe, C)}},
      {"group with components", G::Groupe, Gr, true, false, false, false, {E(G::Groupe, Gr), E(G::Classe, C)}},
      {"room in a group, mother", G::Salle, R1, false, true, false, false, {E(G::Salle, GR), E(G::Salle, R1)}},
      {"room in a group, mother and parts", G::Salle, R1, true, true, false, false,
       {E(G::Salle, GR), E(G::Salle, R1), E(G::Salle, R2)}},
      {"room in a group, all rooms", G::Salle, R1, false, false, false, true,
       {E(G::Salle, GGR), E(G::Salle, GR), E(G::Salle, R1), E(G::Salle, R2)}},
      {"room group with parts", G::Salle, GR, true, false, false, false,
       {E(G::Salle, GR), E(G::Salle, R1), E(G::Salle, R2)}},
      {"room group nested, mother", G::Salle, GR, false, true, false, false, {E(G::Salle, GGR), E(G::Salle, GR)}},
      {"single room", G::Salle, R3, true, true, true, true, {E(G::Salle, R3)}},
      {"unknown kind", static_cast<G>(7), 1, true, true, true, true, {}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(EnVecteur(R()->ListeRessourcesLiees(c.Genre, c.Numero, c.Parties, c.Mere, c.Groupes, c.Toutes)),
              c.Attendu)
        << c.Nom;
}

TEST_F(RequetesRessourceTest, OccurrencesGroupsAndCalendars) {
  struct Cas {
    G Genre;
    uint32_t Numero;
    uint32_t Occurrences;
    bool Groupe;
    uint32_t Calendrier;
  } const cas[] = {
      {G::Professeur, T1, 1, false, 0}, {G::Professeur, T2, 3, true, 0},  {G::Classe, C, 1, false, Cal},
      {G::PartieDivision, P1, 1, false, Cal}, {G::Groupe, Gr, 1, false, Cal}, {G::Salle, GR, 2, true, 0},
      {G::Salle, R1, 1, false, 0},         {G::Classe, 0, 0, false, 0},     {G::Classe, 999, 0, false, 0},
      {G::Salle, 999, 0, false, 0},        {static_cast<G>(9), 1, 0, false, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.Genre) << " " << c.Numero);
    EXPECT_EQ(R()->NombreOccurrences(c.Genre, c.Numero), c.Occurrences);
    EXPECT_EQ(R()->EstUnGroupeDeRessources(c.Genre, c.Numero), c.Groupe);
    EXPECT_EQ(R()->NumeroCalendrier(c.Genre, c.Numero), c.Calendrier);
  }
  EXPECT_EQ(R()->NumeroArticleVideDuGenre(G::Classe), B->FClasse->NumeroArticleVide());
  EXPECT_EQ(R()->NumeroArticleVideDuGenre(G::Salle), B->FSalle->NumeroArticleVide());
}

TEST_F(RequetesRessourceTest, NeededOccurrences) {
  const uint32_t cours = Cours();
  TypeDomaine s1a10, s5a20, s11a20;
  s1a10.InclureIntervalle(1, 10);
  s5a20.InclureIntervalle(5, 20);
  s11a20.InclureIntervalle(11, 20);
  Relation(cours, G::Salle, R1, s1a10);
  Relation(cours, G::Salle, R1, s5a20);
  Relation(cours, G::Salle, R2, s1a10);
  struct Cas {
    uint32_t Salle;
    TypeDomaine Domaine;
    bool AvecLiees;
    uint32_t Attendu;
  } const cas[] = {
      {R1, DomaineComplet, false, 2}, {R1, DomaineVide, false, 0}, {R1, s11a20, false, 1}, {R2, DomaineComplet, false, 1},
      {GR, DomaineComplet, false, 0}, {GR, DomaineComplet, true, 3}, {GGR, DomaineComplet, true, 3},
      {GR, s11a20, true, 1},          {R3, DomaineComplet, true, 0},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(R()->NombreDOccurencesNecessairesPourCoursNumero(G::Salle, c.Salle, cours, c.Domaine, c.AvecLiees),
              c.Attendu)
        << c.Salle << " " << c.Domaine.ToString().toStdString();
  EXPECT_EQ(R()->NombreDOccurencesNecessairesPourCoursNumero(G::Salle, R1, 999, DomaineComplet, true), 0u);
}

TEST_F(RequetesRessourceTest, ResourceInCourse) {
  TypeDomaine s1a10, s11a20;
  s1a10.InclureIntervalle(1, 10);
  s11a20.InclureIntervalle(11, 20);
  const uint32_t simple = Cours();
  const uint32_t rProf = Relation(simple, G::Professeur, T1, s1a10);
  const uint32_t pere = Cours(TypeParenteCours::CoursPere);
  const uint32_t fils = Cours(TypeParenteCours::CoursFils, pere);
  const uint32_t rPartie = Relation(fils, G::PartieDivision, P1);
  const uint32_t rProfFils = Relation(fils, G::Professeur, T2);

  uint32_t rel = 99;
  EXPECT_TRUE(R()->LaRessourceNumeroDuGenreEstDansLeCoursNumero(rel, G::Professeur, T1, simple, DomaineComplet, false));
  EXPECT_EQ(rel, rProf);
  // a relation to ignore is never returned, even when it is the only one
  EXPECT_FALSE(R()->LaRessourceNumeroDuGenreEstDansLeCoursNumero(rel, G::Professeur, T1, simple, DomaineComplet, false,
                                                                 {rProf}));
  EXPECT_EQ(rel, 0u);
  EXPECT_FALSE(R()->LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::Professeur, T1, simple, s11a20, false));
  // the class is in the parent course through its part in the child
  EXPECT_FALSE(R()->LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::Classe, C, pere, DomaineComplet, false));
  EXPECT_TRUE(R()->LaRessourceNumeroDuGenreEstDansLeCoursNumero(rel, G::Classe, C, pere, DomaineComplet, true));
  EXPECT_EQ(rel, rPartie);
  EXPECT_FALSE(R()->LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::PartieDivision, P3, pere, DomaineComplet, true));

  struct Cas {
    const char* Nom;
    G Genre;
    uint32_t Numero;
    uint32_t Cours;
    bool AvecGroupe, IgnorerLiees, FilsSeulement;
    uint32_t Relation;
  } const cas[] = {
      {"class through its part", G::Classe, C, fils, false, false, false, rPartie},
      {"linked part with group", G::PartieDivision, P2, fils, true, false, false, rPartie},
      {"linked part ignored", G::PartieDivision, P2, fils, true, true, false, 0},
      {"linked part without group", G::PartieDivision, P2, fils, false, false, false, 0},
      {"parent's children only", G::Professeur, T2, pere, false, false, true, rProfFils},
      {"parent itself", G::Professeur, T2, pere, false, false, false, 0},
      {"missing course", G::Professeur, T1, 999, true, false, true, 0},
  };
  for (const Cas& c : cas) {
    uint32_t r = 99;
    EXPECT_EQ(R()->ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(r, c.Genre, c.Numero, c.Cours, DomaineComplet,
                                                                      c.AvecGroupe, c.IgnorerLiees, c.FilsSeulement),
              c.Relation != 0)
        << c.Nom;
    EXPECT_EQ(r, c.Relation) << c.Nom;
  }

  uint32_t r = 99;
  EXPECT_TRUE(R()->IlExisteUneRelationCoursRessourceParmisRessourcesLiees(r, fils, C, G::Classe, DomaineComplet, true,
                                                                          false, false, false));
  EXPECT_EQ(r, rPartie);
  EXPECT_FALSE(R()->IlExisteUneRelationCoursRessourceParmisRessourcesLiees(
      r, fils, C, G::Classe, DomaineComplet, true, false, false, false, TypeGenresRessource{G::PartieDivision}));
  EXPECT_EQ(r, 0u);

  const TypeEnsembleStatut normal{TypeStatutCours::EnseignementNormal};
  EXPECT_EQ(R()->NumerosCoursDeRessourcesLieesNumeroDuGenre(G::PartieDivision, P2, DomaineComplet, normal, {}),
            TCardinalDynArray{fils});
  EXPECT_EQ(R()->NumerosCoursDeRessourcesLieesNumeroDuGenre(G::Professeur, T1, s11a20, normal, {}), TCardinalDynArray{});
}

TEST_F(RequetesRessourceTest, SubjectsAndBadlySpecifiedResources) {
  const uint32_t maths = Matiere("MATHS"), physique = Matiere("PHYS"), sciences = Matiere("SCI");
  const uint32_t simple = Cours(TypeParenteCours::CoursSimple, 0, sciences);
  Relation(simple, G::Professeur, T1, DomaineComplet, maths);
  Relation(simple, G::Professeur, T2, DomaineComplet, physique);
  Relation(simple, G::Classe, C);
  Relation(simple, G::Salle, R1);
  const uint32_t pere = Cours(TypeParenteCours::CoursPere, 0, sciences);
  const uint32_t fils = Cours(TypeParenteCours::CoursFils, pere, physique);
  Relation(fils, G::Professeur, T2);
  Relation(pere, G::Salle, R1);
  Relation(pere, G::Salle, R2);
  Relation(fils, G::Salle, R1);

  struct Cas {
    const char* Nom;
    uint32_t Cours;
    G Genre;
    uint32_t Numero;
    bool AvecPere;
    std::vector<uint32_t> Attendu;
  } const cas[] = {
      {"teacher: the relation's subject", simple, G::Professeur, T1, false, {maths}},
      {"teacher with the course's", simple, G::Professeur, T1, true, {maths, sciences}},
      {"class: every teacher's subject", simple, G::Classe, C, false, {maths, physique}},
      {"room: the course's", simple, G::Salle, R1, false, {sciences}},
      {"absent resource", simple, G::Salle, R3, true, {}},
      {"child with its parent", fils, G::Professeur, T2, true, {physique, sciences}},
      {"parent: its children", pere, G::Professeur, T2, true, {physique, sciences}},
  };
  for (const Cas& c : cas) {
    ListeCardinal l;
    R()->ChercherMatieresDuCoursNumeroPourLaRessourceNumeroDuGenre(c.Cours, c.Genre, c.Numero, c.AvecPere,
                                                                   DomaineComplet, l);
    EXPECT_EQ(l.Items(), c.Attendu) << c.Nom;
  }
  ListeCardinal l;
  EXPECT_THROW(R()->ChercherMatieresDuCoursNumeroPourLaRessourceNumeroDuGenre(999, G::Salle, R1, true, DomaineComplet, l),
               EExceptionArticleInexistant);

  // R2 is asked of the parent but of no child; R1 is in the child
  EXPECT_TRUE(R()->LaRessourceNumeroDuGenreEstMalPreciseDansLeCoursNumero(G::Salle, R2, pere));
  EXPECT_FALSE(R()->LaRessourceNumeroDuGenreEstMalPreciseDansLeCoursNumero(G::Salle, R1, pere));
  EXPECT_FALSE(R()->LaRessourceNumeroDuGenreEstMalPreciseDansLeCoursNumero(G::Professeur, T2, pere));
  EXPECT_TRUE(R()->LaRessourceNumeroDuGenreEstMalPreciseDansLeCoursNumero(G::Professeur, T1, pere));
  EXPECT_FALSE(R()->LaRessourceNumeroDuGenreEstMalPreciseDansLeCoursNumero(G::Professeur, T1, simple));
  EXPECT_THROW(R()->LaRessourceNumeroDuGenreEstMalPreciseDansLeCoursNumero(G::Salle, R1, 999),
               EExceptionArticleInexistant);
}

TEST_F(RequetesRessourceTest, AbsencesAndPresence) {
  TypeMotifAbsenceRessource m = B->FMotifAbsenceRessource->NouvelArticle();
  m.Libelle = QStringLiteral("Sortie");
  const uint32_t motif = Creer(B->FMotifAbsenceRessource, m);
  m.Libelle = QStringLiteral("Examen");
  const uint32_t autreMotif = Creer(B->FMotifAbsenceRessource, m);
  const uint32_t aClasseTard = Absence(G::Classe, C, 100, 120, motif);
  const uint32_t aClasseTot = Absence(G::Classe, C, 10, 20, autreMotif);
  const uint32_t aPartie = Absence(G::PartieDivision, P1, 50, 60, motif);

  using O = TypeOptionParcoursAbsences;
  EXPECT_EQ(R()->NumerosAbsencesDeRessource(G::Classe, C, TypeOrdreParcoursAbsence::opaParPlaceDebut, {}),
            (TCardinalDynArray{aClasseTot, aClasseTard}));
  const uint32_t premierParMotif = motif < autreMotif ? aClasseTard : aClasseTot;
  EXPECT_EQ(R()->NumerosAbsencesDeRessource(G::Classe, C, TypeOrdreParcoursAbsence::opaParMotif, {}).front(),
            premierParMotif);
  EXPECT_EQ(R()->NumerosAbsencesDeRessource(G::Classe, C, TypeOrdreParcoursAbsence::opaParPlaceDebut,
                                            {O::opaAvecComposantes}),
            (TCardinalDynArray{aClasseTot, aClasseTard, aPartie}));
  EXPECT_EQ(R()->NumerosAbsencesDeRessource(G::PartieDivision, P1, TypeOrdreParcoursAbsence::opaParPlaceDebut,
                                            {O::opaAvecClasseMere, O::opaAvecComposantes}),
            (TCardinalDynArray{aClasseTot, aClasseTard, aPartie}));

  struct Cas {
    G Genre;
    uint32_t Numero;
    uint32_t Debut, Fin;
    bool AvecMere;
    bool Attendu;
  } const cas[] = {
      {G::Classe, C, 100, 120, false, true},      {G::Classe, C, 99, 110, false, false},
      {G::PartieDivision, P2, 105, 106, true, true}, {G::PartieDivision, P2, 105, 106, false, false},
      {G::PartieDivision, P1, 55, 60, false, true},  {G::Salle, R1, 0, 1000, true, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(R()->LaRessourceNumeroDuGenreEstAbsenteEntrePlaces(c.Genre, c.Numero, c.Debut, c.Fin, c.AvecMere),
              c.Attendu)
        << int(c.Genre) << " " << c.Debut;

  TypeEnsemblesRessources e1, e2;
  e1[G::PartieDivision].Add(P1);
  e2[G::Classe].Add(C);
  EXPECT_TRUE(R()->ClasseOuPartiePresenteDans(e1, e2));   // a part whose class is there
  EXPECT_FALSE(R()->ClasseOuPartiePresenteDans(e2, e1));  // a class of which only a part is there
  TypeEnsemblesRessources e3;
  e3[G::PartieDivision].Add(P1);
  EXPECT_TRUE(R()->ClasseOuPartiePresenteDans(e1, e3));
  EXPECT_FALSE(R()->ClasseOuPartiePresenteDans(e1, TypeEnsemblesRessources{}));
}

}  // namespace
}  // namespace kvo
