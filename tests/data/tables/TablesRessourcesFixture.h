#pragma once
// The resources the placement tables name: subjects and courses, teachers,
// rooms, classes, parts of classes and groups, with the kind registry the
// base fills (resources by TypeGenreRessource, availabilities by
// TypeGenreArticleDispo). The resource tables check none of their own
// references here; the tables under test are branched with Brancher.
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_Salle.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/TableKVO_Groupe.h"
#include "data/tables/TableKVO_PartieDeClasse.h"
#include "tests/data/tables/TablesCoursFixture.h"

namespace kvotest {

struct TTablesRessources {
  TTablesRessources() {
    using namespace kvo;
    Genres->Definir(TypeInfo<TypeGenreRessource>(),
                    {Professeurs.get(), Groupes.get(), Classes.get(), Parties.get(), Salles.get()});
    Genres->Definir(TypeInfo<TypeGenreArticleDispo>(),
                    {Professeurs.get(), Classes.get(), Salles.get(), Cours.Cours.get()});
    ContraintesClasse = Creer(ContraintesClasse_.get(), TypeContraintesClasse{});
    Etablissement = Creer(Etablissements.get(), TypeEtablissementBase{});
  }
  void Brancher(kvo::TXiClientServeur_* ATable) {
    ATable->SetInfoParGenre(Genres.get());
    ATable->InitialiserReferencement();
  }
  uint32_t Prof(const QString& ANom) {
    kvo::TypeProfesseur p = Professeurs->NouvelArticle();
    p.Nom = ANom;
    return Creer(Professeurs.get(), p);
  }
  uint32_t Salle(const QString& ANom) {
    kvo::TypeSalle s = Salles->NouvelArticle();
    s.Nom = ANom;
    return Creer(Salles.get(), s);
  }
  uint32_t Classe(const QString& ANom) {
    kvo::TypeClasse c = Classes->NouvelArticle();
    c.Nom = ANom;
    c.NumeroContraintes = ContraintesClasse;
    c.NumeroEtablissement = Etablissement;
    return Creer(Classes.get(), c);
  }
  uint32_t Partie(uint32_t AClasse, const QString& ANom) {
    kvo::TypePartieDeClasse p = Parties->NouvelArticle();
    p.NumeroClasse = AClasse;
    p.Nom = ANom;
    return Creer(Parties.get(), p);
  }
  uint32_t Groupe(const QString& ANom) {
    kvo::TypeGroupe g = Groupes->NouvelArticle();
    g.Nom = ANom;
    return Creer(Groupes.get(), g);
  }
  uint32_t Matiere(const QString& ACode) { return Cours.Matiere(ACode); }

  TTablesCours Cours;
  kvo::TXiMatiere* Matieres = Cours.Matieres.get();
  kvo::Owned<kvo::TAssocParGenreValeurEtTable> Genres{kvo::Create<kvo::TAssocParGenreValeurEtTable>()};
  kvo::Owned<kvo::TXiProfesseur> Professeurs{
      kvo::TXiProfesseur::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, Cours.Matieres.get(), nullptr, nullptr, nullptr, nullptr,
                                            nullptr)};
  kvo::Owned<kvo::TXiSite> Sites{kvo::TXiSite::CreerTableIndexee()};
  kvo::Owned<kvo::TXiSalle> Salles{kvo::TXiSalle::CreerTableIndexee(nullptr, Sites.get())};
  kvo::Owned<kvo::TXiContraintesClasse> ContraintesClasse_{kvo::TXiContraintesClasse::CreerTableIndexee(nullptr)};
  kvo::Owned<kvo::TXiEtablissementBase> Etablissements{kvo::TXiEtablissementBase::CreerTableIndexee(nullptr)};
  kvo::Owned<kvo::TXiClasse> Classes{kvo::TXiClasse::CreerTableIndexee(
      nullptr, ContraintesClasse_.get(), nullptr, Etablissements.get(), nullptr, Professeurs.get(), nullptr)};
  kvo::Owned<kvo::TXiPartition> Partitions{kvo::TXiPartition::CreerTableIndexee(Classes.get())};
  kvo::Owned<kvo::TXiPartieDeClasse> Parties{
      kvo::TXiPartieDeClasse::CreerTableIndexee(Classes.get(), nullptr, Cours.Matieres.get(), Partitions.get())};
  kvo::Owned<kvo::TXiContrat> Contrats{kvo::TXiContrat::CreerTableIndexee()};
  kvo::Owned<kvo::TXiGroupe> Groupes{kvo::TXiGroupe::CreerTableIndexee(Contrats.get(), nullptr, nullptr)};
  uint32_t ContraintesClasse = 0, Etablissement = 0;
};

}  // namespace kvotest
