#include "data/params/ParametresVUV.h"

#include "core/objects/I_InformationApplication.h"
#include "core/objects/Traduction.h"
#include "core/rtl/Format.h"
#include "data/objects/UtilitaireTelephone.h"

namespace kvo {

namespace {

using M = TypeMethodeParametresVUV;

}  // namespace

template <class F>
void TParametresVUV::Envoyer(TypeMethodeParametresVUV AMethode, F&& AFaire) {
  // The value is made only when it is sent.
  if (GestionLocale()) return;
  NetModifier(int32_t(AMethode), TCustomParametres{AFaire()}, false);
}

void TParametresVUV::Initialiser() {
  FConformiteMEFSDepuisVUV = false;
  FNumeroServiceGEPAGenerer = 0;
  FBaseCreeeAPartirDePROECO = false;
  FVersionImportVUV = Fonctionnalites().LecturePROSEC ? TypeVersionImportVUV::PROSEC : TypeVersionImportVUV::VUV13;
}

void TParametresVUV::SetConformiteMEFSDepuisVUV(bool AValeur) {
  if (AValeur == FConformiteMEFSDepuisVUV) return;
  CheckInitTransaction();
  FConformiteMEFSDepuisVUV = AValeur;
  Envoyer(M::ConformiteMEFSDepuisVUV, [&] { return MakeBoolean(AValeur); });
}

void TParametresVUV::SetNumeroServiceGEPAGenerer(uint32_t AValeur) {
  if (AValeur == FNumeroServiceGEPAGenerer) return;
  CheckInitTransaction();
  FNumeroServiceGEPAGenerer = AValeur;
  Envoyer(M::NumeroServiceGEPAGenerer, [&] { return MakeCardinal(AValeur); });
}

void TParametresVUV::SetBaseCreeeAPartirDePROECO(bool AValeur) {
  if (AValeur == FBaseCreeeAPartirDePROECO) return;
  CheckInitTransaction();
  FBaseCreeeAPartirDePROECO = AValeur;
  Envoyer(M::BaseCreeeAPartirDePROECO, [&] { return MakeBoolean(AValeur); });
}

void TParametresVUV::SetVersionImportVUV(TypeVersionImportVUV AValeur) {
  if (AValeur == FVersionImportVUV) return;
  CheckInitTransaction();
  FVersionImportVUV = AValeur;
  Envoyer(M::VersionImportVUV, [&] { return MakeCardinal(uint32_t(AValeur)); });
}

void TParametresVUV::TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) {
  if (!AParametres) return;
  const TDictionnaireParametres& p = *AParametres;
  const QString sansNom;
  switch (AIdentifiantMethode) {
    case int32_t(M::ConformiteMEFSDepuisVUV): SetConformiteMEFSDepuisVUV(p.GetBoolean(sansNom)); break;
    case int32_t(M::NumeroServiceGEPAGenerer): SetNumeroServiceGEPAGenerer(p.GetCardinal(sansNom)); break;
    case int32_t(M::BaseCreeeAPartirDePROECO): SetBaseCreeeAPartirDePROECO(p.GetBoolean(sansNom)); break;
    case int32_t(M::VersionImportVUV): {
      const uint32_t version = p.GetCardinal(sansNom);
      if (version > uint32_t(EnumTraits<TypeVersionImportVUV>::High)) {
        // A version that names none changes nothing; the journal keeps a trace of it.
        if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
          j->EcrireEvenement(QStringLiteral("Base"), TraduireCle(QStringLiteral("Anomalie")), 1,
                             Format(QStringLiteral("PGEP %d : version %u hors limites"), {AIdentifiantMethode, version}),
                             QStringLiteral("Commande de paramètres ignorée"));
        return;
      }
      SetVersionImportVUV(TypeVersionImportVUV(version));
      break;
    }
    default: break;  // an identifier of another version of the block
  }
}

}  // namespace kvo
