#include "data/objects/RequetesEleves.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/data/objects/BaseRequetes.h"

namespace kvo {
namespace {

using G = TypeGenreRessource;
using R = TypeRechercheEleveCompatible;
using V = std::vector<uint32_t>;

struct TypeDescription {
  const char* nom;
  const char* prenom;
  TDateTime date;
  const char* prenom2 = "";
  const char* prenom3 = "";
  const char* numeroNational = "";
  const char* numeroDansEtablissement = "";
};

TypeEleve Decrire(const TypeDescription& AD) {
  TypeEleve e{};
  e.Nom = QString::fromUtf8(AD.nom);
  e.Prenom = QString::fromUtf8(AD.prenom);
  e.Prenom2 = QString::fromUtf8(AD.prenom2);
  e.Prenom3 = QString::fromUtf8(AD.prenom3);
  e.NumeroNational = QString::fromUtf8(AD.numeroNational);
  e.NumeroDansEtablissement = QString::fromUtf8(AD.numeroDansEtablissement);
  e.InfoNaissance.Date = AD.date;
  return e;
}

// Class 3A with its parts Lat and Esp, class 3B.
class RequetesElevesTest : public kvotest::TBaseRequetes {
 protected:
  void SetUp() override {
    TBaseRequetes::SetUp();
    Classe = NouvelleClasse("3A");
    Classe2 = NouvelleClasse("3B");
    Lat = NouvellePartie("Lat", Classe);
    Esp = NouvellePartie("Esp", Classe);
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
  uint32_t NouveauGroupe(std::initializer_list<std::pair<G, uint32_t>> AComposantes) {
    TypeGroupe g = B->FGroupe->NouvelArticle();
    g.Nom = QStringLiteral("G%1").arg(++FGroupes);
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
  uint32_t Eleve(const TypeDescription& AD, std::initializer_list<std::pair<G, uint32_t>> AMembre = {}) {
    TypeEleve e = B->FEleve->NouvelArticle();
    const TypeEleve d = Decrire(AD);
    e.Nom = d.Nom;
    e.Prenom = d.Prenom;
    e.Prenom2 = d.Prenom2;
    e.Prenom3 = d.Prenom3;
    e.NumeroNational = d.NumeroNational;
    e.NumeroDansEtablissement = d.NumeroDansEtablissement;
    e.InfoNaissance.Date = d.InfoNaissance.Date;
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
  uint32_t Eleve(const char* ANom, std::initializer_list<std::pair<G, uint32_t>> AMembre) {
    return Eleve(TypeDescription{ANom, "", TDateTime()}, AMembre);
  }
  uint32_t Prof(const char* ANom) {
    TypeProfesseur p = B->FProfesseur->NouvelArticle();
    p.Nom = QString::fromUtf8(ANom);
    return Creer(B->FProfesseur, p);
  }
  uint32_t Cours(std::initializer_list<std::tuple<G, uint32_t, TypeDomaine>> ARessources,
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple) {
    TypeCours c = B->FCours->NouvelArticle();
    c.StatutCours = AStatut;
    c.Parente = AParente;
    c.DomaineCours = DomaineComplet;
    c.DomainePotentiel = DomaineComplet;
    const uint32_t cours = Creer(B->FCours, c);
    for (auto [genre, ressource, domaine] : ARessources) {
      TypeRelationCoursRessource r = B->FRelationCoursRessource->NouvelArticle();
      r.NumeroCours = cours;
      r.GenreRessource = genre;
      r.NumeroRessource = ressource;
      r.DomaineRelation = domaine;
      Creer(B->FRelationCoursRessource, r);
    }
    return cours;
  }
  TRequetesEleves* R() { return B->FRequetesEleves; }
  uint32_t Classe = 0, Classe2 = 0, Lat = 0, Esp = 0;
  int FGroupes = 0;
};

TEST_F(RequetesElevesTest, PupilsOfAResource) {
  const uint32_t a = Eleve("A", {{G::Classe, Classe}, {G::PartieDivision, Lat}});
  const uint32_t b = Eleve("B", {{G::Classe, Classe}, {G::PartieDivision, Esp}});
  const uint32_t c = Eleve("C", {{G::Classe, Classe2}});
  const uint32_t groupe = NouveauGroupe({{G::Classe, Classe}, {G::PartieDivision, Lat}});
  const uint32_t groupe2 = NouveauGroupe({{G::PartieDivision, Lat}, {G::Classe, Classe2}});
  struct Cas {
    const char* quoi;
    uint32_t ressource;
    G genre;
    V attendu;
  };
  const Cas cas[] = {
      {"a class", Classe, G::Classe, {a, b}},
      {"a part", Lat, G::PartieDivision, {a}},
      {"a class and its part: each once", groupe, G::Groupe, {a, b}},
      {"a part and another class", groupe2, G::Groupe, {a, c}},
      {"a teacher", 1, G::Professeur, {}},
      {"a room", 1, G::Salle, {}},
      {"a missing group", 999, G::Groupe, {}},
  };
  for (const Cas& k : cas) EXPECT_EQ(k.attendu, R()->NumerosElevesDeRessourceNumeroDuGenre(k.ressource, k.genre)) << k.quoi;
}

TEST_F(RequetesElevesTest, GroupsOfAPupil) {
  const uint32_t a = Eleve("A", {{G::Classe, Classe}, {G::PartieDivision, Lat}});
  const uint32_t seul = Eleve("Seul", {});
  const uint32_t gClasse = NouveauGroupe({{G::Classe, Classe}});
  const uint32_t gLat = NouveauGroupe({{G::PartieDivision, Lat}, {G::Classe, Classe}});
  NouveauGroupe({{G::PartieDivision, Esp}});
  NouveauGroupe({{G::Classe, Classe2}});
  EXPECT_EQ((V{gClasse, gLat}), R()->NumerosGroupesDeLEleveNumero(a));
  EXPECT_EQ(V{}, R()->NumerosGroupesDeLEleveNumero(seul));
  EXPECT_EQ(V{}, R()->NumerosGroupesDeLEleveNumero(999));
}

// The teachers of the normal, non-father courses of the pupil's class and
// parts over the asked weeks.
TEST_F(RequetesElevesTest, TeachersOfAPupil) {
  const uint32_t eleve = Eleve("A", {{G::Classe, Classe}, {G::PartieDivision, Lat}});
  const uint32_t martin = Prof("Martin"), durand = Prof("Durand"), petit = Prof("Petit"), leroy = Prof("Leroy"),
                 moreau = Prof("Moreau"), roux = Prof("Roux");
  Cours({{G::Classe, Classe, DomaineComplet}, {G::Professeur, martin, DomaineComplet}});
  Cours({{G::PartieDivision, Lat, DomaineComplet}, {G::Professeur, durand, TypeDomaine{1, 2}}});
  Cours({{G::PartieDivision, Esp, DomaineComplet}, {G::Professeur, petit, DomaineComplet}});
  Cours({{G::Classe, Classe, DomaineComplet}, {G::Professeur, leroy, DomaineComplet}},
        TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
  Cours({{G::Classe, Classe, DomaineComplet}, {G::Professeur, moreau, DomaineComplet}},
        TypeStatutCours::EnseignementAnnule);
  Cours({{G::Classe, Classe2, DomaineComplet}, {G::Professeur, roux, DomaineComplet}});
  EXPECT_EQ((V{martin, durand}), R()->EnsembleProfesseursDeEleveNumero(eleve, DomaineComplet).Items());
  EXPECT_EQ((V{martin}), R()->EnsembleProfesseursDeEleveNumero(eleve, TypeDomaine{5}).Items());
  EXPECT_EQ(V{}, R()->EnsembleProfesseursDeEleveNumero(eleve, DomaineVide).Items());
  EXPECT_EQ(V{}, R()->EnsembleProfesseursDeEleveNumero(999, DomaineComplet).Items());
}

// The pupils of the base and the described pupils tried against them, with
// the rules, the acceptance of the first pupil and the expected one.
class RequetesElevesCompatiblesTest : public RequetesElevesTest {
 protected:
  void SetUp() override {
    RequetesElevesTest::SetUp();
    const auto ajouter = [&](const char* ACle, const TypeDescription& AD) { Base[ACle] = Eleve(AD); };
    ajouter("DUPONT Jean", {"DUPONT", "Jean", D1, "", "", "123456789AB", ""});
    ajouter("MARTIN Marie", {"MARTIN", "Marie", D1});
    ajouter("LEROY Marie Anne", {"LEROY", "Marie Anne", D2});
    ajouter("LEROY Marie Claire", {"LEROY", "Marie Claire", D2});
    ajouter("BERNARD Paul", {"BERNARD", "Paul", D1, "", "", "", "E42"});
    ajouter("PETIT Luc", {"PETIT", "Luc", TDateTime()});
    ajouter("ROUX", {"ROUX", "", D2});
    ajouter("MOREAU Léa", {"MOREAU", "Léa", TDateTime(), "Rose", "Lou"});
    ajouter("GIRARD Tom", {"GIRARD", "Tom", D2});
    ajouter("CABANE Ève", {"CABANE", "Ève", D1});
    ajouter("CŒUR Anne", {"CŒUR", "Anne", D1});
    ajouter("ÉLOI Zoé", {"ÉLOI", "Zoé", D1});
    ajouter("D'ARC Jeanne", {"D'ARC", "Jeanne", D1});
    ajouter("sans numéro", {"BLANC", "Jules", D1});
  }
  const TDateTime D1 = EncodeDate(2011, 1, 5);
  const TDateTime D2 = EncodeDate(2011, 3, 3);
  const TDateTime D3 = EncodeDate(2012, 12, 12);
  std::map<std::string, uint32_t> Base;
};

TEST_F(RequetesElevesCompatiblesTest, MatchingRules) {
  using S = TypeRecherchesEleveCompatible;
  const S complet{R::RechercheEleveCompatibleComplet};
  const S premier{R::RechercheEleveCompatiblePremierPrenom};
  const S tout{R::RechercheEleveCompatibleComplet,
               R::RechercheEleveCompatiblePremierPrenom,
               R::RechercheEleveCompatibleAvecDateVide,
               R::RechercheEleveCompatible3PrenomsAvecDateVide,
               R::RechercheEleveCompatibleAvecPrenomVide,
               R::RechercheEleveCompatibleSansLaDate,
               R::RechercheEleveCompatible3PrenomsSansLaDate,
               R::RechercheEleveCompatibleParNumeroNational,
               R::RechercheEleveCompatibleParNumeroDansEtabEt2Champs};
  struct Cas {
    const char* quoi;
    S regles;
    bool accepter;
    TypeDescription cherche;
    const char* attendu;  // nullptr: none
  };
  const Cas cas[] = {
      {"same record", complet, false, {"DUPONT", "Jean", D1}, "DUPONT Jean"},
      {"first name in lower case", complet, false, {"DUPONT", "jean", D1}, "DUPONT Jean"},
      {"first name with an accent", complet, false, {"DUPONT", "Jéan", D1}, "DUPONT Jean"},
      {"first name with a combining accent", complet, false, {"DUPONT", "Je\xcc\x81" "an", D1}, "DUPONT Jean"},
      {"name in lower case", complet, false, {"dupont", "Jean", D1}, "DUPONT Jean"},
      {"name with an accent", complet, false, {"DÜPONT", "Jean", D1}, "DUPONT Jean"},
      {"name without its accent", complet, false, {"ELOI", "Zoe", D1}, "ÉLOI Zoé"},
      {"ligature spelt out", complet, false, {"COEUR", "Anne", D1}, "CŒUR Anne"},
      {"apostrophe, other case", complet, false, {"d'arc", "jeanne", D1}, "D'ARC Jeanne"},
      {"another birth date", complet, false, {"DUPONT", "Jean", D3}, nullptr},
      {"another first name", complet, false, {"DUPONT", "Jacques", D1}, nullptr},
      {"first word: single", premier, false, {"MARTIN", "Marie Claire", D1}, "MARTIN Marie"},
      {"first word: two, ambiguous", premier, false, {"LEROY", "Marie Claire", D2}, nullptr},
      {"first word: two, the first accepted", premier, true, {"LEROY", "Marie Claire", D2}, "LEROY Marie Anne"},
      {"an ambiguity stops the later rules",
       S{R::RechercheEleveCompatiblePremierPrenom, R::RechercheEleveCompatibleSansLaDate},
       false,
       {"LEROY", "Marie Claire", D2},
       nullptr},
      {"the later rule alone", S{R::RechercheEleveCompatibleSansLaDate}, false, {"LEROY", "Marie Claire", D3},
       "LEROY Marie Claire"},
      {"a strict rule comes before the ambiguous one", tout, false, {"LEROY", "Marie Claire", D2},
       "LEROY Marie Claire"},
      {"national number", S{R::RechercheEleveCompatibleParNumeroNational}, false,
       {"X", "Y", D3, "", "", "123456789AB"}, "DUPONT Jean"},
      {"empty national number identifies nobody", S{R::RechercheEleveCompatibleParNumeroNational}, false,
       {"BLANC", "Jules", D1}, nullptr},
      {"number and two fields", S{R::RechercheEleveCompatibleParNumeroDansEtabEt2Champs}, false,
       {"BERNARD", "Pierre", D1, "", "", "", "E42"}, "BERNARD Paul"},
      {"number and the name only", S{R::RechercheEleveCompatibleParNumeroDansEtabEt2Champs}, false,
       {"BERNARD", "Pierre", D3, "", "", "", "E42"}, nullptr},
      {"empty number identifies nobody", S{R::RechercheEleveCompatibleParNumeroDansEtabEt2Champs}, false,
       {"BLANC", "Jules", D1}, nullptr},
      {"birth date missing in the base", S{R::RechercheEleveCompatibleAvecDateVide}, false, {"PETIT", "Luc", D3},
       "PETIT Luc"},
      {"a base pupil with a date is not found without", S{R::RechercheEleveCompatibleAvecDateVide}, false,
       {"DUPONT", "Jean", D3}, nullptr},
      {"three first names, date missing", S{R::RechercheEleveCompatible3PrenomsAvecDateVide}, false,
       {"MOREAU", "lea", D1, "rose", "lou"}, "MOREAU Léa"},
      {"three first names, the third differs", S{R::RechercheEleveCompatible3PrenomsAvecDateVide}, false,
       {"MOREAU", "lea", D1, "rose", "Zoé"}, nullptr},
      {"first name missing in the base", S{R::RechercheEleveCompatibleAvecPrenomVide}, false, {"ROUX", "Anne", D2},
       "ROUX"},
      {"without the date", S{R::RechercheEleveCompatibleSansLaDate}, false, {"GIRARD", "tom", D3}, "GIRARD Tom"},
      {"without the date, three first names", S{R::RechercheEleveCompatible3PrenomsSansLaDate}, false,
       {"MOREAU", "Léa", D3, "Rose", "Lou"}, "MOREAU Léa"},
      {"every rule, nothing", tout, false, {"INCONNU", "Personne", D1}, nullptr},
      {"empty description", tout, false, {"", "", TDateTime()}, nullptr},
      {"empty description, accepted", tout, true, {"", "", TDateTime()}, nullptr},
      {"no rule", S{}, true, {"DUPONT", "Jean", D1}, nullptr},
  };
  for (const Cas& c : cas) {
    const uint32_t attendu = c.attendu ? Base.at(c.attendu) : 0;
    EXPECT_EQ(attendu, R()->TrouverEleveCompatible(Decrire(c.cherche), c.regles, c.accepter)) << c.quoi;
  }
}

// A ligature in the wanted name: the walk over the names the same but for
// case and accents starts at its spelt-out form, before "CABANE" would end it.
TEST_F(RequetesElevesCompatiblesTest, LigatureInTheWantedName) {
  const uint32_t coeur = Eleve({"COEUR", "Paul", D3});
  const TypeRecherchesEleveCompatible complet{R::RechercheEleveCompatibleComplet};
  EXPECT_EQ(coeur, R()->TrouverEleveCompatible(Decrire({"CŒUR", "Paul", D3}), complet, false));
  EXPECT_EQ(Base.at("CŒUR Anne"), R()->TrouverEleveCompatible(Decrire({"CŒUR", "anne", D1}), complet, false));
}

}  // namespace
}  // namespace kvo
