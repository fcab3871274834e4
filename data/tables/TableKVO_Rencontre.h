#pragma once
// Parent-teacher meetings: a pupil (and so the family), the pupil's class, a
// teacher and a subject within a session, the wishes of both sides, the
// place (start minute; 1440 = not placed), the length and the placement
// state that the meeting placement reads and writes.
#include <cstdint>

#include "data/shared/TableTav_Matiere.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/TableKVO_Eleve.h"
#include "data/tables/TableKVO_SessionRencontre.h"
#include "data/tables/Type_EtatCours.h"
#include "data/tables/Type_IndisponibiliteRencontre.h"
#include "data/tables/Type_Rencontres.h"
#include "data/tables/Type_VoeuRencontre.h"

namespace kvo {

struct TypeRencontre {
  uint32_t Ident;
  uint32_t NumeroSessionRencontre;
  uint32_t NumeroEleve;
  uint32_t NumeroClasse;
  uint32_t NumeroProfesseur;
  uint32_t RaisonEchec;  // packed (Type_Rencontres); 0 = none
  uint32_t NumeroMatiere;
  uint32_t Place;  // minutes from midnight; cPlaceRencontreNonPlacee = not placed
  uint32_t Duree;
  uint32_t MeilleurePlace;
  int32_t NonUrgence;  // lower values are placed first
  TypeEtatCours Etat;
  TypeVoeuRencontre VoeuEleve;
  TypeVoeuRencontre VoeuProfesseur;
  bool EstExtraite;
  bool EstIndispensable;
  bool CreationManuelle;
  bool MatiereModifieeParUtilisateur;
};
KVO_ARTICLE(TableKVO_Rencontre, TypeRencontre, KVO_FIELD(Ident), KVO_FIELD(NumeroSessionRencontre),
            KVO_FIELD(NumeroEleve), KVO_FIELD(NumeroClasse), KVO_FIELD(NumeroProfesseur), KVO_FIELD(RaisonEchec),
            KVO_FIELD(NumeroMatiere), KVO_FIELD(Place), KVO_FIELD(Duree), KVO_FIELD(MeilleurePlace),
            KVO_FIELD(NonUrgence), KVO_FIELD(Etat), KVO_FIELD(VoeuEleve), KVO_FIELD(VoeuProfesseur),
            KVO_FIELD(EstExtraite), KVO_FIELD(EstIndispensable), KVO_FIELD(CreationManuelle),
            KVO_FIELD(MatiereModifieeParUtilisateur))
extern template class TXiClientServeur<TypeRencontre>;

inline constexpr uint32_t cPlaceRencontreNonPlacee = cMinutesParJour;

template <>
struct TDescriptionRelation<TypeRencontre> {
  // No index is unique: a pupil may meet one teacher several times in a session.
  static constexpr TypeDescriptionIndexDe<TypeRencontre> Indexes[] = {
      {2, false, {"NumeroSessionRencontre", "NumeroEleve", "NumeroProfesseur"}},
      {3, false, {"NumeroEleve", "NumeroSessionRencontre", "NumeroProfesseur"}},
      {4, false, {"NumeroProfesseur", "NumeroSessionRencontre", "NumeroEleve"}},
      {5, false, {"NumeroClasse", "NumeroSessionRencontre"}},
      {6, false, {"NumeroSessionRencontre", "!EstExtraite", "Etat", "NonUrgence"}}};
  // tables: classes, pupils, subjects, teachers, sessions
  static constexpr TypeDescriptionReference References[] = {{"NumeroClasse", 0, false},
                                                            {"NumeroEleve", 1, false},
                                                            {"NumeroMatiere", 2, false},
                                                            {"NumeroProfesseur", 3, false},
                                                            {"NumeroSessionRencontre", 4, false}};
};
// --- meetings

class TXiRencontre_Base : public TXiRelation_Base<TypeRencontre> {
  KVO_CLASS(TXiRencontre_Base, TXiRelation_Base<TypeRencontre>)

 public:
  TXiRencontre_Base(TXiClasse* ATableClasse, TXiEleve* ATableEleve, TXiMatiere* ATableMatiere,
                    TXiProfesseur* ATableProfesseur, TXiSessionRencontre* ATableSessionRencontre);

