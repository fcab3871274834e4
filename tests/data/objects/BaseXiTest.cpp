// The shared and timetable database objects: their creation orders against
// the written-down orders, the kind registry, the classes of kinds, and the
// registry of the open bases' database objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/base/ApplicationClientServeur.h"
#include "core/rtl/Finally.h"
#include "data/objects/BaseXiKVO.h"
#include "data/params/ParametresProprietes.h"
#include "tests/data/objects/OrdresBaseXi.h"

using namespace kvo;

namespace kvotest {
namespace {

// "b.FX, nullptr, b.InfoParGenre()" -> FX, -, FInfoParGenre
std::vector<std::string> NomsDonnes(const char* ATexte) {
  std::vector<std::string> noms;
  std::string s(ATexte);
  size_t debut = 0;
  while (debut < s.size()) {
    size_t fin = s.find(',', debut);
    if (fin == std::string::npos) fin = s.size();
    std::string n = s.substr(debut, fin - debut);
    n.erase(0, n.find_first_not_of(' '));
    n.erase(n.find_last_not_of(' ') + 1);
    if (n == "nullptr") n = "-";
    if (n.starts_with("b.")) n.erase(0, 2);
    if (n == "InfoParGenre()") n = "FInfoParGenre";   // the base's own registry
    if (!n.empty()) noms.push_back(n);
    debut = fin + 1;
  }
  return noms;
}

std::vector<std::string> NomsAttendus(const char* ATexte) {
  std::vector<std::string> noms;
  std::string s(ATexte);
  size_t debut = 0;
  while (debut < s.size()) {
    size_t fin = s.find(' ', debut);
    if (fin == std::string::npos) fin = s.size();
    if (fin > debut) noms.push_back(s.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return noms;
}

std::vector<std::string> Trie(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Each row against the written one (field, class through the object made,
// the same objects given) and every object given made by an earlier row.
template <class Ligne, class Objet>
void VerifierOrdre(std::span<const Ligne> ALignes, std::span<const TypeLigneAttendue> AAttendues,
                   Objet* (*AObjet)(int32_t), int32_t APremier, std::set<std::string>& ADejaCrees) {
  ASSERT_EQ(AAttendues.size(), ALignes.size());
  for (size_t i = 0; i < ALignes.size(); ++i) {
    SCOPED_TRACE(AAttendues[i].Champ);
    EXPECT_STREQ(AAttendues[i].Champ, ALignes[i].Champ);
    EXPECT_EQ(QString::fromLatin1(AAttendues[i].Classe), AObjet(APremier + int32_t(i))->ClassName());
    const std::vector<std::string> donnes = NomsDonnes(ALignes[i].Donnes);
    EXPECT_EQ(Trie(NomsAttendus(AAttendues[i].Donnes)), Trie(donnes));
    for (const std::string& d : donnes) {
      if (d != "-" && d != "FInfoParGenre") {
        EXPECT_TRUE(ADejaCrees.count(d)) << d << " is not made before";
      }
    }
    ADejaCrees.insert(ALignes[i].Champ);
  }
}

TBaseXi* GBase = nullptr;
TXiClientServeur_* TableDeRang(int32_t ARang) { return GBase->TableDeRang(ARang); }
TRequetesXi* RequeteDeRang(int32_t ARang) { return GBase->RequeteDeRang(ARang); }

}  // namespace

TEST(BaseXiTav, CreatesItsBlocksTablesAndQueriesInTheirOrder) {
  Owned<TBaseXiTav> base(Create<TBaseXiTav>(0u));
  GBase = base.get();
  ASSERT_EQ(5, base->NombreParametresBase());
  ASSERT_EQ(104, base->NombreTables());
  ASSERT_EQ(19, base->NombreRequetes());

  std::set<std::string> crees;
  ASSERT_EQ(5u, TBaseXiTav::OrdreParametres().size());
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_STREQ(cParametresTav[i][0], TBaseXiTav::OrdreParametres()[i].Champ);
    EXPECT_STREQ(cParametresTav[i][1], TBaseXiTav::OrdreParametres()[i].Code);
    crees.insert(cParametresTav[i][0]);
  }
  EXPECT_EQ(base->FParametresGrille, base->ParametresBaseDeRang(0));
  EXPECT_EQ(base->FParametresAnnee, base->ParametresBaseDeRang(1));
  EXPECT_EQ(base->FParametresRessources, base->ParametresBaseDeRang(4));

  VerifierOrdre<TBaseXiTav::TLigneTable, TXiClientServeur_>(TBaseXiTav::OrdreTables(), cTablesTav, &TableDeRang, 0,
                                                            crees);
  VerifierOrdre<TBaseXiTav::TLigneRequetes, TRequetesXi>(TBaseXiTav::OrdreRequetes(), cRequetesTav, &RequeteDeRang, 0,
                                                         crees);
  VerifierOrdre<TBaseXiTav::TLigneRequetes, TRequetesXi>(TBaseXiTav::OrdreRequetesVisu(), cRequetesVisuTav,
                                                         &RequeteDeRang, 6, crees);

  // fields and the lookup by class name the same tables
  EXPECT_EQ(base->FFichierExterne, base->TableDeRang(0));
  EXPECT_EQ(base->FProfesseur, base->TableDeRang(103));
  EXPECT_EQ(base->FLettreType, base->Table<TXiLettreTypeTAV>());
  GBase = nullptr;
}

TEST(BaseXiTav, KindRegistryOfTheSharedObject) {
  Owned<TBaseXiTav> base(Create<TBaseXiTav>(0u));
  using enum TypeGenreIndividuMessage;
  EXPECT_EQ(base->FResponsable, base->TableDuGenre(GIM_Responsable));
  EXPECT_EQ(base->FInspecteurPedagogique, base->TableDuGenre(GIM_IPR));
  EXPECT_EQ(nullptr, base->TableDuGenre(GIM_Eleve));
  // an enumeration never declared
  EXPECT_EQ(nullptr, base->TableDuGenre(TypeGenreFamille::FamEleve));
  EXPECT_EQ(nullptr, base->TableDuGenre(TypeGenreRessource::Salle));
}

TEST(BaseXiTav, ALaterDeclarationReplacesTheEarlierOne) {
  Owned<TAssocParGenreValeurEtTable> infos(Create<TAssocParGenreValeurEtTable>());
  Owned<TBaseXiTav> base(Create<TBaseXiTav>(0u));
  DeclarerTableDuGenre(infos.get(), TypeGenreRessource::Salle, base->FSalle);
  EXPECT_EQ(5u, infos->Tables(TypeInfo<TypeGenreRessource>()).size());
  DeclarerTableDuGenre(infos.get(), TypeGenreRessource::Salle, base->FSite);
  DeclarerTableDuGenre(infos.get(), TypeGenreRessource::Professeur, base->FProfesseur);
  EXPECT_EQ(base->FSite, TableDuGenre(infos.get(), TypeGenreRessource::Salle));
  EXPECT_EQ(base->FProfesseur, TableDuGenre(infos.get(), TypeGenreRessource::Professeur));
  EXPECT_EQ(nullptr, TableDuGenre(infos.get(), TypeGenreRessource::Classe));
  // a value beyond the enumeration has no table
  EXPECT_EQ(nullptr, TableDuGenre(infos.get(), TypeGenreRessource(9)));
}

TEST(BaseXiTav, ManagerOfBuiltInArticlesNeedsASharedObject) {
  Owned<TBaseXiTav> tav(Create<TBaseXiTav>(0u));
  IPtr<IGestionnaireArticlesInitiaux> g = Create<TGestionnaireArticlesInitiauxTavrin>(tav.get());
  auto* gestionnaire = static_cast<TGestionnaireArticlesInitiauxTavrin*>(g.get());
  EXPECT_EQ(tav.get(), gestionnaire->BaseXiTav());
  EXPECT_THROW(gestionnaire->GetBaseXiKVO(), EInvalidCast);
  EXPECT_THROW(Create<TGestionnaireArticlesInitiauxTavrin>(nullptr), EInvalidCast);

  Owned<TBaseXiKVO> kvo(Create<TBaseXiKVO>(0u));
  IPtr<IGestionnaireArticlesInitiaux> h = Create<TGestionnaireArticlesInitiauxTavrin>(kvo.get());
  EXPECT_EQ(kvo.get(), static_cast<TGestionnaireArticlesInitiauxTavrin*>(h.get())->GetBaseXiKVO());
}

// --- the timetable database object

class BaseXiKVOTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FBase = Create<TBaseXiKVO>(0u); }
  static void TearDownTestSuite() { FreeAndNil(FBase); }
  static inline TBaseXiKVO* FBase = nullptr;
};

TEST_F(BaseXiKVOTest, HoldsTheSharedContentFirstThenTheTimetableOne) {
  GBase = FBase;
  ASSERT_EQ(14, FBase->NombreParametresBase());
  ASSERT_EQ(191, FBase->NombreTables());
  ASSERT_EQ(19 + 32, FBase->NombreRequetes());

  std::set<std::string> crees;
  for (const auto& l : cParametresTav) crees.insert(l[0]);
  ASSERT_EQ(9u, TBaseXiKVO::OrdreParametresKVO().size());
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_STREQ(cParametresKVO[i][0], TBaseXiKVO::OrdreParametresKVO()[i].Champ);
    EXPECT_STREQ(cParametresKVO[i][1], TBaseXiKVO::OrdreParametresKVO()[i].Code);
    crees.insert(cParametresKVO[i][0]);
  }
  EXPECT_EQ(FBase->FParametresSite, FBase->ParametresBaseDeRang(5));
  EXPECT_EQ(FBase->FParametresLibelle, FBase->ParametresBaseDeRang(13));
  // blocks given to blocks
  EXPECT_EQ(FBase->FParametresAnnee, FBase->FParametresProprietes->ParametresAnnee());
  EXPECT_EQ(FBase->FParametresGrille, FBase->FParametresCalculateur->FParametresGrille);

