#include "data/params/ParametresSite.h"

#include "core/objects/I_InformationApplication.h"
#include "core/objects/Traduction.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

using M = TypeMethodeParametresSite;

const QString cPause = QStringLiteral("PAU");
const QString cActivation = QStringLiteral("ACT");
const QString cPosition = QStringLiteral("POS");
const QString cGenreRessource = QStringLiteral("GRES");
const QString cMax = QStringLiteral("MAX");

// A replayed selector out of range changes nothing; the journal keeps a
// trace of it.
void JournaliserCommandeIgnoree(int32_t AIdentifiantMethode, const QString& ACle, uint32_t AValeur) {
  if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
    j->EcrireEvenement(QStringLiteral("Base"), TraduireCle(QStringLiteral("Anomalie")), 1,
                       Format(QStringLiteral("SIT %d : %s = %u hors limites"), {AIdentifiantMethode, ACle, AValeur}),
                       QStringLiteral("Commande de paramètres ignorée"));
}

}  // namespace

template <class F>
void TParametresSite::Envoyer(TypeMethodeParametresSite AMethode, F&& AValeurs) {
  if (GestionLocale()) return;
  TCustomParametres parametres;
  AValeurs(parametres);
  NetModifier(int32_t(AMethode), parametres, false);
}

void TParametresSite::Initialiser() { InitialiserSite(0); }

void TParametresSite::InitialiserSite(uint32_t APlacesParJour) {
  FGenreActivation = TypeGenreActivation::Aucune;
  FPause1Activation = false;
  FPause2Activation = false;
  FPause3Activation = false;
  FPause1Position = 1;
  if (APlacesParJour < 2) {
    FPause2Position = 1;
    FPause3Position = 1;
    FMaxChangementsProfs = 3;
  } else {
    FPause2Position = APlacesParJour / 2;
    FPause3Position = APlacesParJour - 1;
    FMaxChangementsProfs = APlacesParJour <= 4 ? APlacesParJour - 1 : 3;
  }
  FMaxChangementsEleves = FMaxChangementsProfs;
}

void TParametresSite::InitialiserSite(const TParametresSite& AParametresSiteSrce, uint32_t APause1Position,
                                      uint32_t APause2Position, uint32_t APause3Position) {
  FGenreActivation = AParametresSiteSrce.FGenreActivation;
  FPause1Activation = AParametresSiteSrce.FPause1Activation;
  FPause2Activation = AParametresSiteSrce.FPause2Activation;
  FPause3Activation = AParametresSiteSrce.FPause3Activation;
  FMaxChangementsProfs = AParametresSiteSrce.FMaxChangementsProfs;
  FMaxChangementsEleves = AParametresSiteSrce.FMaxChangementsEleves;
  FPause1Position = APause1Position;
  FPause2Position = APause2Position;
  FPause3Position = APause3Position;
}

bool& TParametresSite::Activation(uint32_t APause) {
  return APause == 1 ? FPause1Activation : APause == 2 ? FPause2Activation : FPause3Activation;
}

uint32_t& TParametresSite::Position(uint32_t APause) {
  return APause == 1 ? FPause1Position : APause == 2 ? FPause2Position : FPause3Position;
}

void TParametresSite::SetGenreActivation(TypeGenreActivation AValeur) {
  if (AValeur == FGenreActivation) return;
  CheckInitTransaction();
  FGenreActivation = AValeur;
  Envoyer(M::GenreActivation, [&](TCustomParametres& p) { p.push_back(MakeCardinal(uint32_t(AValeur))); });
}

void TParametresSite::SetPauseActivation(uint32_t APause, bool AValeur) {
  bool& champ = Activation(APause);
  if (AValeur == champ) return;
  CheckInitTransaction();
  champ = AValeur;
  Envoyer(M::PauseActivation, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(APause, cPause));
    p.push_back(MakeBoolean(AValeur, cActivation));
  });
}

void TParametresSite::SetPausePosition(uint32_t APause, uint32_t AValeur) {
  uint32_t& champ = Position(APause);
  if (AValeur == champ) return;
  CheckInitTransaction();
  champ = AValeur;
  Envoyer(M::PausePosition, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(APause, cPause));
    p.push_back(MakeCardinal(AValeur, cPosition));
  });
}

void TParametresSite::SetMaxChangements(uint32_t AGenreRessource, uint32_t AValeur) {
  uint32_t& champ = AGenreRessource == 0 ? FMaxChangementsProfs : FMaxChangementsEleves;
  if (AValeur == champ) return;
  CheckInitTransaction();
  champ = AValeur;
  Envoyer(M::MaxChangements, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(AGenreRessource, cGenreRessource));
    p.push_back(MakeCardinal(AValeur, cMax));
  });
}

void TParametresSite::TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) {
  if (!AParametres) return;
  const TDictionnaireParametres& p = *AParametres;
  switch (AIdentifiantMethode) {
    case int32_t(M::GenreActivation): {
      const uint32_t genre = p.GetCardinal(QString());
      if (genre > uint32_t(EnumTraits<TypeGenreActivation>::High))
        return JournaliserCommandeIgnoree(AIdentifiantMethode, QString(), genre);
      SetGenreActivation(TypeGenreActivation(genre));
      break;
    }
    case int32_t(M::PauseActivation):
    case int32_t(M::PausePosition): {
      const uint32_t pause = p.GetCardinal(cPause);
      if (pause < 1 || pause > 3) return JournaliserCommandeIgnoree(AIdentifiantMethode, cPause, pause);
      if (AIdentifiantMethode == int32_t(M::PauseActivation))
        SetPauseActivation(pause, p.GetBoolean(cActivation));
      else
        SetPausePosition(pause, p.GetCardinal(cPosition));
      break;
    }
    case int32_t(M::MaxChangements): {
      const uint32_t genre = p.GetCardinal(cGenreRessource);
      const uint32_t max = p.GetCardinal(cMax);
      if (genre > 1) return JournaliserCommandeIgnoree(AIdentifiantMethode, cGenreRessource, genre);
      SetMaxChangements(genre, max);
      break;
    }
    default: break;  // an identifier of another version of the block
  }
}

}  // namespace kvo
