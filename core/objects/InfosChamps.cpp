#include "core/objects/InfosChamps.h"

#include <cstring>

#include "core/containers/InfosGlobales.h"
#include "core/rtl/DateTime.h"
#include "core/rtl/Encoding.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

const char* const kTexteInvalide = "<Invalide, exception dans TInfoChamp.StrContenuChamp>";

int64_t LireOrdinal(const void* AValeur, int ATaille, bool ASigne) {
  switch (ATaille) {
    case 1: return ASigne ? int64_t(LireOctets<int8_t>(AValeur)) : int64_t(LireOctets<uint8_t>(AValeur));
    case 2: return ASigne ? int64_t(LireOctets<int16_t>(AValeur)) : int64_t(LireOctets<uint16_t>(AValeur));
    case 4: return ASigne ? int64_t(LireOctets<int32_t>(AValeur)) : int64_t(LireOctets<uint32_t>(AValeur));
    default: return LireOctets<int64_t>(AValeur);
  }
}

bool OrdinalSigne(TOrdType AType) {
  return AType == TOrdType::otSByte || AType == TOrdType::otSWord || AType == TOrdType::otSLong;
}

// The identifier of an ordinal of an enumeration whose values run without gaps.
QString NomOrdinal(const TTypeInfo* AType, int64_t AOrdinal) {
  if (AType && AType->Kind == TTypeKind::tkEnumeration &&
      int64_t(AType->EnumNames.size()) == AType->MaxValue - AType->MinValue + 1 && AOrdinal >= AType->MinValue &&
      AOrdinal <= AType->MaxValue) {
    std::string_view n = AType->EnumNames[std::size_t(AOrdinal - AType->MinValue)];
    return QString::fromLatin1(n.data(), qsizetype(n.size()));
  }
  return QString::number(AOrdinal);
}

QString TexteEnsemble(const void* AValeur, const TTypeInfo* AType) {
  const auto* octets = static_cast<const uint8_t*>(AValeur);
  QStringList membres;
  for (int64_t o = AType->MinValue; o <= AType->MaxValue; ++o) {
    std::size_t i = std::size_t(o / 8 - AType->MinValue / 8);
    if (int(i) < AType->Size && (octets[i] >> (o % 8)) & 1) membres << NomOrdinal(AType->ElemType, o);
  }
  return QLatin1Char('[') + membres.join(QLatin1Char(',')) + QLatin1Char(']');
}

}  // namespace

QString TexteValeurParDefaut(const void* AValeur, const TTypeInfo* AType) {
  if (!AValeur || !AType) return {};
  using enum TTypeKind;
  switch (AType->Kind) {
    case tkInteger: return QString::number(LireOrdinal(AValeur, AType->Size, OrdinalSigne(AType->OrdType)));
    case tkInt64:
      return AType->MinValue < 0 ? QString::number(LireOctets<int64_t>(AValeur))
                                 : QString::number(LireOctets<uint64_t>(AValeur));
    case tkChar: return TEncodage::ANSI().Decoder(static_cast<const char*>(AValeur), 1);
    case tkWChar: return QString(QChar(LireOctets<char16_t>(AValeur)));
    case tkEnumeration: return NomOrdinal(AType, LireOrdinal(AValeur, AType->Size, false));
    case tkSet: return TexteEnsemble(AValeur, AType);
    case tkFloat:
      switch (AType->FloatType) {
        case TFloatType::ftSingle: return FloatToStr(LireOctets<float>(AValeur));
        case TFloatType::ftExtended: return FloatToStr(LireOctets<long double>(AValeur));
        default:
          if (std::strcmp(AType->Name, "TDateTime") == 0) return DateTimeToStr(LireOctets<TDateTime>(AValeur));
          return FloatToStr(LireOctets<double>(AValeur));
      }
    case tkString: {
      const auto* p = static_cast<const uint8_t*>(AValeur);
      int n = std::min<int>(p[0], AType->Size - 1);
      return TEncodage::ANSI().Decoder(reinterpret_cast<const char*>(p + 1), n);
    }
    case tkUString: return *static_cast<const QString*>(AValeur);
    case tkLString: return TEncodage::ANSI().Decoder(*static_cast<const QByteArray*>(AValeur));
    case tkRecord: return QStringLiteral("(record)");
    case tkArray: return QStringLiteral("(array)");
    case tkDynArray: return QStringLiteral("(dynamic array)");
    default: return QStringLiteral("(%1)").arg(EnumTraits<TTypeKind>::Nom(AType->Kind));
  }
}

// --- TInfoChamp

