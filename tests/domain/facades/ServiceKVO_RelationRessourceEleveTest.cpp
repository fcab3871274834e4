#include "domain/facades/ServiceKVO_RelationRessourceEleve.h"

#include "domain/courses/RessourcesEleve.h"
#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxRelationRessourceEleve, IServiceRelationRessourceEleve)

namespace kvotest {
namespace {

using namespace kvo;
using V = TCardinalDynArray;

// Articles of the relations' tables, made directly.
struct TFabrique {
  TEssaiFacade& E;
  TBaseXiKVO* B() const { return E.B.get(); }

  uint32_t Eleve(const QString& ANom, const QString& ADivisionVUV = {}) {
    TypeEleve e = B()->FEleve->NouvelArticle();
    e.Nom = ANom;
    e.NomDivisionVUV = ADivisionVUV;
    return E.Creer(B()->FEleve, e);
  }
  uint32_t Classe(const QString& ANom, uint32_t ADivisionVUV = 0) {
    TypeClasse c = B()->FClasse->NouvelArticle();
    c.Nom = ANom;
    c.NumeroDivisionVUV = ADivisionVUV;
    return E.Creer(B()->FClasse, c);
  }
  uint32_t Partie(const QString& ANom, uint32_t AClasse) {
    TypePartieDeClasse p = B()->FPartieDeClasse->NouvelArticle();
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    return E.Creer(B()->FPartieDeClasse, p);
  }
  uint32_t Lien(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve) {
    TypeRelationRessourceEleve r{};
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    return E.Creer(B()->FRelationRessourceEleve, r);
  }
  uint32_t Mef(const QString& ACode) {
    TypeMEF m = B()->FMEF->NouvelArticle();
    m.Code = ACode;
    return E.Creer(B()->FMEF, m);
  }
  uint32_t ClasseMef(uint32_t AClasse, uint32_t AMef) {
    TypeRelationClasseMEF r{};
    r.NumeroClasse = AClasse;
    r.NumeroMEF = AMef;
    return E.Creer(B()->FRelationClasseMEF, r);
  }
  uint32_t MatiereMef(uint32_t AMatiere, uint32_t AMef, TypeModaliteDElection AModalite) {
    TypeRelationMatiereMEF r = B()->FRelationMatiereMEF->NouvelArticle();
    r.NumeroMatiere = AMatiere;
    r.NumeroMEF = AMef;
    r.ModaliteDElection = AModalite;
    return E.Creer(B()->FRelationMatiereMEF, r);
  }
  uint32_t Division(const QString& ANom, bool APartie) {
    TypeDivisionVUV d = B()->FDivisionVUV->NouvelArticle();
    d.Nom = ANom;
    d.Partie = APartie;
    return E.Creer(B()->FDivisionVUV, d);
  }
  uint32_t GroupeDivision(TypeGenreRelationRessourceVUV AGenre, uint32_t AGroupe, uint32_t ADivision) {
    TypeRelationGroupeDivisionVUV r{};
    r.GenreRelationRessourceVUV = AGenre;
    r.NumeroGroupe = AGroupe;
    r.NumeroDivision = ADivision;
    return E.Creer(B()->FRelationGroupeDivisionVUV, r);
  }
};

// Pupil 1 in class 1 (link 1) and in part 1 of class 1 (link 2).
void EleveEnClasse(TEssaiFacade& E, TFauxService&) {
  TFabrique f{E};
  const uint32_t eleve = f.Eleve("DURAND");
  const uint32_t classe = f.Classe("6A");
  f.Lien(TypeGenreRessource::Classe, classe, eleve);
  f.Lien(TypeGenreRessource::PartieDivision, f.Partie("6A1", classe), eleve);
  E.B->FEleve->AccederParNumero(eleve);
}

// The pupil's class link made current.
void LienCourant(TEssaiFacade& E, TFauxService& F) {
  EleveEnClasse(E, F);
  E.B->FRelationRessourceEleve->AccederParNumero(1);
}

void CreationReelle(TEssaiFacade& E, TFauxService& F) {
  EleveEnClasse(E, F);
  F.FNumeroCree = 2;
}

const TCasRoutine cRoutines[] = {
    {"CreerRelationRessourceEleve", TypeRoutine::CreationCourante, "Creer(5, Groupe, 9, 0)",
     [] { return CreerRelationRessourceEleve(5, 9, TypeGenreRessource::Groupe); }, nullptr, CreationReelle},
    {"SupprimerRelationRessourceEleve", TypeRoutine::Action, "Supprimer(7, True, False, True)",
     [] { return SupprimerRelationRessourceEleve(7, true, false, true); }},
    {"SupprimerRelationRessourceEleveCourant", TypeRoutine::Action, "Supprimer(1, False, True, False)",
     [] { return SupprimerRelationRessourceEleveCourant(false, true, false); }, nullptr, LienCourant},
    {"SupprimerTableauRelationRessourceEleve", TypeRoutine::Tableau,
     "SupprimerTableau([3, 4], True, True, False, OOT_ContinuerSiErreur)",
     [] { return SupprimerTableauRelationRessourceEleve({3, 4}, true, true, false); },
     [](TEssaiFacade&) { return SupprimerTableauRelationRessourceEleve({}, true, true, false); }},
    {"AjouterEleveARessource", TypeRoutine::Resultat, "CreationRelationRessourceEleve(9, 5, PartieDivision, True)",
     [] { return AjouterEleveARessource(5, 9, TypeGenreRessource::PartieDivision, true); }},
    // The pupil's class link, automatic links kept.
    {"RetirerEleveDeSaClasse", TypeRoutine::Action, "Supprimer(1, True, False, False)",
     [] { return RetirerEleveDeSaClasse(1, true, false); }, nullptr, EleveEnClasse},
    {"RetirerEleveDeRessource", TypeRoutine::Action, "Supprimer(2, False, False, True)",
     [] { return RetirerEleveDeRessource(TypeGenreRessource::PartieDivision, 1, 1, false); }, nullptr, EleveEnClasse},
    // By-pupil management as the configuration says (False by default).
    {"SupprimerElevesDesPartiesDeClasse", TypeRoutine::Tableau,
     "SupprimerTableau([2], False, False, True, OOT_ContinuerSiErreur)",
     [] { return SupprimerElevesDesPartiesDeClasse(V{1, 7}); },
     [](TEssaiFacade&) { return SupprimerElevesDesPartiesDeClasse(V{7}); }, EleveEnClasse},
    {"SupprimerClassesDeLEleveCourant", TypeRoutine::Tableau,
     "SupprimerTableau([1], True, True, True, OOT_ContinuerSiErreur)",
     [] { return SupprimerClassesDeLEleveCourant(true, true); },
     [](TEssaiFacade& E) {
       E.B->FEleve->AccederParNumero(0);
       return SupprimerClassesDeLEleveCourant(true, true);
     },
     EleveEnClasse},
};

}  // namespace

KVO_ESSAI_ROUTINES(RelationRessourceEleve, TFauxRelationRessourceEleve, cRoutines)

class TRelationRessourceEleveFacade : public TEssaiFacade {
 protected:
  TFabrique F{*this};
  TFauxRelationRessourceEleve* Faux() {
    if (!FFaux) FFaux = EnregistrerFaux<TFauxRelationRessourceEleve>(Liste());
    return FFaux;
  }
  TFauxRelationRessourceEleve* FFaux = nullptr;
};

TEST_F(TRelationRessourceEleveFacade, GetterLooksUpTheCurrentBaseAndCasts) {
  VerifierGetter<TFauxRelationRessourceEleve>(&GetServiceRelationRessourceEleve);
}

// Only classes and parts of classes: a group or a room changes nothing; a
// class link is removed with the resource and the pupil current during the
// call, and both current articles come back.
TEST_F(TRelationRessourceEleveFacade, RetirerEleveDeRessourceOnlyForClassesAndParts) {
  EleveEnClasse(*this, *Faux());
  const uint32_t autreClasse = F.Classe("6B");
  B->FClasse->AccederParNumero(autreClasse);
  B->FEleve->AccederParNumero(0);
  for (TypeGenreRessource g : {TypeGenreRessource::Groupe, TypeGenreRessource::Salle, TypeGenreRessource::Professeur})
    EXPECT_FALSE(RetirerEleveDeRessource(g, 1, 1, true));
  EXPECT_FALSE(RetirerEleveDeRessource(TypeGenreRessource::Classe, autreClasse, 1, true)) << "no such link";
  EXPECT_TRUE(Faux()->FAppels.isEmpty());

  EXPECT_TRUE(RetirerEleveDeRessource(TypeGenreRessource::Classe, 1, 1, true));
  EXPECT_EQ(Faux()->FAppels, QStringList{"Supprimer(1, True, False, True)"});
  EXPECT_EQ(B->FClasse->NumeroArticleCourant(), autreClasse);
  EXPECT_EQ(B->FEleve->NumeroArticleCourant(), 0u);
}

TEST_F(TRelationRessourceEleveFacade, SupprimerElevesDesPartiesSendsNothingWhenThePartsHaveNoPupil) {
  const uint32_t partie = F.Partie("6A1", F.Classe("6A"));
  TypeTableauIndices parties;
  AjouterIndiceTrieUnique(partie, parties);
  EXPECT_TRUE(SupprimerElevesDesPartiesDeClasse(parties));
  EXPECT_TRUE(Faux()->FAppels.isEmpty());

  B->FParametresConfiguration->FGestionParEleves = true;
  F.Lien(TypeGenreRessource::PartieDivision, partie, F.Eleve("A"));
  F.Lien(TypeGenreRessource::PartieDivision, partie, F.Eleve("B"));
  EXPECT_TRUE(SupprimerElevesDesPartiesDeClasse(parties));
  EXPECT_EQ(Faux()->FAppels, QStringList{"SupprimerTableau([1, 2], True, False, True, OOT_ContinuerSiErreur)"});
}

// The pupil's VUV division names the classes to join: one class, he joins it
// (unless he is in it); two classes or none, he leaves his class; an unknown
// division changes nothing.
TEST_F(TRelationRessourceEleveFacade, AffecterEleveSelonDivisionVUV) {
  const uint32_t d6A = F.Division("6A", false), d6B = F.Division("6B", false);
  F.Division("6C", true);  // a part of that name does not count
  const uint32_t c6A = F.Classe("6A", d6A);
  F.Classe("6B1", d6B);
  F.Classe("6B2", d6B);
  F.Classe("6C", 0);
  enum TAttendu { Rien, Ajout, Retrait };
  struct TCas {
    const char* Division;
    bool DejaEnClasse;
    TAttendu Attendu;
  } cas[] = {
      {"6A", false, Ajout}, {"6A", true, Rien}, {"6B", true, Retrait},
      {"6B", false, Rien},  // nothing to leave
      {"6C", true, Rien},   {"", true, Rien},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Division);
    const uint32_t eleve = F.Eleve(QStringLiteral("E%1").arg(B->FEleve->NombreArticles()), c.Division);
    const uint32_t lien = c.DejaEnClasse ? F.Lien(TypeGenreRessource::Classe, c6A, eleve) : 0;
    B->FEleve->AccederParNumero(eleve);
    Faux()->FAppels.clear();
    EXPECT_EQ(AffecterEleveCourantSelonDivisionVUV(), 0);
    QStringList attendus;
    if (c.Attendu == Ajout)
      attendus << QStringLiteral("CreationRelationRessourceEleve(%1, %2, Classe, True)").arg(eleve).arg(c6A);
    if (c.Attendu == Retrait) attendus << QStringLiteral("Supprimer(%1, False, False, True)").arg(lien);
    EXPECT_EQ(Faux()->FAppels, attendus);
  }
}

