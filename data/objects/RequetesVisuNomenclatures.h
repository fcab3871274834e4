#pragma once
// The display texts of the small reference tables (civilities, departments,
// kinship links, countries, professions, situations, towns; in the timetable
// base VUV groups and teacher profiles) and the choice lists they
// fill. A missing article gives the empty text. Choice lists are appended to,
// never cleared; each line carries its article number (AjouterChoix /
// NumeroDeChoix) and the list must not own its objects.
#include "core/rtl/StringList.h"
#include "core/tables/BaseXi.h"
#include "data/shared/TableTav_AutorisationProfesseur.h"
#include "data/shared/TableTav_Civilite.h"
#include "data/shared/TableTav_Departement.h"
#include "data/shared/TableTav_GroupeVUV.h"
#include "data/shared/TableTav_LienParente.h"
#include "data/shared/TableTav_Pays.h"
#include "data/shared/TableTav_Profession.h"
#include "data/shared/TableTav_Situation.h"
#include "data/shared/TableTav_Ville.h"

namespace kvo {

// A line of a choice list: the text with the article number in its object slot.
void AjouterChoix(TStringList& AListe, const QString& ATexte, uint32_t ANumero);
uint32_t NumeroDeChoix(const TStringList& AListe, int AIndex);

#define KVO_REQUETES_VISU_UNE_TABLE(Classe, Table, Methode)                              \
  class Classe : public TRequetesVisu {                                                  \
    KVO_CLASS(Classe, TRequetesVisu)                                                     \
                                                                                         \
   public:                                                                               \
    explicit Classe(Table* ATable) : FTable(ATable) {}                                   \
    QString Methode(uint32_t ANumero);                                                   \
                                                                                         \
   protected:                                                                            \
    ~Classe() override = default;                                                        \
                                                                                         \
   private:                                                                              \
    Table* FTable; /* not owned */                                                       \
  };

KVO_REQUETES_VISU_UNE_TABLE(TRequetesVisuCivilite, TXiCivilite, StrNom)
KVO_REQUETES_VISU_UNE_TABLE(TRequetesVisuDepartement, TXiDepartement, StrLibelle)
KVO_REQUETES_VISU_UNE_TABLE(TRequetesVisuLienParente, TXiLienParente, StrLibelleLong)
KVO_REQUETES_VISU_UNE_TABLE(TRequetesVisuPays, TXiPays, StrLibelle)
KVO_REQUETES_VISU_UNE_TABLE(TRequetesVisuProfession, TXiProfession, StrLibelleLong)
KVO_REQUETES_VISU_UNE_TABLE(TRequetesVisuSituation, TXiSituation, StrLibelleLong)
#undef KVO_REQUETES_VISU_UNE_TABLE

class TRequetesVisuVille : public TRequetesVisu {
  KVO_CLASS(TRequetesVisuVille, TRequetesVisu)

 public:
  TRequetesVisuVille(TXiVille* AXiVille, TXiDepartement* AXiDepartement)
      : FXiVille(AXiVille), FXiDepartement(AXiDepartement) {}
  QString StrLibelleDeVille(uint32_t ANumeroVille);
  // The code as stored; empty without department.
  QString StrCodeDepartementDeVille(uint32_t ANumeroVille);
  // "Label (75)": the code as shown (075 gives 75); the label alone without department.
  QString StrLibelleVilleEtCodeDepartement(uint32_t ANumeroVille);
  // "Aucune" (number 0) first when asked, then every town by label and department.
  void RemplirListeVilles(TStringList& AListe, bool AAvecCodeDpt, bool AAvecAucun);

 protected:
  ~TRequetesVisuVille() override = default;

 private:
  TXiVille* FXiVille;  // none owned
  TXiDepartement* FXiDepartement;
};

class TRequetesVisuGroupeVUV : public TRequetesVisu {
  KVO_CLASS(TRequetesVisuGroupeVUV, TRequetesVisu)

 public:
  explicit TRequetesVisuGroupeVUV(TXiGroupeVUV* AXiGroupeVUV) : FXiGroupeVUV(AXiGroupeVUV) {}
  // Empty for 0; another number that no group has raises EExceptionArticleInexistant.
  QString StrNomGroupeVUV(uint32_t ANumeroGroupeVUV);
  QString StrANFFGroupeVUV(uint32_t ANumeroGroupeVUV);

 protected:
  ~TRequetesVisuGroupeVUV() override = default;

 private:
  TXiGroupeVUV* FXiGroupeVUV;  // not owned
};

class TRequetesVisuProfils : public TRequetesVisu {
  KVO_CLASS(TRequetesVisuProfils, TRequetesVisu)

 public:
  explicit TRequetesVisuProfils(TXiAutorisationProfesseur* AXiAutorisationProfesseur)
      : FXiAutorisationProfesseur(AXiAutorisationProfesseur) {}
  QString StrLibelleAutorisationProfesseur(uint32_t ANumeroAutorisationProfesseur);
  // Every profile by label.
  void RemplirListeLibelleAutorisationProfesseur(TStringList& AListe);

 protected:
  ~TRequetesVisuProfils() override = default;

 private:
  TXiAutorisationProfesseur* FXiAutorisationProfesseur;  // not owned
};

}  // namespace kvo
