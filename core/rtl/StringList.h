#pragma once
// TStringList: a list of strings, each with an optional object, as the
// runtime had it. It is a TObject: made with Create<TStringList>(), held in
// Owned<TStringList> or freed with Free().
//
//   Owned<TStringList> l(Create<TStringList>());
//   l->SetSorted(true);
//   l->SetDuplicates(TDuplicates::dupError);
//   l->Add("b"); l->Add("a");          // "a", "b"
//   l->Add("A");                       // EStringListError: case-insensitive by default
//
// Comparisons follow CaseSensitive: French collation case-insensitive
// (AnsiCompareText, the default) or case-sensitive (AnsiCompareStr). Indexes
// count from 0; an index out of range raises EStringListError "Indice de liste
// hors limites (%d)". Text joins the strings with CR LF after each.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/rtl/Object.h"

namespace kvo {

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TObject {
  KVO_CLASS(TStringList, TObject)

 public:
  TStringList() = default;
  explicit TStringList(bool AOwnsObjects) : FOwnsObjects(AOwnsObjects) {}

  int Count() const { return int(FElements.size()); }
  const QString& Strings(int AIndex) const;
  const QString& operator[](int AIndex) const { return Strings(AIndex); }
  // Replaces a string; refused on a sorted list ("Opération non autorisée sur une liste triée").
  void Put(int AIndex, const QString& AChaine);
  TObject* Objects(int AIndex) const;
  void PutObject(int AIndex, TObject* AObjet);

  // On a sorted list the string goes to its place, and a duplicate is
  // ignored (the index of the one present is answered; the object given stays
  // the caller's), accepted, or refused with EStringListError "La liste de
  // chaînes n'autorise pas les doublons".
  int Add(const QString& AChaine) { return AddObject(AChaine, nullptr); }
  int AddObject(const QString& AChaine, TObject* AObjet);
  void AddStrings(const TStringList& ASource);
  void AddStrings(const QStringList& ASource);
  // Refused on a sorted list.
  void Insert(int AIndex, const QString& AChaine) { InsertObject(AIndex, AChaine, nullptr); }
  void InsertObject(int AIndex, const QString& AChaine, TObject* AObjet);
  void Delete(int AIndex);
  void Clear();
  void Exchange(int AIndex1, int AIndex2);
  void Move(int AIndexActuel, int ANouvelIndex);
  // Copies strings and objects (not the settings).
  void Assign(const TStringList& ASource);

  int IndexOf(const QString& AChaine) const;
  int IndexOfObject(const TObject* AObjet) const;
  // Binary search of a sorted list: true when found; AIndex receives the
  // first equal string's index, or where the string would go.
  bool Find(const QString& AChaine, int& AIndex) const;

  void Sort();
  // Sorts with a comparison answering <0, 0, >0 (stable).
  void CustomSort(const std::function<int(const TStringList&, int, int)>& AComparer);

  bool Sorted() const { return FSorted; }
  void SetSorted(bool AValeur);
  TDuplicates Duplicates() const { return FDuplicates; }
  void SetDuplicates(TDuplicates AValeur) { FDuplicates = AValeur; }
  bool CaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool AValeur);
  // When set, Delete, Clear, PutObject and the destructor free the objects.
  bool OwnsObjects() const { return FOwnsObjects; }
  void SetOwnsObjects(bool AValeur) { FOwnsObjects = AValeur; }

  // Each string followed by CR LF; setting splits at CR LF, LF or CR.
  QString Text() const;
  void SetText(const QString& AText);
  // Delimited form: strings holding a blank, the quote or the delimiter are
  // quoted (quotes doubled). Without StrictDelimiter, blanks also separate
  // items when reading.
  QString DelimitedText() const;
  void SetDelimitedText(const QString& AText);
  QChar Delimiter() const { return FDelimiter; }
  void SetDelimiter(QChar c) { FDelimiter = c; }
  QChar QuoteChar() const { return FQuoteChar; }
  void SetQuoteChar(QChar c) { FQuoteChar = c; }
  bool StrictDelimiter() const { return FStrictDelimiter; }
  void SetStrictDelimiter(bool b) { FStrictDelimiter = b; }
  // DelimitedText with "," and '"', blanks separating: `a,"b c",d`.
  QString CommaText() const;
  void SetCommaText(const QString& AText);

  // "name=value" items.
  QChar NameValueSeparator() const { return FNameValueSeparator; }
  void SetNameValueSeparator(QChar c) { FNameValueSeparator = c; }
  QString Names(int AIndex) const;  // "" when the item has no separator
  QString ValueFromIndex(int AIndex) const;
  QString Values(const QString& ANom) const;  // "" when absent
  // Sets a value; an empty value deletes the item.
  void SetValue(const QString& ANom, const QString& AValeur);
  int IndexOfName(const QString& ANom) const;

  QStringList ToQStringList() const;

 protected:
  ~TStringList() override;
  // The comparison of the list: French collation, with or without case.
  virtual int CompareStrings(const QString& A, const QString& B) const;

 private:
  struct TElement {
    QString Chaine;
    TObject* Objet = nullptr;
  };
  void VerifierIndice(int AIndex) const;
  void VerifierNonTriee() const;
  void InsererElement(int AIndex, const QString& AChaine, TObject* AObjet);
  void LibererObjet(TObject* AObjet) const;
  QString Delimite(QChar ADelim, QChar AQuote, bool AStrict) const;
  void LireDelimite(const QString& AText, QChar ADelim, QChar AQuote, bool AStrict);

  std::vector<TElement> FElements;
  bool FSorted = false;
  bool FCaseSensitive = false;
  bool FOwnsObjects = false;
  TDuplicates FDuplicates = TDuplicates::dupIgnore;
  QChar FDelimiter = u',';
  QChar FQuoteChar = u'"';
  bool FStrictDelimiter = false;
  QChar FNameValueSeparator = u'=';
};

}  // namespace kvo