TEST_F(TRelationRessourceEleveFacade, AffecterEleveSansClasseLeavesPupilsWithAClass) {
  const uint32_t d = F.Division("6B", false);
  F.Classe("6B1", d);
  F.Classe("6B2", d);
  const uint32_t eleve = F.Eleve("E", "6B");
  F.Lien(TypeGenreRessource::Classe, F.Classe("6A"), eleve);
  B->FEleve->AccederParNumero(eleve);
  EXPECT_EQ(AffecterEleveCourantSansClasseSelonDivisionVUV(), 0);
  EXPECT_TRUE(Faux()->FAppels.isEmpty());
}

// Only the listed parts of the pupil's class; a failed addition sets the flag.
TEST_F(TRelationRessourceEleveFacade, AjouterEleveCourantAuxPartiesDeSaClasse) {
  EleveEnClasse(*this, *Faux());
  const uint32_t partie2 = F.Partie("6A2", 1);
  const uint32_t ailleurs = F.Partie("6B1", F.Classe("6B"));
  TypePartiesAAffecter parties{{partie2, ailleurs}};
  EXPECT_EQ(AjouterEleveCourantAuxPartiesDeSaClasse(&parties), 0);
  EXPECT_EQ(Faux()->FAppels, QStringList{QString("CreationRelationRessourceEleve(1, %1, PartieDivision, True)").arg(partie2)});
  EXPECT_FALSE(parties.Echec);

  Faux()->FReponse = TypeReponseFaux::ResultatErreur;
  EXPECT_EQ(AjouterEleveCourantAuxPartiesDeSaClasse(&parties), 0);
  EXPECT_TRUE(parties.Echec);

  // a pupil without class: nothing
  B->FEleve->AccederParNumero(F.Eleve("SANSCLASSE"));
  Faux()->FAppels.clear();
  TypePartiesAAffecter autres{{partie2}};
  EXPECT_EQ(AjouterEleveCourantAuxPartiesDeSaClasse(&autres), 0);
  EXPECT_TRUE(Faux()->FAppels.isEmpty());
}

