#include "data/objects/RequetesPrecisions.h"

#include <gtest/gtest.h>

#include "tests/data/objects/BaseRequetes.h"

namespace kvo {
namespace {

using G = TypeGenreRessource;
using RP = TypeGenreRecherchePrecision;
using S = TypeStatutCours;
using P = TypeGenrePeriode;
using O = TypeOrigineCreationAlternance;
using V = std::vector<uint32_t>;

// Standard alternations are plain numbers given their roles; subjects,
// weightings, sites and labels are plain numbers too (nothing checks them).
constexpr uint32_t cVide = 101, cH = 102, cQ = 103, cQ1 = 104, cQ2 = 105, cAutre = 110;
constexpr uint32_t cMatiereVide = 50;

// Class 3A with the parts Lat and Esp, class 3B; the group G3 made of 3A
// and Lat; teachers Martin, Durand and a group of two teachers; rooms with
// sites 6 and none.
class RequetesPrecisionsTest : public kvotest::TBaseRequetes {
 protected:
  void SetUp() override {
    TBaseRequetes::SetUp();
    for (auto [origine, n] : {std::pair{O::OCA_Vide, cVide}, {O::OCA_Pre_H, cH}, {O::OCA_Pre_Q, cQ},
                              {O::OCA_Pre_Q1, cQ1}, {O::OCA_Pre_Q2, cQ2}})
      B->FAlternance->AffecterAlternanceStd(origine, n);
    B->FMatiere->SetNumeroArticleVide(cMatiereVide);
    Classe = NouvelleClasse("3A");
    Classe2 = NouvelleClasse("3B");
    Lat = NouvellePartie("Lat", Classe);
    Esp = NouvellePartie("Esp", Classe);
    Groupe = NouveauGroupe("G3", {{G::Classe, Classe}, {G::PartieDivision, Lat}});
    Martin = Prof("Martin");
    Durand = Prof("Durand");
    Binome = Prof("Binôme", 2);
    Salle6 = Salle("S6", 6);
    SalleSansSite = Salle("S0", 0);
  }
  uint32_t NouvelleClasse(const char* ANom) {
    TypeClasse k = B->FClasse->NouvelArticle();
    k.Nom = QString::fromUtf8(ANom);
    return Creer(B->FClasse, k);
  }
  uint32_t NouvellePartie(const char* ANom, uint32_t AClasse) {
    TypePartieDeClasse p = B->FPartieDeClasse->NouvelArticle();
    p.Nom = QString::fromUtf8(ANom);
    p.NumeroClasse = AClasse;
    return Creer(B->FPartieDeClasse, p);
  }
  uint32_t NouveauGroupe(const char* ANom, std::initializer_list<std::pair<G, uint32_t>> AComposantes) {
    TypeGroupe g = B->FGroupe->NouvelArticle();
    g.Nom = QString::fromUtf8(ANom);
    const uint32_t groupe = Creer(B->FGroupe, g);
    for (auto [genre, n] : AComposantes) {
      TypeRelationGroupeComposante r = B->FRelationGroupeComposante->NouvelArticle();
      r.NumeroGroupe = groupe;
      r.GenreComposante = genre;
      r.NumeroComposante = n;
      Creer(B->FRelationGroupeComposante, r);
    }
    return groupe;
  }
  uint32_t Prof(const char* ANom, uint32_t AOccurrences = 1) {
    TypeProfesseur p = B->FProfesseur->NouvelArticle();
    p.Nom = QString::fromUtf8(ANom);
    p.NombreDoccurences = AOccurrences;
    return Creer(B->FProfesseur, p);
  }
  uint32_t Salle(const char* ANom, uint32_t ASite) {
    TypeSalle s = B->FSalle->NouvelArticle();
    s.Nom = QString::fromUtf8(ANom);
    s.NumeroSite = ASite;
    return Creer(B->FSalle, s);
  }
  // A whole-year course of period AB with its own values.
  TypeCours Modele() {
    TypeCours c = B->FCours->NouvelArticle();
    c.StatutCours = S::EnseignementNormal;
    c.Periode = P::SemaineAB;
    c.DomaineCours = DomaineComplet;
    c.DomainePotentiel = DomaineComplet;
    c.NumeroMatiere = 5;
    c.NumeroPonderation = 2;
    c.NumeroAlternance = cAutre;
    return c;
  }
  uint32_t Cours(TypeCours AModele) { return Creer(B->FCours, AModele); }
  uint32_t Cours() { return Cours(Modele()); }
  uint32_t Relation(uint32_t ACours, G AGenre, uint32_t ARessource, TypeDomaine ADomaine = DomaineComplet) {
    TypeRelationCoursRessource r = B->FRelationCoursRessource->NouvelArticle();
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    return Creer(B->FRelationCoursRessource, r);
  }
  void Modifier(uint32_t ARelation, const std::function<void(TypeRelationCoursRessource&)>& AChangement) {
    TypeRelationCoursRessource r = B->FRelationCoursRessource->Get(ARelation);
    AChangement(r);
    ASSERT_TRUE(B->FRelationCoursRessource->ModifierArticle(ARelation, r));
  }
  uint32_t Eleve(std::initializer_list<std::pair<G, uint32_t>> AMembre) {
    TypeEleve e = B->FEleve->NouvelArticle();
    e.Nom = QStringLiteral("E%1").arg(++FEleves);
    const uint32_t eleve = Creer(B->FEleve, e);
    for (auto [genre, ressource] : AMembre) {
      TypeRelationRessourceEleve r = B->FRelationRessourceEleve->NouvelArticle();
      r.GenreRessource = genre;
      r.NumeroRessource = ressource;
      r.NumeroEleve = eleve;
      Creer(B->FRelationRessourceEleve, r);
    }
    return eleve;
  }
  // A fresh record filled by one search from a resource.
  TypePrecisionsDuCours Chercher(RP ARecherche, uint32_t ACours, G AGenre, uint32_t ARessource,
                                 TypeDomaine ADomaine = DomaineComplet) {
    TypePrecisionsDuCours p;
    R()->ChercherPrecisionsDuCours(ARecherche, ACours, ARessource, AGenre, ADomaine, p, true);
    return p;
  }
  static V Autres(const TypePrecisionsDuCours& AP, RP ARecherche) { return AP.AutresPrecisions[ARecherche].Items(); }
  static V Ressources(const TypePrecisionsDuCours& AP, G AGenre) { return AP.RessourcesPrecisees[AGenre].Items(); }
  TRequetesPrecisions* R() { return B->FRequetesPrecisions; }

