#include "core/objects/I_InformationApplication.h"

namespace kvo {

QString NumeroVersionEnChaineStandard(const TypeVersion& AVersion, int ANiveau, const QString& ALibelleForce) {
  QString nom = AVersion.NomApplication;
  if (nom.isEmpty()) nom = ALibelleForce;
  const QString numeros = TypeVersion::EnChaine(AVersion, false, ANiveau);
  return nom.isEmpty() ? numeros : nom + QLatin1Char(' ') + numeros;
}

}  // namespace kvo
