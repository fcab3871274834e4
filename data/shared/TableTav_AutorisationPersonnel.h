#pragma once
// The staff authorisation profiles: what a staff member may do when
// connected through the grade-book product or its web space. One profile,
// "Profil 1", is built in.
#include <QString>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

KVO_ENUM(TypeModeConnectionPersonnel, uint8_t, MCP_Quirane, MCP_Net)

struct TypeAutorisationAbsence {
  bool AutoriserSaisie_Absence;
  bool ModifierMotifs_Absence;
  bool AutoriserSaisie_AbsenceRepas;
  bool AutoriserSaisie_AbsenceInternat;
  bool AutoriserSaisie_FeuilleAppel;
  bool SaisieSimplifiee_FeuilleAppel;
  bool AutoriserEnvoi_Courrier;
  bool AutoriserEnvoi_SMS;
};
KVO_RECORD(TypeAutorisationAbsence, KVO_FIELD(AutoriserSaisie_Absence), KVO_FIELD(ModifierMotifs_Absence),
           KVO_FIELD(AutoriserSaisie_AbsenceRepas), KVO_FIELD(AutoriserSaisie_AbsenceInternat),
           KVO_FIELD(AutoriserSaisie_FeuilleAppel), KVO_FIELD(SaisieSimplifiee_FeuilleAppel),
           KVO_FIELD(AutoriserEnvoi_Courrier), KVO_FIELD(AutoriserEnvoi_SMS))

struct TypeAutorisationVieEtablissement {
  bool ConsulterActualites;
  bool ConsulterAgenda;
  bool ConsulterMenus;
};
KVO_RECORD(TypeAutorisationVieEtablissement, KVO_FIELD(ConsulterActualites), KVO_FIELD(ConsulterAgenda),
           KVO_FIELD(ConsulterMenus))

struct TypeRubriqueAutorisation {
  bool SaisieAutorisee;
  TypeAutorisationAbsence AutAbsence;
  TypeAutorisationVieEtablissement AutVieEtablissement;
};
KVO_RECORD(TypeRubriqueAutorisation, KVO_FIELD(SaisieAutorisee), KVO_FIELD(AutAbsence), KVO_FIELD(AutVieEtablissement))

using TypeModeAutorisationPersonnel = TEnumArray<TypeModeConnectionPersonnel, TypeRubriqueAutorisation>;

struct TypeAutorisationPersonnel {
  uint32_t Ident;
  Type_ChaineCourte30 Libelle;
  TypeModeAutorisationPersonnel Autorisations;
};
KVO_ARTICLE(TableTav_AutorisationPersonnel, TypeAutorisationPersonnel, KVO_FIELD(Ident), KVO_FIELD(Libelle),
            KVO_FIELD(Autorisations))

class TXiAutorisationPersonnel_Base : public TXiClientServeur<TypeAutorisationPersonnel> {
  KVO_CLASS(TXiAutorisationPersonnel_Base, TXiClientServeur<TypeAutorisationPersonnel>)

 public:
  TXiAutorisationPersonnel_Base() { FIndexParLibelle = CreerIndex(true, {"Libelle"}, 2); }

  TIndexComparaison<TypeAutorisationPersonnel>* IndexParLibelle() const { return FIndexParLibelle; }
  uint32_t NumeroArticleDeLibelle(const Type_ChaineCourte30& ALibelle);

 protected:
  ~TXiAutorisationPersonnel_Base() override = default;
  TIndexComparaison<TypeAutorisationPersonnel>* FIndexParLibelle;
};

class TXiAutorisationPersonnel : public TXiAvecArticlesPreExistants<TXiAutorisationPersonnel_Base> {
  KVO_CLASS(TXiAutorisationPersonnel, TXiAvecArticlesPreExistants<TXiAutorisationPersonnel_Base>)

 public:
  static TXiAutorisationPersonnel* CreerTableIndexee() { return Create<TXiAutorisationPersonnel>(); }

  // Input allowed in both modes, then each mode's default rights.
  void InitialiserArticle(TypeAutorisationPersonnel& AArticle) override;
  // Resets the absence and school-life rights of one mode (SaisieAutorisee unchanged).
  static void InitialiserModeAutorisationPersonnel(TypeModeAutorisationPersonnel& AArticleSelonConnection,
                                                   TypeModeConnectionPersonnel AModeConnection);
  // The label of the built-in profile ("Profil 1").
  static QString LibelleProfil1();

  // The built-in profile; not cleared by Vider, set again at registration.
  uint32_t NumeroProfil1() const { return FNumeroProfil1; }
  void SetNumeroProfil1(uint32_t ANumero) { FNumeroProfil1 = ANumero; }

 protected:
  ~TXiAutorisationPersonnel() override = default;

 private:
  uint32_t FNumeroProfil1 = 0;
};

}  // namespace kvo
