#include "domain/facades/ServiceKVO_RelationProfNiveau.h"

#include "tests/domain/facades/EssaiRoutines.h"
#include "tests/domain/facades/FauxAppliquant.h"

KVO_FAUX_SERVICE(TFauxRelationProfNiveau, IServiceRelationProfNiveau)

namespace kvotest {
namespace {

using namespace kvo;

TypeRelationProfNiveau Lien(uint32_t AProf, uint32_t ANiveau, uint32_t AOrdre, bool AManuelle) {
  TypeRelationProfNiveau r{};
  r.NumeroProf = AProf;
  r.NumeroNiveau = ANiveau;
  r.Ordre = AOrdre;
  r.CreationManuelle = AManuelle;
  return r;
}

void LienCourant(TEssaiFacade& E, TFauxService&) { E.CreerCourant(E.B->FRelationProfNiveau, Lien(3, 4, 1, true)); }
void CreationReelle(TEssaiFacade& E, TFauxService& F) {
  F.FNumeroCree = E.Creer(E.B->FRelationProfNiveau, Lien(3, 4, 1, true));
}

const TCasRoutine cRoutines[] = {
    {"CreerRelationProfNiveau", TypeRoutine::CreationCourante, "Creer(3, 4, 2, True, 0)",
     [] { return CreerRelationProfNiveau(3, 4, 2, true); }, nullptr, CreationReelle},
    {"SupprimerRelationProfNiveau", TypeRoutine::Action, "Supprimer(7)", [] { return SupprimerRelationProfNiveau(7); }},
    {"SupprimerRelationProfNiveauCourant", TypeRoutine::Action, "Supprimer(1)",
     [] { return SupprimerRelationProfNiveauCourant(); }, nullptr, LienCourant},
    {"CreerDefautDuProfesseurRelationProfNiveau", TypeRoutine::Action, "CreerDefautDuProfesseur(3)",
     [] { return CreerDefautDuProfesseurRelationProfNiveau(3); }},
    {"ModifierNombreMaxClassesRelationProfNiveau", TypeRoutine::Action, "ModifierNombreMaxClasses(7, 5)",
     [] { return ModifierNombreMaxClassesRelationProfNiveau(7, 5); }},
    {"ModifierNombreMaxClassesRelationProfNiveauCourant", TypeRoutine::Action, "ModifierNombreMaxClasses(1, 6)",
     [] { return ModifierNombreMaxClassesRelationProfNiveauCourant(6); }, nullptr, LienCourant},
    {"ModifierOrdreRelationProfNiveau", TypeRoutine::Action, "ModifierOrdre(7, 2)",
     [] { return ModifierOrdreRelationProfNiveau(7, 2); }},
    {"ModifierOrdreRelationProfNiveauCourant", TypeRoutine::Action, "ModifierOrdre(1, 3)",
     [] { return ModifierOrdreRelationProfNiveauCourant(3); }, nullptr, LienCourant},
    {"ModifierCreationManuelleRelationProfNiveau", TypeRoutine::Action, "ModifierCreationManuelle(7, True)",
     [] { return ModifierCreationManuelleRelationProfNiveau(7, true); }},
    {"ModifierCreationManuelleRelationProfNiveauCourant", TypeRoutine::Action, "ModifierCreationManuelle(1, False)",
     [] { return ModifierCreationManuelleRelationProfNiveauCourant(false); }, nullptr, LienCourant},
};

}  // namespace

KVO_ESSAI_ROUTINES(RelationProfNiveau, TFauxRelationProfNiveau, cRoutines)

using AssurerProfNiveau = TEssaiFacade;

// Teacher 3; level 1 exists; links made in the table beforehand.
TEST_F(AssurerProfNiveau, CreatesAMissingLinkReranksAnAutomaticOneAndLeavesAHandMadeOne) {
  struct TCas {
    const char* Nom;
    std::optional<bool> LienManuel;  // the link beforehand, none when empty
    uint32_t Niveau;
    bool Resultat;
    QStringList Appels;
  };
  const TCas cas[] = {
      {"no link: created at the rank given, not by hand", std::nullopt, 1, true, {"Creer(3, 1, 4, False, 0)"}},
      {"a link not made by hand comes back to rank 1", false, 1, true, {"ModifierOrdre(1, 1)"}},
      {"a link made by hand is left", true, 1, false, {}},
      {"a number that is no level", std::nullopt, 2, false, {}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    B->FRelationProfNiveau->Vider();
    B->FNiveau->Vider();
    TypeNiveau n = B->FNiveau->NouvelArticle();
    n.Libelle = QStringLiteral("6e");
    ASSERT_EQ(1u, Creer(B->FNiveau, n));
    if (c.LienManuel) ASSERT_EQ(1u, Creer(B->FRelationProfNiveau, Lien(3, 1, 5, *c.LienManuel)));
    auto* faux = EnregistrerFaux<TFauxRelationProfNiveau>(Liste());
    // the creation gives the number of a link that exists, so that it can be made current
    faux->FNumeroCree = Creer(B->FRelationProfNiveau, Lien(8, 1, 1, false));
    EXPECT_EQ(c.Resultat, AssurerRelationProfNiveau(3, c.Niveau, 4));
    EXPECT_EQ(c.Appels, faux->FAppels);
    if (c.LienManuel) EXPECT_EQ(5u, B->FRelationProfNiveau->Get(1).Ordre) << "the service changes it, not the routine";
    Liste()->Vider();
  }
}

TEST_F(AssurerProfNiveau, ARefusedServiceAnswersFalse) {
  TypeNiveau n = B->FNiveau->NouvelArticle();
  n.Libelle = QStringLiteral("5e");
  const uint32_t niveau = Creer(B->FNiveau, n);
  auto* faux = EnregistrerFaux<TFauxRelationProfNiveau>(Liste());
  faux->FReponse = TypeReponseFaux::Etrangere;
  EXPECT_FALSE(AssurerRelationProfNiveau(3, niveau, 1));
  Creer(B->FRelationProfNiveau, Lien(3, niveau, 2, false));
  EXPECT_FALSE(AssurerRelationProfNiveau(3, niveau, 1));
  EXPECT_EQ((QStringList{QStringLiteral("Creer(3, %1, 1, False, 0)").arg(niveau), "ModifierOrdre(1, 1)"}),
            faux->FAppels);
}

}  // namespace kvotest
