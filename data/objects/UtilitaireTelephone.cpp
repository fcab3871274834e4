#include "data/objects/UtilitaireTelephone.h"

#include "core/rtl/Strings.h"

namespace kvo {

QString TUtilitaireTelephone::FormateNumeroDeTelephonePourTMaskEdit(const QString& ANoTelephone) {
  if (Trim(ANoTelephone).isEmpty()) return {};
  return ANoTelephone;
}

QString TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(const QString& ANoTelephone) {
  const QString t = Trim(ANoTelephone);
  if (t.isEmpty()) return {};
  if (ANoTelephone.size() > 10) return t;
  return t.mid(0, 2) + u' ' + t.mid(2, 2) + u' ' + t.mid(4, 2) + u' ' + t.mid(6, 2) + u' ' + t.mid(8, 2);
}

QString TUtilitaireTelephone::FormateNumeroDeTelephonePortable(const TypeTelephonePortable& ATelephonePortable,
                                                               bool AAvecIndicatif) {
  const QString n = FormateNumeroDeTelephoneAvecEspaces(ATelephonePortable.Numero);
  if (n.isEmpty()) return {};
  const QString indicatif = Trim(ATelephonePortable.Indicatif);
  if (AAvecIndicatif && !indicatif.isEmpty()) return u'(' + indicatif + QStringLiteral(") ") + n;
  return n;
}

QString TUtilitaireTelephone::StrTelephoneToNumeroTelephone(const QString& AStrTelephone) {
  QString r = Trim(AStrTelephone);
  r.remove(u' ').remove(u'.').remove(u'/').remove(u'-');
  return r;
}

bool ChaineModifiee(const QString& AAncienne, const QString& ANouvelle) {
  return ComparerChainesSansCasseNiAccents(Trim(AAncienne), Trim(ANouvelle)) != 0;
}

TypeFonctionnalites& Fonctionnalites() {
  static TypeFonctionnalites f;
  return f;
}

}  // namespace kvo