  uint32_t Classe = 0, Classe2 = 0, Lat = 0, Esp = 0, Groupe = 0, Martin = 0, Durand = 0, Binome = 0, Salle6 = 0,
           SalleSansSite = 0;
  int FEleves = 0;
};

// A teacher's relation may state its own subject, weighting and alternation;
// otherwise the course's applies. Standard alternations that the course's
// period already says, and the alternations of replacement, cancelled and
// study courses, are never reported.
TEST_F(RequetesPrecisionsTest, ValuesStatedByATeachersRelation) {
  struct Cas {
    const char* quoi;
    RP recherche;
    uint32_t matiere, ponderation, alternance;  // on the relation
    S statut;
    P periode;
    bool touteLAnnee;
    uint32_t coursMatiere;  // the course's subject
    V attendu;
    bool precision;
  };
  const Cas cas[] = {
      {"own subject", RP::RP_Matiere, 7, 0, cVide, S::EnseignementNormal, P::SemaineAB, true, 5, {7}, true},
      {"empty subject: the course's", RP::RP_Matiere, cMatiereVide, 0, cVide, S::EnseignementNormal, P::SemaineAB,
       true, 5, {5}, false},
      {"empty subject, course without", RP::RP_Matiere, cMatiereVide, 0, cVide, S::EnseignementNormal, P::SemaineAB,
       true, 0, {}, false},
      {"own weighting", RP::RP_Ponderation, cMatiereVide, 4, cVide, S::EnseignementNormal, P::SemaineAB, true, 5, {4},
       true},
      {"no weighting: the course's", RP::RP_Ponderation, cMatiereVide, 0, cVide, S::EnseignementNormal, P::SemaineAB,
       true, 5, {2}, false},
      {"own alternation", RP::RP_Alternance, cMatiereVide, 0, 111, S::EnseignementNormal, P::SemaineAB, true, 5, {111},
       true},
      {"empty alternation: the course's", RP::RP_Alternance, cMatiereVide, 0, cVide, S::EnseignementNormal,
       P::SemaineAB, true, 5, {cAutre}, false},
      {"weekly on a whole-year AB course", RP::RP_Alternance, cMatiereVide, 0, cH, S::EnseignementNormal, P::SemaineAB,
       true, 5, {}, false},
      {"weekly on a course of some weeks", RP::RP_Alternance, cMatiereVide, 0, cH, S::EnseignementNormal,
       P::SemaineAB, false, 5, {cH}, true},
      {"fortnightly on a week A course", RP::RP_Alternance, cMatiereVide, 0, cQ, S::EnseignementNormal, P::SemaineA,
       true, 5, {}, false},
      {"Q1 on a week A course", RP::RP_Alternance, cMatiereVide, 0, cQ1, S::EnseignementNormal, P::SemaineA, true, 5,
       {}, false},
      {"Q1 on a week B course", RP::RP_Alternance, cMatiereVide, 0, cQ1, S::EnseignementNormal, P::SemaineB, true, 5,
       {cQ1}, true},
      {"Q2 on a week B course", RP::RP_Alternance, cMatiereVide, 0, cQ2, S::EnseignementNormal, P::SemaineB, true, 5,
       {}, false},
      {"fortnightly on an AB course", RP::RP_Alternance, cMatiereVide, 0, cQ, S::EnseignementNormal, P::SemaineAB,
       true, 5, {cQ}, true},
      {"replacement", RP::RP_Alternance, cMatiereVide, 0, 111, S::EnseignementRemplacement, P::SemaineAB, true, 5, {},
       false},
      {"cancelled", RP::RP_Alternance, cMatiereVide, 0, 111, S::EnseignementAnnule, P::SemaineAB, true, 5, {}, false},
      {"study period", RP::RP_Alternance, cMatiereVide, 0, 111, S::EnseignementPermanence, P::SemaineAB, true, 5, {},
       false},
  };
  for (const Cas& c : cas) {
    TypeCours m = Modele();
    m.StatutCours = c.statut;
    m.Periode = c.periode;
    m.NumeroMatiere = c.coursMatiere;
    if (!c.touteLAnnee) m.DomainePotentiel = TypeDomaine{1, 2, 3};
    const uint32_t cours = Cours(m);
    const uint32_t r = Relation(cours, G::Professeur, Martin);
    Modifier(r, [&](TypeRelationCoursRessource& a) {
      a.NumeroMatiere = c.matiere;
      a.NumeroPonderation = c.ponderation;
      a.NumeroAlternance = c.alternance;
    });
    const TypePrecisionsDuCours p = Chercher(c.recherche, cours, G::Professeur, Martin);
    EXPECT_EQ(c.attendu, Autres(p, c.recherche)) << c.quoi;
    EXPECT_EQ(c.precision, p.SiPrecision) << c.quoi;
    // the relation read alone says the same
    TypePrecisionsDuCours q;
    R()->ChercherPrecisionsDeLaRelationCoursRessourceNumero(r, c.recherche, DomaineComplet, q, true);
    EXPECT_EQ(c.attendu, Autres(q, c.recherche)) << c.quoi;
  }
}

// A class's, a room's or an absent resource's view of the course's values:
// the course's own, even 0, but never its standard alternation.
TEST_F(RequetesPrecisionsTest, ValuesSeenFromOtherResources) {
  struct Cas {
    const char* quoi;
    G genre;
    RP recherche;
    uint32_t coursValeur;
    V attendu;
  };
  const Cas cas[] = {
      {"class, subject", G::Classe, RP::RP_Matiere, 9, {9}},
      {"class, no subject", G::Classe, RP::RP_Matiere, 0, {0}},
      {"room, no weighting", G::Salle, RP::RP_Ponderation, 0, {0}},
      {"class, alternation", G::Classe, RP::RP_Alternance, cAutre, {cAutre}},
      {"class, no alternation", G::Classe, RP::RP_Alternance, 0, {0}},
      {"room, weekly alternation of the year", G::Salle, RP::RP_Alternance, cH, {}},
      {"class, label", G::Classe, RP::RP_LibelleCours, 12, {12}},
      {"class, no label", G::Classe, RP::RP_LibelleCours, 0, {}},
      {"absent teacher, no weighting", G::Professeur, RP::RP_Ponderation, 0, {0}},
      {"absent teacher, subject", G::Professeur, RP::RP_Matiere, 9, {9}},
      {"absent teacher, weekly alternation", G::Professeur, RP::RP_Alternance, cH, {cH}},
      {"absent teacher, no label", G::Professeur, RP::RP_LibelleCours, 0, {0}},
  };
  for (const Cas& c : cas) {
    TypeCours m = Modele();
    switch (c.recherche) {
      case RP::RP_Matiere: m.NumeroMatiere = c.coursValeur; break;
      case RP::RP_Ponderation: m.NumeroPonderation = c.coursValeur; break;
      case RP::RP_Alternance: m.NumeroAlternance = c.coursValeur; break;
      default: m.NumeroLibelle = c.coursValeur; break;
    }
    const uint32_t cours = Cours(m);
    Relation(cours, G::Classe, Classe);
    Relation(cours, G::Salle, Salle6);
    const uint32_t ressource = c.genre == G::Classe ? Classe : c.genre == G::Salle ? Salle6 : Durand;
    const TypePrecisionsDuCours p = Chercher(c.recherche, cours, c.genre, ressource);
    EXPECT_EQ(c.attendu, Autres(p, c.recherche)) << c.quoi;
    EXPECT_FALSE(p.SiPrecision) << c.quoi;
  }
}

// A teacher of a course with the group G3 (3A and Lat), 3A itself, Lat and
// 3B: the classes and parts reached through the group are not reported again.
TEST_F(RequetesPrecisionsTest, GroupsClassesAndTheGroupName) {
  const uint32_t cours = Cours();
  const uint32_t prof = Relation(cours, G::Professeur, Martin);
  Modifier(prof, [](TypeRelationCoursRessource& r) { r.NomGroupe = QStringLiteral("Latinistes"); });
  Relation(cours, G::Groupe, Groupe);
  Relation(cours, G::Classe, Classe);
  Relation(cours, G::PartieDivision, Lat);
  Relation(cours, G::Salle, Salle6);

  TypePrecisionsDuCours p = Chercher(RP::RP_Classe, cours, G::Professeur, Martin);
  EXPECT_EQ(V{Groupe}, Ressources(p, G::Groupe));
  EXPECT_EQ(V{}, Ressources(p, G::Classe));
  EXPECT_EQ(V{}, Ressources(p, G::PartieDivision));
  EXPECT_EQ(QStringLiteral("Latinistes"), p.NomDuGroupe.EnChaine());
  EXPECT_FALSE(p.SiPrecision);
  // 3B outside the group is reported, from the room as well
  Relation(cours, G::Classe, Classe2);
  p = Chercher(RP::RP_Classe, cours, G::Salle, Salle6);
  EXPECT_EQ(V{Groupe}, Ressources(p, G::Groupe));
  EXPECT_EQ(V{Classe2}, Ressources(p, G::Classe));
  EXPECT_EQ(QString(), p.NomDuGroupe.EnChaine());
  // a class's relation states no class
  p = Chercher(RP::RP_Classe, cours, G::Classe, Classe2);
  EXPECT_EQ(V{}, Ressources(p, G::Classe));

  p = Chercher(RP::RP_Groupe, cours, G::Professeur, Martin);
  EXPECT_EQ(V{Groupe}, Ressources(p, G::Groupe));
  EXPECT_EQ(QStringLiteral("Latinistes"), p.NomDuGroupe.EnChaine());
  // a child course's teacher keeps no group name
  TypeCours fils = Modele();
  fils.Parente = TypeParenteCours::CoursFils;
  const uint32_t coursFils = Cours(fils);
  const uint32_t profFils = Relation(coursFils, G::Professeur, Martin);
  Modifier(profFils, [](TypeRelationCoursRessource& r) { r.NomGroupe = QStringLiteral("Latinistes"); });
  p = Chercher(RP::RP_Groupe, coursFils, G::Professeur, Martin);
  EXPECT_EQ(QString(), p.NomDuGroupe.EnChaine());
  // a resource without relation in the course: nothing, no precision
  p = Chercher(RP::RP_Groupe, cours, G::Professeur, Durand);
  EXPECT_EQ(V{}, Ressources(p, G::Groupe));
  EXPECT_FALSE(p.SiPrecision);
}

// Asked for a class, its parts are looked at too: the groups met by the
// weeks of either relation, and no group name.
TEST_F(RequetesPrecisionsTest, AClassAndItsPartOverTheirWeeks) {
  const uint32_t g1 = NouveauGroupe("G1", {});
  const uint32_t g2 = NouveauGroupe("G2", {});
  const uint32_t g3 = NouveauGroupe("G3b", {});
  const uint32_t cours = Cours();
  Relation(cours, G::Classe, Classe, TypeDomaine{1, 2, 3});
  Relation(cours, G::PartieDivision, Esp, TypeDomaine{20, 21});
  Relation(cours, G::Groupe, g1, TypeDomaine{2});
  Relation(cours, G::Groupe, g2, TypeDomaine{21});
  Relation(cours, G::Groupe, g3, TypeDomaine{40});
  TypePrecisionsDuCours p = Chercher(RP::RP_Groupe, cours, G::Classe, Classe);
  EXPECT_EQ((V{g1, g2}), Ressources(p, G::Groupe));
  EXPECT_EQ(QString(), p.NomDuGroupe.EnChaine());
  // the asked weeks cut the relations' weeks
  p = Chercher(RP::RP_Groupe, cours, G::Classe, Classe, TypeDomaine{1, 2, 3, 4});
  EXPECT_EQ(V{g1}, Ressources(p, G::Groupe));
  // asked for the part: its class is looked at first, then the part
  p = Chercher(RP::RP_Groupe, cours, G::PartieDivision, Esp);
  EXPECT_EQ((V{g1, g2}), Ressources(p, G::Groupe));
  // the other part is not in the course, its class is
  p = Chercher(RP::RP_Groupe, cours, G::PartieDivision, Lat);
  EXPECT_EQ(V{g1}, Ressources(p, G::Groupe));
}

TEST_F(RequetesPrecisionsTest, TeachersAndRoomsOverTheRelationsWeeks) {
  const uint32_t cours = Cours();
  Relation(cours, G::Classe, Classe, TypeDomaine{1, 2});
  Relation(cours, G::Professeur, Martin, TypeDomaine{1});
  Relation(cours, G::Professeur, Durand, TypeDomaine{5});
  Relation(cours, G::Salle, Salle6, TypeDomaine{1, 2});
  Relation(cours, G::Salle, SalleSansSite, TypeDomaine{9});
  EXPECT_EQ(V{Martin}, Ressources(Chercher(RP::RP_Professeur, cours, G::Classe, Classe), G::Professeur));
  EXPECT_EQ(V{Salle6}, Ressources(Chercher(RP::RP_Salle, cours, G::Classe, Classe), G::Salle));
  EXPECT_EQ(V{Martin}, Ressources(Chercher(RP::RP_Professeur, cours, G::Salle, Salle6), G::Professeur));
  // a teacher's relation states its rooms, not its teachers
  EXPECT_EQ(V{}, Ressources(Chercher(RP::RP_Professeur, cours, G::Professeur, Martin), G::Professeur));
  EXPECT_EQ(V{Salle6}, Ressources(Chercher(RP::RP_Salle, cours, G::Professeur, Martin), G::Salle));
  // week 5 of Durand meets no room: none
  EXPECT_EQ(V{}, Ressources(Chercher(RP::RP_Salle, cours, G::Professeur, Durand), G::Salle));
  // an empty asked week set finds nothing: the course's values speak
  const TypePrecisionsDuCours p = Chercher(RP::RP_Matiere, cours, G::Classe, Classe, DomaineVide);
  EXPECT_EQ(V{5}, Autres(p, RP::RP_Matiere));
}

TEST_F(RequetesPrecisionsTest, Sites) {
  struct Cas {
    const char* quoi;
    G genre;
    uint32_t coursSite;
    uint32_t salle;
    TypeGenreActivation activation;
    V attendu;
    bool precision;
  };
  const Cas cas[] = {
      {"room, the course's own site", G::Salle, 8, 0, TypeGenreActivation::ToutMoment, {8}, false},
      {"room, its site", G::Salle, 0, 0, TypeGenreActivation::ToutMoment, {6}, false},
      {"room without site", G::Salle, 0, 1, TypeGenreActivation::ToutMoment, {}, false},
      {"teacher: the course's and every room's", G::Professeur, 8, 0, TypeGenreActivation::ToutMoment, {0, 6, 8},
       true},
      {"teacher, sites off", G::Professeur, 0, 0, TypeGenreActivation::Aucune, {0, 6}, false},
      {"class, sites on pauses", G::Classe, 0, 0, TypeGenreActivation::SurPauses, {0, 6}, true},
  };
  for (const Cas& c : cas) {
    B->FParametresSite->FGenreActivation = c.activation;
    TypeCours m = Modele();
    m.NumeroSite = c.coursSite;
    const uint32_t cours = Cours(m);
    Relation(cours, G::Professeur, Martin);
    Relation(cours, G::Classe, Classe);
    Relation(cours, G::Salle, Salle6);
    Relation(cours, G::Salle, SalleSansSite);
    const uint32_t salle = c.salle == 0 ? Salle6 : SalleSansSite;
    const uint32_t ressource = c.genre == G::Salle ? salle : c.genre == G::Classe ? Classe : Martin;
    const TypePrecisionsDuCours p = Chercher(RP::RP_Site, cours, c.genre, ressource);
    EXPECT_EQ(c.attendu, Autres(p, RP::RP_Site)) << c.quoi;
    EXPECT_EQ(c.precision, p.SiPrecision) << c.quoi;
  }
}

// Searches into one record add up; a fresh one starts empty; the relation
// routine keeps the group name it finds.
TEST_F(RequetesPrecisionsTest, RecordsAccumulate) {
  const uint32_t c1 = Cours();
  TypeCours m = Modele();
  m.NumeroMatiere = 8;
  const uint32_t c2 = Cours(m);
  Relation(c1, G::Classe, Classe);
  const uint32_t r2 = Relation(c2, G::Professeur, Martin);
  Modifier(r2, [](TypeRelationCoursRessource& r) { r.NomGroupe = QStringLiteral("A"); });
  TypePrecisionsDuCours p;
  R()->ChercherPrecisionsDuCours(RP::RP_Matiere, c1, Classe, G::Classe, DomaineComplet, p, true);
  R()->ChercherPrecisionsDuCours(RP::RP_Matiere, c2, Classe, G::Classe, DomaineComplet, p, false);
  EXPECT_EQ((V{5, 8}), Autres(p, RP::RP_Matiere));
  R()->ChercherPrecisionsDeLaRelationCoursRessourceNumero(r2, RP::RP_Groupe, DomaineComplet, p, false);
  EXPECT_EQ(QStringLiteral("A"), p.NomDuGroupe.EnChaine());
  EXPECT_EQ((V{5, 8}), Autres(p, RP::RP_Matiere));
  R()->ChercherPrecisionsDuCours(RP::RP_Ponderation, c1, Classe, G::Classe, DomaineComplet, p, true);
  EXPECT_EQ(V{}, Autres(p, RP::RP_Matiere));
  EXPECT_EQ(QString(), p.NomDuGroupe.EnChaine());
  LibererPrecisionsDuCours(p);
}

TEST_F(RequetesPrecisionsTest, MissingArticles) {
  TypePrecisionsDuCours p;
  // a course that must be read
  EXPECT_THROW(R()->ChercherPrecisionsDuCours(RP::RP_Matiere, 999, Classe, G::Classe, DomaineComplet, p, true),
               EExceptionArticleInexistant);
  // the resource searches of a missing course find no relation and read nothing
  EXPECT_NO_THROW(R()->ChercherPrecisionsDuCours(RP::RP_Groupe, 999, Classe, G::Classe, DomaineComplet, p, true));
  EXPECT_THROW(R()->ChercherPrecisionsDeLaRelationCoursRessourceNumero(999, RP::RP_Matiere, DomaineComplet, p, true),
               EExceptionArticleInexistant);
  // a room of the course that cannot be read
  const uint32_t cours = Cours();
  Relation(cours, G::Classe, Classe);
  Relation(cours, G::Salle, 999);
  EXPECT_THROW(R()->ChercherPrecisionsDuCours(RP::RP_Site, cours, Classe, G::Classe, DomaineComplet, p, true),
               EExceptionArticleInexistant);
  EXPECT_TRUE(R()->EquipePedagogiqueDeClasses({999}, DomaineComplet, 0).empty());
}

// The pupil's first part in the course, else its class; else nothing at all.
TEST_F(RequetesPrecisionsTest, APupilsView) {
  const uint32_t eleve = Eleve({{G::Classe, Classe}, {G::PartieDivision, Lat}});
  const uint32_t parLaPartie = Cours();
  Relation(parLaPartie, G::PartieDivision, Lat);
  Relation(parLaPartie, G::Groupe, Groupe);
  const uint32_t parLaClasse = Cours();
  Relation(parLaClasse, G::Classe, Classe);
  Relation(parLaClasse, G::Professeur, Martin);
  const uint32_t ailleurs = Cours();
  Relation(ailleurs, G::Classe, Classe2);

  TypePrecisionsDuCours p;
  AjouterIndiceTrieUnique(77, p.AutresPrecisions[RP::RP_Matiere]);
  R()->ChercherPrecisionsDuCoursPourLEleveNumero(eleve, RP::RP_Groupe, parLaPartie, DomaineComplet, p);
  EXPECT_EQ(V{Groupe}, Ressources(p, G::Groupe));
  EXPECT_EQ(V{}, Autres(p, RP::RP_Matiere));  // started afresh
  R()->ChercherPrecisionsDuCoursPourLEleveNumero(eleve, RP::RP_Professeur, parLaClasse, DomaineComplet, p);
  EXPECT_EQ(V{Martin}, Ressources(p, G::Professeur));
  R()->ChercherPrecisionsDuCoursPourLEleveNumero(eleve, RP::RP_Matiere, ailleurs, DomaineComplet, p);
  EXPECT_EQ(V{}, Autres(p, RP::RP_Matiere));
  R()->ChercherPrecisionsDuCoursPourLEleveNumero(999, RP::RP_Matiere, parLaClasse, DomaineComplet, p);
  EXPECT_EQ(V{}, Autres(p, RP::RP_Matiere));
}

// Single teachers of the normal courses of classes, their parts included;
// never a group of teachers, a father's teacher, another status's or the
// excepted one.
TEST_F(RequetesPrecisionsTest, TeachingTeams) {
  const uint32_t petit = Prof("Petit");
  const uint32_t leroy = Prof("Leroy");
  const uint32_t moreau = Prof("Moreau");
  const uint32_t c1 = Cours();
  Relation(c1, G::Classe, Classe);
  Relation(c1, G::Professeur, Martin);
  Relation(c1, G::Professeur, Binome);
  const uint32_t c2 = Cours();
  Relation(c2, G::Classe, Classe2);
  Relation(c2, G::Professeur, Martin);
  Relation(c2, G::Professeur, Durand);
  const uint32_t c3 = Cours();
  Relation(c3, G::PartieDivision, Lat);
  Relation(c3, G::Professeur, petit);
  TypeCours pere = Modele();
  pere.Parente = TypeParenteCours::CoursPere;
  const uint32_t c4 = Cours(pere);
  Relation(c4, G::Classe, Classe);
  Relation(c4, G::Professeur, leroy);
  TypeCours annule = Modele();
  annule.StatutCours = S::EnseignementAnnule;
  const uint32_t c5 = Cours(annule);
  Relation(c5, G::Classe, Classe);
  Relation(c5, G::Professeur, moreau);
  const uint32_t c6 = Cours();
  Relation(c6, G::Classe, Classe, TypeDomaine{30});
  Relation(c6, G::Professeur, moreau);

  const ListeCardinal equipe = R()->ChercherEquipePedagogiqueDeLaRessourceNumeroDuGenre(G::Classe, Classe, DomaineComplet);
  EXPECT_EQ((V{Martin, petit, moreau}), equipe.Items());
  EXPECT_EQ((V{Martin, petit}),
            R()->ChercherEquipePedagogiqueDeLaRessourceNumeroDuGenre(G::Classe, Classe, TypeDomaine{1, 2}).Items());
  EXPECT_EQ((V{Martin, Durand, petit}),
            R()->EquipePedagogiqueDeClasses({Classe2, Classe}, TypeDomaine{1, 2}, 0));
  EXPECT_EQ((V{Durand, petit, moreau}), R()->EquipePedagogiqueDeClasses({Classe, Classe2}, DomaineComplet, Martin));
  EXPECT_TRUE(R()->EquipePedagogiqueDeClasses({}, DomaineComplet, 0).empty());
}

}  // namespace
}  // namespace kvo
