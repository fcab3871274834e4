#include "data/objects/ParametresGrille.h"

#include <cmath>

#include "core/objects/I_InformationApplication.h"
#include "core/objects/Traduction.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

using M = TypeMethodeParametresGrille;

[[noreturn]] void ErreurEtendue() { throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue)); }

void VerifierService(uint32_t AService) {
  if (AService >= cNombreServicesDemiPension) ErreurEtendue();
}
void VerifierJour(uint32_t AJour) {
  if (AJour > 6) ErreurEtendue();
}
void VerifierSemaine(uint32_t ASemaine) {
  if (ASemaine < 1 || ASemaine > cNombreSemainesRemplissage) ErreurEtendue();
}
void VerifierInterClasse(uint32_t AInterClasse) {
  if (AInterClasse < 1 || AInterClasse > 2) ErreurEtendue();
}
void VerifierDemiJour(uint32_t ADemiJour) {
  if (ADemiJour > 1) ErreurEtendue();
}

QString CleJour(uint32_t AJour) { return Format(QStringLiteral("JO%d"), {int32_t(AJour)}); }

// The smallest whole number not below AValeur, forgiving the rounding noise
// of a quotient of durations (4 hours / 30 minutes is 8, not 9).
double PlafondTolerant(double AValeur) {
  const double proche = std::round(AValeur);
  if (std::fabs(AValeur - proche) <= 1e-9 * std::fmax(1.0, std::fabs(AValeur))) return proche;
  return std::ceil(AValeur);
}

// A replayed command whose selector is out of range changes nothing; the
// journal keeps a trace of it.
void JournaliserCommandeIgnoree(int32_t AIdentifiantMethode, const QString& ACle, int64_t AValeur) {
  if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
    j->EcrireEvenement(QStringLiteral("Base"), TraduireCle(QStringLiteral("Anomalie")), 1,
                       Format(QStringLiteral("GRL %d : %s = %d hors limites"),
                              {AIdentifiantMethode, ACle, AValeur}),
                       QStringLiteral("Commande de paramètres ignorée"));
}

}  // namespace

template <class F>
void TParametresGrille::Envoyer(TypeMethodeParametresGrille AMethode, F&& AValeurs) {
  if (GestionLocale()) return;
  TCustomParametres parametres;
  AValeurs(parametres);
  NetModifier(int32_t(AMethode), parametres, false);
}

TypeServiceDemiPension& TParametresGrille::Service(uint32_t AService) {
  VerifierService(AService);
  return FDemiPension.FServices[AService];
}

// --- starting values

void TParametresGrille::Initialiser() {
  TypeParametresGrilleNouvelleBase grille;
  InitialiserParametresGrilleNouvelleBase(grille);
  InitialiserParametresGrille(grille);
}

void TParametresGrille::InitialiserParametresGrille(const TypeParametresGrilleNouvelleBase& AParametresGrille) {
  FSequencesParJour = AParametresGrille.SequencesParJour;
  FPlacesParSequence = AParametresGrille.PlacesParSequence;
  FDureeSequence = AParametresGrille.DureeSequence;
  FPremierJourSemaine = AParametresGrille.PremierJourSemaine;
  FJoursOuvres = AParametresGrille.JoursOuvres;
  MettreAJourLesChampsCalcules();
  for (uint32_t i = 1; i <= 7; ++i) FJoursConcernesDemiPension[i - 1] = i <= FJoursParSemaine;
  FJourneeContinue = false;
  InitialiserDemiPension();
  FInterClasse = {};
  FInterClasse.FPlace = {255, 255};
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  FJoursLibres = pays.JoursLibresDef;
  FAvecHeuresPleinesApresMidi = false;
  FGrilleImposeeparKVO = false;
  // Again after the half-board reset, so that the start of the afternoon
  // follows the new period.
  MettreAJourLesChampsCalcules();
}

