#include <gtest/gtest.h>

#include "data/shared/TableTav_RelationPalierPilierDeCompetence.h"
#include "data/shared/TableTav_RelationProfessionSituation.h"
#include "data/shared/TableTav_RelationSalles.h"
#include "data/shared/TableTav_TrajetSite.h"
#include "data/tables/RelationsXi.h"
#include "tests/data/shared/TablesTavFixture.h"
#include "data/tables/TableKVO_EleveVUV.h"
#include "data/tables/TableKVO_MEF.h"
#include "data/tables/TableKVO_PartieDeClasse.h"
#include "tests/data/tables/TablesCoursFixture.h"
#include "data/tables/TableKVO_ContrainteMatiereClasse.h"
#include "data/tables/TableKVO_PoleDisciplinaire.h"
#include "data/tables/TableKVO_StructurePRV.h"
#include "data/tables/TableKVO_RelationAbsenceProf.h"
#include "data/tables/TableKVO_RelationRemplacantMatiere.h"
#include "data/tables/TableKVO_CoursGenantSession.h"
#include "data/tables/TableKVO_RelationClasseSessionRencontre.h"
#include "data/tables/TableKVO_RelationRencontreResponsable.h"

using namespace kvo;
using namespace kvotest;

namespace {

// --- one suite over the pair tables: each gives its endpoints and the
// lookups of its pair index (A, B) and of its reversed index (B, A). A pair
// of two tables (ExtremitesB for the second side) creates each endpoint in
// both, so that a number names an article on either side.

struct TPaireTrajets {
  using Xi = TXiTrajetSite;
  TPaireTrajets() {
    Extremites->InitialiserReferencement();
    Table->InitialiserReferencement();
  }
  uint32_t Extremite(const QString& ANom) {
    TypeSite s = Extremites->NouvelArticle();
    s.Nom = ANom;
    return Creer(Extremites.get(), s);
  }
  static TypeTrajetSite Paire(uint32_t A, uint32_t B) { return {0, A, B, TypeDuree(0.5)}; }
  uint32_t Cherche(uint32_t A, uint32_t B) { return Table->NumeroArticleDeSiteAEtSiteB(A, B); }
  TCardinalDynArray AutresDe(uint32_t A) { return Table->NumerosSiteBsDeSiteANumero(A); }
  TCardinalDynArray ArticlesDuSecond(uint32_t B) { return Table->NumerosArticlesDeSiteBNumero(B); }

  Owned<TXiSite> Extremites{TXiSite::CreerTableIndexee()};
  Owned<TXiTrajetSite> Table{TXiTrajetSite::CreerTableIndexee(Extremites.get())};
};

struct TPaireSalles {
  using Xi = TXiRelationSalles;
  TPaireSalles() {
    Sites->InitialiserReferencement();
    Extremites->InitialiserReferencement();
    Table->InitialiserReferencement();
    TypeSite s = Sites->NouvelArticle();
    s.Nom = QStringLiteral("Principal");
    Sites->SetNumeroSitePrincipal(Creer(Sites.get(), s));
  }
  uint32_t Extremite(const QString& ANom) {
    TypeSalle s = Extremites->NouvelArticle();
    s.Nom = ANom;
    s.NombreDOccurences = 2;
    return Creer(Extremites.get(), s);
  }
  static TypeRelationSalles Paire(uint32_t A, uint32_t B) { return {0, A, B, 0}; }
  uint32_t Cherche(uint32_t A, uint32_t B) { return Table->NumeroArticleDeGroupeEtSalle(A, B); }
  TCardinalDynArray AutresDe(uint32_t A) { return Table->NumerosSallesDeGroupeNumero(A); }
  TCardinalDynArray ArticlesDuSecond(uint32_t B) { return Table->NumerosArticlesDeSalleNumero(B); }

  Owned<TXiSite> Sites{TXiSite::CreerTableIndexee()};
  Owned<TXiSalle> Extremites{TXiSalle::CreerTableIndexee(nullptr, Sites.get())};
  Owned<TXiRelationSalles> Table{TXiRelationSalles::CreerTableIndexee(Extremites.get())};
};

struct TPaireSubstituts {
  using Xi = TXiRelationCoursSubstitut;
  TPaireSubstituts() { Table->InitialiserReferencement(); }
  uint32_t Extremite(const QString&) { return Cours.NouveauCours(); }
  static TypeRelationCoursSubstitut Paire(uint32_t A, uint32_t B) { return {0, A, B, TypeDomaine{1}}; }
  uint32_t Cherche(uint32_t A, uint32_t B) { return Table->NumeroArticleDeNormalEtSubstitut(A, B); }
  TCardinalDynArray AutresDe(uint32_t A) { return Table->NumerosCoursSubstitutsDeCoursNormalNumero(A); }
  TCardinalDynArray ArticlesDuSecond(uint32_t B) { return Table->NumerosArticlesDeCoursSubstitutNumero(B); }

