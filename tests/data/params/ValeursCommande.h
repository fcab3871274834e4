#pragma once
// Settings commands described with their values, for tests that check what
// a setter sends: "code id key=value,..." (keys in the dictionary's order;
// Booleans as 0 or 1, numbers in decimal, texts in double quotes, date-times
// as their number of days).
#include <QStringList>

#include "core/objects/Parametres.h"
#include "tests/data/params/BlocStocke.h"

namespace kvotest {

inline QString ValeurParametre(kvo::TCustomParametre* AParametre) {
  using namespace kvo;
  if (auto* p = dynamic_cast<TParametreBooleen*>(AParametre)) return p->GetValeur() ? "1" : "0";
  if (auto* p = dynamic_cast<TParametreCardinal*>(AParametre)) return QString::number(p->GetValeur());
  if (auto* p = dynamic_cast<TParametreInteger*>(AParametre)) return QString::number(p->GetValeur());
  if (auto* p = dynamic_cast<TParametreString*>(AParametre)) return QLatin1Char('"') + p->GetValeur() + QLatin1Char('"');
  if (auto* p = dynamic_cast<TParametreDateTime*>(AParametre)) return QString::number(p->GetValeur().Value, 'g', 17);
  return QStringLiteral("?");
}

inline QString DecrireCommandeValeurs(kvo::TCommandeModification* ACommande) {
  auto* c = dynamic_cast<kvo::TCommandeModificationParametreBase*>(ACommande);
  if (!c) return QStringLiteral("?");
  QStringList valeurs;
  kvo::TDictionnaireParametres* d = c->Parametres();
  for (int32_t i = 0; i < d->NombreCles(); ++i)
    valeurs << d->NiemeCle(i) + QLatin1Char('=') + ValeurParametre(d->GetParametre(d->NiemeCle(i)));
  return c->NomParametresBase() + QLatin1Char(' ') + QString::number(c->IdentifiantMethode()) + QLatin1Char(' ') +
         valeurs.join(QLatin1Char(','));
}

inline QStringList DecrireCommandesValeurs(const kvo::IPtr<kvo::ITransactionBase>& ATransaction) {
  QStringList r;
  for (kvo::TCommandeModification* c : CommandesEnAttente(ATransaction)) r << DecrireCommandeValeurs(c);
  return r;
}

}  // namespace kvotest