void TParametresGrille::InitialiserDemiPension() {
  TypeDemiPension& d = FDemiPension;
  if (FJourneeContinue) {
    d.FDebutDemiPension = FPlacesParJour;
    d.FFinDemiPension = FPlacesParJour;
  } else {
    // The places in 4 hours, rounded up; a day shorter than that starts the
    // period in its middle, and at 0 for fewer than 2 places.
    const double quatreHeures = PlafondTolerant((1.0 / 6.0) / FDureePlace.EnReel());
    if (!(double(FPlacesParJour) >= quatreHeures))
      d.FDebutDemiPension = FPlacesParJour >= 2 ? FPlacesParJour / 2 - 1 : 0;
    else
      d.FDebutDemiPension = quatreHeures > 0 ? uint32_t(quatreHeures) : 0;
    const uint64_t fin = uint64_t(FPlacesParSequence) + d.FDebutDemiPension;
    d.FFinDemiPension = fin > FPlacesParJour ? (FPlacesParJour > 0 ? FPlacesParJour - 1 : 0) : uint32_t(fin);
  }
  d.FActivation = false;
  d.FActivationRepartition = false;
  for (TypeServiceDemiPension& s : d.FServices) {
    s.FDebutService = d.FDebutDemiPension;
    s.FFinService = d.FDebutDemiPension + 1;
    s.FEffectifService = 0;
    s.FServiceActif = false;
    s.FRemplissage = {};
  }
}

void TParametresGrille::InitialiserSequencesParJour(uint32_t AValeur) {
  FSequencesParJour = AValeur;
  MettreAJourLesChampsCalcules();
}

void TParametresGrille::InitialiserPlacesParSequence(uint32_t AValeur) {
  FPlacesParSequence = AValeur;
  MettreAJourLesChampsCalcules();
}

void TParametresGrille::InitialiserDureeSequence(TypeDuree AValeur) {
  FDureeSequence = AValeur;
  MettreAJourLesChampsCalcules();
}

void TParametresGrille::InitialiserJoursOuvres(const TypeJoursOuvres& AValeur) {
  FJoursOuvres = AValeur;
  MettreAJourLesChampsCalcules();
}

// --- setters

void TParametresGrille::SetPlacesParSequence(uint32_t AValeur) {
  if (AValeur == FPlacesParSequence) return;
  CheckInitTransaction();
  FPlacesParSequence = AValeur;
  MettreAJourLesChampsCalcules();
  Envoyer(M::PlacesParSequence, [&](TCustomParametres& p) { p.push_back(MakeCardinal(AValeur)); });
}

void TParametresGrille::SetSequencesParJour(uint32_t AValeur) {
  if (AValeur == FSequencesParJour) return;
  CheckInitTransaction();
  FSequencesParJour = AValeur;
  MettreAJourLesChampsCalcules();
  Envoyer(M::SequencesParJour, [&](TCustomParametres& p) { p.push_back(MakeCardinal(AValeur)); });
}

void TParametresGrille::SetDureeSequence(TypeDuree AValeur) {
  if (AValeur == FDureeSequence) return;
  CheckInitTransaction();
  FDureeSequence = AValeur;
  MettreAJourLesChampsCalcules();
  Envoyer(M::DureeSequence, [&](TCustomParametres& p) { p.push_back(MakeReel(AValeur.EnReel())); });
}

void TParametresGrille::SetPremierJourSemaine(uint32_t AValeur) {
  if (AValeur == FPremierJourSemaine) return;
  CheckInitTransaction();
  FPremierJourSemaine = AValeur;
  MettreAJourLesChampsCalcules();
  Envoyer(M::PremierJourSemaine, [&](TCustomParametres& p) { p.push_back(MakeCardinal(AValeur)); });
}

void TParametresGrille::SetDemiPensionServiceRemplissage(uint32_t AService, uint32_t ASemaine, uint32_t AValeur,
                                                         uint32_t AJour) {
  VerifierService(AService);
  VerifierSemaine(ASemaine);
  VerifierJour(AJour);
  uint32_t& cellule = Service(AService).FRemplissage(ASemaine, AJour);
  if (cellule == AValeur) return;
  CheckInitTransaction();
  cellule = AValeur;
  Envoyer(M::DemiPensionServiceRemplissage, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(AService, QStringLiteral("NS")));
    p.push_back(MakeCardinal(ASemaine, QStringLiteral("SE")));
    p.push_back(MakeCardinal(AJour, QStringLiteral("JO")));
    p.push_back(MakeCardinal(AValeur, QStringLiteral("VA")));
  });
}