  TTablesCours Cours;
  TXiCours* Extremites = Cours.Cours.get();
  Owned<TXiRelationCoursSubstitut> Table{TXiRelationCoursSubstitut::CreerTableIndexee(Cours.Cours.get())};
};

// Classes as first sides: each needs its constraints article.
struct TClassesPourPaires {
  TClassesPourPaires() {
    Classes->InitialiserReferencement();
    TypeEtablissementBase e{};
    Etablissement = Creer(Etablissements.get(), e);
    Contraintes = Creer(ContraintesClasse.get(), TypeContraintesClasse{});
  }
  uint32_t Classe(const QString& ANom) {
    TypeClasse c = Classes->NouvelArticle();
    c.Nom = ANom;
    c.NumeroContraintes = Contraintes;
    c.NumeroEtablissement = Etablissement;
    return Creer(Classes.get(), c);
  }
  Owned<TXiContraintesClasse> ContraintesClasse{TXiContraintesClasse::CreerTableIndexee(nullptr)};
  Owned<TXiEtablissementBase> Etablissements{TXiEtablissementBase::CreerTableIndexee(nullptr)};
  Owned<TXiClasse> Classes{TXiClasse::CreerTableIndexee(nullptr, ContraintesClasse.get(), nullptr,
                                                        Etablissements.get(), nullptr, nullptr, nullptr)};
  uint32_t Etablissement = 0, Contraintes = 0;
};

struct TPaireClasseMatiere : TClassesPourPaires {
  using Xi = TXiRelationClasseMatiere;
  TPaireClasseMatiere() { Table->InitialiserReferencement(); }
  uint32_t Extremite(const QString& ANom) {
    TypeMatiere m = ExtremitesB->NouvelArticle();
    m.Code = ANom;
    if (Creer(ExtremitesB.get(), m) != Classes->NumeroMax() + 1) std::abort();
    return Classe(ANom);
  }
  static TypeRelationClasseMatiere Paire(uint32_t A, uint32_t B) { return {0, A, B, 1}; }
  uint32_t Cherche(uint32_t A, uint32_t B) { return Table->NumeroArticleDeClasseEtMatiere(A, B); }
  TCardinalDynArray AutresDe(uint32_t A) { return Table->NumerosMatieresDeClasseNumero(A); }
  TCardinalDynArray ArticlesDuSecond(uint32_t B) { return Table->NumerosArticlesDeMatiereNumero(B); }

  TXiClasse* Extremites = Classes.get();
  Owned<TXiMatiere> ExtremitesB{TXiMatiere::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiRelationClasseMatiere> Table{TXiRelationClasseMatiere::CreerTableIndexee(Classes.get(), ExtremitesB.get())};
};

struct TPaireClasseMEF : TClassesPourPaires {
  using Xi = TXiRelationClasseMEF;
  TPaireClasseMEF() { Table->InitialiserReferencement(); }
  uint32_t Extremite(const QString& ANom) {
    TypeMEF m = ExtremitesB->NouvelArticle();
    m.Code = ANom;
    if (Creer(ExtremitesB.get(), m) != Classes->NumeroMax() + 1) std::abort();
    return Classe(ANom);
  }
  static TypeRelationClasseMEF Paire(uint32_t A, uint32_t B) { return {0, A, B}; }
  uint32_t Cherche(uint32_t A, uint32_t B) { return Table->NumeroArticleDeClasseEtMEF(A, B); }
  TCardinalDynArray AutresDe(uint32_t A) { return Table->NumerosMEFDeClasseNumero(A); }
  TCardinalDynArray ArticlesDuSecond(uint32_t B) { return Table->NumerosArticlesDeMEFNumero(B); }

  TXiClasse* Extremites = Classes.get();
  Owned<TXiMEF> ExtremitesB{TXiMEF::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiRelationClasseMEF> Table{TXiRelationClasseMEF::CreerTableIndexee(Classes.get(), ExtremitesB.get())};
};

struct TPairePartiesDeClasse : TClassesPourPaires {
  using Xi = TXiRelationPartiesDeClasse;
  TPairePartiesDeClasse() {
    Extremites->InitialiserReferencement();
    Table->InitialiserReferencement();
    LaClasse = Classe("C");
  }
  uint32_t Extremite(const QString& ANom) {
    TypePartieDeClasse p = Extremites->NouvelArticle();
    p.Nom = ANom;
    p.NumeroClasse = LaClasse;
    return Creer(Extremites.get(), p);
  }
  static TypeRelationPartiesDeClasse Paire(uint32_t A, uint32_t B) { return {0, A, B, false, false}; }
  uint32_t Cherche(uint32_t A, uint32_t B) { return Table->NumeroDePartie1Et2(A, B); }
  TCardinalDynArray AutresDe(uint32_t A) { return Table->ListePartiesLiees(A); }
  TCardinalDynArray ArticlesDuSecond(uint32_t B) { return Table->NumerosArticlesDePartie2Numero(B); }

