#pragma once
// Field descriptors of a record type, made from its type information: one
// descriptor per field in declaration order, a record field followed by its
// own sub-fields ("Parent.Champ"), an array indexed by an enumeration
// followed by one descriptor per element ("Tableau[Valeur]"). Each carries
// the comparer, serialiser and text form of its type; table indexes build
// their multi-field comparators from them.
//
//   Owned<TInfosChamps> infos(Create<TInfosChamps>(TypeInfo<TypeArticle>()));
//   TypeComparateurChamps cle;
//   cle.Initialiser({"Nom", "!Date"}, infos.get());   // Date descending
#include <QHash>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>
#include <vector>

#include "core/objects/AttributsType.h"
#include "core/objects/DebugStream.h"
#include "core/rtl/Exceptions.h"
#include "core/rtl/Object.h"

namespace kvo {

KVO_EXCEPTION(EExceptionErreurCreationIndex, Exception)

// Which descriptors a debug dump lists: mfRaw all; mfStd not those inside a
// field that has its own text form, nor records without one (their
// sub-fields stand for them).
KVO_ENUM(TypeModeFiltreChamps, uint8_t, mfRaw, mfStd)

class TInfoChamp : public TObject {
  KVO_CLASS(TInfoChamp, TObject)

 public:
  TInfoChamp(TInfoChamp* AParent, const QString& ANom, int32_t AOffset, int32_t ASize, const TTypeInfo* ATypeInfo);

  const QStringList& ValeursEnum() const { return FValeursEnum; }
  const QString& NomChamp() const { return FNomChamp; }
  TInfoChamp* Parent() const { return FParent; }
  int32_t Offset() const { return FOffset; }
  int32_t Size() const { return FSize; }  // -1 when the type is unknown
  const TTypeInfo* TypeInfoChamp() const { return FTypeInfo; }
  TTypeKind TypeKind() const { return FTypeKind; }
  TComparateur_ Comparateur() const { return FComparateur; }
  TSerialiseur_ Serialiseur() const { return FSerialiseur; }
  TClassStringReprDecl StringRepr() const { return FStringRepr; }

  // The field's value in the record AData as text: its text form, else the
  // default text of its type; never raises.
  QString StrContenuChamp(const void* AData) const;
  // "Nom @8 : tkInteger"
  QString ToString() const;

 private:
  friend class TInfosChamps;
  QStringList FValeursEnum;
  QString FNomChamp;
  TInfoChamp* FParent;
  int32_t FOffset;
  int32_t FSize;
  const TTypeInfo* FTypeInfo;
  TTypeKind FTypeKind;
  TComparateur_ FComparateur;
  TSerialiseur_ FSerialiseur;
  TClassStringReprDecl FStringRepr;
};

// The default text of a value of a type ("(record)" for records and arrays).
QString TexteValeurParDefaut(const void* AValeur, const TTypeInfo* AType);

class TInfosChamps : public TObject {
  KVO_CLASS(TInfosChamps, TObject)

 public:
  // An empty description for nil or for a type that is not a record.
  explicit TInfosChamps(const TTypeInfo* ARecord);

  // Case-insensitive; nil when unknown.
  TInfoChamp* GetInfoChamp(const QString& ANomChamp) const;
  // "T[*]": one entry per value of the enumeration indexing T (nil where no
  // such field exists), empty when T is unknown or not so indexed. Without
  // "[*]": GetInfoChamp of the name.
  std::vector<TInfoChamp*> GetChamps(const QString& ANomChamp) const;
  std::vector<TInfoChamp*> GetListeChamps() const;

  // Per descriptor the text of the field in AData, after "name:" when asked.
  QStringList StrContenu(const void* AData, bool AAvecNomChamp) const;
  // The descriptors whose bytes differ between the two records.
  std::vector<TInfoChamp*> CompareContenus(const void* AContenu1, const void* AContenu2) const;
  // Each descriptor's text followed by "; ".
  QString ToString() const;

  // Debug dumps: one string per descriptor that the filter lets through.
  void AjouterNomsChamps(TDebugStream& AFlux, TypeModeFiltreChamps AMode) const;
  void AjouterStrContenu(TDebugStream& AFlux, const void* AData, TypeModeFiltreChamps AMode) const;
  void AjouterContenuInexistant(TDebugStream& AFlux, TypeModeFiltreChamps AMode) const;

 protected:
  ~TInfosChamps() override;

 private:
  void Decrire(const TTypeInfo* ARecord, const QString& APrefixe, int32_t ABase, TInfoChamp* AParent);
  TInfoChamp* Ajouter(TInfoChamp* AParent, const QString& ANom, int32_t AOffset, const TTypeInfo* AType);
  static bool Passe(const TInfoChamp* AChamp, TypeModeFiltreChamps AMode);

  QHash<QString, TInfoChamp*> FChampsParNom;  // lower-case names
  std::vector<TInfoChamp*> FChamps;           // owned, in order
};

struct TypeComparateur {
  TInfoChamp* FField = nullptr;
  int32_t FOffset = 0;
  TComparateur_ FComparateur = nullptr;
  bool FInverse = false;  // descending
};

// The comparators of a multi-field key, in key order.
struct TypeComparateurChamps {
  std::vector<TypeComparateur> FComparateurs;
  int32_t FNbChamps = 0;

  TypeComparateurChamps() = default;
  // From descriptors: none inverse; nil descriptors kept, with no comparer.
  explicit TypeComparateurChamps(std::span<TInfoChamp* const> AChamps);

  // One comparator per name; "!Nom" is descending. A name without descriptor
  // or without comparer leaves FNbChamps at 0 and raises
  // EExceptionErreurCreationIndex.
  void Initialiser(std::span<const QString> ANomsChamps, const TInfosChamps* AInfosChamps);
  void Initialiser(std::initializer_list<QString> ANomsChamps, const TInfosChamps* AInfosChamps) {
    Initialiser(std::span<const QString>(ANomsChamps.begin(), ANomsChamps.size()), AInfosChamps);
  }

  std::vector<TInfoChamp*> Champs() const;
  // "[Nom, !Date, (nil)]"
  QString ToString() const;
};

}  // namespace kvo
