#include "core/tables/ReferencementsXi.h"

#include <algorithm>

#include "core/rtl/Format.h"
#include "core/tables/XiClientServeur.h"

namespace kvo {

// --- TIndexComparaisonInterne ---

TIndexComparaisonInterne::TIndexComparaisonInterne(TXi* ATable, const TypeComparateurChamps& AComparateur)
    : TIndexComparaison_(ATable, 0, false) {
  DefinirChamps(AComparateur);
}

QString TIndexComparaisonInterne::TexteComparaison() const { return FComparateurChamps.ToString(); }

// --- TReferencement ---

TReferencement::TReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp, bool ANullAutorise, bool AParIdent)
    : FOwner(AOwner), FChamp(AChamp), FNullAutorise(ANullAutorise), FParIdent(AParIdent) {}

bool TReferencement::ChampsEgaux(const void* A, const void* B) const { return Valeur(A) == Valeur(B); }

void TReferencement::InitialiserRecherche(const std::vector<TInfoChamp*>& AChamps) {
  FComparateur = TypeComparateurChamps(AChamps);
  for (TypeComparateur& c : FComparateur.FComparateurs)
    if (c.FField && !c.FComparateur)
      throw EExceptionErreurCreationIndex(
          Format(QStringLiteral("Erreur lors de la création de l'index : par de comparateur pour le champ \"%s\""),
                 {c.FField->NomChamp()}));
  // An index of the owner qualifies when every article is placed alike and
  // its leading fields are the reference's, in any order.
  const std::size_t n = AChamps.size();
  TIndexComparaison_* nonUnique = nullptr;
  for (THookXi* h : FOwner->Hooks()) {
    auto* index = dynamic_cast<TIndexComparaison_*>(h);
    if (!index || !index->EstUniforme()) continue;
    const std::vector<TInfoChamp*> champs = index->ListeChamps();
    if (champs.size() < n) continue;
    const bool convient = std::all_of(AChamps.begin(), AChamps.end(), [&](TInfoChamp* c) {
      return std::find(champs.begin(), champs.begin() + std::ptrdiff_t(n), c) != champs.begin() + std::ptrdiff_t(n);
    });
    if (!convient) continue;
    if (index->EstUniformementUnique()) {
      FIndexRecherche_ = index;
      return;
    }
    if (!nonUnique) nonUnique = index;
  }
  FIndexRecherche_ = nonUnique ? nonUnique : Create<TIndexComparaisonInterne>(FOwner, FComparateur);
}

bool TReferencement::Chercher(const void* AMasque, uint32_t AExclu, const std::function<bool(uint32_t)>& AAction) {
  return FIndexRecherche_->ParcourirEgaux_(AMasque, FComparateur.FNbChamps,
                                           [&](uint32_t n) { return n != AExclu && AAction(n); });
}

std::vector<uint32_t> TReferencement::ListeNumerosReferencant(TXiClientServeur_* ATable, uint32_t ANumero,
                                                              bool AAutoReference) {
  std::vector<uint32_t> r;
  ParcourirNumerosReferencant(ATable, ANumero, AAutoReference, [&r](uint32_t n) {
    r.push_back(n);
    return false;
  });
  return r;
}

QString TReferencement::ToString() const {
  QString s = FOwner ? FOwner->ClassName() : QStringLiteral("NIL");
  s += QStringLiteral(" : ");
  QStringList qualifs;
  if (FParIdent) qualifs << QStringLiteral("par_ident");
  if (FNullAutorise) qualifs << QStringLiteral("null_ok");
  if (!qualifs.isEmpty()) s += u'(' + qualifs.join(QStringLiteral(", ")) + QStringLiteral(") ");
  return s + FChamp->NomChamp() + QStringLiteral(" -> ") + StrTableReferencee();
}

QString TReferencement::ToStringAvecNumeros(const std::vector<uint32_t>& ANumeros) const {
  QStringList n;
  for (uint32_t v : ANumeros) n << QString::number(v);
  return ToString() + u'[' + n.join(QStringLiteral(", ")) + u']';
}

// --- TReferencementSimple ---

TReferencementSimple::TReferencementSimple(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TXiClientServeur_* ATable,
                                           bool ANullAutorise, bool AParIdent)
    : TReferencement(AOwner, AChamp, ANullAutorise, AParIdent), FTableDest(ATable) {
  InitialiserRecherche({AChamp});
}

void TReferencementSimple::DeclarerInverse() {
  if (FTableDest) FTableDest->FReferencementsInverses.push_back(this);
}

bool TReferencementSimple::EstAutoReference() const { return FTableDest == FOwner; }

QString TReferencementSimple::StrTableReferencee() const {
  return FTableDest ? FTableDest->ClassName() : QStringLiteral("NIL");
}

