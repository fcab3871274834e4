#include <gtest/gtest.h>

#include "app/base/GenreFichierExterne.h"
#include "core/containers/TypeGenreRessource.h"
#include "core/objects/BinaryFormatter.h"
#include "core/rtl/Stream.h"

using namespace kvo;
using enum TypeCompteRenduActionFichierExterne;

TEST(TypeGenreRessource, OrdinalsAndConversions) {
  using enum TypeGenreRessource;
  using enum TypeGenreRessourceEx;
  using enum TypeGenreArticleDispo;
  EXPECT_EQ(int(Salle), 4);
  EXPECT_EQ(int(greResponsable), 6);
  EXPECT_EQ(int(GA_Cours), 3);
  EXPECT_EQ(int(TypeNomEtPrenomProfesseur::Prof_Nom_Prenom_Civ), 10);
  EXPECT_EQ(int(TypeChainePartieDeClasse::Partie_ClassePartitionNom), 3);
  // Same number, different kinds: the lower kind first whatever the numbers.
  EXPECT_NE(GenreEtNumero(Groupe, 5), GenreEtNumero(Classe, 5));
  EXPECT_LT(GenreEtNumero(Groupe, 900), GenreEtNumero(Classe, 1));
  TypeGenreRessourceEtNumero p;
  GenreRessourceEtNumero(p, Salle, 7);
  EXPECT_EQ(p, GenreEtNumero(Salle, 7));
  const std::pair<TypeGenreRessource, TypeGenreArticleDispo> dispo[] = {
      {Professeur, GA_Professeur}, {Groupe, GA_Professeur}, {Classe, GA_Classe}, {PartieDivision, GA_Professeur},
      {Salle, GA_Salle}};
  for (auto [g, d] : dispo) EXPECT_EQ(GenreArticleDispoDeGenreRessource(g), d);
  EXPECT_EQ(GenreRessourceDeGenreRessourceEx(grePartieDivision), PartieDivision);
  EXPECT_EQ(GenreRessourceDeGenreRessourceEx(greEleve), Professeur);
  EXPECT_EQ(GenreRessourceDeGenreRessourceEx(greResponsable), Professeur);
  EXPECT_EQ(GenreRessourceExDeGenreRessource(Salle), greSalle);
  EXPECT_EQ(GenreRessourceExDeGenreRessource(TypeGenreRessource(9)), greProfesseur);
}

TEST(GenreFichierExterne, MessagesAndErrors) {
  EXPECT_EQ(GetMessage(CRFEX_OK), "Succès");
  EXPECT_EQ(GetMessage(CRFEX_FichierDesynchroniseBase),
            "Le fichier physique est desynchronisé des informations de la base");
  EXPECT_EQ(GetMessage(CRFEX_ErreurSuppressionFichierPhysique), "Erreur lors de la suppression du fichier physique");
  EXPECT_EQ(GetMessage(TypeCompteRenduActionFichierExterne(44)), "Erreur indéterminée");
  EXPECT_EQ(int(CRFEX_ErreurSuppressionFichierPhysique), 9);
  IPtr<IResultat> ok(Create<TResultatFichierExterne>());
  EXPECT_FALSE(ok->GetEstUneErreur());
  EXPECT_EQ(ok->GetStrMessage(), "Succès");
  try {
    TResultatFichierExterne::RaiseException(CRFEX_FichierVerrouille);
  } catch (const EResultat& e) {
    EResultat copie = e;
    IPtr<IResultatFichierExterne> r = Supports<IResultatFichierExterne>(copie.GetResultat());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetCompteRendu(), CRFEX_FichierVerrouille);
    EXPECT_TRUE(copie.GetResultat()->GetEstUneErreur());
    EXPECT_EQ(e.Message(), "Le fichier externe est utilisé par un autre processus");
  }
}