  VerifierOrdre<TBaseXiTav::TLigneTable, TXiClientServeur_>(TBaseXiTav::OrdreTables(), cTablesTav, &TableDeRang, 0,
                                                            crees);
  VerifierOrdre<TBaseXiKVO::TLigneTableKVO, TXiClientServeur_>(TBaseXiKVO::OrdreTablesKVO(), cTablesKVO,
                                                               &TableDeRang, 104, crees);
  // queries: the shared ones, the timetable ones, then the display ones in the same way
  VerifierOrdre<TBaseXiTav::TLigneRequetes, TRequetesXi>(TBaseXiTav::OrdreRequetes(), cRequetesTav, &RequeteDeRang, 0,
                                                         crees);
  VerifierOrdre<TBaseXiKVO::TLigneRequetesKVO, TRequetesXi>(TBaseXiKVO::OrdreRequetesKVO(), cRequetesKVO,
                                                            &RequeteDeRang, 6, crees);
  VerifierOrdre<TBaseXiTav::TLigneRequetes, TRequetesXi>(TBaseXiTav::OrdreRequetesVisu(), cRequetesVisuTav,
                                                         &RequeteDeRang, 30, crees);
  VerifierOrdre<TBaseXiKVO::TLigneRequetesKVO, TRequetesXi>(TBaseXiKVO::OrdreRequetesVisuKVO(), cRequetesVisuKVO,
                                                            &RequeteDeRang, 43, crees);
  EXPECT_EQ(FBase->FJourFerie, FBase->TableDeRang(104));
  EXPECT_EQ(FBase->FRelationAbsenceProf, FBase->TableDeRang(190));
  GBase = nullptr;
}

TEST_F(BaseXiKVOTest, TablesOfKinds) {
  TBaseXiKVO* b = FBase;
  struct Cas {
    TXiClientServeur_* Obtenu;
    TXiClientServeur_* Attendu;
    const char* Nom;
  };
  using enum TypeGenreRessource;
  const Cas cas[] = {
      {b->TableDuGenreRessource(PartieDivision), b->FPartieDeClasse, "PartieDivision"},
      {b->TableDuGenreRessource(Professeur), b->FProfesseur, "Professeur"},
      {b->TableDuGenreRessourceEx(TypeGenreRessourceEx::greResponsable), b->FResponsable, "greResponsable"},
      {b->TableDuGenreRessourceEx(TypeGenreRessourceEx::greEleve), b->FEleve, "greEleve"},
      {b->TableDuGenreRencontre(TypeGenreRencontre::GR_Aucun), nullptr, "GR_Aucun"},
      {b->TableDuGenreRencontre(TypeGenreRencontre::GR_Session), b->FSessionRencontre, "GR_Session"},
      {b->TableDeGenreFamille(TypeGenreFamille::FamAucun), nullptr, "FamAucun"},
      {b->TableDeGenreFamille(TypeGenreFamille::FamCours), b->FCours, "FamCours"},
      {b->TableDuGenreParticipantConseil(TypeGenreParticipantConseil::pcAutre), b->FAutreParticipantConseil, "pcAutre"},
      {b->TableDuGenreParticipantConseil(TypeGenreParticipantConseil::pcParentDEleve), b->FResponsable,
       "pcParentDEleve"},
      {b->TableDuGenre(TypeGenreIndividuMessage::GIM_Personnel), b->FAutreParticipantConseil, "GIM_Personnel"},
      {b->TableDuGenre(TypeGenreIndividuMessage::GIM_Eleve), b->FEleve, "GIM_Eleve"},
      {b->TableDuGenre(TypeGenreIndividuMessage::GIM_Responsable), b->FResponsable, "GIM_Responsable"},
      {b->TableDuGenre(TypeGenreIndividuMessage::GIM_MaitreDeStage), nullptr, "GIM_MaitreDeStage"},
      {b->TableArticleDispoDuGenre(TypeGenreArticleDispo::GA_Cours), b->FCours, "GA_Cours"},
      {b->TableDuGenre(TypeGenreCauseAnnulation::gcaAbsence), b->FAbsenceRessource, "gcaAbsence"},
      {b->TableDuGenre(TypeGenreCauseAnnulation::gcaManuelle), nullptr, "gcaManuelle"},
      {b->TableDuGenre(TypeGenreGenerationAutomatiquePartie::GAPMatiere), b->FMatiere, "GAPMatiere"},
      {b->TableDuGenre(TypeGenreGenerationAutomatiquePartie::GAPAutre), nullptr, "GAPAutre"},
      {b->TableDuGenre(TypeGenreGroupeServiceVUV::EstUnGroupeVUV), b->FGroupeVUV, "EstUnGroupeVUV"},
      {b->TableDuGenre(TypeGenreRelationRessourceVUV::tgr_ClassePartie), b->FDivisionVUV, "tgr_ClassePartie"},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.Attendu, c.Obtenu) << c.Nom;
}

TEST(BaseXiKVO, ClassesOfTheTablesOfKinds) {
  struct Cas {
    TClass Obtenue;
    TClass Attendue;
    const char* Nom;
  };
  const Cas cas[] = {
      {TBaseXiKVO::ClasseTableDuGenreRessource(TypeGenreRessource::PartieDivision),
       &TXiPartieDeClasse::StaticClass(), "PartieDivision"},
      {TBaseXiKVO::ClasseTableDuGenreRessource(TypeGenreRessource(9)), &TXiProfesseur::StaticClass(), "hors"},
      {TBaseXiKVO::ClasseTableDuGenreRessourceEx(TypeGenreRessourceEx::greResponsable),
       &TXiResponsable::StaticClass(), "greResponsable"},
      {TBaseXiKVO::ClasseTableDuGenreRessourceEx(TypeGenreRessourceEx(20)), nullptr, "hors Ex"},
      {TBaseXiKVO::ClasseTableDeGenreFamille(TypeGenreFamille::FamAucun), nullptr, "FamAucun"},
      {TBaseXiKVO::ClasseTableDeGenreFamille(TypeGenreFamille::FamEleve), &TXiEleve::StaticClass(), "FamEleve"},
      {TBaseXiKVO::ClasseTableDuGenreRencontre(TypeGenreRencontre::GR_Aucun), nullptr, "GR_Aucun"},
      {TBaseXiKVO::ClasseTableDuGenreRencontre(TypeGenreRencontre::GR_Responsable), &TXiResponsable::StaticClass(),
       "GR_Responsable"},
      {TBaseXiKVO::ClasseTableDuGenreParticipantConseil(TypeGenreParticipantConseil::pcAutre),
       &TXiAutreParticipantConseil::StaticClass(), "pcAutre"},
      {TBaseXiKVO::ClasseTableDuGenreParticipantConseil(TypeGenreParticipantConseil(30)),
       &TXiAutreParticipantConseil::StaticClass(), "hors conseil"},
      {TBaseXiKVO::ClasseTableArticleDispoDuGenre(TypeGenreArticleDispo::GA_Salle), &TXiSalle::StaticClass(),
       "GA_Salle"},
      {TBaseXiKVO::ClasseTableArticleDispoDuGenre(TypeGenreArticleDispo(7)), nullptr, "hors dispo"},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.Attendue, c.Obtenue) << c.Nom;
}

// --- the registry of the open bases' database objects

TEST(BaseXiCourante, FollowsTheListOfOpenBasesAndTheCurrentNumber) {
  const uint32_t rangAvant = RangBaseCourante();
  auto retablir = Finally([&] {
    SetRangBaseCourante(rangAvant);
    for (TBaseXiKVO*& b : GBasesXiKVO) b = nullptr;
  });
  SetRangBaseCourante(0);
  EXPECT_EQ(nullptr, BaseXiCourante());   // no base open

  Owned<TBaseXiKVO> base(Create<TBaseXiKVO>(2u));
  IPtr<IMajGlobalesTablesXi> maj = Create<TMajGlobalesTablesXiKVO>();
  maj->MettreAJourGlobales(2, base.get());
  EXPECT_EQ(base.get(), BaseXiDeNumero(2));
  EXPECT_EQ(nullptr, BaseXiCourante());
  SetRangBaseCourante(2);
  EXPECT_EQ(base.get(), BaseXiCourante());

  // a number beyond the registry: refused, nothing written
  EXPECT_THROW(maj->MettreAJourGlobales(4, base.get()), ERangeError);
  EXPECT_NO_THROW(maj->MettreAJourGlobales(4, nullptr));
  for (int32_t n : {0, 1, 3}) EXPECT_EQ(nullptr, BaseXiDeNumero(n));
  for (int32_t n : {-1, 4}) EXPECT_THROW(BaseXiDeNumero(n), ERangeError);
  SetRangBaseCourante(7);
  EXPECT_EQ(nullptr, BaseXiCourante());

  SetRangBaseCourante(2);
  maj->MettreAJourGlobales(2, nullptr);
  EXPECT_EQ(nullptr, BaseXiCourante());
}

}  // namespace kvotest

namespace kvotest {

TEST(BaseXiCourante, TheStartGivesTheApplicationItsUpdater) {
  auto& fabrique = TFabriquesApplication::MajGlobalesTablesXiKVO();
  ASSERT_TRUE(fabrique);
  IPtr<IMajGlobalesTablesXi> maj = fabrique();
  EXPECT_NE(nullptr, dynamic_cast<TMajGlobalesTablesXiKVO*>(maj.get()));
}

}  // namespace kvotest