  Owned<TXiPartition> Partitions{TXiPartition::CreerTableIndexee(Classes.get())};
  Owned<TXiPartieDeClasse> Extremites{
      TXiPartieDeClasse::CreerTableIndexee(Classes.get(), nullptr, nullptr, Partitions.get())};
  Owned<TXiRelationPartiesDeClasse> Table{TXiRelationPartiesDeClasse::CreerTableIndexee(Extremites.get())};
  uint32_t LaClasse = 0;
};

// VUV divisions and VUV MEFs.
struct TPaireDivisionsMEF {
  using Xi = TXiRelationDivisionMEFGEP;
  TPaireDivisionsMEF() { Table->InitialiserReferencement(); }
  uint32_t Extremite(const QString& ANom) {
    TypeMEFGEP m{};
    m.Code = ANom;
    if (Creer(ExtremitesB.get(), m) != Extremites->NumeroMax() + 1) std::abort();
    TypeDivisionVUV d{};
    d.Ident = Extremites->GetIdentValide();
    d.Nom = ANom;
    return Extremites->CreerArticle(d);
  }
  static TypeRelationDivisionMEFGEP Paire(uint32_t A, uint32_t B) { return {0, A, B}; }
  uint32_t Cherche(uint32_t A, uint32_t B) { return Table->NumeroArticleDeDivisionVUVEtMEFGEP(A, B); }
  TCardinalDynArray AutresDe(uint32_t A) { return Table->NumerosMEFDeDivisionNumero(A); }
  TCardinalDynArray ArticlesDuSecond(uint32_t B) { return Table->NumerosArticlesDeMEFNumero(B); }

  Owned<TXiDivisionVUV> Extremites{TXiDivisionVUV::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiMEFGEP> ExtremitesB{TXiMEFGEP::CreerTableIndexee(nullptr)};
  Owned<TXiRelationDivisionMEFGEP> Table{
      TXiRelationDivisionMEFGEP::CreerTableIndexee(Extremites.get(), ExtremitesB.get())};
};

// An endpoint of a pair of two tables: an article made in each (APremier,
// ASecond), in step, so both have its number.
template <class FA, class FB>
uint32_t ExtremiteDesDeuxCotes(FA&& APremier, FB&& ASecond) {
  const uint32_t a = APremier(), b = ASecond();
  EXPECT_EQ(a, b);
  return a;
}

struct TPaireProfessionsSituations {
  using Xi = TXiRelationProfessionSituation;
  TPaireProfessionsSituations() { Table->InitialiserReferencement(); }
  uint32_t Extremite(const QString& ANom) {
    return ExtremiteDesDeuxCotes(
        [&] {
          TypeProfession p = Extremites->NouvelArticle();
          p.LibelleLong = ANom;
          return Creer(Extremites.get(), p);
        },
        [&] {
          TypeSituation s = ExtremitesB->NouvelArticle();
          s.LibelleLong = ANom;
          return Creer(ExtremitesB.get(), s);
        });
  }
  static TypeRelationProfessionSituation Paire(uint32_t A, uint32_t B) { return {0, A, B}; }
  uint32_t Cherche(uint32_t A, uint32_t B) { return Table->NumeroArticleDeProfessionEtSituation(A, B); }
  TCardinalDynArray AutresDe(uint32_t A) { return Table->NumerosSituationsDeProfessionNumero(A); }
  TCardinalDynArray ArticlesDuSecond(uint32_t B) { return Table->NumerosArticlesDeSituationNumero(B); }

  Owned<TXiProfession> Extremites{TXiProfession::CreerTableIndexee()};
  Owned<TXiSituation> ExtremitesB{TXiSituation::CreerTableIndexee()};
  Owned<TXiRelationProfessionSituation> Table{
      TXiRelationProfessionSituation::CreerTableIndexee(Extremites.get(), ExtremitesB.get())};
};

struct TPairePaliersPiliers {
  using Xi = TXiRelationPalierPilierDeCompetence;
  TPairePaliersPiliers() { Table->InitialiserReferencement(); }
  uint32_t Extremite(const QString& ANom) {
    return ExtremiteDesDeuxCotes(
        [&] {
          TypePalier p = Extremites->NouvelArticle();
          p.Libelle = ANom;
          p.Code = ANom;
          return Creer(Extremites.get(), p);
        },
        [&] {
          TypePilierDeCompetence p = ExtremitesB->NouvelArticle();
          p.Code = ANom;
          p.Ordre = int32_t(ExtremitesB->NombreArticles());
          return Creer(ExtremitesB.get(), p);
        });
  }
  static TypeRelationPalierPilierDeCompetence Paire(uint32_t A, uint32_t B) { return {0, A, B}; }
  uint32_t Cherche(uint32_t A, uint32_t B) { return Table->NumeroArticleDePalierEtPilierDeCompetence(A, B); }
  TCardinalDynArray AutresDe(uint32_t A) { return Table->NumerosPiliersDeCompetenceDePalierNumero(A); }
  TCardinalDynArray ArticlesDuSecond(uint32_t B) { return Table->NumerosArticlesDePilierDeCompetenceNumero(B); }

