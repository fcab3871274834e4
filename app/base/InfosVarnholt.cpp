#include "app/base/InfosVarnholt.h"

#include "app/base/AccesRegistre.h"
#include "app/base/PaysDistribution.h"

namespace kvo {

QString CleInfosVarnholt(const QString& ACodePays) {
  return QStringLiteral("Software\\Varnholt\\KVO\\Contact\\") + ACodePays;
}

TypeInfosVarnholt GetInfosVarnholt() {
  const QString cle = CleInfosVarnholt(CodePaysDistribution());
  auto lire = [&](const char* ANom) {
    QString valeur, erreur;
    return TAccesRegistre::Lire(TypeRacineRegistre::LocalMachine, cle, QString::fromLatin1(ANom), 1024, valeur, erreur)
               ? valeur
               : QString();
  };
  TypeInfosVarnholt i;
  i.Nom = lire("Nom");
  i.Adresse1 = lire("Adresse1");
  i.Adresse2 = lire("Adresse2");
  i.SiteWEB = lire("SiteWEB");
  i.AdresseMailSAV = lire("AdresseMailSAV");
  i.Telephone = lire("Telephone");
  i.Fax = lire("Fax");
  return i;
}

}  // namespace kvo
