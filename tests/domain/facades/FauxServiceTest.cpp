// The recording fakes themselves: what they write down and how they answer.
#include <gtest/gtest.h>

#include "domain/facades/ServiceKVO_Disponibilite.h"
#include "domain/facades/ServiceKVO_ParametresLibelle.h"
#include "tests/domain/facades/FauxService.h"

KVO_FAUX_SERVICE(TFauxDisponibiliteEssai, IServiceDisponibilite)
KVO_FAUX_SERVICE(TFauxParametresLibelleEssai, IServiceParametresLibelle)

namespace kvotest {
namespace {

using namespace kvo;

TEST(FauxService, RecordsEachArgumentByItsType) {
  IPtr<IServiceDisponibilite> d(Create<TFauxDisponibiliteEssai>());
  auto* faux = static_cast<TFauxDisponibiliteEssai*>(d.get());
  TypeDisponibilite dispo{};
  dispo.GenreArticle = TypeGenreArticleDispo::GA_Salle;
  dispo.NumeroArticle = 4;
  dispo.PlaceDebut = 2;
  dispo.PlaceFin = 6;
  faux->FNumeroCree = 41;
  uint32_t n = 0;
  d->CreerSurModele(dispo, n);
  EXPECT_EQ(n, 41u);
  d->SupprimerTableau({3, 5}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  d->AffecterValeursStandards(TypeGenreArticleDispo::GA_Cours, {dispo, dispo});
  d->ModifierDomaine(8, TypeDomaineHebdomadaire{1, 3});
  ASSERT_EQ(faux->FAppels.size(), 4);
  EXPECT_TRUE(faux->FAppels[0].startsWith("CreerSurModele({0, GA_Salle, 4, 2, 6, GD_Voeu, "))
      << faux->FAppels[0].toStdString();
  EXPECT_TRUE(faux->FAppels[0].endsWith(", 0)")) << faux->FAppels[0].toStdString();
  EXPECT_EQ(faux->FAppels[1], "SupprimerTableau([3, 5], OOT_ContinuerSiErreur)");
  EXPECT_EQ(faux->FAppels[2], QStringLiteral("AffecterValeursStandards(GA_Cours, [%1, %1])").arg(Decrire(dispo)));
  EXPECT_EQ(faux->FAppels[3], "ModifierDomaine(8, [1,3])");

  IPtr<IServiceParametresLibelle> l(Create<TFauxParametresLibelleEssai>());
  auto* libelle = static_cast<TFauxParametresLibelleEssai*>(l.get());
  l->ModifierStrLibelleHoraire(TypePositionPlage::H_Fin, 3, QStringLiteral("8h30"));
  l->RemplirLibelleHeures(1, TypePositionPlage::H_Debut, true, false, TDateTime(0.5));
  l->RemplirSequencesParDefaut();
  EXPECT_EQ(libelle->FAppels,
            (QStringList{R"(ModifierStrLibelleHoraire(H_Fin, 3, "8h30"))",
                         "RemplirLibelleHeures(1, H_Debut, True, False, 0.5)", "RemplirSequencesParDefaut()"}));
}

TEST(FauxService, AnswersAsAsked) {
  IPtr<IServiceDisponibilite> d(Create<TFauxDisponibiliteEssai>());
  auto* faux = static_cast<TFauxDisponibiliteEssai*>(d.get());
  const TCardinalDynArray t{1};
  const auto option = TypeOptionOperationTableau::OOT_ContinuerSiErreur;
  EXPECT_FALSE(d->SupprimerTableau(t, option));
  EXPECT_TRUE(faux->FDernierAvecResultat);
  faux->FReponse = TypeReponseFaux::ResultatErreur;
  EXPECT_TRUE(d->SupprimerTableau(t, option)->GetEstUneErreur());
  faux->FReponse = TypeReponseFaux::ResultatQuiLeve;
  EXPECT_THROW(d->SupprimerTableau(t, option)->GetEstUneErreur(), Exception);
  faux->FReponse = TypeReponseFaux::Exception;
  EXPECT_THROW(d->Supprimer(1), Exception);
  EXPECT_FALSE(faux->FDernierAvecResultat);
  faux->FReponse = TypeReponseFaux::BadAlloc;
  EXPECT_THROW(d->Supprimer(1), std::bad_alloc);
  faux->FReponse = TypeReponseFaux::Etrangere;
  EXPECT_THROW(d->Supprimer(1), TExceptionEtrangere);
  uint32_t n = 0;
  EXPECT_THROW(d->Creer(TypeGenreArticleDispo::GA_Classe, 1, TypeGenreDisponibilite::GD_Voeu, 0, 1, {}, n),
               TExceptionEtrangere);
  EXPECT_EQ(n, 0u) << "a raising fake leaves its out numbers";
  EXPECT_EQ(faux->FAppels.size(), 7);
}

}  // namespace
}  // namespace kvotest
