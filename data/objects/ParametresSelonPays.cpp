#include "data/objects/ParametresSelonPays.h"

#include "app/base/PaysDistribution.h"

namespace kvo {

namespace {

constexpr TypeOptions cOptionsCommunes{{10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30}};
constexpr TypeOptions cOptionsItalie{{10, -10, -100, -100, -100, -50, 15, 30, -20, -70, -30}};

}  // namespace

void InitialiserParametresSelonPays(TypeParametresSelonPays& AParametres) {
  AParametres = {};
  AParametres.PlacesParSequenceDef = 2;
  AParametres.SequencesParJourDef = 10;
  AParametres.RegrouperAutourDemiPensionDef = false;
  AParametres.CompterTrousAutourDPProfDef = true;
  AParametres.CompterTrousAutourDPClasseDef = true;
  AParametres.EtalerCoursSurSemaineDef = false;
  AParametres.OptionsCalculDef = cOptionsCommunes;
  AParametres.TailleNumeroNationalEleve = 13;
  AParametres.QuotiteProfesseurParDefautDef = TypeDuree(0.75);
  AParametres.NombreSemainesParDefaut = 36;
  // Wednesday and Saturday afternoons of a week that starts on Monday.
  AParametres.JoursLibresDef[TypeDemiJournee::ApresMidi][2] = true;
  AParametres.JoursLibresDef[TypeDemiJournee::ApresMidi][5] = true;
  AParametres.VerrouillageActifDef = false;
  AParametres.NbSemainesT1 = 12;
  AParametres.NbSemainesT2 = 12;
  AParametres.NbSemainesS1 = 18;
  AParametres.IndicatifTelephoniqueDef = QStringLiteral("+33");
  AParametres.OptionsSecondairesEtalementCours = {-10, -50, true};

  // The country's low seven bits; a value beyond the known countries keeps
  // the common values.
  const uint8_t pays = uint8_t(GetPaysDistribution()) & 0x7F;
  if (pays > uint8_t(EnumTraits<TypePaysDistribution>::High)) return;
  switch (TypePaysDistribution(pays)) {
    using enum TypePaysDistribution;
    case FRANCE: break;
    case ITALIE:
      AParametres.PlacesParSequenceDef = 1;
      AParametres.CompterTrousAutourDPProfDef = false;
      AParametres.CompterTrousAutourDPClasseDef = false;
      AParametres.EtalerCoursSurSemaineDef = true;
      AParametres.OptionsCalculDef = cOptionsItalie;
      AParametres.TailleNumeroNationalEleve = 16;
      AParametres.QuotiteProfesseurParDefautDef = TypeDuree(0.0);
      AParametres.NombreSemainesParDefaut = 33;
      AParametres.JoursLibresDef[TypeDemiJournee::ApresMidi][2] = false;
      AParametres.VerrouillageActifDef = true;
      AParametres.NbSemainesT1 = 14;
      AParametres.NbSemainesT2 = 14;
      AParametres.NbSemainesS1 = 20;
      AParametres.IndicatifTelephoniqueDef = QStringLiteral("+39");
      AParametres.OptionsSecondairesEtalementCours = {30, 0, false};
      break;
    case BELGIQUE: AParametres.IndicatifTelephoniqueDef = QStringLiteral("+32"); break;
    case SUISSE: AParametres.IndicatifTelephoniqueDef = QStringLiteral("+41"); break;
    case PAYSBAS: AParametres.IndicatifTelephoniqueDef = QStringLiteral("+31"); break;
    case ALLEMAGNE:
      AParametres.PlacesParSequenceDef = 4;
      AParametres.SequencesParJourDef = 8;
      AParametres.IndicatifTelephoniqueDef = QStringLiteral("+49");
      break;
    case ANGLETERRE: AParametres.IndicatifTelephoniqueDef = QStringLiteral("+44"); break;
    case MAROC: AParametres.IndicatifTelephoniqueDef = QStringLiteral("+212"); break;
  }
}

void InitialiserParametresGrilleNouvelleBase(TypeParametresGrilleNouvelleBase& AGrille) {
  AGrille = {};
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  AGrille.SequencesParJour = pays.SequencesParJourDef;
  AGrille.PlacesParSequence = pays.PlacesParSequenceDef;
  AGrille.DureeSequence = TypeDuree(1.0 / 24.0);
  AGrille.PremierJourSemaine = 2;
  AGrille.JoursOuvres = {true, true, true, true, true, true, false};
}

}  // namespace kvo
