#include "core/rtl/StringList.h"

#include <algorithm>

#include "core/rtl/Exceptions.h"
#include "core/rtl/Format.h"
#include "core/rtl/Strings.h"

namespace kvo {

TStringList::~TStringList() {
  if (FOwnsObjects)
    for (TElement& e : FElements) LibererObjet(e.Objet);
}

void TStringList::LibererObjet(TObject* AObjet) const {
  if (FOwnsObjects && AObjet) AObjet->Free();
}

void TStringList::VerifierIndice(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count())
    throw EStringListError(Format(MessageRtl(TMessageRtl::IndiceListeHorsLimites), {AIndex}));
}

void TStringList::VerifierNonTriee() const {
  if (FSorted) throw EStringListError(MessageRtl(TMessageRtl::ListeTriee));
}

int TStringList::CompareStrings(const QString& A, const QString& B) const {
  return FCaseSensitive ? AnsiCompareStr(A, B) : AnsiCompareText(A, B);
}

const QString& TStringList::Strings(int AIndex) const {
  VerifierIndice(AIndex);
  return FElements[std::size_t(AIndex)].Chaine;
}

void TStringList::Put(int AIndex, const QString& AChaine) {
  VerifierNonTriee();
  VerifierIndice(AIndex);
  FElements[std::size_t(AIndex)].Chaine = AChaine;
}

TObject* TStringList::Objects(int AIndex) const {
  VerifierIndice(AIndex);
  return FElements[std::size_t(AIndex)].Objet;
}

void TStringList::PutObject(int AIndex, TObject* AObjet) {
  VerifierIndice(AIndex);
  TObject*& o = FElements[std::size_t(AIndex)].Objet;
  if (o != AObjet) LibererObjet(o);
  o = AObjet;
}

void TStringList::InsererElement(int AIndex, const QString& AChaine, TObject* AObjet) {
  FElements.insert(FElements.begin() + AIndex, TElement{AChaine, AObjet});
}

int TStringList::AddObject(const QString& AChaine, TObject* AObjet) {
  int i = Count();
  if (FSorted && Find(AChaine, i)) {
    switch (FDuplicates) {
      case TDuplicates::dupIgnore: return i;
      case TDuplicates::dupError: throw EStringListError(MessageRtl(TMessageRtl::ListeSansDoublons));
      case TDuplicates::dupAccept:
        // After the equal strings already there, so equal strings keep their order of arrival.
        while (i < Count() && CompareStrings(FElements[std::size_t(i)].Chaine, AChaine) == 0) ++i;
        break;
    }
  }
  InsererElement(i, AChaine, AObjet);
  return i;
}

void TStringList::AddStrings(const TStringList& ASource) {
  if (&ASource == this) {
    const std::vector<TElement> copie = FElements;
    for (const TElement& e : copie) AddObject(e.Chaine, e.Objet);
    return;
  }
  for (const TElement& e : ASource.FElements) AddObject(e.Chaine, e.Objet);
}

void TStringList::AddStrings(const QStringList& ASource) {
  for (const QString& s : ASource) Add(s);
}

void TStringList::InsertObject(int AIndex, const QString& AChaine, TObject* AObjet) {
  VerifierNonTriee();
  if (AIndex < 0 || AIndex > Count())
    throw EStringListError(Format(MessageRtl(TMessageRtl::IndiceListeHorsLimites), {AIndex}));
  InsererElement(AIndex, AChaine, AObjet);
}

void TStringList::Delete(int AIndex) {
  VerifierIndice(AIndex);
  TObject* o = FElements[std::size_t(AIndex)].Objet;
  FElements.erase(FElements.begin() + AIndex);
  LibererObjet(o);
}

void TStringList::Clear() {
  std::vector<TElement> anciens;
  anciens.swap(FElements);
  for (TElement& e : anciens) LibererObjet(e.Objet);
}