void TParametresGrille::SetDemiPensionServiceRemplissage(uint32_t AService, const TypeRemplissage& AValeur) {
  TypeServiceDemiPension& s = Service(AService);
  if (s.FRemplissage == AValeur) return;
  CheckInitTransaction();
  if (GestionLocale()) {
    s.FRemplissage = AValeur;
    return;
  }
  for (uint32_t semaine = 1; semaine <= cNombreSemainesRemplissage; ++semaine)
    for (uint32_t jour = 0; jour <= 6; ++jour)
      if (s.FRemplissage(semaine, jour) != AValeur(semaine, jour))
        SetDemiPensionServiceRemplissage(AService, semaine, AValeur(semaine, jour), jour);
}

void TParametresGrille::SetDemiPensionServiceActif(uint32_t AService, bool AValeur) {
  TypeServiceDemiPension& s = Service(AService);
  if (s.FServiceActif == AValeur) return;
  CheckInitTransaction();
  s.FServiceActif = AValeur;
  Envoyer(M::DemiPensionServiceActif, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(AService, QStringLiteral("NS")));
    p.push_back(MakeBoolean(AValeur, QStringLiteral("SA")));
  });
}

void TParametresGrille::SetDemiPensionServicesInactifFrom(uint32_t AService) {
  VerifierService(AService);
  bool actif = false;
  for (uint32_t s = AService; s < cNombreServicesDemiPension; ++s) actif = actif || FDemiPension.FServices[s].FServiceActif;
  if (!actif) return;
  CheckInitTransaction();
  for (uint32_t s = AService; s < cNombreServicesDemiPension; ++s) FDemiPension.FServices[s].FServiceActif = false;
  Envoyer(M::DemiPensionServicesInactifFrom,
          [&](TCustomParametres& p) { p.push_back(MakeCardinal(AService, QStringLiteral("NF"))); });
}

void TParametresGrille::SetDemiPensionServiceEffectif(uint32_t AService, uint32_t AValeur) {
  TypeServiceDemiPension& s = Service(AService);
  if (s.FEffectifService == AValeur) return;
  CheckInitTransaction();
  s.FEffectifService = AValeur;
  Envoyer(M::DemiPensionServiceEffectif, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(AService, QStringLiteral("NS")));
    p.push_back(MakeCardinal(AValeur, QStringLiteral("EF")));
  });
}

void TParametresGrille::SetDemiPensionServiceDebutFin(uint32_t AService, uint32_t ADebut, uint32_t AFin) {
  TypeServiceDemiPension& s = Service(AService);
  if (s.FDebutService == ADebut && s.FFinService == AFin) return;
  CheckInitTransaction();
  s.FDebutService = ADebut;
  s.FFinService = AFin;
  Envoyer(M::DemiPensionServiceDebutFin, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(AService, QStringLiteral("NS")));
    p.push_back(MakeCardinal(ADebut, QStringLiteral("DE")));
    p.push_back(MakeCardinal(AFin, QStringLiteral("FI")));
  });
}

void TParametresGrille::SetDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin) {
  if (FDemiPension.FDebutDemiPension == ADebut && FDemiPension.FFinDemiPension == AFin) return;
  CheckInitTransaction();
  FDemiPension.FDebutDemiPension = ADebut;
  FDemiPension.FFinDemiPension = AFin;
  MettreAJourLesChampsCalcules();
  Envoyer(M::DemiPensionDebutFin, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(ADebut, QStringLiteral("DB")));
    p.push_back(MakeCardinal(AFin, QStringLiteral("FN")));
  });
}

