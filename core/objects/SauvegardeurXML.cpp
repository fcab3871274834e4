#include "core/objects/SauvegardeurXML.h"

#include "core/rtl/Format.h"
#include "core/rtl/Strings.h"

namespace kvo {

namespace {

// Every element names its entry in "nom" and holds a scalar in "val".
QString AttrNom() { return QStringLiteral("nom"); }
QString AttrVal() { return QStringLiteral("val"); }

// Element names by kind, in the kinds' order.
constexpr const char16_t* kTags[] = {u"Integer", u"Cardinal", u"Int64", u"Extended", u"String",
                                     u"Boolean", u"Proprietes", u"Set", u"Blob", u"TDateTime"};
static_assert(std::size(kTags) == EnumTraits<TypeTypeProp>::Count);

QString Tag(TypeTypeProp AType) { return QStringView(kTags[Ord(AType)]).toString(); }

TypeTypeProp TypeDuTag(const QString& ATag) {
  for (TypeTypeProp t : ToutesLesValeurs<TypeTypeProp>{})
    if (ATag == QStringView(kTags[Ord(t)])) return t;
  throw EExceptionSauvegardeurXML(Format(QStringLiteral("Tag de type inconnu : %s"), {ATag}));
}

// Reals as the general form with 15 significant digits and ".".
QString TexteReel(long double AValeur) { return FloatToStrGeneral(AValeur, 15, ReglagesInvariants()); }

int ValeurHexa(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// Pairs of hexadecimal digits, either case. Anything else would lose or
// invent bytes silently: refused.
QByteArray DecoderHexa(const QString& ATexte, const QString& ANom) {
  QByteArray octets(ATexte.size() / 2, Qt::Uninitialized);
  bool correct = ATexte.size() % 2 == 0;
  for (qsizetype i = 0; correct && i < octets.size(); ++i) {
    const int fort = ValeurHexa(ATexte[2 * i].unicode()), faible = ValeurHexa(ATexte[2 * i + 1].unicode());
    correct = fort >= 0 && faible >= 0;
    octets[i] = char(fort * 16 + faible);
  }
  if (!correct)
    throw EExceptionSauvegardeurXML(
        Format(QStringLiteral("Texte hexadécimal incorrect dans la propriété \"%s\""), {ANom}));
  return octets;
}

uint32_t LireCardinal(const QString& ATexte) {
  // Through 64 bits, as a Cardinal is beyond Integer; a number beyond
  // Cardinal is refused rather than cut to its low bits.
  const int64_t v = StrToInt64(ATexte);
  if (v < 0 || v > int64_t(UINT32_MAX))
    throw EConvertError(Format(MessageRtl(TMessageRtl::ValeurEntiereIncorrecte), {ATexte}));
  return uint32_t(v);
}

bool LireBooleen(const QString& ATexte) {
  if (ATexte.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
  if (ATexte.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  double v;
  if (TryStrToFloat(ATexte, v, ReglagesInvariants())) return v != 0;
  throw EConvertError(Format(QStringLiteral("'%s' n'est pas une valeur booléenne correcte"), {ATexte}));
}

void EcrireNiveau(const TProprietes* AProps, TNoeudXML& ANoeud) {
  for (int i = 0; i < AProps->NbProprietes(); ++i) {
    QString nom;
    TypeValeurProp v;
    AProps->GetPropNumero(i, nom, v);
    TNoeudXML e = ANoeud.AjouterElement(Tag(v.TypeProp));
    e.SetAttribut(AttrNom(), nom);
    switch (v.TypeProp) {
      case TypeTypeProp::tvInteger: e.SetAttribut(AttrVal(), QString::number(v.VInteger)); break;
      case TypeTypeProp::tvCardinal: e.SetAttribut(AttrVal(), QString::number(v.VCardinal)); break;
      case TypeTypeProp::tvInt64: e.SetAttribut(AttrVal(), QString::number(v.VInt64)); break;
      case TypeTypeProp::tvExtended: e.SetAttribut(AttrVal(), TexteReel(v.VExtended)); break;
      case TypeTypeProp::tvString: e.AjouterTexte(QString::fromUtf8(v.VString)); break;
      case TypeTypeProp::tvBoolean: e.SetAttribut(AttrVal(), v.VBoolean ? QStringLiteral("-1") : QStringLiteral("0")); break;
      case TypeTypeProp::tvProprietes: EcrireNiveau(v.VProprietes, e); break;
      case TypeTypeProp::tvSet:
        e.AjouterTexte(QString::fromLatin1(QByteArray::fromRawData(reinterpret_cast<const char*>(v.VSet.Octets.data()),
                                                                   qsizetype(v.VSet.Octets.size()))
                                               .toHex()
                                               .toUpper()));
        break;
      case TypeTypeProp::tvBlob: e.AjouterTexte(QString::fromLatin1(v.VBuffer.toHex().toUpper())); break;
      case TypeTypeProp::tvTDateTime: e.SetAttribut(AttrVal(), TexteReel(v.VTDateTime.Value)); break;
    }
  }
}

void LireNiveau(TProprietes* AProps, const TNoeudXML& ANoeud) {
  for (TNoeudXML e = ANoeud.PremierElement(); e; e = e.ElementSuivant()) {
    const TypeTypeProp type = TypeDuTag(e.Nom());
    const QString nom = e.Attribut(AttrNom());
    TypeValeurProp v;
    switch (type) {
      case TypeTypeProp::tvInteger: v = TypeValeurProp::DepuisInteger(StrToInt(e.Attribut(AttrVal()))); break;
      case TypeTypeProp::tvCardinal: v = TypeValeurProp::DepuisCardinal(LireCardinal(e.Attribut(AttrVal()))); break;
      case TypeTypeProp::tvInt64: v = TypeValeurProp::DepuisInt64(StrToInt64(e.Attribut(AttrVal()))); break;
      case TypeTypeProp::tvExtended:
        v = TypeValeurProp::DepuisExtended(StrToFloat(e.Attribut(AttrVal()), ReglagesInvariants()));
        break;
      case TypeTypeProp::tvString: v = TypeValeurProp::DepuisChaine(e.Texte()); break;
      case TypeTypeProp::tvBoolean: v = TypeValeurProp::DepuisBooleen(LireBooleen(e.Attribut(AttrVal()))); break;
      case TypeTypeProp::tvProprietes: {
        Owned<TProprietes> sous(Create<TProprietes>());
        LireNiveau(sous.get(), e);
        // Until it is stored the nested bag is ours: a refused name frees it here.
        AProps->SetValeur(nom, Create<TProprietes::TValeurProp>(TypeValeurProp::DepuisProprietes(sous.get())), false);
        sous.release();
        continue;
      }
      case TypeTypeProp::tvSet: {
        v.TypeProp = TypeTypeProp::tvSet;
        const QByteArray octets = DecoderHexa(e.Texte(), nom);
        std::copy_n(octets.constData(), std::min<qsizetype>(octets.size(), qsizetype(v.VSet.Octets.size())),
                    reinterpret_cast<char*>(v.VSet.Octets.data()));
        break;
      }
      case TypeTypeProp::tvBlob:
        v.TypeProp = TypeTypeProp::tvBlob;
        v.VBuffer = DecoderHexa(e.Texte(), nom);
        break;
      case TypeTypeProp::tvTDateTime:
        v = TypeValeurProp::DepuisTDateTime(TDateTime(StrToFloat(e.Attribut(AttrVal()), ReglagesInvariants())));
        break;
    }
    AProps->SetValeur(nom, Create<TProprietes::TValeurProp>(v), false);
  }
}

}  // namespace

int32_t TSauvegardeurXML::Lire(TProprietes* AProps) {
  AProps->Vider();
  LireNiveau(AProps, FNode);
  return 0;
}

void TSauvegardeurXML::Ecrire(TProprietes* AProps) { EcrireNiveau(AProps, FNode); }

int32_t TSauvegardeurXML::LireXML(TProprietes* AProps, const TNoeudXML& ANode) {
  Owned<TSauvegardeurXML> s(Create<TSauvegardeurXML>(ANode));
  return s->Lire(AProps);
}

void TSauvegardeurXML::EcrireXML(TProprietes* AProps, const TNoeudXML& ANode) {
  Owned<TSauvegardeurXML> s(Create<TSauvegardeurXML>(ANode));
  s->Ecrire(AProps);
}

int32_t TSauvegardeurXML::MettreAJourXML(TProprietes* APropsRef, const TNoeudXML& ANode, TProprietes* APropsInconnue) {
  Owned<TSauvegardeurXML> s(Create<TSauvegardeurXML>(ANode));
  return s->MettreAJour(APropsRef, APropsInconnue);
}

}  // namespace kvo
