#include "core/objects/Proprietes.h"

#include <algorithm>
#include <cmath>

#include "core/rtl/Format.h"
#include "core/rtl/Stream.h"
#include "core/rtl/StringList.h"
#include "core/rtl/Strings.h"

namespace kvo {

namespace {

// Separates the levels of a path.
constexpr QChar kSeparateur = u'.';

QString NomElement(int AIndice) { return QLatin1Char('_') + QString::number(AIndice); }

int OrdType(TypeTypeProp AType) { return int(Ord(AType)); }

}  // namespace

// --- TypeValeurProp ---

TypeValeurProp TypeValeurProp::DepuisInteger(int32_t AValeur) {
  TypeValeurProp v;
  v.TypeProp = TypeTypeProp::tvInteger;
  v.VInteger = AValeur;
  return v;
}

TypeValeurProp TypeValeurProp::DepuisCardinal(uint32_t AValeur) {
  TypeValeurProp v;
  v.TypeProp = TypeTypeProp::tvCardinal;
  v.VCardinal = AValeur;
  return v;
}

TypeValeurProp TypeValeurProp::DepuisInt64(int64_t AValeur) {
  TypeValeurProp v;
  v.TypeProp = TypeTypeProp::tvInt64;
  v.VInt64 = AValeur;
  return v;
}

TypeValeurProp TypeValeurProp::DepuisExtended(long double AValeur) {
  TypeValeurProp v;
  v.TypeProp = TypeTypeProp::tvExtended;
  v.VExtended = AValeur;
  return v;
}

TypeValeurProp TypeValeurProp::DepuisChaine(const QString& AValeur) {
  TypeValeurProp v;
  v.TypeProp = TypeTypeProp::tvString;
  v.VString = AValeur.toUtf8();
  return v;
}

TypeValeurProp TypeValeurProp::DepuisBooleen(bool AValeur) {
  TypeValeurProp v;
  v.TypeProp = TypeTypeProp::tvBoolean;
  v.VBoolean = AValeur;
  return v;
}

TypeValeurProp TypeValeurProp::DepuisProprietes(TProprietes* AValeur) {
  TypeValeurProp v;
  v.TypeProp = TypeTypeProp::tvProprietes;
  v.VProprietes = AValeur;
  return v;
}

TypeValeurProp TypeValeurProp::DepuisTDateTime(TDateTime AValeur) {
  TypeValeurProp v;
  v.TypeProp = TypeTypeProp::tvTDateTime;
  v.VTDateTime = AValeur;
  return v;
}

void TypeValeurProp::VerifierType(TypeTypeProp AAttendu) const {
  if (TypeProp != AAttendu)
    throw EExceptionProprieteTypeMismatch(
        Format(QStringLiteral("Type mismatch : %d attendu %d trouvé"), {OrdType(AAttendu), OrdType(TypeProp)}));
}

int32_t TypeValeurProp::EnInteger() const {
  VerifierType(TypeTypeProp::tvInteger);
  return VInteger;
}

uint32_t TypeValeurProp::EnCardinal() const {
  VerifierType(TypeTypeProp::tvCardinal);
  return VCardinal;
}

int64_t TypeValeurProp::EnInt64() const {
  VerifierType(TypeTypeProp::tvInt64);
  return VInt64;
}

long double TypeValeurProp::EnExtended() const {
  VerifierType(TypeTypeProp::tvExtended);
  return VExtended;
}

QString TypeValeurProp::EnChaine() const {
  VerifierType(TypeTypeProp::tvString);
  return QString::fromUtf8(VString);
}

bool TypeValeurProp::EnBooleen() const {
  VerifierType(TypeTypeProp::tvBoolean);
  return VBoolean;
}

TProprietes* TypeValeurProp::EnProprietes() const {
  VerifierType(TypeTypeProp::tvProprietes);
  return VProprietes;
}

TDateTime TypeValeurProp::EnTDateTime() const {
  VerifierType(TypeTypeProp::tvTDateTime);
  return VTDateTime;
}

TypeByteSet TypeValeurProp::EnSet() const {
  VerifierType(TypeTypeProp::tvSet);
  return VSet;
}

QList<int32_t> TypeValeurProp::EnIntegers() const {
  const TProprietes* p = EnProprietes();
  QList<int32_t> r;
  r.reserve(p->NbProprietes());
  for (int i = 0; i < p->NbProprietes(); ++i) r.append(p->GetAvecException(NomElement(i)).EnInteger());
  return r;
}

QStringList TypeValeurProp::EnStrings() const {
  const TProprietes* p = EnProprietes();
  QStringList r;
  r.reserve(p->NbProprietes());
  for (int i = 0; i < p->NbProprietes(); ++i) r.append(p->GetAvecException(NomElement(i)).EnChaine());
  return r;
}

bool TypeValeurProp::Egal(const TypeValeurProp& A, const TypeValeurProp& B) {
  if (A.TypeProp != B.TypeProp) return false;
  switch (A.TypeProp) {
    case TypeTypeProp::tvInteger: return A.VInteger == B.VInteger;
    case TypeTypeProp::tvCardinal: return A.VCardinal == B.VCardinal;
    case TypeTypeProp::tvInt64: return A.VInt64 == B.VInt64;
    case TypeTypeProp::tvExtended: {
      const long double tolerance =
          std::max(1e-16L, 1e-16L * std::min(std::fabs(A.VExtended), std::fabs(B.VExtended)));
      return std::fabs(A.VExtended - B.VExtended) <= tolerance;
    }
    case TypeTypeProp::tvString:
      return AnsiCompareStr(QString::fromUtf8(A.VString), QString::fromUtf8(B.VString)) == 0;
    case TypeTypeProp::tvBoolean: return A.VBoolean == B.VBoolean;
    case TypeTypeProp::tvProprietes: return A.VProprietes == B.VProprietes;
    case TypeTypeProp::tvSet: return A.VSet == B.VSet;
    case TypeTypeProp::tvBlob: return A.VBuffer == B.VBuffer;
    case TypeTypeProp::tvTDateTime: return A.VTDateTime == B.VTDateTime;
  }
  return false;
}

// --- TValeurProp ---

TProprietes::TValeurProp::TValeurProp(const TypeValeurProp& AVal) : FValeur(AVal) {
  FValeur.SeraFinalise = true;
  if (FValeur.TypeProp != TypeTypeProp::tvProprietes) return;
  TProprietes* p = AVal.VProprietes;
  if (p && !AVal.SeraFinalise && !p->FPossede) {
    FEmprunte = true;  // the caller's own bag: taken for good once the entry is stored
  } else {
    // An absent bag is stored as an empty one, never as nil; a bag that
    // already has an owner is copied, since a bag has only one.
    p = p ? p->CreerCopie() : Create<TProprietes>();
  }
  p->FPossede = true;
  FValeur.VProprietes = p;
}

TProprietes::TValeurProp::~TValeurProp() {
  if (FValeur.TypeProp != TypeTypeProp::tvProprietes || !FValeur.VProprietes) return;
  // An entry that could not be stored gives the caller's bag back.
  if (FEmprunte) FValeur.VProprietes->FPossede = false;
  else FValeur.VProprietes->Free();
}

TProprietes::TValeurProp* TProprietes::TValeurProp::CreerAvecSousProprietes(Owned<TProprietes> AProps) {
  TValeurProp* v = Create<TValeurProp>(TypeValeurProp::DepuisProprietes(AProps.get()));
  AProps.release();
  v->FEmprunte = false;
  return v;
}

TProprietes::TValeurProp* TProprietes::TValeurProp::CreateIntegers(const QList<int32_t>& AValeurs) {
  Owned<TProprietes> p(Create<TProprietes>());
  for (int i = 0; i < AValeurs.size(); ++i) p->Ajouter(NomElement(i), TypeValeurProp::DepuisInteger(AValeurs[i]));
  return CreerAvecSousProprietes(std::move(p));
}

TProprietes::TValeurProp* TProprietes::TValeurProp::CreateStrings(const QStringList& AValeurs) {
  Owned<TProprietes> p(Create<TProprietes>());
  for (int i = 0; i < AValeurs.size(); ++i) p->Ajouter(NomElement(i), TypeValeurProp::DepuisChaine(AValeurs[i]));
  return CreerAvecSousProprietes(std::move(p));
}

TProprietes::TValeurProp* TProprietes::TValeurProp::CreateSet(std::span<const uint8_t> ASet) {
  TypeValeurProp v;
  v.TypeProp = TypeTypeProp::tvSet;
  std::copy_n(ASet.begin(), std::min<std::size_t>(ASet.size(), v.VSet.Octets.size()), v.VSet.Octets.begin());
  return Create<TValeurProp>(v);
}

TProprietes::TValeurProp* TProprietes::TValeurProp::CreateBlob(const QByteArray& AOctets) {
  TypeValeurProp v;
  v.TypeProp = TypeTypeProp::tvBlob;
  v.VBuffer = AOctets;
  return Create<TValeurProp>(v);
}

TProprietes::TValeurProp* TProprietes::TValeurProp::CreateBlobVide() { return CreateBlob(QByteArray()); }

TProprietes::TValeurProp* TProprietes::TValeurProp::CreateBlob(TStream& AFlux) {
  return CreateBlob(AFlux.ReadBytes(AFlux.Restant()));
}

// --- TEnumerateurProprietes ---

TProprietes::TEnumerateurProprietes::TEnumerateurProprietes(const TProprietes* AProps, const QString& APrefixe)
    : Props(AProps), Prefixe(APrefixe) {}

bool TProprietes::TEnumerateurProprietes::MoveNext() {
  if (Fils) {
    if (Fils->MoveNext()) return true;
    Fils.reset();
  }
  while (++Indice < Props->NbProprietes()) {
    const TValeurProp* e = Props->Entree(Indice);
    if (e->FValeur.TypeProp != TypeTypeProp::tvProprietes) return true;
    // A nested bag is walked at once; an empty one yields nothing.
    const QString& nom = Props->FProps->Strings(Indice);
    Fils.reset(Create<TEnumerateurProprietes>(e->FValeur.VProprietes, Prefixe.isEmpty() ? nom : Prefixe + kSeparateur + nom));
    if (Fils->MoveNext()) return true;
    Fils.reset();
  }
  return false;
}

TProprietes::TypeCoupleEnumere TProprietes::TEnumerateurProprietes::GetCurrent() const {
  if (Fils) return Fils->GetCurrent();
  const QString& nom = Props->FProps->Strings(Indice);
  return {Prefixe.isEmpty() ? nom : Prefixe + kSeparateur + nom, Props->Entree(Indice)->FValeur};
}

// --- TProprietes ---

TProprietes::TProprietes() : FProps(Create<TStringList>(true)) {
  FProps->SetSorted(true);
  FProps->SetDuplicates(TDuplicates::dupError);
}

TProprietes::~TProprietes() = default;

void TProprietes::DecouperPath(const QString& APathProp, QString& ANom, QString& AReste) {
  const qsizetype i = APathProp.indexOf(kSeparateur);
  if (i == 0)
    throw EExceptionProprietePathInvalide(
        Format(QStringLiteral("Séparateur \"%s\" mal placé dans \"%s\""), {QString(kSeparateur), APathProp}));
  if (i < 0) {
    ANom = APathProp;
    AReste.clear();
  } else {
    ANom = APathProp.left(i);
    AReste = APathProp.mid(i + 1);
  }
}

void TProprietes::Vider() { FProps->Clear(); }

int TProprietes::NbProprietes() const { return FProps->Count(); }

TProprietes::TValeurProp* TProprietes::Entree(int AIndice) const {
  return static_cast<TValeurProp*>(FProps->Objects(AIndice));
}

void TProprietes::GetPropNumero(int ANumero, QString& ANom, TypeValeurProp& AValeur) const {
  if (ANumero < 0 || ANumero >= NbProprietes())
    throw EExceptionProprieteInexistante(Format(QStringLiteral("Index propriété hors limites (%d)"), {ANumero}));
  ANom = FProps->Strings(ANumero);
  AValeur = Entree(ANumero)->FValeur;
}

TProprietes* TProprietes::Niveau(const QString& APathProp, QString& ANom, TDescente AMode) const {
  TProprietes* niveau = const_cast<TProprietes*>(this);
  QString reste = APathProp;
  if (AMode == TDescente::Creer) {
    // A misplaced separator is found before any nested bag is created.
    for (QString nom, suite = APathProp; !suite.isEmpty();) DecouperPath(QString(suite), nom, suite);
  }
  for (;;) {
    QString nom, suite;
    DecouperPath(reste, nom, suite);
    if (suite.isEmpty()) {
      ANom = nom;
      return niveau;
    }
    int i;
    if (niveau->FProps->Find(nom, i)) {
      const TypeValeurProp& v = niveau->Entree(i)->FValeur;
      if (v.TypeProp != TypeTypeProp::tvProprietes) {
        switch (AMode) {
          case TDescente::Verifier: return nullptr;
          case TDescente::Lire:
            throw EExceptionProprietePathInvalide(
                Format(QStringLiteral("Path invalide : sous-propriété de type %d et non %d (tvProprietes)"),
                       {OrdType(v.TypeProp), OrdType(TypeTypeProp::tvProprietes)}));
          case TDescente::Creer:
            throw EExceptionProprietePathInvalide(
                Format(QStringLiteral("Path invalide : sous-propriete de type %d et non %d (tvProprietes)"),
                       {OrdType(v.TypeProp), OrdType(TypeTypeProp::tvProprietes)}));
        }
      }
      niveau = v.VProprietes;
    } else {
      if (AMode != TDescente::Creer) return nullptr;
      TValeurProp* e = TValeurProp::CreerAvecSousProprietes(Owned<TProprietes>(Create<TProprietes>()));
      niveau->FProps->AddObject(nom, e);  // the name is free: no refusal to leak e
      niveau = e->FValeur.VProprietes;
    }
    reste = suite;
  }
}

TProprietes::TValeurProp* TProprietes::ChercherEntree(const QString& APathProp) const {
  QString nom;
  TProprietes* niveau = Niveau(APathProp, nom, TDescente::Lire);
  int i;
  return niveau && niveau->FProps->Find(nom, i) ? niveau->Entree(i) : nullptr;
}

void TProprietes::SetValeur(const QString& APathProp, TValeurProp* AValeur, bool AModifiable) {
  Owned<TValeurProp> valeur(AValeur);
  QString nom;
  TProprietes* niveau = Niveau(APathProp, nom, TDescente::Creer);
  int i;
  if (AModifiable && niveau->FProps->Find(nom, i)) niveau->FProps->PutObject(i, valeur.get());  // frees the former
  else niveau->FProps->AddObject(nom, valeur.get());
  valeur.release()->FEmprunte = false;
}

void TProprietes::Ajouter(const QString& APathProp, const TypeValeurProp& AVal) {
  SetValeur(APathProp, Create<TValeurProp>(AVal), false);
}
void TProprietes::AjouterIntegers(const QString& APathProp, const QList<int32_t>& AValeurs) {
  SetValeur(APathProp, TValeurProp::CreateIntegers(AValeurs), false);
}
void TProprietes::AjouterStrings(const QString& APathProp, const QStringList& AValeurs) {
  SetValeur(APathProp, TValeurProp::CreateStrings(AValeurs), false);
}
void TProprietes::AjouterSet(const QString& APathProp, std::span<const uint8_t> ASet) {
  SetValeur(APathProp, TValeurProp::CreateSet(ASet), false);
}
void TProprietes::AjouterBlob(const QString& APathProp, const QByteArray& AOctets) {
  SetValeur(APathProp, TValeurProp::CreateBlob(AOctets), false);
}
void TProprietes::AjouterBlob(const QString& APathProp, TStream& AFlux) {
  SetValeur(APathProp, TValeurProp::CreateBlob(AFlux), false);
}

void TProprietes::Affecter(const QString& APathProp, const TypeValeurProp& AVal) {
  SetValeur(APathProp, Create<TValeurProp>(AVal), true);
}
void TProprietes::AffecterIntegers(const QString& APathProp, const QList<int32_t>& AValeurs) {
  SetValeur(APathProp, TValeurProp::CreateIntegers(AValeurs), true);
}
void TProprietes::AffecterStrings(const QString& APathProp, const QStringList& AValeurs) {
  SetValeur(APathProp, TValeurProp::CreateStrings(AValeurs), true);
}
void TProprietes::AffecterSet(const QString& APathProp, std::span<const uint8_t> ASet) {
  SetValeur(APathProp, TValeurProp::CreateSet(ASet), true);
}
void TProprietes::AffecterBlob(const QString& APathProp, const QByteArray& AOctets) {
  SetValeur(APathProp, TValeurProp::CreateBlob(AOctets), true);
}
void TProprietes::AffecterBlob(const QString& APathProp, TStream& AFlux) {
  SetValeur(APathProp, TValeurProp::CreateBlob(AFlux), true);
}

bool TProprietes::Chercher(const QString& APathProp, TypeValeurProp& AValeur) const {
  const TValeurProp* e = ChercherEntree(APathProp);
  if (!e) return false;
  AValeur = e->FValeur;
  return true;
}

TypeValeurProp TProprietes::GetAvecException(const QString& APathProp) const {
  TypeValeurProp v;
  if (!Chercher(APathProp, v))
    throw EExceptionProprieteInexistante(Format(QStringLiteral("Propriété non trouvée : %s"), {APathProp}));
  return v;
}

bool TProprietes::ProprieteExiste(const QString& APathProp) const {
  QString nom;
  TProprietes* niveau = Niveau(APathProp, nom, TDescente::Verifier);
  int i;
  return niveau && niveau->FProps->Find(nom, i);
}

int32_t TProprietes::Get(const QString& APathProp, int32_t ADefault) const {
  const TValeurProp* e = ChercherEntree(APathProp);
  return e ? e->FValeur.EnInteger() : ADefault;
}
uint32_t TProprietes::Get(const QString& APathProp, uint32_t ADefault) const {
  const TValeurProp* e = ChercherEntree(APathProp);
  return e ? e->FValeur.EnCardinal() : ADefault;
}
int64_t TProprietes::Get(const QString& APathProp, int64_t ADefault) const {
  const TValeurProp* e = ChercherEntree(APathProp);
  return e ? e->FValeur.EnInt64() : ADefault;
}
long double TProprietes::Get(const QString& APathProp, long double ADefault) const {
  const TValeurProp* e = ChercherEntree(APathProp);
  return e ? e->FValeur.EnExtended() : ADefault;
}
TDateTime TProprietes::Get(const QString& APathProp, TDateTime ADefault) const {
  const TValeurProp* e = ChercherEntree(APathProp);
  return e ? e->FValeur.EnTDateTime() : ADefault;
}
QString TProprietes::Get(const QString& APathProp, const QString& ADefault) const {
  const TValeurProp* e = ChercherEntree(APathProp);
  return e ? e->FValeur.EnChaine() : ADefault;
}
bool TProprietes::Get(const QString& APathProp, bool ADefault) const {
  const TValeurProp* e = ChercherEntree(APathProp);
  return e ? e->FValeur.EnBooleen() : ADefault;
}
TProprietes* TProprietes::Get(const QString& APathProp, TProprietes* ADefault) const {
  const TValeurProp* e = ChercherEntree(APathProp);
  return e ? e->FValeur.EnProprietes() : ADefault;
}

QList<int32_t> TProprietes::GetIntegers(const QString& APathProp, const QList<int32_t>& ADefault) const {
  const TValeurProp* e = ChercherEntree(APathProp);
  return e ? e->FValeur.EnIntegers() : ADefault;
}

QStringList TProprietes::GetStrings(const QString& APathProp, const QStringList& ADefault) const {
  const TValeurProp* e = ChercherEntree(APathProp);
  return e ? e->FValeur.EnStrings() : ADefault;
}

bool TProprietes::GetSet(const QString& APathProp, std::span<uint8_t> ASet) const {
  const TValeurProp* e = ChercherEntree(APathProp);
  if (!e) return false;
  const TypeByteSet s = e->FValeur.EnSet();
  std::copy_n(s.Octets.begin(), std::min<std::size_t>(ASet.size(), s.Octets.size()), ASet.begin());
  return true;
}

QByteArray TProprietes::GetBlob(const QString& APathProp) const {
  const TValeurProp* e = ChercherEntree(APathProp);
  if (!e) return {};
  e->FValeur.VerifierType(TypeTypeProp::tvBlob);
  return e->FValeur.VBuffer;
}

void TProprietes::BlobToStream(const QString& APathProp, TStream& ACible) const {
  const TValeurProp* e = ChercherEntree(APathProp);
  if (!e) return;
  e->FValeur.VerifierType(TypeTypeProp::tvBlob);
  ACible.WriteBytes(e->FValeur.VBuffer);
  ACible.SetPosition(0);
}

namespace {
// Reads into AVal when the path holds a value, or adds AVal: the shape of every Lier.
template <class T, class FEn, class FDepuis>
void LierValeur(TProprietes& AProps, const QString& APathProp, T& AVal, TypeSensLiaison AMode, FEn AEn,
                FDepuis ADepuis) {
  if (AMode == TypeSensLiaison::sEcrire) {
    AProps.Ajouter(APathProp, ADepuis(AVal));
    return;
  }
  TypeValeurProp v;
  if (AProps.Chercher(APathProp, v)) AVal = (v.*AEn)();
}
}  // namespace

void TProprietes::Lier(const QString& APathProp, int32_t& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, &TypeValeurProp::EnInteger, &TypeValeurProp::DepuisInteger);
}
void TProprietes::Lier(const QString& APathProp, uint32_t& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, &TypeValeurProp::EnCardinal, &TypeValeurProp::DepuisCardinal);
}
void TProprietes::Lier(const QString& APathProp, int64_t& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, &TypeValeurProp::EnInt64, &TypeValeurProp::DepuisInt64);
}
void TProprietes::Lier(const QString& APathProp, long double& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, &TypeValeurProp::EnExtended, &TypeValeurProp::DepuisExtended);
}
void TProprietes::Lier(const QString& APathProp, TDateTime& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, &TypeValeurProp::EnTDateTime, &TypeValeurProp::DepuisTDateTime);
}
void TProprietes::Lier(const QString& APathProp, QString& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, &TypeValeurProp::EnChaine, &TypeValeurProp::DepuisChaine);
}
void TProprietes::Lier(const QString& APathProp, bool& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, &TypeValeurProp::EnBooleen, &TypeValeurProp::DepuisBooleen);
}
void TProprietes::Lier(const QString& APathProp, TProprietes*& AVal, TypeSensLiaison AMode) {
  LierValeur(*this, APathProp, AVal, AMode, &TypeValeurProp::EnProprietes, &TypeValeurProp::DepuisProprietes);
}