TInfoChamp::TInfoChamp(TInfoChamp* AParent, const QString& ANom, int32_t AOffset, int32_t ASize,
                       const TTypeInfo* ATypeInfo)
    : FNomChamp(ANom),
      FParent(AParent),
      FOffset(AOffset),
      FSize(ASize),
      FTypeInfo(ATypeInfo),
      FTypeKind(ATypeInfo ? ATypeInfo->Kind : TTypeKind::tkUnknown),
      FComparateur(ATypeInfo ? ComparateurParDefaut(ATypeInfo, ASize) : nullptr),
      FSerialiseur(ATypeInfo ? SerialiseurParDefaut(ATypeInfo, ASize) : nullptr),
      FStringRepr(ATypeInfo ? StringReprParDefaut(ATypeInfo, ASize) : nullptr) {}

QString TInfoChamp::StrContenuChamp(const void* AData) const {
  try {
    const void* valeur = static_cast<const std::byte*>(AData) + FOffset;
    if (FStringRepr) return FStringRepr->ToStringRepr(valeur);
    return TexteValeurParDefaut(valeur, FTypeInfo);
  } catch (...) {
    return QString::fromUtf8(kTexteInvalide);
  }
}

QString TInfoChamp::ToString() const {
  return FNomChamp + QStringLiteral(" @") + QString::number(FOffset) + QStringLiteral(" : ") +
         EnumTraits<TTypeKind>::Nom(FTypeKind);
}

// --- TInfosChamps

TInfosChamps::TInfosChamps(const TTypeInfo* ARecord) {
  if (ARecord && ARecord->Kind == TTypeKind::tkRecord) Decrire(ARecord, QString(), 0, nullptr);
}

TInfosChamps::~TInfosChamps() {
  for (TInfoChamp* c : FChamps) c->Free();
}

TInfoChamp* TInfosChamps::Ajouter(TInfoChamp* AParent, const QString& ANom, int32_t AOffset, const TTypeInfo* AType) {
  auto* c = Create<TInfoChamp>(AParent, ANom, AOffset, AType ? AType->Size : -1, AType);
  FChamps.push_back(c);
  FChampsParNom.insert(ANom.toLower(), c);
  return c;
}

void TInfosChamps::Decrire(const TTypeInfo* ARecord, const QString& APrefixe, int32_t ABase, TInfoChamp* AParent) {
  for (const TFieldInfo& f : ARecord->Fields) {
    const TTypeInfo* t = f.Type;
    TInfoChamp* champ = Ajouter(AParent, APrefixe + QString::fromLatin1(f.Name), ABase + f.Offset, t);
    if (!t) continue;
    if (t->Kind == TTypeKind::tkRecord) {
      Decrire(t, champ->FNomChamp + QLatin1Char('.'), champ->FOffset, champ);
    } else if (t->Kind == TTypeKind::tkArray && t->ElemType && t->IndexType &&
               t->IndexType->Kind == TTypeKind::tkEnumeration) {
      const TTypeInfo* index = t->IndexType;
      const int64_t nombre = index->MaxValue - index->MinValue + 1;
      if (nombre <= 0 || int64_t(index->EnumNames.size()) != nombre) continue;
      const int32_t pas = int32_t(t->Size / nombre);  // the element's size in memory
      for (std::string_view n : index->EnumNames) champ->FValeursEnum << QString::fromLatin1(n.data(), qsizetype(n.size()));
      for (int32_t i = 0; i < int32_t(nombre); ++i) {
        TInfoChamp* element = Ajouter(champ, champ->FNomChamp + QLatin1Char('[') + champ->FValeursEnum[i] + QLatin1Char(']'),
                                      champ->FOffset + i * pas, t->ElemType);
        if (t->ElemType->Kind == TTypeKind::tkRecord)
          Decrire(t->ElemType, element->FNomChamp + QLatin1Char('.'), element->FOffset, element);
      }
    }
  }
}

TInfoChamp* TInfosChamps::GetInfoChamp(const QString& ANomChamp) const {
  return FChampsParNom.value(ANomChamp.toLower(), nullptr);
}

std::vector<TInfoChamp*> TInfosChamps::GetChamps(const QString& ANomChamp) const {
  const qsizetype p = ANomChamp.indexOf(QStringLiteral("[*]"));
  if (p < 0) return {GetInfoChamp(ANomChamp)};
  std::vector<TInfoChamp*> r;
  TInfoChamp* tableau = GetInfoChamp(ANomChamp.left(p));
  if (!tableau) return r;
  for (const QString& v : tableau->ValeursEnum())
    r.push_back(GetInfoChamp(ANomChamp.left(p) + QLatin1Char('[') + v + QLatin1Char(']') + ANomChamp.mid(p + 3)));
  return r;
}