  Owned<TXiPalier> Extremites{TXiPalier::CreerTableIndexee()};
  Owned<TXiPilierDeCompetence> ExtremitesB{TXiPilierDeCompetence::CreerTableIndexee()};
  Owned<TXiRelationPalierPilierDeCompetence> Table{
      TXiRelationPalierPilierDeCompetence::CreerTableIndexee(Extremites.get(), ExtremitesB.get())};
};

// VUV pupils and VUV groups.
struct TPaireElevesGroupesVUV {
  using Xi = TXiRelationGroupeEleveVUV;
  TPaireElevesGroupesVUV() { Table->InitialiserReferencement(); }
  uint32_t Extremite(const QString& ANom) {
    return ExtremiteDesDeuxCotes(
        [&] {
          TypeEleveVUV e = Extremites->NouvelArticle();
          e.Nom = ANom;
          return Creer(Extremites.get(), e);
        },
        [&] {
          TypeGroupeVUV g = ExtremitesB->NouvelArticle();
          g.Nom = ANom;
          return Creer(ExtremitesB.get(), g);
        });
  }
  static TypeRelationGroupeEleveVUV Paire(uint32_t A, uint32_t B) { return {0, A, B}; }
  uint32_t Cherche(uint32_t A, uint32_t B) { return Table->NumeroArticleDEleveVUVEtGroupeVUV(A, B); }
  TCardinalDynArray AutresDe(uint32_t A) { return Table->NumerosGroupesGEPDEleveVUVNumero(A); }
  TCardinalDynArray ArticlesDuSecond(uint32_t B) { return Table->NumerosArticlesDeGroupeVUVNumero(B); }

  Owned<TXiEleveVUV> Extremites{TXiEleveVUV::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                               nullptr, nullptr, nullptr, nullptr)};
  Owned<TXiGroupeVUV> ExtremitesB{TXiGroupeVUV::CreerTableIndexee(nullptr, nullptr)};
  Owned<TXiRelationGroupeEleveVUV> Table{
      TXiRelationGroupeEleveVUV::CreerTableIndexee(Extremites.get(), ExtremitesB.get())};
};

// Teachers as sides of a pair.
inline TXiProfesseur* CreerProfesseurs() {
  return TXiProfesseur::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}
inline uint32_t Professeur(TXiProfesseur* ATable, const QString& ANom) {
  TypeProfesseur p = ATable->NouvelArticle();
  p.Nom = ANom;
  return Creer(ATable, p);
}

struct TPaireProfsIncompatibles {
  using Xi = TXiRelationProfsIncompatibles;
  TPaireProfsIncompatibles() { Table->InitialiserReferencement(); }
  uint32_t Extremite(const QString& ANom) { return Professeur(Extremites.get(), ANom); }
  static TypeRelationProfsIncompatibles Paire(uint32_t A, uint32_t B) { return {0, A, B}; }
  uint32_t Cherche(uint32_t A, uint32_t B) { return Table->NumeroArticleDeProf1EtProf2(A, B); }
  TCardinalDynArray AutresDe(uint32_t A) { return Table->NumerosProf2sDeProf1Numero(A); }
  TCardinalDynArray ArticlesDuSecond(uint32_t B) { return Table->NumerosArticlesDeProf2Numero(B); }

  Owned<TXiProfesseur> Extremites{CreerProfesseurs()};
  Owned<TXiRelationProfsIncompatibles> Table{TXiRelationProfsIncompatibles::CreerTableIndexee(Extremites.get())};
};

// Poles first, teachers second.
struct TPaireProfsPoles {
  using Xi = TXiRelationProfPoleDisciplinaire;
  TPaireProfsPoles() { Table->InitialiserReferencement(); }
  uint32_t Extremite(const QString& ANom) {
    if (Professeur(ExtremitesB.get(), ANom) != Extremites->NumeroMax() + 1) std::abort();
    TypePoleDisciplinaire p{};
    p.Libelle = ANom;
    return Creer(Extremites.get(), p);
  }
  static TypeRelationProfPoleDisciplinaire Paire(uint32_t A, uint32_t B) { return {0, B, A}; }
  uint32_t Cherche(uint32_t A, uint32_t B) { return Table->NumeroArticleDePoleEtProfesseur(A, B); }
  TCardinalDynArray AutresDe(uint32_t A) { return Table->NumerosProfsDePoleNumero(A); }
  TCardinalDynArray ArticlesDuSecond(uint32_t B) { return Table->NumerosArticlesDeProfNumero(B); }

  Owned<TXiProfesseur> ExtremitesB{CreerProfesseurs()};
  Owned<TXiPoleDisciplinaire> Extremites{TXiPoleDisciplinaire::CreerTableIndexee(ExtremitesB.get())};
  Owned<TXiRelationProfPoleDisciplinaire> Table{
      TXiRelationProfPoleDisciplinaire::CreerTableIndexee(Extremites.get(), ExtremitesB.get())};
};

// Forecast classes and MEFs.
struct TPaireClassesPrevMEF {
  using Xi = TXiRelationClassePrevMef;
  TPaireClassesPrevMEF() { Table->InitialiserReferencement(); }
  uint32_t Extremite(const QString& ANom) {
    TypeMEF m{};
    m.Code = ANom;
    if (Creer(ExtremitesB.get(), m) != Extremites->NumeroMax() + 1) std::abort();
    TypeClassePrev c{};
    c.Nom = ANom;
    return Creer(Extremites.get(), c);
  }
  static TypeRelationClassePrevMef Paire(uint32_t A, uint32_t B) { return {0, A, B, 25}; }
  uint32_t Cherche(uint32_t A, uint32_t B) { return Table->NumeroArticleDeClassePrevEtMEF(A, B); }
  TCardinalDynArray AutresDe(uint32_t A) { return Table->NumerosMEFDeClassePrevNumero(A); }
  TCardinalDynArray ArticlesDuSecond(uint32_t B) { return Table->NumerosArticlesDeMEFNumero(B); }