void TProprietes::Lier(const QString& APathProp, QList<int32_t>& AVal, TypeSensLiaison AMode) {
  if (AMode == TypeSensLiaison::sEcrire) AjouterIntegers(APathProp, AVal);
  else AVal = GetIntegers(APathProp, AVal);
}

void TProprietes::Lier(const QString& APathProp, QStringList& AVal, TypeSensLiaison AMode) {
  if (AMode == TypeSensLiaison::sEcrire) AjouterStrings(APathProp, AVal);
  else AVal = GetStrings(APathProp, AVal);
}

void TProprietes::LierSet(const QString& APathProp, std::span<uint8_t> ASet, TypeSensLiaison AMode) {
  if (AMode == TypeSensLiaison::sEcrire) AjouterSet(APathProp, ASet);
  else GetSet(APathProp, ASet);
}

void TProprietes::LierBlob(const QString& APathProp, TStream& AFlux, TypeSensLiaison AMode) {
  if (AMode == TypeSensLiaison::sEcrire) AffecterBlob(APathProp, AFlux);
  else BlobToStream(APathProp, AFlux);
}

bool TProprietes::Supprimer(const QString& APathProp, bool ASupprimerPropsVide) {
  return SupprimerDans(APathProp, ASupprimerPropsVide);
}

