#include <gtest/gtest.h>

#include "data/shared/TableTav_Site.h"
#include "data/shared/TableTav_Salle.h"
#include "data/tables/TableKVO_Groupe.h"
#include "tests/data/tables/TablesCoursFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypeGenreRessource;

// Classes, their weights and MEF links, partitions, parts and their links,
// groups and their components; teachers, rooms and MEFs only hold articles.
// The kinds are registered as the base does.
struct TClassesTest : ::testing::Test {
  TClassesTest() {
    Genres->Definir(TypeInfo<TypeGenreRessource>(),
                    {Professeurs.get(), Groupes.get(), Classes.get(), Parties.get(), Salles.get()});
    Genres->Definir(TypeInfo<TypeGenreGenerationAutomatiquePartie>(), {nullptr, Matieres.get()});
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Classes.get(), Poids.get(), ClassesMEF.get(), Partitions.get(), Parties.get(), Liens.get(), Groupes.get(),
             Composantes.get()}) {
      t->SetInfoParGenre(Genres.get());
      t->InitialiserReferencement();
    }
    Peupler(Professeurs.get(), 6);
    Peupler(Salles.get(), 6);
    for (int i = 0; i < 6; ++i) {
      TypeMEF m{};
      m.Code = QString::number(i);
      (void)Creer(MEFs.get(), m);
    }
    ProfVide = 1;
    Professeurs->SetNumeroArticleVide(ProfVide);
    TypeEtablissementBase e = Etablissements->NouvelArticle();
    e.Rang = TypeRangEtablissement::Et_Secondaire;
    (void)Creer(Etablissements.get(), e);
    e.Rang = TypeRangEtablissement::Et_Principal;
    Principal = Creer(Etablissements.get(), e);
    Contraintes = Creer(Contraintes_.get(), TypeContraintesClasse{});
    TypeMatiere m = Matieres->NouvelArticle();
    m.Code = QStringLiteral("MATHS");
    Maths = Creer(Matieres.get(), m);
  }
  uint32_t NouvelleClasse(const QString& ANom, bool AExtraite = false) {
    TypeClasse c = Classes->NouvelArticle();
    c.Nom = ANom;
    c.NumeroContraintes = Contraintes;
    c.EstExtraite = AExtraite;
    return Creer(Classes.get(), c);
  }
  uint32_t Partie(uint32_t AClasse, uint32_t APartition, const QString& ANom,
                  TypeGenreGenerationAutomatiquePartie AGenre = TypeGenreGenerationAutomatiquePartie::GAPAucun,
                  uint32_t AValeur = 0) {
    TypePartieDeClasse p = Parties->NouvelArticle();
    p.NumeroClasse = AClasse;
    p.NumeroPartition = APartition;
    p.Nom = ANom;
    p.GenerationAutomatique = AGenre;
    p.ValeurGeneration = AValeur;
    return Creer(Parties.get(), p);
  }
  uint32_t Partition(uint32_t AClasse, const QString& ANom) {
    TypePartition p = Partitions->NouvelArticle();
    p.NumeroClasse = AClasse;
    p.Nom = ANom;
    return Creer(Partitions.get(), p);
  }
  uint32_t NouveauGroupe(const QString& ANom) {
    TypeGroupe g = Groupes->NouvelArticle();
    g.Nom = ANom;
    return Creer(Groupes.get(), g);
  }
  uint32_t Composante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero) {
    return Creer(Composantes.get(), TypeRelationGroupeComposante{0, AGroupe, ANumero, AGenre});
  }
  template <class T>
  static TCardinalDynArray Ordre(TIndexComparaison<T>* AIndex) {
    TCardinalDynArray r;
    for (TypeIter<T> it = AIndex->FromStart(); it.Suivant();) r.push_back(it.Numero());
    return r;
  }

  Owned<TAssocParGenreValeurEtTable> Genres{Create<TAssocParGenreValeurEtTable>()};
  Owned<TXiProfesseur> Professeurs{ProfesseursSansReferences()};
  Owned<TXiSalle> Salles{TXiSalle::CreerTableIndexee(nullptr, nullptr)};
  Owned<TXiMEF> MEFs{TXiMEF::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiCalendrier> Calendriers{TXiCalendrier::CreerTableIndexee()};
  Owned<TXiContraintesClasse> Contraintes_{TXiContraintesClasse::CreerTableIndexee(nullptr)};
  Owned<TXiEtablissementBase> Etablissements{TXiEtablissementBase::CreerTableIndexee(nullptr)};
  Owned<TXiNiveau> Niveaux{TXiNiveau::CreerTableIndexee()};
  Owned<TXiMatiere> Matieres{TXiMatiere::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiContrat> Contrats{TXiContrat::CreerTableIndexee()};
  Owned<TXiClasse> Classes{TXiClasse::CreerTableIndexee(Calendriers.get(), Contraintes_.get(), nullptr,
                                                        Etablissements.get(), Niveaux.get(), Professeurs.get(),
                                                        nullptr)};
  Owned<TXiRelationClasseMatiere> Poids{TXiRelationClasseMatiere::CreerTableIndexee(Classes.get(), Matieres.get())};
  Owned<TXiRelationClasseMEF> ClassesMEF{TXiRelationClasseMEF::CreerTableIndexee(Classes.get(), MEFs.get())};
  Owned<TXiPartition> Partitions{TXiPartition::CreerTableIndexee(Classes.get())};
  Owned<TXiPartieDeClasse> Parties{
      TXiPartieDeClasse::CreerTableIndexee(Classes.get(), nullptr, Matieres.get(), Partitions.get())};
  Owned<TXiRelationPartiesDeClasse> Liens{TXiRelationPartiesDeClasse::CreerTableIndexee(Parties.get())};
  Owned<TXiGroupe> Groupes{TXiGroupe::CreerTableIndexee(Contrats.get(), nullptr, Niveaux.get())};
  Owned<TXiRelationGroupeComposante> Composantes{
      TXiRelationGroupeComposante::CreerTableIndexee(Classes.get(), Groupes.get(), Parties.get())};
  uint32_t ProfVide = 0, Principal = 0, Contraintes = 0, Maths = 0;
};

TEST_F(TClassesTest, ClassesEtProfesseursPrincipaux) {
  const TypeClasse n = Classes->NouvelArticle();
  EXPECT_EQ(n.Couleur, 0x0099FFFF);
  EXPECT_EQ(n.NumeroEtablissement, Principal);
  EXPECT_EQ(n.NumeroProfPrincipal, ProfVide);
  EXPECT_EQ(n.NumeroProfPrincipal2, ProfVide);
  EXPECT_EQ(n.NumeroNiveau + n.NumeroCalendrier + n.NumeroDivisionVUV + n.NumeroContraintes, 0u);
  // a new class names no constraints article: refused until one is set
  EXPECT_THROW((void)Classes->CreerCS(n), EExceptionReferencementInvalide);
  EXPECT_EQ(Classes->NumeroArticleDeNom(Type_ChaineCourte16()), 0u);
  const uint32_t vide = NouvelleClasse(QString());
  EXPECT_TRUE(Classes->EstSupprimable(vide));
  Classes->SetNumeroArticleVide(vide);
  EXPECT_FALSE(Classes->EstModifiable(vide));
  EXPECT_EQ(Classes->NumeroArticleDeNom(Type_ChaineCourte16()), vide);
  uint32_t c[6] = {0, vide};
  for (int i = 2; i <= 5; ++i) c[i] = NouvelleClasse(QStringLiteral("C%1").arg(i), i == 4);
  auto principaux = [&](uint32_t AClasse, uint32_t A, uint32_t B) {
    TypeClasse x = Classes->Get(AClasse);
    x.NumeroProfPrincipal = A;
    x.NumeroProfPrincipal2 = B;
    Classes->ModifierCS(AClasse, x);
  };
  principaux(c[5], 3, 3);
  principaux(c[2], 4, 3);
  EXPECT_EQ(Classes->NumerosClassesDontProfNumeroEstPrincipal(3), (TCardinalDynArray{c[2], c[5]}));
  EXPECT_TRUE(Classes->LeProfNumeroEstProfPrincipalDeClasse(4, c[2]));
  EXPECT_FALSE(Classes->LeProfNumeroEstProfPrincipalDeClasse(4, c[5]));
  EXPECT_FALSE(Classes->LeProfNumeroEstProfPrincipalDeClasse(3, 999));
  // a number that is no teacher, even held by a class (written unguarded)
  TypeClasse x = Classes->Get(c[3]);
  x.NumeroProfPrincipal = 77;
  ASSERT_TRUE(Classes->ModifierArticle(c[3], x));
  EXPECT_FALSE(Classes->LeProfNumeroEstProfPrincipalDeClasse(77, c[3]));
  EXPECT_THROW(Professeurs->DetruireCS(4), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(Classes->NumeroNiveauDeClasseNumero(999), 0u);
  EXPECT_EQ(Classes->NumeroEtablissementDeClasseNumero(999), 0u);
  EXPECT_EQ(Classes->NumeroEtablissementDeClasseNumero(c[2]), Principal);
  // the extracted class first in index 3
  EXPECT_EQ(Ordre(Classes->FIndexParExtraitEtNom).front(), c[4]);
  Owned<TXiClasse> copie(TXiClasse::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
  copie->Assign(Classes.get());
  EXPECT_EQ(copie->NumeroArticleVide(), vide);
  Classes->Vider();
  EXPECT_EQ(Classes->NumeroArticleVide(), 0u);
}

TEST_F(TClassesTest, PoidsEtMEF) {
  const uint32_t a = NouvelleClasse("A"), b = NouvelleClasse("B");
  TypeRelationClasseMatiere p = Poids->NouvelArticle();
  EXPECT_EQ(p.Poids, 1u);
  EXPECT_TRUE(Poids->NumerosMatieresDeClasseNumero(a).empty());
  p.NumeroClasse = b;
  p.NumeroMatiere = Maths;
  const uint32_t lien = Creer(Poids.get(), p);
  EXPECT_EQ(Creer(Poids.get(), p), 0u);
  EXPECT_EQ(Poids->NumeroParClasseEtMatiere(b, Maths), lien);
  EXPECT_EQ(Poids->NumerosClassesDeMatiereNumero(Maths), (TCardinalDynArray{b}));
  EXPECT_THROW(Matieres->DetruireCS(Maths), EExceptionReferencementArticleSurSuppression);
  for (uint32_t mef : {5u, 3u}) (void)Creer(ClassesMEF.get(), TypeRelationClasseMEF{0, b, mef});
  (void)Creer(ClassesMEF.get(), TypeRelationClasseMEF{0, a, 5});
  EXPECT_EQ(ClassesMEF->NumerosMEFDeClasseNumero(b), (TCardinalDynArray{3, 5}));
  EXPECT_EQ(ClassesMEF->NumerosClassesDeMEFNumero(5), (TCardinalDynArray{a, b}));
  EXPECT_NE(ClassesMEF->NumeroArticleDeClasseEtMEF(a, 5), 0u);
  EXPECT_THROW(Classes->DetruireCS(a), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TClassesTest, PartitionsEtParties) {
  const uint32_t vide = NouvelleClasse(QString());
  Classes->SetNumeroArticleVide(vide);
  const TypePartition np = Partitions->NouvelArticle();
  EXPECT_EQ(np.NumeroClasse, vide);
  EXPECT_EQ(np.GenerationAutomatique, TypeGenreGenerationAutomatiquePartie::GAPAucun);
  EXPECT_EQ(Parties->NouvelArticle().NumeroClasse, 0u);
  EXPECT_THROW((void)Parties->CreerCS(Parties->NouvelArticle()), EExceptionReferencementInvalide);
  const uint32_t a = NouvelleClasse("A"), b = NouvelleClasse("B");
  const uint32_t demi = Partition(a, "Demi"), autre = Partition(a, "Autre");
  EXPECT_EQ(Partition(a, "Demi"), 0u);
  EXPECT_NE(Partition(b, "Demi"), 0u);
  // outside any partition: one name space over every class
  const uint32_t horsA = Partie(a, 0, "Atelier");
  EXPECT_EQ(Partie(b, 0, "Atelier"), 0u);
  const uint32_t g1 = Partie(a, demi, "G1"), g2 = Partie(a, demi, "G2");
  const uint32_t g1b = Partie(a, autre, "G1");
  ASSERT_NE(g1b, 0u);
  EXPECT_EQ(Parties->NumerosArticlesDePartitionNumero(demi), (TCardinalDynArray{g1, g2}));
  EXPECT_EQ(Parties->ListeDeClasseNumeroHorsPartition(a, demi), (TCardinalDynArray{horsA, g1b}));
  EXPECT_EQ(Parties->ListeDeClasseNumeroHorsPartition(a, 0), (TCardinalDynArray{g1, g2, g1b}));
  EXPECT_TRUE(Parties->ListeDeClasseNumeroHorsPartition(b, 0).empty());
  EXPECT_EQ(Parties->NumeroPartitionDePartieDeClasseNumero(999), 0u);
  EXPECT_EQ(Partitions->GenerationAutomatiquePartitionNumero(999), TypeGenreGenerationAutomatiquePartie::GAPAucun);
  EXPECT_EQ(Partitions->NumeroClasse(demi), a);
  // the generation value is a subject only for GAPMatiere
  using enum TypeGenreGenerationAutomatiquePartie;
  const uint32_t pm = Partie(a, autre, "M", GAPMatiere, Maths);
  Partie(a, autre, "D", GAPDedoublement, Maths);
  EXPECT_NE(Partie(a, autre, "D2", GAPDedoublement, 999), 0u);
  EXPECT_THROW(Partie(a, autre, "M2", GAPMatiere, 999), EExceptionReferencementInvalide);
  EXPECT_EQ(Parties->NumerosArticlesDeValeurGenerationNumero(Maths), (TCardinalDynArray{pm}));
  EXPECT_THROW(Matieres->DetruireCS(Maths), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Partitions->DetruireCS(demi), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TClassesTest, LiensEntreParties) {
  const uint32_t a = NouvelleClasse("A");
  const uint32_t p = Partition(a, "P");
  const uint32_t x = Partie(a, p, "X"), y = Partie(a, p, "Y"), z = Partie(a, p, "Z");
  const uint32_t xy = Creer(Liens.get(), TypeRelationPartiesDeClasse{0, x, y, true, false});
  const uint32_t yx = Creer(Liens.get(), TypeRelationPartiesDeClasse{0, y, x, true, false});
  Creer(Liens.get(), TypeRelationPartiesDeClasse{0, x, z, false, true});  // without its mirror
  EXPECT_EQ(Creer(Liens.get(), TypeRelationPartiesDeClasse{0, x, y, false, false}), 0u);
  EXPECT_TRUE(Liens->PartiesLiees(x, y));
  EXPECT_TRUE(Liens->PartiesLiees(y, x));
  EXPECT_TRUE(Liens->PartiesLiees(x, z));
  EXPECT_FALSE(Liens->PartiesLiees(z, x));
  EXPECT_EQ(Liens->ListePartiesLiees(y), (TCardinalDynArray{x}));
  EXPECT_EQ(Liens->NumerosArticlesDePartie1ET2(y, x), (TCardinalDynArray{yx, xy}));
  EXPECT_EQ(Liens->NumerosArticleDePartie1OU2(y), (TCardinalDynArray{yx, xy}));
  EXPECT_EQ(Liens->NumerosPartie1sDePartie2Numero(y), (TCardinalDynArray{x}));
  EXPECT_THROW(Parties->DetruireCS(z), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TClassesTest, GroupesEtComposantes) {
  const TypeGroupe ng = Groupes->NouvelArticle();
  EXPECT_EQ(ng.NumeroNiveau + ng.NumeroGroupeVUV, 0u);
  Contrats->SetNumeroArticleVide(Creer(Contrats.get(), TypeContrat{}));
  EXPECT_EQ(Groupes->NouvelArticle().NumeroContrat, Contrats->NumeroArticleVide());
  uint32_t c[5] = {};
  for (int i = 1; i <= 4; ++i) c[i] = NouvelleClasse(QStringLiteral("C%1").arg(i));
  const uint32_t p = Partition(c[4], "P");
  const uint32_t p1 = Partie(c[4], p, "1"), p2 = Partie(c[4], p, "2");
  const uint32_t g = NouveauGroupe("G"), h = NouveauGroupe("H"), vide = NouveauGroupe("V");
  const uint32_t extrait = NouveauGroupe("A");
  TypeGroupe e = Groupes->Get(extrait);
  e.EstExtrait = true;
  Groupes->ModifierCS(extrait, e);
  Composante(g, PartieDivision, p2);
  Composante(g, Classe, c[4]);
  Composante(g, PartieDivision, p1);
  Composante(h, Classe, c[4]);
  EXPECT_EQ(Composante(g, Classe, c[4]), 0u);
  EXPECT_TRUE(Composantes->EstGroupeVide(vide));
  EXPECT_FALSE(Composantes->EstGroupeVide(g));
  using L = std::vector<TypeGenreRessourceEtNumero>;
  EXPECT_EQ(Composantes->ListeComposantesDuGroupe(g).Items(), (L{{Classe, c[4]}, {PartieDivision, p1}, {PartieDivision, p2}}));
  EXPECT_EQ(Composantes->EnsembleComposantesDuGroupe(g).Count(), 3);
  EXPECT_EQ(Composantes->NumerosClassesDeGroupeNumero(g), (TCardinalDynArray{c[4]}));
  EXPECT_EQ(Composantes->NumerosPartiesDeGroupeNumero(g), (TCardinalDynArray{p1, p2}));
  const EnsembleCardinal classes = Composantes->EnsembleClassesDeComposantesDeGroupeNumero(g);
  EXPECT_EQ(classes.Count(), 1);
  EXPECT_TRUE(classes.Contains(c[4]));
  EXPECT_EQ(Composantes->ListeGroupesDeComposante(Classe, c[4]), (TCardinalDynArray{g, h}));
  EXPECT_TRUE(Composantes->ListeGroupesDeComposante(Classe, c[1]).empty());
  EXPECT_EQ(Composantes->ListeGroupesDeComposanteNumeroDuGenre(Classe, c[4]).Items(), (L{{Groupe, g}, {Groupe, h}}));
  EXPECT_TRUE(Composantes->LeGroupeNumeroALaComposanteDuGenreNumero(g, PartieDivision, p1));
  EXPECT_THROW(Parties->DetruireCS(p1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Groupes->DetruireCS(g), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(Ordre(Groupes->FIndexParExtraitEtNom).front(), extrait);
  EXPECT_EQ(Groupes->NumeroParNom(Type_ChaineCourte16("H")), h);
}

}  // namespace
