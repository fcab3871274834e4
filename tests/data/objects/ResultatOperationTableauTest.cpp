// The result of a batch operation on articles: successes, failures and
// cancellations, the stop at the first error, what is handed out, and the
// stored form read back in another base where the articles have other numbers.
#include <gtest/gtest.h>

#include <vector>

#include "core/objects/BinaryFormatter.h"
#include "core/objects/Convertisseurs.h"
#include "core/rtl/Stream.h"
#include "data/objects/ResultatOperationTableau.h"
#include "tests/core/persistence/NetXiFixture.h"

using namespace kvo;

namespace kvotest {
namespace {

using enum TypeOptionOperationTableau;

std::vector<uint32_t> Numeros(TArrayOfNumero* ATableau) {
  std::vector<uint32_t> v;
  for (int32_t i = 0; i < ATableau->GetNombreElements(); ++i) v.push_back(ATableau->GetElement(i));
  return v;
}

IPtr<IResultat> Erreur() { return TErreur::Creer("refusé"); }
IPtr<IResultat> Annulation() { return IPtr<IResultat>(Create<TErreurAnnulation>(QString("annulé"))); }
IPtr<IResultat> Information() { return IPtr<IResultat>(Create<TResultat>()); }

}  // namespace

TEST(ResultatOperationTableau, CountsSuccessesFailuresAndCancellations) {
  struct Cas {
    const char* Nom;
    std::vector<IPtr<IResultat>> Resultats;   // article n + 1 gets Resultats[n]
    int32_t Succes;
    std::vector<uint32_t> Echecs;
    std::vector<uint32_t> Annulations;
    int32_t Fils;
    bool Erreur;
    bool Annulation;
  };
  const Cas cas[] = {
      {"all nil", {nullptr, nullptr, nullptr}, 3, {}, {}, 0, false, false},
      {"second fails", {nullptr, Erreur(), nullptr}, 2, {2}, {}, 1, true, false},
      {"plain result is a success kept as a child", {Information(), nullptr}, 2, {}, {}, 1, false, false},
      // an error that is a cancellation goes in both arrays
      {"only cancellations", {Annulation(), Annulation()}, 0, {1, 2}, {1, 2}, 2, true, true},
      {"a success among cancellations", {Annulation(), nullptr}, 1, {1}, {1}, 1, true, false},
      {"a failure not cancelled", {Annulation(), Erreur()}, 0, {1, 2}, {1}, 2, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    IPtr<TResultatOperationTableau> r = Create<TResultatOperationTableau>();
    for (size_t i = 0; i < c.Resultats.size(); ++i)
      EXPECT_EQ(!c.Resultats[i] || !(c.Resultats[i]->GetEstUneErreur() || c.Resultats[i]->GetEstAnnulation()),
                r->GererResultat(c.Resultats[i], uint32_t(i + 1), OOT_ContinuerSiErreur));
    EXPECT_EQ(c.Succes, r->GetNombreSucces());
    EXPECT_EQ(c.Echecs, Numeros(r->GetEchecs()));
    EXPECT_EQ(c.Annulations, Numeros(r->GetAnnulations()));
    EXPECT_EQ(c.Fils, r->NombreFils());
    EXPECT_EQ(c.Erreur, r->GetEstUneErreur());
    EXPECT_EQ(c.Annulation, r->GetEstAnnulation());
    EXPECT_EQ(c.Echecs, NumerosEnEchecDuResultat(r.get()));
  }
  EXPECT_TRUE(NumerosEnEchecDuResultat(nullptr).empty());
  EXPECT_TRUE(NumerosEnEchecDuResultat(Erreur().get()).empty());
}

TEST(ResultatOperationTableau, HandsItselfOutOnlyWhenAsked) {
  IPtr<TResultatOperationTableau> r = Create<TResultatOperationTableau>();
  for (uint32_t n : {1u, 2u}) r->GererResultat(nullptr, n, OOT_ContinuerSiErreur);
  IPtr<IResultat> sortie = Erreur();
  EXPECT_FALSE(r->Renseigner(sortie, OOT_ContinuerSiErreur));
  EXPECT_EQ(nullptr, sortie.get());
  EXPECT_TRUE(r->Renseigner(sortie, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_NE(nullptr, sortie.get());
  EXPECT_EQ(2, Supports<IResultatOperationTableau>(sortie)->GetNombreSucces());

  r->GererResultat(Information(), 3, OOT_ContinuerSiErreur);
  EXPECT_TRUE(r->Renseigner(sortie, OOT_ContinuerSiErreur));
}

TEST(ResultatOperationTableau, StopsAtTheFirstErrorHoldingEveryEarlierOutcome) {
  IPtr<TResultatOperationTableau> r = Create<TResultatOperationTableau>();
  EXPECT_TRUE(r->GererResultat(nullptr, 10, OOT_AnnulerSiErreur));
  EXPECT_TRUE(r->GererResultat(Information(), 11, OOT_AnnulerSiErreur));
  try {
    r->GererResultat(Erreur(), 12, OOT_AnnulerSiErreur);
    ADD_FAILURE() << "no stop";
  } catch (EResultat& e) {
    IPtr<IResultatOperationTableau> porte = Supports<IResultatOperationTableau>(e.GetResultat());
    ASSERT_NE(nullptr, porte.get());
    EXPECT_EQ(2, porte->GetNombreSucces());
    EXPECT_EQ(std::vector<uint32_t>{12}, Numeros(porte->GetEchecs()));
  }
}

TEST(ResultatOperationTableau, ExceptionsBecomeResults) {
  IPtr<TResultatOperationTableau> r = Create<TResultatOperationTableau>();
  EXPECT_TRUE(r->GererException(EResultat(Annulation()), 4, OOT_ContinuerSiErreur));
  EXPECT_TRUE(r->GererException(Exception("disque plein"), 5, OOT_ContinuerSiErreur));
  EXPECT_EQ((std::vector<uint32_t>{4, 5}), Numeros(r->GetEchecs()));
  EXPECT_EQ(std::vector<uint32_t>{4}, Numeros(r->GetAnnulations()));
  ASSERT_EQ(2, r->NombreFils());
  EXPECT_EQ("disque plein", r->Fils()[1]->GetStrMessage());
}

// Two bases holding the same articles under other numbers.
TEST(ResultatOperationTableau, ReadBackInAnotherBaseNamesTheSameArticles) {
  TBaseStockee a(false), b(false);
  auto creer = [](TBaseStockee& ABase, std::initializer_list<uint32_t> AIdents) {
    std::vector<uint32_t> numeros;
    for (uint32_t ident : AIdents) {
      TypeArticleTest art{};
      art.Ident = ident;
      art.Nom = QString("article %1").arg(ident);
      numeros.push_back(ABase.Table()->CreerArticle(art));
    }
    return numeros;
  };
  const std::vector<uint32_t> na = creer(a, {7, 8, 9});
  const std::vector<uint32_t> nb = creer(b, {9, 5, 7, 8});   // 7 -> nb[2], 8 -> nb[3], 9 -> nb[0]

  IPtr<TResultatOperationTableau> r = Create<TResultatOperationTableau>();
  r->FTableXi = a.Table();
  r->GererResultat(nullptr, na[0], OOT_ContinuerSiErreur);
  r->GererResultat(Erreur(), na[2], OOT_ContinuerSiErreur);
  r->GererResultat(Annulation(), na[1], OOT_ContinuerSiErreur);

  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  {
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, true));
    f->SetContexte(a.FContexte.get());
    f->SerialiserInterface(static_cast<IResultatOperationTableau*>(r.get()), TFSComplet::Instance());
  }
  const QByteArray octets = flux->Bytes();
  auto lire = [&](const QByteArray& AOctets, IContexteSerialisation* AContexte) {
    Owned<TMemoryStream> entree(Create<TMemoryStream>());
    entree->WriteBytes(AOctets);
    entree->SetPosition(0);
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(entree.get(), false, true));
    f->SetContexte(AContexte);
    return Supports<IResultatOperationTableau>(f->DeserialiserInterface(TFSComplet::Instance()));
  };
  IPtr<IResultatOperationTableau> lu = lire(octets, b.FContexte.get());
  ASSERT_NE(nullptr, lu.get());
  EXPECT_EQ(1, lu->GetNombreSucces());
  EXPECT_EQ((std::vector<uint32_t>{nb[0], nb[3]}), Numeros(lu->GetEchecs()));
  EXPECT_EQ(std::vector<uint32_t>{nb[3]}, Numeros(lu->GetAnnulations()));
  EXPECT_EQ(b.Table(), dynamic_cast<TResultatOperationTableau*>(lu.get())->FTableXi);
  EXPECT_EQ(2, lu->NombreFils());

  // a base without the stored table, or without one of the articles, stops the reading
  IPtr<IContexteSerialisation> vide = Create<TContexteSerialisation>();
  EXPECT_THROW(lire(octets, vide.get()), Exception);
  TBaseStockee c(false);
  creer(c, {7, 9});
  EXPECT_THROW(lire(octets, c.FContexte.get()), Exception);
  // cut anywhere, the reading stops with an error and allocates nothing huge
  for (int32_t n = 0; n < octets.size(); ++n) EXPECT_ANY_THROW(lire(octets.left(n), b.FContexte.get())) << n;
}

}  // namespace kvotest
