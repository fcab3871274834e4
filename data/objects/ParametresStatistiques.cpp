#include "data/objects/ParametresStatistiques.h"

#include "data/objects/ParametresSelonPays.h"

namespace kvo {

using M = TypeMethodeParametresStatistiques;

void TParametresStatistiques::Initialiser() {
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  FCompterTrousAutourDPProf = pays.CompterTrousAutourDPProfDef;
  FCompterTrousAutourDPClasse = pays.CompterTrousAutourDPClasseDef;
}

void TParametresStatistiques::Envoyer(TypeMethodeParametresStatistiques AMethode, bool AValeur) {
  if (GestionLocale()) return;
  NetModifier(int32_t(AMethode), TCustomParametres{MakeBoolean(AValeur)}, false);
}

void TParametresStatistiques::SetCompterTrousAutourDPProf(bool AValeur) {
  if (AValeur == FCompterTrousAutourDPProf) return;
  CheckInitTransaction();
  FCompterTrousAutourDPProf = AValeur;
  Envoyer(M::CompterTrousAutourDPProf, AValeur);
}

void TParametresStatistiques::SetCompterTrousAutourDPClasse(bool AValeur) {
  if (AValeur == FCompterTrousAutourDPClasse) return;
  CheckInitTransaction();
  FCompterTrousAutourDPClasse = AValeur;
  Envoyer(M::CompterTrousAutourDPClasse, AValeur);
}

void TParametresStatistiques::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                           TDictionnaireParametres* AParametres) {
  if (!AParametres) return;
  const QString sansNom;
  switch (AIdentifiantMethode) {
    case int32_t(M::CompterTrousAutourDPProf): SetCompterTrousAutourDPProf(AParametres->GetBoolean(sansNom)); break;
    case int32_t(M::CompterTrousAutourDPClasse): SetCompterTrousAutourDPClasse(AParametres->GetBoolean(sansNom)); break;
    default: break;  // an identifier of another version of the block
  }
}

}  // namespace kvo
