#pragma once
// The maker's contact block (name, address, web site, support address,
// telephone, fax) of the distribution country: settings of the installation,
// read from the machine settings under "Software\Varnholt\KVO\Contact\<code
// of the country>". Missing values stay empty.
#include <QString>

namespace kvo {

struct TypeInfosVarnholt {
  QString Nom;
  QString Adresse1;
  QString Adresse2;
  QString SiteWEB;
  QString AdresseMailSAV;
  QString Telephone;
  QString Fax;
};

QString CleInfosVarnholt(const QString& ACodePays);
// For the distribution country in force.
TypeInfosVarnholt GetInfosVarnholt();

}  // namespace kvo