// Each walk makes the link and the linked article current in turn, stops
// when the callback answers true, and puts both current articles back.
TEST_F(TRelationRessourceEleveFacade, WalksMakeEachLinkedArticleCurrentAndRestore) {
  const uint32_t m1 = F.Mef("M1"), m2 = F.Mef("M2");
  const uint32_t c1 = F.Classe("6A"), c2 = F.Classe("6B"), c3 = F.Classe("6C");
  F.ClasseMef(c2, m1);
  F.ClasseMef(c1, m1);
  F.ClasseMef(c1, m2);
  F.ClasseMef(c3, m2);
  B->FClasse->AccederParNumero(c3);
  B->FMEF->AccederParNumero(m1);

  V vus;
  auto noterClasse = [&](void*) {
    vus.push_back(B->FClasse->NumeroArticleCourant());
    EXPECT_EQ(B->FRelationClasseMEF->ArticleCourant().NumeroClasse, B->FClasse->NumeroArticleCourant());
    return false;
  };
  EXPECT_FALSE(PourChaqueClasseDuMEFCourant(nullptr, noterClasse));
  EXPECT_EQ(vus, (V{c1, c2}));
  EXPECT_EQ(B->FClasse->NumeroArticleCourant(), c3);

  vus.clear();
  auto noterMef = [&](void*) {
    vus.push_back(B->FMEF->NumeroArticleCourant());
    return B->FMEF->NumeroArticleCourant() == m1;
  };
  EXPECT_TRUE(PourChaqueMEFDeLaClasse(c1, nullptr, noterMef)) << "stops on true";
  EXPECT_EQ(vus, (V{m1}));
  vus.clear();
  EXPECT_FALSE(PourChaqueMEFDeLaClasseCourante(nullptr, noterMef));
  EXPECT_EQ(vus, (V{m2}));
  EXPECT_EQ(B->FMEF->NumeroArticleCourant(), m1);
  EXPECT_EQ(B->FRelationClasseMEF->NumeroArticleCourant(), 0u);

  EXPECT_TRUE(ClasseAMEF(c1, m2));
  EXPECT_FALSE(ClasseAMEF(c2, m2));
}