bool TProprietes::SupprimerDans(const QString& APathProp, bool ASupprimerPropsVide) {
  QString nom, reste;
  DecouperPath(APathProp, nom, reste);
  int i;
  if (!FProps->Find(nom, i)) return false;
  if (reste.isEmpty()) {
    FProps->Delete(i);
    return true;
  }
  const TypeValeurProp& v = Entree(i)->FValeur;
  if (v.TypeProp != TypeTypeProp::tvProprietes || !v.VProprietes->SupprimerDans(reste, ASupprimerPropsVide))
    return false;
  if (ASupprimerPropsVide && v.VProprietes->NbProprietes() == 0) FProps->Delete(i);
  return true;
}

TProprietes* TProprietes::DetacherSousPropriete(const QString& APathProp) {
  QString nom;
  TProprietes* niveau = Niveau(APathProp, nom, TDescente::Lire);
  int i;
  if (!niveau || !niveau->FProps->Find(nom, i)) return nullptr;
  TValeurProp* e = niveau->Entree(i);
  TProprietes* sous = e->FValeur.EnProprietes();
  e->FValeur.VProprietes = nullptr;  // the entry no longer frees it
  sous->FPossede = false;
  niveau->FProps->Delete(i);
  return sous;
}

TProprietes* TProprietes::CreerCopie() const {
  Owned<TProprietes> copie(Create<TProprietes>());
  for (int i = 0; i < NbProprietes(); ++i) {
    // An owned value: its nested bag is copied, its blob bytes shared until written.
    copie->FProps->AddObject(FProps->Strings(i), Create<TValeurProp>(Entree(i)->FValeur));
  }
  return copie.release();
}