void TParametresGrille::SetDemiPensionActivations(bool AActivation, bool AActivationRepartition) {
  if (FDemiPension.FActivation == AActivation && FDemiPension.FActivationRepartition == AActivationRepartition) return;
  CheckInitTransaction();
  FDemiPension.FActivation = AActivation;
  FDemiPension.FActivationRepartition = AActivationRepartition;
  Envoyer(M::DemiPensionActivations, [&](TCustomParametres& p) {
    p.push_back(MakeBoolean(AActivation, QStringLiteral("AC")));
    p.push_back(MakeBoolean(AActivationRepartition, QStringLiteral("AR")));
  });
}

void TParametresGrille::SetJourneeContinue(bool AValeur) {
  if (AValeur == FJourneeContinue) return;
  CheckInitTransaction();
  FJourneeContinue = AValeur;
  if (AValeur) InitialiserDemiPension();
  Envoyer(M::JourneeContinue, [&](TCustomParametres& p) { p.push_back(MakeBoolean(AValeur)); });
}

void TParametresGrille::SetJoursConcernesDemiPension(uint32_t AJour, bool AValeur) {
  VerifierJour(AJour);
  if (FJoursConcernesDemiPension[AJour] == AValeur) return;
  CheckInitTransaction();
  FJoursConcernesDemiPension[AJour] = AValeur;
  Envoyer(M::JoursConcernesDemiPension, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(AJour, QStringLiteral("JO")));
    p.push_back(MakeBoolean(AValeur, QStringLiteral("VA")));
  });
}

void TParametresGrille::SetInterClasseActive(uint32_t AInterClasse, bool AValeur) {
  VerifierInterClasse(AInterClasse);
  if (FInterClasse.FActive[AInterClasse - 1] == AValeur) return;
  CheckInitTransaction();
  FInterClasse.FActive[AInterClasse - 1] = AValeur;
  Envoyer(M::InterClasseActive, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(AInterClasse, QStringLiteral("IN")));
    p.push_back(MakeBoolean(AValeur, QStringLiteral("AC")));
  });
}

void TParametresGrille::SetInterClassePlace(uint32_t AInterClasse, uint8_t AValeur) {
  VerifierInterClasse(AInterClasse);
  if (FInterClasse.FPlace[AInterClasse - 1] == AValeur) return;
  CheckInitTransaction();
  FInterClasse.FPlace[AInterClasse - 1] = AValeur;
  Envoyer(M::InterClassePlace, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(AInterClasse, QStringLiteral("IN")));
    p.push_back(MakeInteger(AValeur, QStringLiteral("PL")));
  });
}

void TParametresGrille::SetJoursLibres(uint32_t ADemiJour, uint32_t AJour, bool AValeur) {
  VerifierDemiJour(ADemiJour);
  VerifierJour(AJour);
  bool& libre = FJoursLibres[TypeDemiJournee(ADemiJour)][AJour];
  if (libre == AValeur) return;
  CheckInitTransaction();
  libre = AValeur;
  Envoyer(M::JoursLibres, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(ADemiJour, QStringLiteral("ND")));
    p.push_back(MakeCardinal(AJour, QStringLiteral("NJ")));
    p.push_back(MakeBoolean(AValeur, QStringLiteral("VA")));
  });
}

void TParametresGrille::SetAvecHeuresPleinesApresMidi(bool AValeur) {
  if (AValeur == FAvecHeuresPleinesApresMidi) return;
  CheckInitTransaction();
  FAvecHeuresPleinesApresMidi = AValeur;
  Envoyer(M::AvecHeuresPleinesApresMidi, [&](TCustomParametres& p) { p.push_back(MakeBoolean(AValeur)); });
}

void TParametresGrille::SetGrilleImposeeparKVO(bool AValeur) {
  if (AValeur == FGrilleImposeeparKVO) return;
  CheckInitTransaction();
  FGrilleImposeeparKVO = AValeur;
  Envoyer(M::GrilleImposeeparKVO, [&](TCustomParametres& p) { p.push_back(MakeBoolean(AValeur)); });
}

