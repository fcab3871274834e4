#include <gtest/gtest.h>

#include "core/objects/MetaInfo.h"
#include "core/persistence/CommandeModification.h"
#include "tests/core/persistence/NetXiFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

IPtr<IMetaInfo> ParNom(const char* ANom) {
  IPtr<IMetaInfo> m;
  TSingletonMetaInfo::GetMetaInfoParNom(QString::fromUtf8(ANom), m);
  return m;
}

// The CMD record of the creation of article {1, "A", 2} in "TEST", naming
// the command's class ANom.
QByteArray Enregistrement(const QByteArray& ANom) {
  const QByteArray corps = DepuisHex(
      "04000000 54455354 00000000 2F000000 01000000 27000000"
      "01000000 0100 4100 00000000000000000000000000000000000000000000 02000000 00000000 00");
  QByteArray r = DepuisHex("03000000 434D44");
  uint8_t n[4];
  PutLE<int32_t>(n, int32_t(4 + ANom.size() + corps.size()));
  r.append(reinterpret_cast<const char*>(n), 4);
  PutLE<int32_t>(n, int32_t(ANom.size()));
  r.append(reinterpret_cast<const char*>(n), 4);
  return r + ANom + corps;
}

TCommandeModification* Lire(const QByteArray& AOctets, TBaseStockee& ABase) {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  flux->WriteBuffer(AOctets.constData(), AOctets.size());
  flux->SetPosition(0);
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get()));
  f->SetContexte(ABase.FContexte.get());
  return LireEnregistrementCommande(f.get(), TFSFichierCommandes::Instance(), QStringLiteral("base.kvo"));
}

}  // namespace

TEST(CommandeAlias, EachConcreteCommandClassAndItsAliasAnswerEachOther) {
  struct TCas {
    TClass Classe;
    const char* Alias;
    TGUID Guid;
  };
  const TCas cas[] = {
      {&TCommandeModificationArticle::StaticClass(), "MA", "{51FE3DCF-49BA-482C-843B-55AB0950D83A}"_guid},
      {&TCommandeModificationParametreBase::StaticClass(), "MP", "{D3580BD0-AD6B-4EFC-9406-D80C72135C16}"_guid},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Alias);
    IPtr<IMetaInfoClasse> classe = DeclarerMetaInfoClasse(c.Classe);
    IPtr<IDelegueAvecAliasCommande> versAlias = Supports<IDelegueAvecAliasCommande>(classe);
    ASSERT_TRUE(versAlias);
    IPtr<IMetaInfo> alias = versAlias->GetMetaInfoAlias();
    ASSERT_TRUE(alias);
    EXPECT_EQ(alias->GetNom(), QString::fromUtf8(c.Alias));
    IPtr<IMetaInfoGuid> guid = Supports<IMetaInfoGuid>(alias);
    ASSERT_TRUE(guid);
    EXPECT_EQ(guid->GetGuid(), c.Guid);
    EXPECT_TRUE(MemeObjet(ParNom(c.Alias).get(), alias.get()));
    IPtr<IDelegueAliasCommande> versClasse = Supports<IDelegueAliasCommande>(alias);
    ASSERT_TRUE(versClasse);
    EXPECT_TRUE(MemeObjet(versClasse->GetMetaInfoClasseAliasee().get(), classe.get()));
    // Declaring again links nothing more.
    DeclarerMetaInfoClasse(c.Classe);
    EXPECT_TRUE(MemeObjet(Supports<IDelegueAvecAliasCommande>(classe).get(), versAlias.get()));
  }
  // The abstract command has no alias.
  EXPECT_FALSE(Supports<IDelegueAvecAliasCommande>(DeclarerMetaInfoClasse(&TCommandeModification::StaticClass())));
}

TEST(CommandeAlias, ARecordNamesTheAliasOrTheClassAndNothingElse) {
  TBaseStockee b(false);
  for (const char* nom : {"MA", "ma", "TCOMMANDEMODIFICATIONARTICLE"}) {
    SCOPED_TRACE(nom);
    TCommandeModification* c = Lire(Enregistrement(nom), b);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->Is<TCommandeModificationArticle>());
    EXPECT_EQ(static_cast<TCommandeModificationArticle*>(c)->Ident(), 1u);
    c->Free();
  }
  // Unknown names, classes that are no command, the abstract command.
  for (const char* nom : {"XX", "NIL", "TRESULTAT", "TCOMMANDERESEAUCOMPOSEE", "TCOMMANDEMODIFICATION"}) {
    SCOPED_TRACE(nom);
    EXPECT_THROW(Lire(Enregistrement(nom), b), EExceptionLectureStream);
  }
}

TEST(CommandeAlias, WrittenRecordsCarryTheAlias) {
  TBaseStockee b(true);
  EXPECT_NE(0u, b.Table()->CreerCS(Article(QStringLiteral("A"), 2, 0)));
  EXPECT_EQ(b.FFichier->Bytes().toHex(), Enregistrement("MA").toHex());
}