  Owned<TXiClassePrev> Extremites{TXiClassePrev::CreerTableIndexee(nullptr)};
  Owned<TXiMEF> ExtremitesB{TXiMEF::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiRelationClassePrevMef> Table{
      TXiRelationClassePrevMef::CreerTableIndexee(Extremites.get(), ExtremitesB.get())};
};

// Absences first (each of the teacher of its number, its own reason
// unchecked), accompanying teachers second.
struct TPaireAbsencesProfs {
  using Xi = TXiRelationAbsenceProf;
  TPaireAbsencesProfs() { Table->InitialiserReferencement(); }
  uint32_t Extremite(const QString& ANom) {
    const uint32_t p = Professeur(ExtremitesB.get(), ANom);
    TypeAbsenceRessource a = Extremites->NouvelArticle();
    a.NumeroMotif = 1;
    a.NumeroRessource = p;
    if (Creer(Extremites.get(), a) != p) std::abort();
    return p;
  }
  static TypeRelationAbsenceProf Paire(uint32_t A, uint32_t B) { return {0, A, B}; }
  uint32_t Cherche(uint32_t A, uint32_t B) { return Table->NumeroArticleDAbsenceEtProf(A, B); }
  TCardinalDynArray AutresDe(uint32_t A) { return Table->NumerosProfsDAbsenceNumero(A); }
  TCardinalDynArray ArticlesDuSecond(uint32_t B) { return Table->NumerosArticlesDeProfNumero(B); }

  Owned<TXiProfesseur> ExtremitesB{CreerProfesseurs()};
  Owned<TXiAbsenceRessource> Extremites{TXiAbsenceRessource::CreerTableIndexee(nullptr, nullptr, ExtremitesB.get())};
  Owned<TXiRelationAbsenceProf> Table{TXiRelationAbsenceProf::CreerTableIndexee(Extremites.get(), ExtremitesB.get())};
};

// Replacing teachers first, subjects second.
struct TPaireRemplacantsMatieres {
  using Xi = TXiRelationRemplacantMatiere;
  TPaireRemplacantsMatieres() { Table->InitialiserReferencement(); }
  uint32_t Extremite(const QString& ANom) {
    TypeMatiere m = ExtremitesB->NouvelArticle();
    m.Code = ANom;
    if (Creer(ExtremitesB.get(), m) != Extremites->NumeroMax() + 1) std::abort();
    return Professeur(Extremites.get(), ANom);
  }
  static TypeRelationRemplacantMatiere Paire(uint32_t A, uint32_t B) { return {0, A, B}; }
  uint32_t Cherche(uint32_t A, uint32_t B) { return Table->NumeroArticleDeRemplacantEtMatiere(A, B); }
  TCardinalDynArray AutresDe(uint32_t A) { return Table->NumerosMatieresDeRemplacantNumero(A); }
  TCardinalDynArray ArticlesDuSecond(uint32_t B) { return Table->NumerosArticlesDeMatiereNumero(B); }

  Owned<TXiProfesseur> Extremites{CreerProfesseurs()};
  Owned<TXiMatiere> ExtremitesB{TXiMatiere::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiRelationRemplacantMatiere> Table{
      TXiRelationRemplacantMatiere::CreerTableIndexee(ExtremitesB.get(), Extremites.get())};
};

// Council sessions and the courses in their way; each session needs its
// grading period.
struct TPaireCoursGenantSession {
  using Xi = TXiCoursGenantSession;
  TPaireCoursGenantSession() {
    Extremites->InitialiserReferencement();
    Table->InitialiserReferencement();
    TypePeriodeNotation p{};
    p.Libelle = QStringLiteral("Trimestre 1");
    Periode = Creer(Periodes.get(), p);
  }
  uint32_t Extremite(const QString& ANom) {
    if (Cours.NouveauCours() != Extremites->NumeroMax() + 1) std::abort();
    TypeSessionConseil s = Extremites->NouvelArticle();
    s.Libelle = ANom;
    s.NumeroPeriodeNotation = Periode;
    return Creer(Extremites.get(), s);
  }
  static TypeCoursGenantSession Paire(uint32_t A, uint32_t B) {
    return {0, A, B, TypePrioriteCoursGenant::pcgNonObligatoire};
  }
  uint32_t Cherche(uint32_t A, uint32_t B) { return Table->NumeroArticleDeSessionEtCours(A, B); }
  TCardinalDynArray AutresDe(uint32_t A) { return Table->NumerosCoursDeSessionNumero(A); }
  TCardinalDynArray ArticlesDuSecond(uint32_t B) { return Table->NumerosArticlesDeCoursNumero(B); }