std::vector<TInfoChamp*> TInfosChamps::GetListeChamps() const { return FChamps; }

QStringList TInfosChamps::StrContenu(const void* AData, bool AAvecNomChamp) const {
  QStringList r;
  for (const TInfoChamp* c : FChamps)
    r << (AAvecNomChamp ? c->NomChamp() + QLatin1Char(':') : QString()) + c->StrContenuChamp(AData);
  return r;
}

std::vector<TInfoChamp*> TInfosChamps::CompareContenus(const void* AContenu1, const void* AContenu2) const {
  std::vector<TInfoChamp*> r;
  const auto* a = static_cast<const std::byte*>(AContenu1);
  const auto* b = static_cast<const std::byte*>(AContenu2);
  for (TInfoChamp* c : FChamps)
    if (c->Size() > 0 && std::memcmp(a + c->Offset(), b + c->Offset(), std::size_t(c->Size())) != 0) r.push_back(c);
  return r;
}

QString TInfosChamps::ToString() const {
  QString r;
  for (const TInfoChamp* c : FChamps) r += c->ToString() + QStringLiteral("; ");
  return r;
}

bool TInfosChamps::Passe(const TInfoChamp* AChamp, TypeModeFiltreChamps AMode) {
  if (AMode == TypeModeFiltreChamps::mfRaw) return true;
  for (const TInfoChamp* p = AChamp->Parent(); p; p = p->Parent())
    if (p->StringRepr()) return false;
  return AChamp->TypeKind() != TTypeKind::tkRecord || AChamp->StringRepr();
}

void TInfosChamps::AjouterNomsChamps(TDebugStream& AFlux, TypeModeFiltreChamps AMode) const {
  for (const TInfoChamp* c : FChamps)
    if (Passe(c, AMode)) AFlux.AjouterChaine(c->ToString());
}

void TInfosChamps::AjouterStrContenu(TDebugStream& AFlux, const void* AData, TypeModeFiltreChamps AMode) const {
  for (const TInfoChamp* c : FChamps)
    if (Passe(c, AMode)) AFlux.AjouterChaine(c->StrContenuChamp(AData));
}

void TInfosChamps::AjouterContenuInexistant(TDebugStream& AFlux, TypeModeFiltreChamps AMode) const {
  for (const TInfoChamp* c : FChamps)
    if (Passe(c, AMode)) AFlux.AjouterChaine(QStringLiteral("<>"));
}

// --- TypeComparateurChamps

TypeComparateurChamps::TypeComparateurChamps(std::span<TInfoChamp* const> AChamps) {
  for (TInfoChamp* c : AChamps)
    FComparateurs.push_back({c, c ? c->Offset() : 0, c ? c->Comparateur() : nullptr, false});
  FNbChamps = int32_t(FComparateurs.size());
}

void TypeComparateurChamps::Initialiser(std::span<const QString> ANomsChamps, const TInfosChamps* AInfosChamps) {
  FComparateurs.clear();
  FNbChamps = 0;
  for (const QString& nomDonne : ANomsChamps) {
    const bool inverse = nomDonne.startsWith(QLatin1Char('!'));
    const QString nom = inverse ? nomDonne.mid(1) : nomDonne;
    TInfoChamp* c = AInfosChamps ? AInfosChamps->GetInfoChamp(nom) : nullptr;
    if (!c || !c->Comparateur()) {
      FComparateurs.clear();
      throw EExceptionErreurCreationIndex(Format(
          c ? QStringLiteral("Erreur lors de la création de l'index : par de comparateur pour le champ \"%s\"")
            : QStringLiteral("Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non "
                             "renseignées ! : "),
          {nom}));
    }
    FComparateurs.push_back({c, c->Offset(), c->Comparateur(), inverse});
  }
  FNbChamps = int32_t(FComparateurs.size());
}

std::vector<TInfoChamp*> TypeComparateurChamps::Champs() const {
  std::vector<TInfoChamp*> r;
  for (const TypeComparateur& c : FComparateurs) r.push_back(c.FField);
  return r;
}

QString TypeComparateurChamps::ToString() const {
  QStringList entrees;
  for (const TypeComparateur& c : FComparateurs)
    entrees << (c.FField ? (c.FInverse ? QStringLiteral("!") : QString()) + c.FField->NomChamp() : QStringLiteral("(nil)"));
  return QLatin1Char('[') + entrees.join(QStringLiteral(", ")) + QLatin1Char(']');
}

}  // namespace kvo