void TStringList::Exchange(int AIndex1, int AIndex2) {
  VerifierNonTriee();
  VerifierIndice(AIndex1);
  VerifierIndice(AIndex2);
  std::swap(FElements[std::size_t(AIndex1)], FElements[std::size_t(AIndex2)]);
}

void TStringList::Move(int AIndexActuel, int ANouvelIndex) {
  if (AIndexActuel == ANouvelIndex) return;
  VerifierNonTriee();
  VerifierIndice(AIndexActuel);
  VerifierIndice(ANouvelIndex);
  TElement e = std::move(FElements[std::size_t(AIndexActuel)]);
  FElements.erase(FElements.begin() + AIndexActuel);
  FElements.insert(FElements.begin() + ANouvelIndex, std::move(e));
}

void TStringList::Assign(const TStringList& ASource) {
  if (&ASource == this) return;
  Clear();
  for (const TElement& e : ASource.FElements) AddObject(e.Chaine, e.Objet);
}

bool TStringList::Find(const QString& AChaine, int& AIndex) const {
  int bas = 0, haut = Count();
  while (bas < haut) {
    const int milieu = bas + (haut - bas) / 2;
    if (CompareStrings(FElements[std::size_t(milieu)].Chaine, AChaine) < 0)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  AIndex = bas;
  return bas < Count() && CompareStrings(FElements[std::size_t(bas)].Chaine, AChaine) == 0;
}

int TStringList::IndexOf(const QString& AChaine) const {
  if (FSorted) {
    int i;
    return Find(AChaine, i) ? i : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (CompareStrings(FElements[std::size_t(i)].Chaine, AChaine) == 0) return i;
  return -1;
}

int TStringList::IndexOfObject(const TObject* AObjet) const {
  for (int i = 0; i < Count(); ++i)
    if (FElements[std::size_t(i)].Objet == AObjet) return i;
  return -1;
}

void TStringList::Sort() {
  std::stable_sort(FElements.begin(), FElements.end(),
                   [this](const TElement& a, const TElement& b) { return CompareStrings(a.Chaine, b.Chaine) < 0; });
}

void TStringList::CustomSort(const std::function<int(const TStringList&, int, int)>& AComparer) {
  // The comparison sees indexes into the current order: sort a permutation, then apply it.
  std::vector<int> ordre(FElements.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = int(i);
  std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) { return AComparer(*this, a, b) < 0; });
  std::vector<TElement> tries;
  tries.reserve(FElements.size());
  for (int i : ordre) tries.push_back(std::move(FElements[std::size_t(i)]));
  FElements.swap(tries);
}

void TStringList::SetSorted(bool AValeur) {
  if (AValeur && !FSorted) Sort();
  FSorted = AValeur;
}

void TStringList::SetCaseSensitive(bool AValeur) {
  if (AValeur == FCaseSensitive) return;
  FCaseSensitive = AValeur;
  if (FSorted) Sort();
}

QString TStringList::Text() const {
  QString r;
  for (const TElement& e : FElements) {
    r += e.Chaine;
    r += QLatin1String("\r\n");
  }
  return r;
}

void TStringList::SetText(const QString& AText) {
  Clear();
  qsizetype debut = 0;
  const qsizetype n = AText.size();
  while (debut < n) {
    qsizetype fin = debut;
    while (fin < n && AText[fin] != u'\r' && AText[fin] != u'\n') ++fin;
    Add(AText.mid(debut, fin - debut));
    if (fin < n && AText[fin] == u'\r') ++fin;
    if (fin < n && AText[fin] == u'\n') ++fin;
    debut = fin;
  }
}

QString TStringList::Delimite(QChar ADelim, QChar AQuote, bool AStrict) const {
  if (Count() == 1 && FElements[0].Chaine.isEmpty()) return QString(2, AQuote);
  QString r;
  for (int i = 0; i < Count(); ++i) {
    const QString& s = FElements[std::size_t(i)].Chaine;
    bool citer = false;
    for (QChar c : s)
      if ((!AStrict && c.unicode() <= 0x20) || c == AQuote || c == ADelim) {
        citer = true;
        break;
      }
    if (i > 0) r += ADelim;
    if (citer) {
      QString q = s;
      q.replace(AQuote, QString(2, AQuote));
      r += AQuote + q + AQuote;
    } else {
      r += s;
    }
  }
  return r;
}

void TStringList::LireDelimite(const QString& AText, QChar ADelim, QChar AQuote, bool AStrict) {
  Clear();
  const qsizetype n = AText.size();
  qsizetype i = 0;
  auto passerBlancs = [&] {
    if (!AStrict)
      while (i < n && AText[i].unicode() >= 1 && AText[i].unicode() <= 0x20) ++i;
  };
  passerBlancs();
  while (i < n) {
    QString s;
    if (AText[i] == AQuote) {
      ++i;
      while (i < n) {
        if (AText[i] == AQuote) {
          if (i + 1 < n && AText[i + 1] == AQuote) {
            s += AQuote;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        s += AText[i++];
      }
    } else {
      const qsizetype debut = i;
      while (i < n && AText[i] != ADelim && (AStrict || AText[i].unicode() > 0x20)) ++i;
      s = AText.mid(debut, i - debut);
    }
    Add(s);
    passerBlancs();
    if (i < n && AText[i] == ADelim) {
      if (i + 1 == n) Add(QString());  // "a," ends with an empty item
      ++i;
      passerBlancs();
    }
  }
}

QString TStringList::DelimitedText() const { return Delimite(FDelimiter, FQuoteChar, FStrictDelimiter); }
void TStringList::SetDelimitedText(const QString& AText) { LireDelimite(AText, FDelimiter, FQuoteChar, FStrictDelimiter); }
QString TStringList::CommaText() const { return Delimite(u',', u'"', false); }
void TStringList::SetCommaText(const QString& AText) { LireDelimite(AText, u',', u'"', false); }

QString TStringList::Names(int AIndex) const {
  const QString& s = Strings(AIndex);
  const qsizetype p = s.indexOf(FNameValueSeparator);
  return p < 0 ? QString() : s.left(p);
}

QString TStringList::ValueFromIndex(int AIndex) const {
  const QString& s = Strings(AIndex);
  const qsizetype p = s.indexOf(FNameValueSeparator);
  return p < 0 ? QString() : s.mid(p + 1);
}

int TStringList::IndexOfName(const QString& ANom) const {
  for (int i = 0; i < Count(); ++i) {
    const QString& s = FElements[std::size_t(i)].Chaine;
    const qsizetype p = s.indexOf(FNameValueSeparator);
    if (p >= 0 && CompareStrings(s.left(p), ANom) == 0) return i;
  }
  return -1;
}

QString TStringList::Values(const QString& ANom) const {
  const int i = IndexOfName(ANom);
  return i < 0 ? QString() : ValueFromIndex(i);
}

void TStringList::SetValue(const QString& ANom, const QString& AValeur) {
  const int i = IndexOfName(ANom);
  if (AValeur.isEmpty()) {
    if (i >= 0) Delete(i);
    return;
  }
  const QString item = ANom + FNameValueSeparator + AValeur;
  if (i < 0) {
    Add(item);
  } else if (FSorted) {
    // Keep the sorted order: the new text may sort elsewhere.
    TElement ancien = FElements[std::size_t(i)];
    FElements.erase(FElements.begin() + i);
    try {
      AddObject(item, ancien.Objet);
    } catch (...) {
      FElements.insert(FElements.begin() + i, std::move(ancien));
      throw;
    }
  } else {
    FElements[std::size_t(i)].Chaine = item;
  }
}

QStringList TStringList::ToQStringList() const {
  QStringList r;
  r.reserve(Count());
  for (const TElement& e : FElements) r.append(e.Chaine);
  return r;
}

}  // namespace kvo