  TTablesCours Cours;
  TXiCours* ExtremitesB = Cours.Cours.get();
  Owned<TXiPeriodeNotation> Periodes{TXiPeriodeNotation::CreerTableIndexee()};
  Owned<TXiSessionConseil> Extremites{TXiSessionConseil::CreerTableIndexee(Periodes.get(), nullptr, nullptr)};
  Owned<TXiCoursGenantSession> Table{TXiCoursGenantSession::CreerTableIndexee(ExtremitesB, Extremites.get())};
  uint32_t Periode = 0;
};

// Meeting sessions first, classes second.
struct TPaireSessionsClasses : TClassesPourPaires {
  using Xi = TXiRelationClasseSessionRencontre;
  TPaireSessionsClasses() { Table->InitialiserReferencement(); }
  uint32_t Extremite(const QString& ANom) {
    return ExtremiteDesDeuxCotes(
        [&] {
          TypeSessionRencontre s{};
          s.Libelle = ANom;
          return Creer(Extremites.get(), s);
        },
        [&] { return Classe(ANom); });
  }
  static TypeRelationClasseSessionRencontre Paire(uint32_t A, uint32_t B) { return {0, B, A}; }
  uint32_t Cherche(uint32_t A, uint32_t B) { return Table->NumeroArticleDeSessionEtClasse(A, B); }
  TCardinalDynArray AutresDe(uint32_t A) { return Table->NumerosClassesDeSessionNumero(A); }
  TCardinalDynArray ArticlesDuSecond(uint32_t B) { return Table->NumerosArticlesDeClasseNumero(B); }

  Owned<TXiSessionRencontre> Extremites{TXiSessionRencontre::CreerTableIndexee(nullptr, nullptr)};
  TXiClasse* ExtremitesB = Classes.get();
  Owned<TXiRelationClasseSessionRencontre> Table{
      TXiRelationClasseSessionRencontre::CreerTableIndexee(Classes.get(), Extremites.get())};
};

// Meetings and the guardians who attend them.
struct TPaireRencontresResponsables {
  using Xi = TXiRelationRencontreResponsable;
  TPaireRencontresResponsables() { Table->InitialiserReferencement(); }
  uint32_t Extremite(const QString& ANom) {
    return ExtremiteDesDeuxCotes([&] { return Creer(Extremites.get(), Extremites->NouvelArticle()); },
                                 [&] {
                                   TypeResponsable r = ExtremitesB->NouvelArticle();
                                   r.Nom = ANom;
                                   return Creer(ExtremitesB.get(), r);
                                 });
  }
  static TypeRelationRencontreResponsable Paire(uint32_t A, uint32_t B) { return {0, A, B}; }
  uint32_t Cherche(uint32_t A, uint32_t B) { return Table->NumeroArticleDeRencontreEtResponsable(A, B); }
  TCardinalDynArray AutresDe(uint32_t A) { return Table->NumerosResponsablesDeRencontreNumero(A); }
  TCardinalDynArray ArticlesDuSecond(uint32_t B) { return Table->NumerosArticlesDeResponsableNumero(B); }