void TParametresGrille::SetJoursOuvres(const TypeJoursOuvres& AValeur) {
  if (AValeur != FJoursOuvres) {
    const TypeJoursOuvres avant = FJoursOuvres;
    CheckInitTransaction();
    FJoursOuvres = AValeur;
    Envoyer(M::JoursOuvres, [&](TCustomParametres& p) {
      for (uint32_t j = 0; j <= 6; ++j)
        if (avant[j] != AValeur[j]) p.push_back(MakeBoolean(AValeur[j], CleJour(j)));
    });
  }
  MettreAJourLesChampsCalcules();
}

// --- replay

void TParametresGrille::TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) {
  if (!AParametres) return;
  // A selector read from the commands file is checked before any setter
  // runs: out of range, the command is left out.
  auto dansLimites = [&](const QString& ACle, uint32_t AValeur, uint32_t AMin, uint32_t AMax) {
    if (AValeur >= AMin && AValeur <= AMax) return true;
    JournaliserCommandeIgnoree(AIdentifiantMethode, ACle, AValeur);
    return false;
  };
  const TDictionnaireParametres& p = *AParametres;
  const QString sansNom;
  switch (AIdentifiantMethode) {
    case int32_t(M::PlacesParSequence): SetPlacesParSequence(p.GetCardinal(sansNom)); break;
    case int32_t(M::SequencesParJour): SetSequencesParJour(p.GetCardinal(sansNom)); break;
    case int32_t(M::DureeSequence): SetDureeSequence(TypeDuree(p.GetReal(sansNom))); break;
    case int32_t(M::PremierJourSemaine): SetPremierJourSemaine(p.GetCardinal(sansNom)); break;
    case int32_t(M::DemiPensionServiceRemplissage): {
      const uint32_t service = p.GetCardinal(QStringLiteral("NS"));
      const uint32_t semaine = p.GetCardinal(QStringLiteral("SE"));
      const uint32_t jour = p.GetCardinal(QStringLiteral("JO"));
      const uint32_t valeur = p.GetCardinal(QStringLiteral("VA"));
      if (dansLimites(QStringLiteral("NS"), service, 0, 3) && dansLimites(QStringLiteral("SE"), semaine, 1, 52) &&
          dansLimites(QStringLiteral("JO"), jour, 0, 6))
        SetDemiPensionServiceRemplissage(service, semaine, valeur, jour);
      break;
    }
    case int32_t(M::DemiPensionServiceActif): {
      const uint32_t service = p.GetCardinal(QStringLiteral("NS"));
      const bool actif = p.GetBoolean(QStringLiteral("SA"));
      if (dansLimites(QStringLiteral("NS"), service, 0, 3)) SetDemiPensionServiceActif(service, actif);
      break;
    }
    case int32_t(M::DemiPensionServicesInactifFrom): {
      const uint32_t service = p.GetCardinal(QStringLiteral("NF"));
      if (dansLimites(QStringLiteral("NF"), service, 0, 3)) SetDemiPensionServicesInactifFrom(service);
      break;
    }
    case int32_t(M::DemiPensionServiceEffectif): {
      const uint32_t service = p.GetCardinal(QStringLiteral("NS"));
      const uint32_t effectif = p.GetCardinal(QStringLiteral("EF"));
      if (dansLimites(QStringLiteral("NS"), service, 0, 3)) SetDemiPensionServiceEffectif(service, effectif);
      break;
    }
    case int32_t(M::DemiPensionServiceDebutFin): {
      const uint32_t service = p.GetCardinal(QStringLiteral("NS"));
      const uint32_t debut = p.GetCardinal(QStringLiteral("DE"));
      const uint32_t fin = p.GetCardinal(QStringLiteral("FI"));
      if (dansLimites(QStringLiteral("NS"), service, 0, 3)) SetDemiPensionServiceDebutFin(service, debut, fin);
      break;
    }
    case int32_t(M::DemiPensionDebutFin):
      SetDemiPensionDebutFin(p.GetCardinal(QStringLiteral("DB")), p.GetCardinal(QStringLiteral("FN")));
      break;
    case int32_t(M::DemiPensionActivations):
      SetDemiPensionActivations(p.GetBoolean(QStringLiteral("AC")), p.GetBoolean(QStringLiteral("AR")));
      break;
    case int32_t(M::JourneeContinue): SetJourneeContinue(p.GetBoolean(sansNom)); break;
    case int32_t(M::JoursConcernesDemiPension): {
      const uint32_t jour = p.GetCardinal(QStringLiteral("JO"));
      const bool valeur = p.GetBoolean(QStringLiteral("VA"));
      if (dansLimites(QStringLiteral("JO"), jour, 0, 6)) SetJoursConcernesDemiPension(jour, valeur);
      break;
    }
    case int32_t(M::InterClasseActive): {
      const uint32_t interClasse = p.GetCardinal(QStringLiteral("IN"));
      const bool actif = p.GetBoolean(QStringLiteral("AC"));
      if (dansLimites(QStringLiteral("IN"), interClasse, 1, 2)) SetInterClasseActive(interClasse, actif);
      break;
    }
    case int32_t(M::InterClassePlace): {
      const uint32_t interClasse = p.GetCardinal(QStringLiteral("IN"));
      const int32_t place = p.GetInteger(QStringLiteral("PL"));
      if (dansLimites(QStringLiteral("IN"), interClasse, 1, 2)) SetInterClassePlace(interClasse, uint8_t(place));
      break;
    }
    case int32_t(M::JoursLibres): {
      const uint32_t demiJour = p.GetCardinal(QStringLiteral("ND"));
      const uint32_t jour = p.GetCardinal(QStringLiteral("NJ"));
      const bool valeur = p.GetBoolean(QStringLiteral("VA"));
      if (dansLimites(QStringLiteral("ND"), demiJour, 0, 1) && dansLimites(QStringLiteral("NJ"), jour, 0, 6))
        SetJoursLibres(demiJour, jour, valeur);
      break;
    }
    case int32_t(M::AvecHeuresPleinesApresMidi): SetAvecHeuresPleinesApresMidi(p.GetBoolean(sansNom)); break;
    case int32_t(M::GrilleImposeeparKVO): SetGrilleImposeeparKVO(p.GetBoolean(sansNom)); break;
    case int32_t(M::JoursOuvres): {
      TypeJoursOuvres jours = FJoursOuvres;
      for (uint32_t j = 0; j <= 6; ++j) {
        bool v;
        if (p.TryGetBoolean(CleJour(j), v)) jours[j] = v;
      }
      SetJoursOuvres(jours);
      break;
    }
    default: break;  // an identifier of another version of the block
  }
}

