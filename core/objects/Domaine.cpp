#include "core/objects/Domaine.h"

#include <QStringList>

#include "core/objects/Formatter.h"
#include "core/rtl/Format.h"

namespace kvo {

QString TypeDomaine::ToString() const {
  QString s = QStringLiteral("[");
  bool premier = true;
  uint64_t reste = Semaines();
  while (reste) {
    int debut = std::countr_zero(reste);
    // The run ends before the first absent week above its start.
    int fin = debut + std::countr_one(reste >> debut) - 1;
    reste &= ~Intervalle(debut, fin);
    if (!premier) s += QLatin1Char(',');
    premier = false;
    s += QString::number(debut);
    if (fin > debut) s += QStringLiteral("..") + QString::number(fin);
  }
  return s + QLatin1Char(']');
}

namespace {
bool LireSemaine(const QString& ATexte, int& ASemaine) {
  return TryStrToInt(ATexte, ASemaine) && TypeDomaine::EstSemaine(ASemaine);
}
}  // namespace

bool TypeDomaine::DepuisChaine(const QString& AChaine, TypeDomaine& ADomaine) {
  ADomaine = DomaineVide;
  if (AChaine.size() < 2 || !AChaine.startsWith(QLatin1Char('[')) || !AChaine.endsWith(QLatin1Char(']'))) return false;
  const QString dedans = AChaine.mid(1, AChaine.size() - 2);
  if (dedans.isEmpty()) return true;
  for (const QString& element : dedans.split(QLatin1Char(','))) {
    const qsizetype points = element.indexOf(QStringLiteral(".."));
    int a = 0, b = 0;
    if (points >= 0) {
      if (!LireSemaine(element.left(points), a) || !LireSemaine(element.mid(points + 2), b)) return false;
      ADomaine.InclureIntervalle(a, b);
    } else {
      if (!LireSemaine(element, a)) return false;
      ADomaine.Inclure(a);
    }
  }
  return true;
}

const TTypeInfo* KvoTypeInfo(const TypeDomaine*) {
  using Self = TypeDomaine;
  static const TFieldInfo champs[] = {KVO_FIELD(FSemaines), KVO_FIELD(FEmpty)};
  static const TTypeInfo info = detail::InfoRecord<Self>("TypeDomaine", champs);
  static const TTypeInfo* const declare = AvecAttributs(&info, {.Comparateur = DefaultComparer<TComparerDomaine>(),
                                                                .Serialiseur = DefaultSerializer<TSerializerDomaine>(),
                                                                .StringRepr = DefaultStringRepr<TStringReprDomaine>()});
  return declare;
}

int32_t TSerializerDomaine::SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu,
                                              IFormatterTypesSimples* AFormatter) {
  auto* domaine = static_cast<TypeDomaine*>(AContenu);
  switch (AMode) {
    case TypeModeSerialisation::mSerialise:
      return AFormatter->WriteInt64(int64_t(domaine->EnMot()));
    case TypeModeSerialisation::mDeserialise: {
      // Read aside, so that a failed read leaves the domain as it was.
      int64_t mot = 0;
      const int32_t n = AFormatter->ReadInt64(mot);
      if (n >= 0) *domaine = TypeDomaine::DepuisMot(uint64_t(mot));
      return n;
    }
  }
  return 0;
}

}  // namespace kvo