// A callback that raises: the exception goes through and the current
// articles are the ones before the walk.
TEST_F(TRelationRessourceEleveFacade, WalksRestoreTheCurrentArticlesWhenTheCallbackRaises) {
  const uint32_t m = F.Mef("M1");
  const uint32_t c1 = F.Classe("6A"), c2 = F.Classe("6B");
  F.ClasseMef(c1, m);
  const uint32_t lien = F.ClasseMef(c2, m);
  B->FClasse->AccederParNumero(c2);
  B->FRelationClasseMEF->AccederParNumero(lien);
  auto lever = [](void*) -> bool { throw Exception(QStringLiteral("arrêt")); };
  EXPECT_THROW(PourChaqueClasseDuMEF(m, nullptr, lever), Exception);
  EXPECT_EQ(B->FClasse->NumeroArticleCourant(), c2);
  EXPECT_EQ(B->FRelationClasseMEF->NumeroArticleCourant(), lien);

  const uint32_t eleve = F.Eleve("E");
  F.Lien(TypeGenreRessource::Classe, c1, eleve);
  B->FEleve->AccederParNumero(eleve);
  EXPECT_THROW(PourChaqueClasseDeLEleveCourant(nullptr, lever), Exception);
  EXPECT_EQ(B->FClasse->NumeroArticleCourant(), c2);
  EXPECT_EQ(B->FRelationRessourceEleve->NumeroArticleCourant(), 0u);
}

