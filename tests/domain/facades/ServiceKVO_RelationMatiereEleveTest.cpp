#include "domain/facades/ServiceKVO_RelationMatiereEleve.h"

#include "tests/domain/facades/EssaiRoutines.h"
#include "tests/domain/facades/FauxAppliquant.h"

KVO_FAUX_SERVICE(TFauxRelationMatiereEleve, IServiceRelationMatiereEleve)
KVO_FAUX_APPLIQUANT(TServiceMatiereEleveAppliquant, IServiceRelationMatiereEleve)

namespace kvotest {
namespace {

using namespace kvo;
using G = TypeGenreAnnee;
using M = TypeModaliteDElection;

TypeRelationMatiereEleve Lien(uint32_t AMatiere, uint32_t AEleve, uint32_t AOrdre, G AGenre = G::IA_EnCours,
                              M AModalite = M::Obligatoire) {
  TypeRelationMatiereEleve r{};
  r.NumeroMatiere = AMatiere;
  r.NumeroEleve = AEleve;
  r.Ordre = AOrdre;
  r.GenreAnnee = AGenre;
  r.ModaliteDElection = AModalite;
  return r;
}

// A link made current: number 1.
void LienCourant(TEssaiFacade& E, TFauxService&) { E.CreerCourant(E.B->FRelationMatiereEleve, Lien(3, 4, 1)); }
// The fake answers the number of a link the test made.
void CreationReelle(TEssaiFacade& E, TFauxService& F) {
  F.FNumeroCree = E.Creer(E.B->FRelationMatiereEleve, Lien(3, 4, 1));
}

const TCasRoutine cRoutines[] = {
    {"CreerRelationMatiereEleve", TypeRoutine::CreationCourante, "Creer(5, 6, 2, IA_Precedente, Facultative, 0)",
     [] { return CreerRelationMatiereEleve(5, 6, 2, G::IA_Precedente, M::Facultative); }, nullptr, CreationReelle},
    {"CreerRelationsMatiereEleves", TypeRoutine::Tableau,
     "CreerRelationsMatiereTableauEleves(5, [7, 8], 2, IA_EnCours, Obligatoire, OOT_ContinuerSiErreur, [])",
     [] {
       TCardinalDynArray crees{99};
       return CreerRelationsMatiereEleves(5, {7, 8}, 2, G::IA_EnCours, M::Obligatoire, crees);
     },
     [](TEssaiFacade&) {
       TCardinalDynArray crees{99};
       const bool ok = CreerRelationsMatiereEleves(5, {}, 2, G::IA_EnCours, M::Obligatoire, crees);
       return int64_t(ok && crees.empty());
     }},
    {"CreerRelationsMatiereElevesSansNumeros", TypeRoutine::Tableau,
     "CreerRelationsMatiereTableauEleves(5, [7], 1, IA_EnCours, Normale, OOT_ContinuerSiErreur, [])",
     [] { return CreerRelationsMatiereElevesSansNumeros(5, {7}, 1, G::IA_EnCours, M::Normale); },
     [](TEssaiFacade&) { return CreerRelationsMatiereElevesSansNumeros(5, {}, 1, G::IA_EnCours, M::Normale); }},
    {"SupprimerTableauRelationMatiereEleve", TypeRoutine::Tableau, "SupprimerTableau([7, 9], OOT_ContinuerSiErreur)",
     [] {
       return SupprimerTableauRelationMatiereEleve({7, 9});
     },
     [](TEssaiFacade&) { return SupprimerTableauRelationMatiereEleve({}); }},
    {"ModifierMatiereRelationMatiereEleve", TypeRoutine::Action, "ModifierMatiere(7, 5, Extra)",
     [] { return ModifierMatiereRelationMatiereEleve(7, 5, M::Extra); }},
    {"ModifierMatiereRelationMatiereEleveCourant", TypeRoutine::Action, "ModifierMatiere(1, 5, Sans)",
     [] { return ModifierMatiereRelationMatiereEleveCourant(5, M::Sans); }, nullptr, LienCourant},
    // the option comes before the modality, as the method declares them
    {"ModifierMatiereTableauRelationMatiereEleve", TypeRoutine::Tableau,
     "ModifierMatiereTableau([7], 5, OOT_ContinuerSiErreur, Facultative)",
     [] { return ModifierMatiereTableauRelationMatiereEleve({7}, 5, M::Facultative); },
     [](TEssaiFacade&) { return ModifierMatiereTableauRelationMatiereEleve({}, 5, M::Facultative); }},
    {"ModifierOrdreTableauRelationMatiereEleve", TypeRoutine::Tableau,
     "ModifierOrdreTableau([7, 8], 3, OOT_ContinuerSiErreur)",
     [] {
       return ModifierOrdreTableauRelationMatiereEleve({7, 8}, 3);
     },
     [](TEssaiFacade&) { return ModifierOrdreTableauRelationMatiereEleve({}, 3); }},
};

}  // namespace

KVO_ESSAI_ROUTINES(RelationMatiereEleve, TFauxRelationMatiereEleve, cRoutines)

// --- placing a subject at a rank, on the real table through a service that
// writes what it is asked

class PlacerMatiereEleve : public TEssaiFacade {
 protected:
  static constexpr uint32_t cEleve = 4;
  static constexpr uint32_t cNouvelle = 50;

