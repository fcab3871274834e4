#pragma once
// The teachers' authorisation profiles: the rights of a teacher in the
// grade-book product's client, in teacher mode, on the web space and in this
// application, and the automatic disconnection. "Profil 1" and "Profil 2" are
// built in, known by their origin, and can be neither modified nor deleted.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_AutorisationModeEnseignant.h"
#include "data/shared/Type_AutorisationOstrel.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationAutorisationProfesseur, uint8_t, OCAPr_Utilisateur, OCAPr_Pre_Profil1, OCAPr_Pre_Profil2)

struct TypeAutorisationProfesseur {
  uint32_t Ident;
  TypeOrigineCreationAutorisationProfesseur OrigineCreation;
  QString Libelle;
  TypeAutorisationOstrel AutOstrel;
  TypeAutorisationModeEnseignant AutModeEnseignant;
  TypeAutorisationModeEnseignant AutInternet;
  // This application's functional rights, serialised; empty when none were set.
  QByteArray AutKvo;
  bool DeconnexionAuto;
  // Seconds of inactivity.
  uint32_t DelaiDeconnexion;
};
KVO_ARTICLE(TableTav_AutorisationProfesseur, TypeAutorisationProfesseur, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation),
            KVO_FIELD(Libelle), KVO_FIELD(AutOstrel), KVO_FIELD(AutModeEnseignant), KVO_FIELD(AutInternet),
            KVO_FIELD(AutKvo), KVO_FIELD(DeconnexionAuto), KVO_FIELD(DelaiDeconnexion))
extern template class TXiClientServeur<TypeAutorisationProfesseur>;

using TXiAutorisationProfesseur_Ancetre =
    TXiTableAOrigineCreation<TypeAutorisationProfesseur, TypeOrigineCreationAutorisationProfesseur>;

// Index 2 (label, unique) and 3 (the built-in profiles by origin).
class TXiAutorisationProfesseur_Base : public TXiAutorisationProfesseur_Ancetre {
  KVO_CLASS(TXiAutorisationProfesseur_Base, TXiAutorisationProfesseur_Ancetre)

 protected:
  ~TXiAutorisationProfesseur_Base() override = default;
};

class TXiAutorisationProfesseur : public TXiAutorisationProfesseur_Base {
  KVO_CLASS(TXiAutorisationProfesseur, TXiAutorisationProfesseur_Base)

 public:
  static TXiAutorisationProfesseur* CreerTableIndexee() { return Create<TXiAutorisationProfesseur>(); }

  uint32_t NumeroProfil1() {
    return NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1);
  }
  uint32_t NumeroParLibelle(const QString& ALibelle) { return NumeroArticleDeLibelle(ALibelle); }

  // True only for an existing profile of the user's origin.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override { return EstModifiable(ANumero); }
  // The user's origin, the everyday rights of each mode, disconnection after
  // 30 minutes.
  void InitialiserArticle(TypeAutorisationProfesseur& AArticle) override;
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeAutorisationProfesseur& AValeur) override {
    return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1,
                                  TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil2);
  }

  // The competence rights with the eight flags SaisirCompetences to
  // SaisirPilier7 cleared, the other three as AAutorisation holds them.
  static TypeAutorisationCompetence InitAutorisationCompetence(TypeAutorisationCompetence AAutorisation);

  // The rights of a built-in profile, on the defaults of a new one (label,
  // origin and AutKvo are the caller's).
  static void DroitsProfilPredefini(TypeOrigineCreationAutorisationProfesseur AOrigine,
                                    TypeAutorisationProfesseur& AArticle);

 protected:
  ~TXiAutorisationProfesseur() override = default;
};

}  // namespace kvo