// Sans without MEF; SansModalite when no MEF offers the subject; the
// modality of the MEF that offers it otherwise.
TEST_F(TRelationRessourceEleveFacade, ModaliteDElectionMatiere) {
  auto matiereDe = [&](const QString& ACode) {
    TypeMatiere m = B->FMatiere->NouvelArticle();
    m.Code = ACode;
    m.Libelle = ACode;
    return Creer(B->FMatiere, m);
  };
  const uint32_t autre = matiereDe("FR"), matiere = matiereDe("MATHS");
  const uint32_t c = F.Classe("6A");
  B->FClasse->AccederParNumero(c);
  EXPECT_EQ(ModaliteDElectionMatiere(matiere), TypeModaliteDElection::Sans);
  EXPECT_EQ(B->FMatiere->NumeroArticleCourant(), matiere) << "the subject is made current";

  const uint32_t m1 = F.Mef("M1"), m2 = F.Mef("M2");
  F.ClasseMef(c, m1);
  F.MatiereMef(autre, m1, TypeModaliteDElection::Obligatoire);
  EXPECT_EQ(ModaliteDElectionMatiere(matiere), TypeModaliteDElection::SansModalite);
  F.ClasseMef(c, m2);
  F.MatiereMef(matiere, m2, TypeModaliteDElection::Facultative);
  EXPECT_EQ(ModaliteDElectionMatiere(matiere), TypeModaliteDElection::Facultative);
  EXPECT_EQ(B->FClasse->NumeroArticleCourant(), c);
}

TEST_F(TRelationRessourceEleveFacade, DivisionsOfVUVGroupsAndParts) {
  using enum TypeGenreRelationRessourceVUV;
  const uint32_t d6A = F.Division("6A", false), p1 = F.Division("6A G1", true), p2 = F.Division("6A G2", true);
  TypeGroupeVUV groupe = B->FGroupeVUV->NouvelArticle();
  groupe.Nom = QStringLiteral("LATIN");
  const uint32_t g = Creer(B->FGroupeVUV, groupe);
  F.GroupeDivision(tgr_ClassePartie, d6A, p1);
  F.GroupeDivision(tgr_ClassePartie, d6A, p2);
  F.GroupeDivision(tgr_GroupeComposante, g, p2);
  F.GroupeDivision(tgr_GroupeComposante, g, d6A);

  B->FDivisionVUV->AccederParNumero(d6A);
  V vus;
  EXPECT_FALSE(PourChaqueDivisionDeLaDivisionVUVCourante(&vus, [&](void* AData) {
    static_cast<V*>(AData)->push_back(B->FDivisionVUV->NumeroArticleCourant());
    return false;
  }));
  EXPECT_EQ(vus, (V{p1, p2}));
  EXPECT_EQ(B->FDivisionVUV->NumeroArticleCourant(), d6A);
  EXPECT_FALSE(AccederDivisionMereDeLaPartieVUVCourante()) << "not a part";

  vus.clear();
  EXPECT_FALSE(PourChaqueDivisionDuGroupeVUV(g, &vus, [&](void* AData) {
    static_cast<V*>(AData)->push_back(B->FDivisionVUV->NumeroArticleCourant());
    return false;
  }));
  EXPECT_EQ(vus, (V{d6A, p2}));
  B->FGroupeVUV->AccederParNumero(g);
  EXPECT_EQ(DivisionsDuGroupeVUVCourant(), (V{d6A, p2}));
  EXPECT_EQ(B->FDivisionVUV->NumeroArticleCourant(), d6A);

  B->FDivisionVUV->AccederParNumero(p2);
  EXPECT_TRUE(AccederDivisionMereDeLaPartieVUVCourante());
  EXPECT_EQ(B->FDivisionVUV->NumeroArticleCourant(), d6A);
}

}  // namespace kvotest