  void SetUp() override {
    TEssaiFacade::SetUp();
    FFaux = EnregistrerFaux<TServiceMatiereEleveAppliquant>(Liste());
    TXiRelationMatiereEleve* t = B->FRelationMatiereEleve;
    FFaux->FEffet = [this, t](const QString& AMethode, const TArgumentsFaux& A, IPtr<IResultat>&) {
      if (AMethode == QLatin1String("ModifierMatiere")) {
        const uint32_t n = *Arg<uint32_t>(A, 0);
        if (n == FLienEnEchec) throw Exception(QStringLiteral("refusé"));
        TypeRelationMatiereEleve r = t->Get(n);
        r.NumeroMatiere = *Arg<uint32_t>(A, 1);
        r.ModaliteDElection = *Arg<M>(A, 2);
        ASSERT_TRUE(t->ModifierArticle(n, r));
      } else if (AMethode == QLatin1String("Creer")) {
        *Arg<uint32_t>(A, 5) = Creer(
            t, Lien(*Arg<uint32_t>(A, 0), *Arg<uint32_t>(A, 1), *Arg<uint32_t>(A, 2), *Arg<G>(A, 3), *Arg<M>(A, 4)));
      }
    };
  }
  uint32_t LienAuRang(uint32_t AMatiere, uint32_t AOrdre, G AGenre = G::IA_EnCours) {
    return Creer(B->FRelationMatiereEleve, Lien(AMatiere, cEleve, AOrdre, AGenre, TypeModaliteDElection(AMatiere % 6)));
  }
  // "rank:subject/modality" of every link of the pupil for that year kind, by rank.
  QStringList Rangs(G AGenre = G::IA_EnCours) {
    QStringList l;
    for (uint32_t n : B->FRelationMatiereEleve->NumerosArticlesDEleveNumeroSurGenreAnnee(cEleve, AGenre, 0)) {
      const TypeRelationMatiereEleve r = B->FRelationMatiereEleve->Get(n);
      l << QStringLiteral("%1:%2/%3").arg(r.Ordre).arg(r.NumeroMatiere).arg(EnumTraits<M>::Nom(r.ModaliteDElection));
    }
    return l;
  }

  TServiceMatiereEleveAppliquant* FFaux = nullptr;
  uint32_t FLienEnEchec = 0;
};

TEST_F(PlacerMatiereEleve, EachLinkFromTheRankTakesTheSubjectBeforeItAndTheLastPairMovesDown) {
  struct TCas {
    const char* Nom;
    std::vector<std::pair<uint32_t, uint32_t>> Liens;  // rank, subject
    uint32_t Ordre;
    bool Resultat;
    QStringList Apres;
  };
  // subject n carries modality n % 6 (14: Obligatoire, 15: Facultative, 16: Normale)
  const TCas cas[] = {
      {"no link from the rank: created there",
       {{1, 14}, {2, 15}},
       3,
       true,
       {"1:14/Obligatoire", "2:15/Facultative", "3:50/Sans"}},
      {"one link at the rank: it moves to the next rank", {{5, 14}}, 5, true, {"5:50/Sans", "6:14/Obligatoire"}},
      {"links from the rank: the pupil keeps every subject",
       {{2, 14}, {3, 15}, {4, 16}},
       3,
       true,
       {"2:14/Obligatoire", "3:50/Sans", "4:15/Facultative", "5:16/Normale"}},
      {"the last rank taken: nothing changes",
       {{11, 14}, {12, 15}},
       11,
       false,
       {"11:14/Obligatoire", "12:15/Facultative"}},
      {"a rank beyond the last: nothing is created", {}, 13, false, {}},
      {"the last rank free", {}, 12, true, {"12:50/Sans"}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    B->FRelationMatiereEleve->Vider();
    FFaux->FAppels.clear();
    for (auto [ordre, matiere] : c.Liens) LienAuRang(matiere, ordre);
    const uint32_t autreAnnee = LienAuRang(23, c.Ordre, G::IA_Precedente);
    EXPECT_EQ(c.Resultat, PlacerMatiereEleveAuRang(cNouvelle, cEleve, c.Ordre, G::IA_EnCours, M::Sans));
    EXPECT_EQ(c.Apres, Rangs());
    EXPECT_EQ(QStringList{QStringLiteral("%1:23/Extra").arg(c.Ordre)}, Rangs(G::IA_Precedente));
    EXPECT_EQ(23u, B->FRelationMatiereEleve->Get(autreAnnee).NumeroMatiere);
    if (!c.Resultat) {
      EXPECT_EQ(QStringList{}, FFaux->FAppels) << "refused before any call";
    } else {
      const TCardinalDynArray liens =
          B->FRelationMatiereEleve->NumerosArticlesDEleveNumeroSurGenreAnnee(cEleve, G::IA_EnCours, 0);
      EXPECT_EQ(liens.back(), B->FRelationMatiereEleve->NumeroArticleCourant()) << "the created link is current";
    }
  }
}

TEST_F(PlacerMatiereEleve, AFailedChangeStopsThePlacingWithTheLinksAfterItUnchanged) {
  LienAuRang(14, 1);
  FLienEnEchec = LienAuRang(15, 2);
  LienAuRang(16, 3);
  EXPECT_FALSE(PlacerMatiereEleveAuRang(cNouvelle, cEleve, 1, G::IA_EnCours, M::Sans));
  EXPECT_EQ((QStringList{"1:50/Sans", "2:15/Facultative", "3:16/Normale"}), Rangs());
  EXPECT_EQ((QStringList{"ModifierMatiere(1, 50, Sans)", "ModifierMatiere(2, 14, Obligatoire)"}), FFaux->FAppels);
}

TEST_F(PlacerMatiereEleve, WithoutServiceNothingChanges) {
  Liste()->Vider();
  LienAuRang(14, 1);
  EXPECT_FALSE(PlacerMatiereEleveAuRang(cNouvelle, cEleve, 1, G::IA_EnCours, M::Sans));
  EXPECT_EQ(QStringList{"1:14/Obligatoire"}, Rangs());
}

}  // namespace kvotest
