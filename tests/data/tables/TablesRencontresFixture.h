#pragma once
// The parent-teacher meeting tables over the resources they name (classes,
// teachers, subjects, rooms), pupils, guardians and calendar periods, with
// the kinds of the unavailability maps in the registry. The empty class,
// teacher, subject and room exist, and the whole-year period.
#include "data/shared/TableTav_Responsable.h"
#include "data/tables/TableKVO_DisponibiliteRencontre.h"
#include "data/tables/TableKVO_Eleve.h"
#include "data/tables/TableKVO_RelationClasseSessionRencontre.h"
#include "data/tables/TableKVO_RelationRencontreResponsable.h"
#include "data/tables/TableKVO_RelationSessionRencontreProfSalle.h"
#include "data/tables/TableKVO_Rencontre.h"
#include "data/tables/TableKVO_SessionRencontre.h"
#include "tests/data/tables/TablesRessourcesFixture.h"

namespace kvotest {

struct TTablesRencontres {
  TTablesRencontres() {
    using namespace kvo;
    R.Genres->Definir(TypeInfo<TypeGenreRencontre>(),
                      {nullptr, Sessions.get(), R.Professeurs.get(), Responsables.get(), Rencontres.get()});
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Sessions.get(), Rencontres.get(), Dispos.get(), ClassesSessions.get(), RencontresResponsables.get(),
             ProfsSalles.get()})
      R.Brancher(t);
    R.Classes->SetNumeroArticleVide(R.Classe(QString()));
    R.Professeurs->SetNumeroArticleVide(R.Prof(QString()));
    R.Salles->SetNumeroArticleVide(R.Salle(QString()));
    TypePeriodeCalendrier p = Periodes->NouvelArticle();
    p.Libelle = QStringLiteral("Année");
    AnneeComplete = Creer(Periodes.get(), p);
    Periodes->Affecter_NumeroAnneeComplete(AnneeComplete);
  }
  uint32_t Session(const QString& ALibelle) {
    kvo::TypeSessionRencontre s = Sessions->NouvelArticle();
    s.Libelle = ALibelle;
    return Creer(Sessions.get(), s);
  }
  uint32_t Eleve(const QString& ANom) {
    kvo::TypeEleve e = Eleves->NouvelArticle();
    e.Nom = ANom;
    return Creer(Eleves.get(), e);
  }
  uint32_t Responsable(const QString& ANom) {
    kvo::TypeResponsable r = Responsables->NouvelArticle();
    r.Nom = ANom;
    return Creer(Responsables.get(), r);
  }
  uint32_t Rencontre(uint32_t ASession, uint32_t AEleve, uint32_t AProfesseur = 0) {
    kvo::TypeRencontre r = Rencontres->NouvelArticle();
    r.NumeroSessionRencontre = ASession;
    r.NumeroEleve = AEleve;
    if (AProfesseur) r.NumeroProfesseur = AProfesseur;
    return Creer(Rencontres.get(), r);
  }
  kvo::TypeRencontre Lire(uint32_t ARencontre) const { return Rencontres->Get(ARencontre); }
  void Modifier(uint32_t ARencontre, const std::function<void(kvo::TypeRencontre&)>& AModif) {
    kvo::TypeRencontre r = Rencontres->Get(ARencontre);
    AModif(r);
    Rencontres->ModifierCS(ARencontre, r);
  }

  TTablesRessources R;
  kvo::Owned<kvo::TParametresAnnee> Annee{kvo::Create<kvo::TParametresAnnee>(nullptr)};
  kvo::Owned<kvo::TXiPeriodeCalendrier> Periodes{kvo::TXiPeriodeCalendrier::CreerTableIndexee()};
  kvo::Owned<kvo::TXiResponsable> Responsables{
      kvo::TXiResponsable::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr)};
  kvo::Owned<kvo::TXiEleve> Eleves{kvo::TXiEleve::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                    nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                    nullptr)};
  kvo::Owned<kvo::TXiSessionRencontre> Sessions{
      kvo::TXiSessionRencontre::CreerTableIndexee(Periodes.get(), Annee.get())};
  kvo::Owned<kvo::TXiRencontre> Rencontres{kvo::TXiRencontre::CreerTableIndexee(
      R.Classes.get(), Eleves.get(), R.Matieres, R.Professeurs.get(), Sessions.get())};
  kvo::Owned<kvo::TXiDisponibiliteRencontre> Dispos{kvo::TXiDisponibiliteRencontre::CreerTableIndexee(
      R.Professeurs.get(), Rencontres.get(), Responsables.get(), Sessions.get())};
  kvo::Owned<kvo::TXiRelationClasseSessionRencontre> ClassesSessions{
      kvo::TXiRelationClasseSessionRencontre::CreerTableIndexee(R.Classes.get(), Sessions.get())};
  kvo::Owned<kvo::TXiRelationRencontreResponsable> RencontresResponsables{
      kvo::TXiRelationRencontreResponsable::CreerTableIndexee(Rencontres.get(), Responsables.get())};
  kvo::Owned<kvo::TXiRelationSessionRencontreProfSalle> ProfsSalles{
      kvo::TXiRelationSessionRencontreProfSalle::CreerTableIndexee(R.Professeurs.get(), R.Salles.get(),
                                                                  Sessions.get())};
  uint32_t AnneeComplete = 0;
};

}  // namespace kvotest