// --- derived figures

void TParametresGrille::MettreAJourLesChampsCalcules() {
  FJoursParSemaine = 0;
  for (bool ouvre : FJoursOuvres) FJoursParSemaine += ouvre ? 1 : 0;
  if (FSequencesParJour == 0 || FPlacesParSequence == 0 || FJoursParSemaine == 0) return;
  FJoursParSemaineMoins1 = FJoursParSemaine - 1;
  FPlacesParJour = FSequencesParJour * FPlacesParSequence;
  FPlacesParJourMoins1 = FPlacesParJour - 1;
  FDureePlace = FDureeSequence / double(FPlacesParSequence);
  FPlacesParSemaine = FJoursParSemaine * FPlacesParJour;
  FPlacesParSemaineMoins1 = FPlacesParSemaine - 1;
  FBitsetsParSemaineMoins1 = FPlacesParSemaine / 32;
  FBitsetsParSemaine = FPlacesParSemaine / 32 + 1;
  FDureeSequenceEnMinutes = int32_t(Round(FDureeSequence.EnReel() * kMinutesParJour));
  FDureePlaceEnMinutes = int32_t(Round(FDureePlace.EnReel() * kMinutesParJour));
  FPlacesParSemaineComplete = FPlacesParJour * 7;
  FPlaceDemiJournee = FDemiPension.FFinDemiPension;
}

// --- day numbering

uint32_t TParametresGrille::JourCalendaireEnJourHebdo(uint32_t AJourCalendaire) const {
  return AJourCalendaire < FPremierJourSemaine ? AJourCalendaire + 7 - FPremierJourSemaine
                                               : AJourCalendaire - FPremierJourSemaine;
}

