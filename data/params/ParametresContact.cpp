#include "data/params/ParametresContact.h"

#include "data/objects/ParametresSelonPays.h"

namespace kvo {

void TParametresContact::Initialiser() {
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  FIndicatifTelephonique = pays.IndicatifTelephoniqueDef;
}

void TParametresContact::SetIndicatifTelephonique(const QString& AValeur) {
  if (AValeur == FIndicatifTelephonique) return;
  CheckInitTransaction();
  FIndicatifTelephonique = AValeur;
  if (!GestionLocale())
    NetModifier(int32_t(TypeMethodeParametresContact::IndicatifTelephonique), {MakeChaine(AValeur)}, false);
}

void TParametresContact::TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) {
  if (!AParametres) return;
  if (AIdentifiantMethode == int32_t(TypeMethodeParametresContact::IndicatifTelephonique))
    SetIndicatifTelephonique(AParametres->GetChaine(QString()));
}

}  // namespace kvo
