#pragma once
// The tables a course needs, with their built-in articles registered as the
// stored tables will at load: the empty subject, the neutral weighting, the
// empty alternation, the modality "CG"; and the course-link tables.
#include "data/tables/TableKVO_Cours.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/tables/TableKVO_RelationCours.h"
#include "tests/data/shared/TablesTavFixture.h"

namespace kvotest {

// A teachers' table that only holds articles (its own references are not
// declared), for the tables that refer to teachers.
inline kvo::TXiProfesseur* ProfesseursSansReferences() {
  return kvo::TXiProfesseur::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}
// ANombre articles named "1" to ANombre, numbered 1 to ANombre in an empty
// table (unguarded, idents as a stored table gives them).
template <class Xi>
void Peupler(Xi* ATable, int ANombre) {
  for (int i = 1; i <= ANombre; ++i) {
    typename Xi::TTypeArticle a{};
    a.Ident = ATable->GetIdentValide();
    a.Nom = QString::number(i);
    if (!ATable->CreerArticle(a)) std::abort();
  }
}

struct TTablesCours {
  TTablesCours() {
    using namespace kvo;
    TypeAlternance a = Alternances->NouvelArticle();
    a.OrigineCreation = TypeOrigineCreationAlternance::OCA_Vide;
    a.Code = QStringLiteral("V");
    Alternances->AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide, Creer(Alternances.get(), a));
    a.OrigineCreation = TypeOrigineCreationAlternance::OCA_Utilisateur;
    a.Code = QStringLiteral("Q1");
    AlternanceQ1 = Creer(Alternances.get(), a);
    Matieres->SetNumeroArticleVide(Matiere(QString()));
    TypeModalite m = Modalites->NouvelArticle();
    Modalites->SetNumeroArticleVide(Creer(Modalites.get(), m));
    m.Code = QStringLiteral("CG");
    Modalites->SetNumeroCG(Creer(Modalites.get(), m));
    Ponderations->SetNumeroPonderationNeutre(Ponderation(1, 1));
    Cours->InitialiserReferencement();
  }
  uint32_t Matiere(const QString& ACode) {
    kvo::TypeMatiere m = Matieres->NouvelArticle();
    m.Code = ACode;
    m.Libelle = ACode;
    return Creer(Matieres.get(), m);
  }
  uint32_t Ponderation(double ANumerateur, double ADenominateur) {
    return Creer(Ponderations.get(), kvo::TypePonderation{0, ANumerateur, ADenominateur, false});
  }
  // A course with the table's defaults, then AModifier's changes.
  template <class F>
  uint32_t NouveauCours(F&& AModifier) {
    kvo::TypeCours c = Cours->NouvelArticle();
    AModifier(c);
    return Creer(Cours.get(), c);
  }
  uint32_t NouveauCours() {
    return NouveauCours([](kvo::TypeCours&) {});
  }
  // A son of AFather at that offset and duration.
  uint32_t Fils(uint32_t APere, uint32_t APlace, uint32_t ADuree,
                kvo::TypeGenrePeriode APeriode = kvo::TypeGenrePeriode::SemaineAB,
                kvo::TypeStatutCours AStatut = kvo::TypeStatutCours::EnseignementNormal) {
    return NouveauCours([&](kvo::TypeCours& c) {
      c.Parente = kvo::TypeParenteCours::CoursFils;
      c.NumeroCoursPere = APere;
      c.Place = APlace;
      c.Duree = ADuree;
      c.Periode = APeriode;
      c.StatutCours = AStatut;
    });
  }

  kvo::Owned<kvo::TXiAlternance> Alternances{kvo::TXiAlternance::CreerTableIndexee()};
  kvo::Owned<kvo::TXiCalendrier> Calendriers{kvo::TXiCalendrier::CreerTableIndexee()};
  kvo::Owned<kvo::TXiLibelleCours> Libelles{kvo::TXiLibelleCours::CreerTableIndexee()};
  kvo::Owned<kvo::TXiMatiere> Matieres{kvo::TXiMatiere::CreerTableIndexee(nullptr, nullptr, nullptr)};
  kvo::Owned<kvo::TXiModaliteVUV> ModalitesVUV{kvo::TXiModaliteVUV::CreerTableIndexee()};
  kvo::Owned<kvo::TXiModalite> Modalites{kvo::TXiModalite::CreerTableIndexee(ModalitesVUV.get())};
  kvo::Owned<kvo::TXiPonderation> Ponderations{kvo::TXiPonderation::CreerTableIndexee()};
  kvo::Owned<kvo::TXiSite> Sites{kvo::TXiSite::CreerTableIndexee()};
  kvo::Owned<kvo::TXiCours> Cours{kvo::TXiCours::CreerTableIndexee(Alternances.get(), Calendriers.get(), Libelles.get(),
                                                                  Matieres.get(), Modalites.get(), Ponderations.get(),
                                                                  nullptr, Sites.get())};
  uint32_t AlternanceQ1 = 0;
};

}  // namespace kvotest
