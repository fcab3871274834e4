#include "data/objects/RequetesModificationRessource.h"

#include <gtest/gtest.h>

#include "tests/data/objects/BaseRequetes.h"

namespace kvo {
namespace {

using G = TypeGenreRessource;
using GE = TypeGenreRessourceEx;
using GM = TypeGenreModificationRessource;

// A class with a part, a group made of the class, a teacher, a pupil of the
// class and the part, another pupil in nothing, and a guardian; stamps in
// weeks 3 and 5.
class RequetesModificationRessourceTest : public kvotest::TBaseRequetes {
 protected:
  void SetUp() override {
    TBaseRequetes::SetUp();
    TypeClasse k = B->FClasse->NouvelArticle();
    k.Nom = QStringLiteral("4A");
    Classe = Creer(B->FClasse, k);
    TypePartieDeClasse p = B->FPartieDeClasse->NouvelArticle();
    p.Nom = QStringLiteral("4A g1");
    p.NumeroClasse = Classe;
    Partie = Creer(B->FPartieDeClasse, p);
    TypeClasse k2 = B->FClasse->NouvelArticle();
    k2.Nom = QStringLiteral("4B");
    Classe2 = Creer(B->FClasse, k2);
    TypeGroupe g = B->FGroupe->NouvelArticle();
    g.Nom = QStringLiteral("4AB");
    Groupe = Creer(B->FGroupe, g);
    for (uint32_t c : {Classe, Classe2}) {
      TypeRelationGroupeComposante r = B->FRelationGroupeComposante->NouvelArticle();
      r.NumeroGroupe = Groupe;
      r.GenreComposante = G::Classe;
      r.NumeroComposante = c;
      Creer(B->FRelationGroupeComposante, r);
    }
    TypeProfesseur pr = B->FProfesseur->NouvelArticle();
    pr.Nom = QStringLiteral("Martin");
    Prof = Creer(B->FProfesseur, pr);
    Eleve = NouvelEleve(QStringLiteral("Dupont"));
    Membre(G::Classe, Classe, Eleve);
    Membre(G::PartieDivision, Partie, Eleve);
    EleveSeul = NouvelEleve(QStringLiteral("Durand"));
    TypeResponsable re = B->FResponsable->NouvelArticle();
    re.Nom = QStringLiteral("Dupont");
    Responsable = Creer(B->FResponsable, re);
  }
  uint32_t NouvelEleve(const QString& ANom) {
    TypeEleve e = B->FEleve->NouvelArticle();
    e.Nom = ANom;
    return Creer(B->FEleve, e);
  }
  void Membre(G AGenre, uint32_t ARessource, uint32_t AEleve) {
    TypeRelationRessourceEleve r = B->FRelationRessourceEleve->NouvelArticle();
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    Creer(B->FRelationRessourceEleve, r);
  }
  void Tamponner(GE AGenre, uint32_t ARessource, GM AModification, int ASemaine, TDateTime ADate) {
    TXiModificationRessource* t = B->FModificationRessource;
    uint32_t n = t->NumeroArticleDeGenreModificationEtRessource(AGenre, ARessource, AModification);
    if (!n) {
      TypeModificationRessource m = t->NouvelArticle();
      m.GenreRessource = AGenre;
      m.NumeroRessource = ARessource;
      m.GenreModification = AModification;
      n = Creer(t, m);
    }
    TypeModificationRessource m = t->Get(n);
    m.DatesModification[ASemaine] = ADate;
    ASSERT_TRUE(t->ModifierArticle(n, m));
  }
  TDateTime Date(GE AGenre, uint32_t ARessource, TypeDomaine ADomaine, GM AModification = GM::gmrKvo) {
    return B->FRequetesModificationRessource->DerniereDateDeModificationRessourceNumeroDuGenre(AGenre, ARessource,
                                                                                              AModification, ADomaine);
  }
  uint32_t Classe = 0, Partie = 0, Classe2 = 0, Groupe = 0, Prof = 0, Eleve = 0, EleveSeul = 0, Responsable = 0;
};

TEST_F(RequetesModificationRessourceTest, LatestStampOverLinkedResources) {
  const TDateTime lundi = EncodeDate(2026, 9, 14), mardi = lundi + 1, mercredi = lundi + 2, jeudi = lundi + 3;
  Tamponner(GE::greClasse, Classe, GM::gmrKvo, 3, lundi);
  Tamponner(GE::grePartieDivision, Partie, GM::gmrKvo, 3, mardi);  // the part changed later
  Tamponner(GE::greClasse, Classe2, GM::gmrKvo, 5, mercredi);
  Tamponner(GE::greProfesseur, Prof, GM::gmrKvo, 5, lundi);
  Tamponner(GE::greClasse, Classe, GM::gmrKvoActualise, 3, jeudi);
  Tamponner(GE::greEleve, Eleve, GM::gmrKvo, 3, jeudi);        // never looked at
  Tamponner(GE::greResponsable, Responsable, GM::gmrKvo, 3, jeudi);  // never looked at
  struct Cas {
    const char* quoi;
    GE genre;
    uint32_t ressource;
    TypeDomaine domaine;
    GM modification;
    TDateTime attendu;
  };
  const Cas cas[] = {
      {"a class answers its part's later stamp", GE::greClasse, Classe, {3}, GM::gmrKvo, mardi},
      {"a part answers itself and its class", GE::grePartieDivision, Partie, {3, 5}, GM::gmrKvo, mardi},
      {"weeks without stamps", GE::greClasse, Classe, {1, 2, 4}, GM::gmrKvo, TDateTime()},
      {"an empty week set", GE::greClasse, Classe, {}, GM::gmrKvo, TDateTime()},
      {"the other modification kind", GE::greClasse, Classe, {3}, GM::gmrKvoActualise, jeudi},
      {"a group answers its components", GE::greGroupe, Groupe, {3, 5}, GM::gmrKvo, mercredi},
      {"a group, not its classes' parts", GE::greGroupe, Groupe, {3}, GM::gmrKvo, lundi},
      {"a teacher alone", GE::greProfesseur, Prof, {1, 5}, GM::gmrKvo, lundi},
      {"a pupil through his class and part", GE::greEleve, Eleve, {3, 5}, GM::gmrKvo, mardi},
      {"a pupil in nothing", GE::greEleve, EleveSeul, {3, 5}, GM::gmrKvo, TDateTime()},
      {"a guardian", GE::greResponsable, Responsable, {3}, GM::gmrKvo, TDateTime()},
      {"a missing class", GE::greClasse, 999, {3}, GM::gmrKvo, TDateTime()},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(c.attendu.Value, Date(c.genre, c.ressource, c.domaine, c.modification).Value) << c.quoi;
}

}  // namespace
}  // namespace kvo
