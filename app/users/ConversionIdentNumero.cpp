#include "app/users/ConversionIdentNumero.h"

#include "core/rtl/Format.h"
#include "core/tables/XiClientServeur.h"

namespace kvo {

namespace {

QString NomClasse(TXiClientServeur_* ATable) { return ATable ? ATable->ClassName() : QStringLiteral("nil"); }

// The child under AErreur, or under a new warning titled by the calling table.
void AjouterErreurReference(IPtr<IErreur>& AErreur, const char* ATitre, TXiClientServeur_* ATableAppelante,
                            const char* AEnfant, TXiClientServeur_* ATable, uint32_t AValeur) {
  const QString inexistant = Format(QStringLiteral("Article inexistant %s"), {NomClasse(ATable)});
  IPtr<IErreur> enfant(Create<TErreur>(Format(QString::fromUtf8(AEnfant), {inexistant, int64_t(AValeur)})));
  if (!AErreur) AErreur = CreerAvertissement(Format(QString::fromUtf8(ATitre), {NomClasse(ATableAppelante)}));
  AErreur->Add(enfant.get());
}

}  // namespace

uint32_t IdentEnNumeroAvecErreur(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire, uint32_t ADefaut,
                                 bool AAvecDefaut, IPtr<IErreur>& AErreur, TXiClientServeur_* ATableAppelante) {
  if (AIdent != 0 && ATable)
    if (const uint32_t n = ATable->IdentEnNumero(AIdent)) return n;
  if (AIdent == 0 && !AObligatoire) return 0;
  if (AAvecDefaut) return ADefaut;
  AjouterErreurReference(AErreur, "Erreur conversion déserialisation %s", ATableAppelante, "%s - IDENT = %d", ATable,
                         AIdent);
  return 0;
}

uint32_t NumeroEnIdentAvecErreur(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire, uint32_t ADefaut,
                                 bool AAvecDefaut, IPtr<IErreur>& AErreur, TXiClientServeur_* ATableAppelante) {
  if (ANumero != 0 && ATable && ATable->Existe(ANumero)) return ATable->NumeroEnIdent(ANumero);
  if (ANumero == 0 && !AObligatoire) return 0;
  if (AAvecDefaut) return ADefaut;
  AjouterErreurReference(AErreur, "Erreur conversion sérialisation %s", ATableAppelante, "%s - Numero = %d", ATable,
                         ANumero);
  return 0;
}

}  // namespace kvo