  Owned<TXiRencontre> Extremites{TXiRencontre::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr)};
  Owned<TXiResponsable> ExtremitesB{TXiResponsable::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr)};
  Owned<TXiRelationRencontreResponsable> Table{
      TXiRelationRencontreResponsable::CreerTableIndexee(Extremites.get(), ExtremitesB.get())};
};

// The table of the second side: ExtremitesB when the pair has one.
template <class P>
auto* SecondCote(P& AF) {
  if constexpr (requires { AF.ExtremitesB; }) return &*AF.ExtremitesB;
  else return &*AF.Extremites;
}

template <class P>
struct TTablesDePaires : ::testing::Test {
  P F;
};
using TypesPaires = ::testing::Types<TPaireTrajets, TPaireSalles, TPaireProfessionsSituations, TPairePaliersPiliers,
                                     TPaireSubstituts, TPaireClasseMatiere, TPaireClasseMEF, TPairePartiesDeClasse,
                                     TPaireDivisionsMEF, TPaireElevesGroupesVUV, TPaireProfsIncompatibles,
                                     TPaireProfsPoles, TPaireClassesPrevMEF, TPaireAbsencesProfs,
                                     TPaireRemplacantsMatieres, TPaireCoursGenantSession, TPaireSessionsClasses,
                                     TPaireRencontresResponsables>;
TYPED_TEST_SUITE(TTablesDePaires, TypesPaires);

TYPED_TEST(TTablesDePaires, UnePaireEnDoubleEstRefusee) {
  auto& f = this->F;
  const uint32_t a = f.Extremite("a"), b = f.Extremite("b");
  const uint32_t lien = Creer(f.Table.get(), f.Paire(a, b));
  ASSERT_NE(lien, 0u);
  auto doublon = f.Paire(a, b);
  doublon.Ident = f.Table->GetIdentValide();
  EXPECT_EQ(f.Table->CreerArticle(doublon), 0u);
  EXPECT_EQ(f.Table->Resultat(), cResultatCreationRefusee);
  EXPECT_EQ(f.Table->CreerCS(doublon), 0u);  // without persistence: 0, no exception
  EXPECT_EQ(f.Table->NombreArticles(), 1u);
  // the reversed pair is another pair
  EXPECT_NE(Creer(f.Table.get(), f.Paire(b, a)), 0u);
  EXPECT_EQ(f.Cherche(a, b), lien);
}

TYPED_TEST(TTablesDePaires, LesResultatsSuiventLOrdreDeLIndex) {
  auto& f = this->F;
  const uint32_t a = f.Extremite("a"), b = f.Extremite("b"), c = f.Extremite("c"), d = f.Extremite("d");
  const uint32_t db = Creer(f.Table.get(), f.Paire(d, b));
  Creer(f.Table.get(), f.Paire(a, c));
  const uint32_t ab = Creer(f.Table.get(), f.Paire(a, b));
  // the other side by ascending number, whatever the order of creation
  EXPECT_EQ(f.AutresDe(a), (TCardinalDynArray{b, c}));
  EXPECT_TRUE(f.AutresDe(b).empty());
  // the reversed index: by the first side
  EXPECT_EQ(f.ArticlesDuSecond(b), (TCardinalDynArray{ab, db}));
  EXPECT_EQ(f.Cherche(c, a), 0u);
}

TYPED_TEST(TTablesDePaires, UneExtremiteReferenceeResteJusquALaFinDuLien) {
  auto& f = this->F;
  const uint32_t a = f.Extremite("a"), b = f.Extremite("b");
  const uint32_t lien = Creer(f.Table.get(), f.Paire(a, b));
  EXPECT_THROW(SecondCote(f)->DetruireCS(b), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(f.Extremites->DetruireCS(a), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(f.Extremites->Existe(a));
  // a link to a missing endpoint, or to none, is refused
  EXPECT_THROW((void)f.Table->CreerCS(f.Paire(a, 999)), EExceptionReferencementInvalide);
  EXPECT_THROW((void)f.Table->CreerCS(f.Paire(0, b)), EExceptionReferencementInvalide);
  f.Table->DetruireCS(lien);
  f.Extremites->DetruireCS(a);
  EXPECT_FALSE(f.Extremites->Existe(a));
}

// --- the pattern over a test record

KVO_ENUM(TypeGenreTest, uint8_t, GT_Premier, GT_Second, GT_Troisieme)

struct TypeLiaisonTest {
  uint32_t Ident;
  TypeGenreTest Genre;
  uint32_t Numero;
  uint32_t Rang;
  TEnumArray<TypeGenreTest, uint32_t> Numeros;
};
KVO_ARTICLE(TableTest_Liaison, TypeLiaisonTest, KVO_FIELD(Ident), KVO_FIELD(Genre), KVO_FIELD(Numero), KVO_FIELD(Rang),
            KVO_FIELD(Numeros))
const TTypeInfo* InfoGenreTest() { return kvo::TypeInfo<TypeGenreTest>(); }

}  // namespace

namespace kvo {
template <>
struct TDescriptionRelation<TypeLiaisonTest> {
  static constexpr TypeDescriptionIndexDe<TypeLiaisonTest> Indexes[] = {{2, false, {"Rang", "!Numero"}}};
  static constexpr TypeDescriptionReference References[] = {
      {"Numero", 0, true, TypeGenreReferenceRelation::grrParGenre, "Genre", &InfoGenreTest},
      {"Numeros[*]", 1, true}};
};
}  // namespace kvo

namespace {

class TXiLiaisonTest : public TXiRelation_Base<TypeLiaisonTest> {
  KVO_CLASS(TXiLiaisonTest, TXiRelation_Base<TypeLiaisonTest>)

 public:
  using TXiRelation_Base<TypeLiaisonTest>::TXiRelation_Base;
};

// Targets: plain numbered articles.
struct TypeCibleTest {
  uint32_t Ident;
  uint32_t Valeur;
};
KVO_ARTICLE(TableTest_Cible, TypeCibleTest, KVO_FIELD(Ident), KVO_FIELD(Valeur))
class TXiCibleTest : public TXiClientServeur<TypeCibleTest> {
  KVO_CLASS(TXiCibleTest, TXiClientServeur<TypeCibleTest>)
};

struct TLiaisonsTest : ::testing::Test {
  TLiaisonsTest() {
    // two kinds have a table, the third none
    FGenres->Definir(TypeInfo<TypeGenreTest>(), {FCiblesA.get(), FCiblesB.get()});
    FLiaisons->SetInfoParGenre(FGenres.get());
    FLiaisons->InitialiserReferencement();
    for (int i = 0; i < 3; ++i) {
      (void)Creer(FCiblesA.get(), TypeCibleTest{0, uint32_t(i)});
      (void)Creer(FCiblesB.get(), TypeCibleTest{0, uint32_t(i)});
    }
  }
  uint32_t Liaison(TypeGenreTest AGenre, uint32_t ANumero, uint32_t ARang) {
    TypeLiaisonTest l{};
    l.Genre = AGenre;
    l.Numero = ANumero;
    l.Rang = ARang;
    return Creer(FLiaisons.get(), l);
  }
  Owned<TXiCibleTest> FCiblesA{Create<TXiCibleTest>()};
  Owned<TXiCibleTest> FCiblesB{Create<TXiCibleTest>()};
  Owned<TAssocParGenreValeurEtTable> FGenres{Create<TAssocParGenreValeurEtTable>()};
  Owned<TXiLiaisonTest> FLiaisons{Create<TXiLiaisonTest>(std::initializer_list<TXiClientServeur_*>{FCiblesA.get(), FCiblesB.get()})};
};

TEST_F(TLiaisonsTest, UneReferenceDuGenreNeCompteQueSonGenre) {
  using enum TypeGenreTest;
  const uint32_t l = Liaison(GT_Premier, 2, 0);
  EXPECT_THROW(FCiblesA->DetruireCS(2), EExceptionReferencementArticleSurSuppression);
  // the same number under a kind of the other table does not hold it
  EXPECT_NO_THROW(FCiblesB->DetruireCS(2));
  // a kind beyond the registry designates no table: not checked, nothing read out of it
  EXPECT_NE(Liaison(GT_Troisieme, 77, 0), 0u);
  EXPECT_THROW(Liaison(GT_Second, 77, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(NumerosArticlesDeReferenceEtGenre(FLiaisons.get(), &TypeLiaisonTest::Genre, GT_Premier,
                                              &TypeLiaisonTest::Numero, 2u),
            (TCardinalDynArray{l}));
  EXPECT_TRUE(NumerosArticlesDeReferenceEtGenre(FLiaisons.get(), &TypeLiaisonTest::Genre, GT_Second,
                                                &TypeLiaisonTest::Numero, 2u)
                  .empty());
}

TEST_F(TLiaisonsTest, UneEtoileDeclareUneReferenceParMembre) {
  // one by kind, then one per member of the array's enumeration
  ASSERT_EQ(FLiaisons->Referencements().size(), 4u);
  TypeLiaisonTest l{};
  l.Numeros[TypeGenreTest::GT_Troisieme] = 3;
  l.Ident = FLiaisons->GetIdentValide();
  ASSERT_NE(FLiaisons->CreerCS(l), 0u);
  EXPECT_THROW(FCiblesB->DetruireCS(3), EExceptionReferencementArticleSurSuppression);
  EXPECT_NO_THROW(FCiblesB->DetruireCS(2));
}

TEST_F(TLiaisonsTest, LesRecherchesInversesSuiventLeurOrdre) {
  using enum TypeGenreTest;
  const uint32_t l1 = Liaison(GT_Premier, 1, 5);
  const uint32_t l2 = Liaison(GT_Premier, 3, 5);
  const uint32_t l3 = Liaison(GT_Premier, 2, 4);
  // an index led by the field: its order (Numero descending within a Rang)
  EXPECT_EQ(NumerosArticlesDeReference(FLiaisons.get(), &TypeLiaisonTest::Rang, 5u), (TCardinalDynArray{l2, l1}));
  // none led by it: a walk by ascending number
  EXPECT_EQ(NumerosArticlesDeReference(FLiaisons.get(), &TypeLiaisonTest::Numero, 2u), (TCardinalDynArray{l3}));
  EXPECT_TRUE(NumerosArticlesDeReference(FLiaisons.get(), &TypeLiaisonTest::Numero, 9u).empty());
}

// Unknown paths: an index fails at construction, a reference at its
// declaration, each quoting the path.
struct TypeErreurTest {
  uint32_t Ident;
  uint32_t Numero;
};
KVO_ARTICLE(TableTest_Erreur, TypeErreurTest, KVO_FIELD(Ident), KVO_FIELD(Numero))
struct TypeErreurRefTest {
  uint32_t Ident;
  uint32_t Numero;
};
KVO_ARTICLE(TableTest_ErreurRef, TypeErreurRefTest, KVO_FIELD(Ident), KVO_FIELD(Numero))

}  // namespace

namespace kvo {
template <>
struct TDescriptionRelation<TypeErreurTest> {
  static constexpr TypeDescriptionIndexDe<TypeErreurTest> Indexes[] = {{2, true, {"Numero", "NumeroInconnu"}}};
};
template <>
struct TDescriptionRelation<TypeErreurRefTest> {
  static constexpr TypeDescriptionIndexDe<TypeErreurRefTest> Indexes[] = {{2, true, {"Numero"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroAbsent", 0, true}};
};
}  // namespace kvo

namespace {

class TXiErreurTest : public TXiRelation_Base<TypeErreurTest> {
  KVO_CLASS(TXiErreurTest, TXiRelation_Base<TypeErreurTest>)
};
class TXiErreurRefTest : public TXiRelation_Base<TypeErreurRefTest> {
  KVO_CLASS(TXiErreurRefTest, TXiRelation_Base<TypeErreurRefTest>)

 public:
  using TXiRelation_Base<TypeErreurRefTest>::TXiRelation_Base;
};

TEST(RelationsXi, UnCheminInconnuEstCite) {
  try {
    Create<TXiErreurTest>()->Free();
    FAIL() << "construction acceptée";
  } catch (const EExceptionErreurCreationIndex& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("\"NumeroInconnu\""))) << e.Message().toStdString();
  }
  Owned<TXiCibleTest> cibles(Create<TXiCibleTest>());
  Owned<TXiErreurRefTest> t(Create<TXiErreurRefTest>(std::initializer_list<TXiClientServeur_*>{cibles.get()}));
  try {
    t->InitialiserReferencement();
    FAIL() << "référence acceptée";
  } catch (const EExceptionErreurCreationIndex& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("\"NumeroAbsent\""))) << e.Message().toStdString();
  }
}

}  // namespace