void TProprietes::Update(TProprietes* ASource, bool APurgerSource) {
  // The leaf paths first: storing a source's nested bag in place of a leaf
  // changes this bag under an enumerator.
  QStringList chemins;
  for (Owned<TEnumerateurProprietes> e = GetEnumerator(); e->MoveNext();) chemins.append(e->GetCurrent().PathProp);
  for (const QString& chemin : chemins) {
    TypeValeurProp v;
    if (!ASource->Chercher(chemin, v)) continue;
    Affecter(chemin, v);
    if (APurgerSource) ASource->Supprimer(chemin, true);
  }
}

Owned<TProprietes::TEnumerateurProprietes> TProprietes::GetEnumerator() const {
  return Owned<TEnumerateurProprietes>(Create<TEnumerateurProprietes>(this, QString()));
}

// --- TSauvegardeur ---

int32_t TSauvegardeur::MettreAJour(TProprietes* APropsRef, TProprietes* APropsInconnues) {
  Owned<TProprietes> temporaire;
  TProprietes* lus = APropsInconnues;
  if (!lus) {
    temporaire.reset(Create<TProprietes>());
    lus = temporaire.get();
  }
  lus->Vider();
  const int32_t r = Lire(lus);
  APropsRef->Update(lus, APropsInconnues != nullptr);
  return r;
}

}  // namespace kvo