  TCardinalDynArray NumerosArticlesDeClasseNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDEleveNumero(uint32_t ANumero);
  // By a scan.
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeProfesseurNumero(uint32_t ANumero);
  // Extracted first, then by state, then most urgent first.
  TCardinalDynArray NumerosArticlesDeSessionRencontreNumero(uint32_t ANumero);

  TXiClasse* FTableClasse;
  TXiEleve* FTableEleve;
  TXiMatiere* FTableMatiere;
  TXiProfesseur* FTableProfesseur;
  TXiSessionRencontre* FTableSessionRencontre;
  TIndexComparaison<TypeRencontre>* FIndexParSession;
  TIndexComparaison<TypeRencontre>* FIndexParEleve;
  TIndexComparaison<TypeRencontre>* FIndexParProfesseur;
  TIndexComparaison<TypeRencontre>* FIndexParClasse;
  TIndexComparaison<TypeRencontre>* FIndexParUrgence;

 protected:
  ~TXiRencontre_Base() override = default;
};

class TXiRencontre : public TXiRencontre_Base {
  KVO_CLASS(TXiRencontre, TXiRencontre_Base)

 public:
  using TXiRencontre_Base::TXiRencontre_Base;
  static TXiRencontre* CreerTableIndexee(TXiClasse* ATableClasse, TXiEleve* ATableEleve, TXiMatiere* ATableMatiere,
                                         TXiProfesseur* ATableProfesseur,
                                         TXiSessionRencontre* ATableSessionRencontre) {
    return Create<TXiRencontre>(ATableClasse, ATableEleve, ATableMatiere, ATableProfesseur, ATableSessionRencontre);
  }

  static constexpr uint32_t cDureeRencontreParDefaut = 5;

  // The pupil's meetings in the session, with that teacher only when
  // ANumeroProfesseur is not 0.
  TCardinalDynArray NumerosArticlesDeSessionNumeroDEleveNumeroEtDeProfesseurNumero(uint32_t ANumeroSession,
                                                                                    uint32_t ANumeroEleve,
                                                                                    uint32_t ANumeroProfesseur);
  TCardinalDynArray NumerosArticlesDEleveNumeroDeSessionNumero(uint32_t ANumeroEleve, uint32_t ANumeroSession) {
    return NumerosArticlesDeSessionNumeroDEleveNumeroEtDeProfesseurNumero(ANumeroSession, ANumeroEleve, 0);
  }
  TCardinalDynArray NumerosArticlesDeProfesseurNumeroPourLaSessionNumero(uint32_t ANumeroProfesseur,
                                                                         uint32_t ANumeroSession);
  // Whether the meeting runs past the next full hour after its start; False
  // for a missing meeting or session.
  bool LaRencontreNumeroEstAChevalSur2HeuresPleines(uint32_t ANumeroRencontre) const;
  // Whether a placed meeting starts before ADebut or ends after AFin; False
  // for a missing or unplaced meeting.
  bool RencontreNumeroHorsSession(uint32_t ANumeroRencontre, uint32_t ADebut, uint32_t AFin) const;
  // These three raise EExceptionArticleInexistant for a missing meeting.
  bool EstFacultative(uint32_t ANumeroRencontre) const;
  TypePrioriteRencontre Priorite(uint32_t ANumeroRencontre) const;
  TypeVoeuRencontre VoeuDe(uint32_t ANumeroRencontre) const;
  // The session's failed or unplaced meetings (only the extracted ones with
  // AUniquementExtraits), in session index order.
  TCardinalDynArray NumerosArticlesAPlacerPourSession(uint32_t ANumeroSession, bool AUniquementExtraits);
  // The session's extracted failed meetings, most urgent first.
  TCardinalDynArray NumerosArticlesEnEchecAResoudrePourSession(uint32_t ANumeroSession);
  // Meetings of every session whose EstIndispensable is set.
  uint32_t NombreVoulues() const;

  // Not placed, to place, 5 minutes, extracted and wanted, both sides
  // wishing it; class, teacher and subject the empty articles of their
  // tables; session and pupil left to the caller.
  void InitialiserArticle(TypeRencontre& ARencontre) override;

 protected:
  ~TXiRencontre() override = default;
};

}  // namespace kvo