bool TReferencementSimple::ParcourirNumerosReferencant(TXiClientServeur_* ATable, uint32_t ANumero,
                                                       bool AAutoReference,
                                                       const std::function<bool(uint32_t)>& AAction) {
  if (!ATable || ATable != FTableDest) return false;
  const uint32_t exclu = AAutoReference && ATable == FOwner ? ANumero : 0;
  const uint32_t valeur = FParIdent ? ATable->NumeroEnIdent(ANumero) : ANumero;
  void* masque = FOwner->AllouerBufferTmp();
  std::memcpy(static_cast<char*>(masque) + FChamp->Offset(), &valeur, sizeof(valeur));
  bool r = false;
  try {
    r = Chercher(masque, exclu, AAction);
  } catch (...) {
    FOwner->LibererBufferTmp(masque);
    throw;
  }
  FOwner->LibererBufferTmp(masque);
  return r;
}

void TReferencementSimple::OublierTable(const TXiClientServeur_* ATable) {
  if (FTableDest == ATable) FTableDest = nullptr;
}

std::vector<TXiClientServeur_*> TReferencementSimple::TablesReferencees() const {
  return FTableDest ? std::vector<TXiClientServeur_*>{FTableDest} : std::vector<TXiClientServeur_*>{};
}

// --- TReferencementParGenre ---

TReferencementParGenre::TReferencementParGenre(TXiClientServeur_* AOwner, TInfoChamp* AChampGenre,
                                               TInfoChamp* AChamp, const TTypeInfo* AGenre, bool ANullAutorise,
                                               bool AParIdent)
    : TReferencement(AOwner, AChamp, ANullAutorise, AParIdent), FChampGenre(AChampGenre), FTypeInfoChampGenre(AGenre) {
  if (AOwner->InfoParGenre()) FTables = AOwner->InfoParGenre()->Tables(AGenre);
  FMaxValGenre = int32_t(FTables.size());
  InitialiserRecherche({AChampGenre, AChamp});
}

TXiClientServeur_* TReferencementParGenre::TableReferencee(const void* AArticle) const {
  const uint8_t genre = *(static_cast<const uint8_t*>(AArticle) + FChampGenre->Offset());
  return genre < FMaxValGenre ? FTables[genre] : nullptr;
}

void TReferencementParGenre::DeclarerInverse() {
  std::vector<TXiClientServeur_*> faites;
  for (TXiClientServeur_* t : FTables) {
    if (!t || std::find(faites.begin(), faites.end(), t) != faites.end()) continue;
    faites.push_back(t);
    t->FReferencementsInverses.push_back(this);
  }
}

bool TReferencementParGenre::EstAutoReference() const {
  return std::find(FTables.begin(), FTables.end(), FOwner) != FTables.end();
}

QString TReferencementParGenre::StrTableReferencee() const {
  return QStringLiteral("Table du genre ") + FChampGenre->NomChamp();
}

bool TReferencementParGenre::ChampsEgaux(const void* A, const void* B) const {
  return Valeur(A) == Valeur(B) && *(static_cast<const uint8_t*>(A) + FChampGenre->Offset()) ==
                                       *(static_cast<const uint8_t*>(B) + FChampGenre->Offset());
}

bool TReferencementParGenre::ParcourirNumerosReferencant(TXiClientServeur_* ATable, uint32_t ANumero,
                                                         bool AAutoReference,
                                                         const std::function<bool(uint32_t)>& AAction) {
  if (!ATable) return false;
  const uint32_t exclu = AAutoReference && ATable == FOwner ? ANumero : 0;
  const uint32_t valeur = FParIdent ? ATable->NumeroEnIdent(ANumero) : ANumero;
  void* masque = FOwner->AllouerBufferTmp();
  std::memcpy(static_cast<char*>(masque) + FChamp->Offset(), &valeur, sizeof(valeur));
  bool r = false;
  try {
    for (int32_t g = 0; g < FMaxValGenre && !r; ++g) {
      if (FTables[std::size_t(g)] != ATable) continue;
      *(static_cast<uint8_t*>(masque) + FChampGenre->Offset()) = uint8_t(g);
      r = Chercher(masque, exclu, AAction);
    }
  } catch (...) {
    FOwner->LibererBufferTmp(masque);
    throw;
  }
  FOwner->LibererBufferTmp(masque);
  return r;
}

void TReferencementParGenre::OublierTable(const TXiClientServeur_* ATable) {
  for (TXiClientServeur_*& t : FTables)
    if (t == ATable) t = nullptr;
}

std::vector<TXiClientServeur_*> TReferencementParGenre::TablesReferencees() const {
  std::vector<TXiClientServeur_*> r;
  for (TXiClientServeur_* t : FTables)
    if (t && std::find(r.begin(), r.end(), t) == r.end()) r.push_back(t);
  return r;
}

}  // namespace kvo