uint32_t TParametresGrille::JourHebdoEnJourCalendaire(uint32_t AJourHebdo) const {
  const uint32_t s = AJourHebdo + FPremierJourSemaine;
  return s < 8 ? s : s - 7;
}

uint32_t TParametresGrille::DateEnJourHebdo(TDateTime ADate) const {
  const uint32_t c = uint32_t(DayOfWeek(ADate));
  const uint32_t a = JourHebdoEnJourCalendaire(0);
  return c < a ? c + 7 - a : c - a;
}

uint32_t TParametresGrille::JourHebdoEnJourKvO(uint32_t AJourHebdo) const {
  uint32_t fermes = 0;
  for (uint32_t j = 0; j < AJourHebdo && j < FJoursOuvres.size(); ++j)
    if (!FJoursOuvres[j]) ++fermes;
  return AJourHebdo - fermes;
}

uint32_t TParametresGrille::JourHebdoEnJourKvO(uint32_t AJourHebdo, bool& ATrouve) const {
  ATrouve = AJourHebdo < FJoursOuvres.size() && FJoursOuvres[AJourHebdo];
  return ATrouve ? JourHebdoEnJourKvO(AJourHebdo) : 0xFFFFFFFFu;
}

uint32_t TParametresGrille::DateEnJourKVO(TDateTime ADate) const { return JourHebdoEnJourKvO(DateEnJourHebdo(ADate)); }

uint32_t TParametresGrille::JourKVOEnJourHebdo(uint32_t AJourKVO) const {
  uint32_t rang = 0;
  for (uint32_t j = 0; j < FJoursOuvres.size(); ++j)
    if (FJoursOuvres[j]) {
      if (rang == AJourKVO) return j;
      ++rang;
    }
  return AJourKVO;
}

uint32_t TParametresGrille::JourKVOEnJourCalendaire(uint32_t AJourKVO) const {
  return JourHebdoEnJourCalendaire(JourKVOEnJourHebdo(AJourKVO));
}

uint32_t TParametresGrille::JourHebdoLundiEnJourHebdo(uint32_t AJourHebdoLundi) const {
  return uint32_t((int64_t(AJourHebdoLundi) - FPremierJourSemaine + 9) % 7);
}

int32_t TParametresGrille::DernierJourOuvreDeLaSemaineHebdo() const {
  for (int32_t i = 6; i >= 0; --i)
    if (FJoursOuvres[std::size_t(i)]) return i;
  return -1;
}

int32_t TParametresGrille::DernierJourOuvreDeLaSemaineCalendaire() const {
  const int32_t j = DernierJourOuvreDeLaSemaineHebdo();
  return j < 0 ? -1 : int32_t(JourHebdoEnJourCalendaire(uint32_t(j)));
}

// --- dates

void TParametresGrille::VerifierMarche() const {
  bool ouvert = false;
  for (bool o : FJoursOuvres) ouvert = ouvert || o;
  if (!ouvert) throw EArgumentException(QStringLiteral("Grille sans jour ouvré"));
  if (FPremierJourSemaine < 1 || FPremierJourSemaine > 7)
    throw EArgumentException(Format(QStringLiteral("Premier jour de la semaine incorrect (%d)"),
                                    {int64_t(FPremierJourSemaine)}));
}

bool TParametresGrille::EstUnJourOuvre(TDateTime ADate) const {
  const uint32_t j = JourCalendaireEnJourHebdo(uint32_t(DayOfWeek(ADate)));
  return j < FJoursOuvres.size() && FJoursOuvres[j];
}

TDateTime TParametresGrille::DatePlusXJoursOuvres(uint32_t ANbJours, TDateTime ADate) const {
  if (ANbJours == 0) return ADate;
  VerifierMarche();
  for (uint32_t n = 0; n < ANbJours; ++n) {
    ADate += 1;
    while (!EstUnJourOuvre(ADate)) ADate += 1;
  }
  return ADate;
}