TEST(GenreFichierExterne, ResultStreamsItsCodeAsACardinal) {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, false));
  auto* r = Create<TResultatFichierExterne>();
  IPtr<IResultat> garde(static_cast<IResultat*>(r));
  r->SetCompteRendu(CRFEX_ErreurCopieFlux);
  f->SerialiserInterface(garde.get(), TFSComplet::Instance());
  const QByteArray octets = flux->Bytes();
  EXPECT_TRUE(octets.endsWith(QByteArray::fromHex("05000000")));
  flux->SetPosition(0);
  IPtr<IResultatFichierExterne> lu = Supports<IResultatFichierExterne>(f->DeserialiserInterface(TFSComplet::Instance()));
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->GetCompteRendu(), CRFEX_ErreurCopieFlux);

  // A code of 300 keeps its low byte, 44.
  QByteArray grand = octets;
  grand.replace(grand.size() - 4, 4, QByteArray::fromHex("2C010000"));
  flux->Clear();
  flux->WriteBuffer(grand.constData(), grand.size());
  flux->SetPosition(0);
  lu = Supports<IResultatFichierExterne>(f->DeserialiserInterface(TFSComplet::Instance()));
  ASSERT_TRUE(lu);
  EXPECT_EQ(int(lu->GetCompteRendu()), 44);

  // Cut anywhere in the result's own bytes (temporary flag, child count,
  // code): a read error.
  for (int n = 0; n < 1 + 4 + 4; ++n) {
    SCOPED_TRACE(n);
    Owned<TMemoryStream> court(Create<TMemoryStream>());
    court->WriteBuffer(octets.constData() + (octets.size() - 9), n);
    court->SetPosition(0);
    Owned<TBinaryFormatter> g(Create<TBinaryFormatter>(court.get(), false, false));
    IPtr<IResultat> cible(static_cast<IResultat*>(Create<TResultatFichierExterne>()));
    EXPECT_THROW(dynamic_cast<TResultatFichierExterne*>(cible.get())->DeserialiserTout(g.get(), TFSComplet::Instance()),
                 EReadError);
  }
}

namespace {

class TConfigurationTest : public TObjetInterfacable, public IConfigurationFichierExterne {
  KVO_CLASS(TConfigurationTest, TObjetInterfacable)
  KVO_IMPLEMENTS(IConfigurationFichierExterne)

 public:
  TConfigurationTest() : TObjetInterfacable(true) {}
  TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) override {
    return static_cast<TInfosGenreFichierExterne*>(FGenres->GetValeur(AGenre));
  }
  TAssociationCardinalObjet* GetAssociationGenreInformations() override { return FGenres.get(); }
  void Initialiser(const QString& ANomBase) override {
    auto* i = Create<TInfosGenreFichierExterne>();
    i->SetGenre(2);
    i->SetRepertoireRacinePrincipal(QStringLiteral("/srv/") + ANomBase);
    i->SetSousRepertoireGenre(QStringLiteral("Modeles"));
    i->SetOptions(TypeOptionsGenreFichierExterne{TypeOptionGenreFichierExterne::OGFEX_ASynchroniser});
    FGenres->SetValeur(i->Genre(), i);
  }
  QString RepertoireRacineExecutable() override { return QStringLiteral("/opt/kvo"); }
  Owned<TAssociationCardinalObjet> FGenres{Create<TAssociationCardinalObjet>(true, false)};
};

class TInstanciateurTest : public TInstanciateurConfigurationFichierExterne {
  KVO_CLASS(TInstanciateurTest, TInstanciateurConfigurationFichierExterne)

 public:
  using TInstanciateurConfigurationFichierExterne::TInstanciateurConfigurationFichierExterne;
  IPtr<IConfigurationFichierExterne> Instancier() override {
    return IPtr<IConfigurationFichierExterne>(Create<TConfigurationTest>());
  }
};

}  // namespace

TEST(GenreFichierExterne, ConfigurationThroughTheInstantiator) {
  Owned<TInstanciateurTest> inst(Create<TInstanciateurTest>(nullptr));
  IPtr<IInstanciateurConfigurationFichierExterne> i =
      Supports<IInstanciateurConfigurationFichierExterne>(static_cast<IInstanciateurConfigurationFichierExterne*>(inst.get()));
  ASSERT_TRUE(i);
  IPtr<IConfigurationFichierExterne> c = i->Instancier();
  c->Initialiser(QStringLiteral("Lycee"));
  TInfosGenreFichierExterne* modeles = c->InfosGenre(2);
  ASSERT_NE(modeles, nullptr);
  EXPECT_EQ(modeles->RepertoireRacine(), "/srv/Lycee/Modeles");
  EXPECT_TRUE(modeles->Options().Contient(TypeOptionGenreFichierExterne::OGFEX_ASynchroniser));
  EXPECT_EQ(c->InfosGenre(3), nullptr);
  EXPECT_EQ(c->GetAssociationGenreInformations()->NombreCouples(), 1);
}
