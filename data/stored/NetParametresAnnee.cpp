#include "data/stored/NetParametresAnnee.h"

#include <cmath>

#include "core/rtl/Encoding.h"

namespace kvo {

namespace {

constexpr TypeFrequencePlace cPlaces[] = {TypeFrequencePlace::H, TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2};

bool EstFichierNotesAvant(TNetBase* ANetBase, std::initializer_list<uint32_t> AVersion) {
  return TypeVersion::PlusAncienneQueTableau(ANetBase->VersionLue(), AVersion);
}

}  // namespace

TNetParametresAnnee::TNetParametresAnnee(TNetBase* ANetBase, TParametresAnnee* AParametresAnnee)
    : TNetParametresBaseTavrin(ANetBase, QStringLiteral("ANNEE"), AParametresAnnee),
      FParametresAnnee(AParametresAnnee) {}

// --- groups

void TNetParametresAnnee::EcrireDomainesFrequences(IFormatter* AFormatter) {
  for (TypeFrequencePlace f : cPlaces)
    AFormatter->WriteInt64(int64_t(FParametresAnnee->FDomainesFrequences[f].EnMot()));
}

void TNetParametresAnnee::LireDomainesFrequences(IFormatter* AFormatter) {
  for (TypeFrequencePlace f : cPlaces)
    FParametresAnnee->SetDomainesFrequences(f, TypeDomaine::DepuisMot(uint64_t(LireInt64(AFormatter))));
}

void TNetParametresAnnee::EcrireCouleursFrequences(IFormatter* AFormatter) {
  for (uint32_t n = 1; n <= cNombreFrequencesCouleur; ++n)
    AFormatter->WriteInteger(FParametresAnnee->FCouleursFrequences(cNumerateurFrequence, n));
}

void TNetParametresAnnee::LireCouleursFrequences(IFormatter* AFormatter) {
  for (uint32_t n = 1; n <= cNombreFrequencesCouleur; ++n)
    FParametresAnnee->SetCouleursFrequences(cNumerateurFrequence, n, LireEntier(AFormatter));
}

void TNetParametresAnnee::EcrireFrequencesActives(IFormatter* AFormatter) {
  AFormatter->WriteBool(FParametresAnnee->FFrequencesActives(cNumerateurFrequence));
}

void TNetParametresAnnee::LireFrequencesActives(IFormatter* AFormatter) {
  FParametresAnnee->SetFrequencesActives(cNumerateurFrequence, LireBooleen(AFormatter));
}

void TNetParametresAnnee::EcrireTableauJoursFermeture(IFormatter* AFormatter) {
  FParametresAnnee->FTableauJoursFermeture->Ecrire(AFormatter);
}

void TNetParametresAnnee::LireTableauJoursFermeture(IFormatter* AFormatter) {
  Owned<TArrayDemiJourOfTDateTime> jours(Create<TArrayDemiJourOfTDateTime>());
  jours->Lire(AFormatter);
  FParametresAnnee->InitialiserJoursFermeture(jours.get());
}

void TNetParametresAnnee::EcrireDatesFinPeriodesNotationOfficielles(IFormatter* AFormatter) {
  EcrireCanary(AFormatter);
  for (TypePeriodeNotationOfficielle p : ToutesLesValeurs<TypePeriodeNotationOfficielle>{})
    AFormatter->WriteTDateTime(FParametresAnnee->GetDateFinPeriodeNotationOfficielle(p));
  EcrireCanary(AFormatter);
}

void TNetParametresAnnee::LireDatesFinPeriodesNotationOfficielles(IFormatter* AFormatter) {
  LireCanary(AFormatter);
  for (TypePeriodeNotationOfficielle p : ToutesLesValeurs<TypePeriodeNotationOfficielle>{})
    FParametresAnnee->SetDateFinPeriodeNotationOfficielle(p, LireDateHeure(AFormatter));
  LireCanary(AFormatter);
}

void TNetParametresAnnee::EcrireAnneeScolaire(IFormatter* AFormatter) {
  AFormatter->WriteString(FParametresAnnee->FAnneeScolaire);
}

void TNetParametresAnnee::LireAnneeScolaire(IFormatter* AFormatter) {
  FParametresAnnee->SetAnneeScolaire(LireChaine(AFormatter));
}

// --- the block

void TNetParametresAnnee::Ecrire(IFormatter* AFormatter) {
  inherited::Ecrire(AFormatter);
  const TParametresAnnee& a = *FParametresAnnee;
  AFormatter->WriteDouble(std::trunc(a.FPremiereDate.Value));
  AFormatter->WriteDouble(std::trunc(a.FDerniereDate.Value));
  AFormatter->WriteCardinal(a.FNombreSemaines);
  EcrireCanary(AFormatter);
  EcrireDomainesFrequences(AFormatter);
  EcrireCanary(AFormatter);
  EcrireCouleursFrequences(AFormatter);
  EcrireCanary(AFormatter);
  EcrireFrequencesActives(AFormatter);
  EcrireCanary(AFormatter);
  EcrireTableauJoursFermeture(AFormatter);
  EcrireCanary(AFormatter);
  AFormatter->WriteInteger(a.FNbDemiJourneesOuvrees);
  EcrireCanary(AFormatter);
  EcrireDatesFinPeriodesNotationOfficielles(AFormatter);
  EcrireCanary(AFormatter);
  AFormatter->WriteTDateTime(a.FDateNotationDebut);
  EcrireCanary(AFormatter);
  AFormatter->WriteTDateTime(a.FDateNotationFin);
  EcrireCanary(AFormatter);
  EcrireAnneeScolaire(AFormatter);
}

void TNetParametresAnnee::Lire(IFormatter* AFormatter) {
  inherited::Lire(AFormatter);
  if (FNetBase && FNetBase->ProduitLu() == TypeProduitVarnholt::PVH_QUIRANE &&
      EstFichierNotesAvant(FNetBase, {12, 0, 0, 0})) {
    LireAvant12(AFormatter, FNetBase->VersionLue());
    return;
  }
  TParametresAnnee& a = *FParametresAnnee;
  const double premiere = LireDouble(AFormatter);
  const double derniere = LireDouble(AFormatter);
  a.SetPremiereEtDerniereDate(TDateTime(premiere), TDateTime(derniere), false);
  a.SetNombreSemaines(LireCardinal(AFormatter));
  LireCanary(AFormatter);
  LireDomainesFrequences(AFormatter);
  LireCanary(AFormatter);
  LireCouleursFrequences(AFormatter);
  LireCanary(AFormatter);
  LireFrequencesActives(AFormatter);
  LireCanary(AFormatter);
  LireTableauJoursFermeture(AFormatter);
  LireCanary(AFormatter);
  a.SetNbDemiJourneesOuvrees(LireEntier(AFormatter));
  LireCanary(AFormatter);
  LireDatesFinPeriodesNotationOfficielles(AFormatter);
  LireCanary(AFormatter);
  a.SetDateNotationDebut(LireDateHeure(AFormatter));
  LireCanary(AFormatter);
  a.SetDateNotationFin(LireDateHeure(AFormatter));
  LireCanary(AFormatter);
  LireAnneeScolaire(AFormatter);
}

// --- grade-book files before 12.0.0.0

void TNetParametresAnnee::LireAvant12(IFormatter* AFormatter, const TypeVersion& AVersion) {
  TParametresAnnee& a = *FParametresAnnee;
  const bool avant11 = TypeVersion::PlusAncienneQueTableau(AVersion, {11, 0, 0, 0});
  // Before 11, each group is raw bytes; from 11 on, a group of values sits
  // between two guards.
  const auto lireGroupe = [&](auto ALireValeurs) {
    if (!avant11) LireCanary(AFormatter);
    ALireValeurs();
    if (!avant11) LireCanary(AFormatter);
  };

  const TDateTime premiere = LireDateHeure(AFormatter);
  const TDateTime derniere = LireDateHeure(AFormatter);
  a.SetPremiereEtDerniereDate(premiere, derniere, false);

  // The six end dates of the grading periods: raw Doubles or date-times,
  // both 8 bytes.
  lireGroupe([&] {
    for (TypePeriodeNotationOfficielle p : ToutesLesValeurs<TypePeriodeNotationOfficielle>{})
      a.SetDateFinPeriodeNotationOfficielle(p, TDateTime(LireDouble(AFormatter)));
  });

  a.SetDateNotationDebut(LireDateHeure(AFormatter));
  a.SetDateNotationFin(LireDateHeure(AFormatter));

  // The school-year text: before 11.0.0, a length byte and 12 characters of
  // Windows-1252.
  if (TypeVersion::PlusAncienneQueTableau(AVersion, {11, 0, 0})) {
    const uint8_t longueur = LireOctet(AFormatter);
    QByteArray octets;
    for (int i = 0; i < 12; ++i) octets.append(char(LireOctet(AFormatter)));
    octets.truncate(longueur < 12 ? longueur : 12);
    a.SetAnneeScolaire(TEncodage::ANSI().Decoder(octets));
  } else {
    a.SetAnneeScolaire(LireChaine(AFormatter));
  }

  // Open days from Monday, then the establishment's working half-days
  // (Monday morning, Monday afternoon, ...).
  std::array<bool, 7> ouvresDepuisLundi{};
  lireGroupe([&] {
    for (bool& o : ouvresDepuisLundi) o = LireOctet(AFormatter) != 0;
  });
  std::array<std::array<bool, 2>, 7> travailles{};
  lireGroupe([&] {
    for (auto& jour : travailles)
      for (bool& t : jour) t = LireOctet(AFormatter) != 0;
  });

  TParametresGrille* grille = a.ParametresGrille();
  if (!grille) return;
  TypeJoursOuvres ouvres{};
  for (uint32_t d = 0; d < 7; ++d) {
    const uint32_t p = grille->JourHebdoLundiEnJourHebdo(d);
    if (p < 7) ouvres[p] = ouvresDepuisLundi[d];
  }
  grille->SetJoursOuvres(ouvres);

  // A half-day the establishment does not work is free, on the open days.
  TypeDemiJoursLibres libres{};
  for (uint32_t d = 0; d < 7; ++d) {
    const uint32_t p = grille->JourHebdoLundiEnJourHebdo(d);
    if (p >= 7 || !grille->FJoursOuvres[p]) continue;
    const uint32_t k = grille->JourHebdoEnJourKvO(p);
    if (k >= 7) continue;
    libres[TypeDemiJournee::Matin][k] = !travailles[d][0];
    libres[TypeDemiJournee::ApresMidi][k] = !travailles[d][1];
  }
  for (TypeDemiJournee dj : {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi})
    for (uint32_t j = 0; j < 7; ++j) grille->SetJoursLibres(uint32_t(dj), j, libres[dj][j]);
}

}  // namespace kvo