TDateTime TParametresGrille::DateMoinsXJoursOuvres(uint32_t ANbJours, TDateTime ADate) const {
  if (ANbJours == 0) return ADate;
  VerifierMarche();
  for (uint32_t n = 0; n < ANbJours; ++n) {
    ADate -= 1;
    while (!EstUnJourOuvre(ADate)) ADate -= 1;
  }
  return ADate;
}

TDateTime TParametresGrille::DateDebutSemaineDeLaDate(TDateTime ADate) const {
  VerifierMarche();
  while (uint32_t(DayOfWeek(ADate)) != FPremierJourSemaine) ADate -= 1;
  return ADate;
}

TDateTime TParametresGrille::DateFinSemaineDeLaDate(TDateTime ADate) const {
  VerifierMarche();
  const uint32_t veille = FPremierJourSemaine == 1 ? 7 : FPremierJourSemaine - 1;
  while (uint32_t(DayOfWeek(ADate)) != veille) ADate += 1;
  return ADate;
}

uint32_t TParametresGrille::NombreJoursOuvres(TDateTime ADebut, TDateTime AFin) const {
  if (ADebut > AFin) return 0;
  const int64_t semaines = (int64_t(AFin.Trunc()) - int64_t(ADebut.Trunc())) / 7;
  uint64_t n = uint64_t(semaines) * FJoursParSemaine;
  // At most six days remain after the whole weeks.
  for (TDateTime d = ADebut + double(semaines * 7); d <= AFin; d += 1)
    if (EstUnJourOuvre(d)) ++n;
  return uint32_t(n);
}

// --- durations and places

int32_t TParametresGrille::DureeEnSequencesEntieres(TypeDuree ADuree) const {
  return TypeDuree::IntDivide(ADuree, FDureeSequence);
}

int32_t TParametresGrille::NombreSequencesMaxDansUnJour() const {
  const int32_t n = TypeDuree::IntDivide(TypeDuree(1.0), FDureeSequence);
  return n > 24 ? 24 : n;
}

TypeDuree TParametresGrille::NombrePlacesEnDuree(double ANbPlaces) const { return FDureePlace * ANbPlaces; }

int32_t TParametresGrille::DureeEnNombrePlaces(TypeDuree ADuree) const {
  return TypeDuree::IntDivide(ADuree, FDureePlace);
}

void TParametresGrille::ExtractInfosBase(TypeInfoGrilleCalcul& AInfos) const {
  AInfos = {FJoursParSemaine,         FJoursParSemaineMoins1, FSequencesParJour,  FPlacesParSequence,
            FPlacesParJour,           FPlacesParJourMoins1,   FPlacesParSemaine, FPlacesParSemaineMoins1,
            FBitsetsParSemaineMoins1, FBitsetsParSemaine};
}

TypeInfoGrilleCalcul TParametresGrille::ExtractInfosBase() const {
  TypeInfoGrilleCalcul infos;
  ExtractInfosBase(infos);
  return infos;
}

bool TParametresGrille::LaPlaceEstDansDemiJNonTravaillee(uint32_t APlace) const {
  if (FPlacesParJour == 0) return false;
  const uint32_t j = APlace / FPlacesParJour;
  const uint32_t p = APlace % FPlacesParJour;
  // Open-day numbers beyond the week have no free half-day.
  if (j > 6) return false;
  const bool matin = FJoursLibres[TypeDemiJournee::Matin][j];
  const bool apresMidi = FJoursLibres[TypeDemiJournee::ApresMidi][j];
  return (p < FDemiPension.FDebutDemiPension && matin) || (p >= FDemiPension.FFinDemiPension && apresMidi) ||
         (matin && apresMidi);
}

TypeJoursSemaine TParametresGrille::JoursSemaine_DemiPension() const {
  TypeJoursSemaine r;
  for (uint32_t j = 0; j < FJoursParSemaine && j < FJoursConcernesDemiPension.size(); ++j)
    if (FJoursConcernesDemiPension[j]) r.Inclure(TypeJourSemaine(j));
  return r;
}

}  // namespace kvo
