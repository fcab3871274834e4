#include "core/tables/XiClientServeur.h"

#include <algorithm>

#include "core/objects/OptionsLibrairies.h"
#include "core/tables/ReferencementsXi.h"

namespace kvo {

namespace {

bool EstCardinal(const TInfoChamp* AChamp) {
  const TTypeInfo* t = AChamp ? AChamp->TypeInfoChamp() : nullptr;
  return t && (t == TypeInfo<uint32_t>() || (t->Kind == TTypeKind::tkInteger && t->Size == 4 && t->MinValue == 0 &&
                                             t->OrdType == TOrdType::otULong));
}

[[noreturn]] void LeverErreurPersistance(IPtr<IErreur> AErreur) { throw EResultat(IPtr<IResultat>(AErreur)); }

}  // namespace

TXiClientServeur_::TXiClientServeur_(const TypeGestionContenuArticle& AGestionContenu,
                                     TFabriqueIndexCreation AFabriqueIndexCreation)
    : TXiCourant(AGestionContenu, AFabriqueIndexCreation) {
  TInfoChamp* c = InfosChamps()->GetInfoChamp(QStringLiteral("ident"));
  if (EstCardinal(c) && !c->Parent()) {
    FOffsetIdent = c->Offset();
    FInfochampIdent = c;
  }
}

void TXiClientServeur_::AfterConstruction() {
  inherited::AfterConstruction();
  AssurerIndexIdent();
}

void TXiClientServeur_::AssurerIndexIdent() {
  if (FIndexIdentFait) return;
  FIndexIdentFait = true;
  const TypeModeIndexation mode = ModeGestionIdent();
  if (AIdent() && mode != TypeModeIndexation::modeNonIndexe)
    FIndexParIdent_ = CreerIndexIdent(mode == TypeModeIndexation::modeUnique);
}

TXiClientServeur_::~TXiClientServeur_() {
  // Neither side of a reference outlives the other's table.
  for (TReferencement* r : FReferencementsInverses)
    if (r->Owner() != this) r->OublierTable(this);
  for (TReferencement* r : FReferencements) {
    for (TXiClientServeur_* t : r->TablesReferencees())
      if (t != this) std::erase(t->FReferencementsInverses, r);
    r->Free();
  }
}

void TXiClientServeur_::SauverImage(TypeImageXi& AImage) const {
  TXiCourant::SauverImage(AImage);
  AImage.FCompteurIdent = FCompteurIdent;
}

void TXiClientServeur_::RestaurerImage(const TypeImageXi& AImage) {
  TXiCourant::RestaurerImage(AImage);
  FCompteurIdent = AImage.FCompteurIdent;
}

// --- idents ---

uint32_t TXiClientServeur_::GetIdent_(const void* AArticle) const {
  if (!FIndexParIdent_) return 0;
  uint32_t v;
  std::memcpy(&v, static_cast<const char*>(AArticle) + FOffsetIdent, sizeof(v));
  return v;
}

void TXiClientServeur_::SetIdent_(void* AArticle, uint32_t AIdent) const {
  if (FIndexParIdent_) std::memcpy(static_cast<char*>(AArticle) + FOffsetIdent, &AIdent, sizeof(AIdent));
}

uint32_t TXiClientServeur_::IdentEnNumero(uint32_t AIdent) {
  if (!FIndexParIdent_) return 0;
  void* masque = AllouerBufferTmp();
  SetIdent_(masque, AIdent);
  const uint32_t n = FIndexParIdent_->TrouverNumero_(masque, 1);
  LibererBufferTmp(masque);
  return n;
}

uint32_t TXiClientServeur_::NumeroEnIdent(uint32_t ANumero) const {
  TArticleXi_* a = GetArticle_(ANumero);
  return a ? GetIdent_(ContenuArticle(a)) : 0;
}

std::vector<uint32_t> TXiClientServeur_::NumerosEnIdent(std::span<const uint32_t> ANumeros) const {
  std::vector<uint32_t> r;
  r.reserve(ANumeros.size());
  for (uint32_t n : ANumeros) r.push_back(NumeroEnIdent(n));
  return r;
}

uint32_t TXiClientServeur_::IdentEnNumeroEx(uint32_t AIdent) {
  if (AIdent == 0) return 0;
  const uint32_t n = IdentEnNumero(AIdent);
  if (!n) throw EExceptionArticleInexistant(this, AIdent);
  return n;
}

uint32_t TXiClientServeur_::NumeroEnIdentEx(uint32_t ANumero) const {
  if (ANumero == 0) return 0;
  const uint32_t i = NumeroEnIdent(ANumero);
  if (!i) throw EExceptionArticleInexistant(this, ANumero);
  return i;
}

std::vector<uint32_t> TXiClientServeur_::ListeArticlesParIdent() {
  return FIndexParIdent_ ? FIndexParIdent_->NumerosArticles() : std::vector<uint32_t>{};
}

// --- declarations ---

void TXiClientServeur_::AjouterReference(TReferencement* AReferencement) {
  FReferencements.push_back(AReferencement);
  AReferencement->DeclarerInverse();
}

void TXiClientServeur_::DeclarerReference(const QString& ANomChamp, TXiClientServeur_* ATable, bool ANullAutorise) {
  for (TInfoChamp* c : InfosChamps()->GetChamps(ANomChamp))
    if (c) AjouterReference(Create<TReferencementSimple>(this, c, ATable, ANullAutorise, false));
}

void TXiClientServeur_::DeclarerReferenceParIdent(const QString& ANomChamp, TXiClientServeur_* ATable,
                                                  bool ANullAutorise) {
  for (TInfoChamp* c : InfosChamps()->GetChamps(ANomChamp))
    if (c) AjouterReference(Create<TReferencementSimple>(this, c, ATable, ANullAutorise, true));
}

void TXiClientServeur_::DeclarerReferenceDuGenre(const TTypeInfo* AGenre, bool AParIdent, bool ANullAutorise,
                                                 const QString& ANomChampGenre, const QString& ANomChamp) {
  TInfoChamp* genre = InfosChamps()->GetInfoChamp(ANomChampGenre);
  if (!genre) return;
  for (TInfoChamp* c : InfosChamps()->GetChamps(ANomChamp))
    if (c) AjouterReference(Create<TReferencementParGenre>(this, genre, c, AGenre, ANullAutorise, AParIdent));
}

// --- checks ---

bool TXiClientServeur_::EstValide(const TReferencement* AReferencement, const void* AArticle) const {
  TXiClientServeur_* table = AReferencement->TableReferencee(AArticle);
  if (!table) return true;
  const uint32_t v = AReferencement->Valeur(AArticle);
  if (v != 0) return AReferencement->ParIdent() ? table->IdentEnNumero(v) != 0 : table->Existe(v);
  return AReferencement->NullAutorise() || FAutoriserTousReferencementsNuls;
}

std::vector<TReferencement*> TXiClientServeur_::ReferencesInvalides(const void* AArticle) const {
  std::vector<TReferencement*> r;
  for (TReferencement* ref : FReferencements)
    if (!EstValide(ref, AArticle)) r.push_back(ref);
  return r;
}

bool TXiClientServeur_::ReferencesExternesValides(uint32_t ANumero) const {
  TArticleXi_* a = GetArticle_(ANumero);
  if (!a) return false;
  const void* contenu = ContenuArticle(a);
  return std::all_of(FReferencements.begin(), FReferencements.end(),
                     [&](TReferencement* r) { return EstValide(r, contenu); });
}

void TXiClientServeur_::VerifierReferences(const void* AArticle) const {
  std::vector<TReferencement*> invalides = ReferencesInvalides(AArticle);
  if (!invalides.empty()) throw EExceptionReferencementInvalide(this, 0, std::move(invalides));
}

void TXiClientServeur_::VerifierReferencesModification(uint32_t ANumero, const void* AArticle) {
  TArticleXi_* a = GetArticle_(ANumero);
  if (!a) throw EExceptionArticleInexistant(this, ANumero);
  const void* stocke = ContenuArticle(a);
  std::vector<TReferencement*> invalides;
  for (TReferencement* r : FReferencements)
    if (!r->ChampsEgaux(AArticle, stocke) && !EstValide(r, AArticle)) invalides.push_back(r);
  if (!invalides.empty()) throw EExceptionReferencementInvalide(this, ANumero, std::move(invalides));
  if (NumeroEnIdent(ANumero) != GetIdent_(AArticle)) throw EExceptionModificationIdent(this, ANumero);
}

template <class Filtre, class Action>
bool TXiClientServeur_::ParcourirReferencants(uint32_t ANumero, Filtre&& AFiltre, Action&& AAction) {
  for (TReferencement* r : FReferencementsInverses) {
    if (!AFiltre(r)) continue;
    if (r->ParcourirNumerosReferencant(this, ANumero, true, [&](uint32_t n) { return AAction(r, n); })) return true;
  }
  return false;
}

void TXiClientServeur_::VerifierSuppression(uint32_t ANumero) {
  if (!ArticleEstReference(ANumero)) return;
  std::vector<TReferencement*> refs;
  QStringList textes;
  if (OptionsLibrairies().Debug) {
    for (TReferencement* r : FReferencementsInverses) {
      std::vector<uint32_t> n = r->ListeNumerosReferencant(this, ANumero, true);
      if (n.empty()) continue;
      refs.push_back(r);
      textes << r->ToStringAvecNumeros(n);
    }
  }
  throw EExceptionReferencementArticleSurSuppression(this, ANumero, std::move(refs), textes);
}

bool TXiClientServeur_::ArticleEstReference(uint32_t ANumero) {
  return ParcourirReferencants(ANumero, [](TReferencement*) { return true; },
                               [](TReferencement*, uint32_t) { return true; });
}

bool TXiClientServeur_::ArticleEstReferencePar(uint32_t ANumero, const TXiClientServeur_* ATable) {
  return ParcourirReferencants(ANumero, [ATable](TReferencement* r) { return r->Owner() == ATable; },
                               [](TReferencement*, uint32_t) { return true; });
}

bool TXiClientServeur_::ArticleEstReferenceSaufPourTables(uint32_t ANumero,
                                                          std::span<TXiClientServeur_* const> ATables) {
  return ParcourirReferencants(
      ANumero, [ATables](TReferencement* r) { return std::find(ATables.begin(), ATables.end(), r->Owner()) == ATables.end(); },
      [](TReferencement*, uint32_t) { return true; });
}

uint32_t TXiClientServeur_::NombreReferencantsPourArticle(uint32_t ANumero) {
  uint32_t n = 0;
  ParcourirReferencants(ANumero, [](TReferencement*) { return true; }, [&n](TReferencement*, uint32_t) {
    ++n;
    return false;
  });
  return n;
}

std::vector<uint32_t> TXiClientServeur_::NumerosReferencantsPourArticle(uint32_t ANumero,
                                                                       const TXiClientServeur_* ATable) {
  for (TReferencement* r : FReferencementsInverses)
    if (r->Owner() == ATable) return r->ListeNumerosReferencant(this, ANumero, true);
  return {};
}

void TXiClientServeur_::SetAutoriserTousReferencementsNuls(bool AValeur) {
  if (AValeur == FAutoriserTousReferencementsNuls) return;
  FAutoriserTousReferencementsNuls = AValeur;
  if (AValeur) return;
  for (uint32_t n : *this) {
    if (ReferencesExternesValides(n)) continue;
    std::vector<TReferencement*> invalides = ReferencesInvalides(ContenuNumero(n));
    FAutoriserTousReferencementsNuls = true;
    throw EExceptionReferencementInvalide(this, n, std::move(invalides));
  }
}

// --- guarded writes ---

uint32_t TXiClientServeur_::CreerCS_(const void* AArticle) {
  VerifierReferencesCreation(AArticle);
  if (FPersistance) {
    uint32_t n = 0;
    if (IPtr<IErreur> e = FPersistance->CreerArticle(AArticle, n)) LeverErreurPersistance(e);
    return n;
  }
  return CreerArticle_Untyped(AArticle);
}

void TXiClientServeur_::ModifierCS_(uint32_t ANumero, const void* AArticle) {
  VerifierReferencesModification(ANumero, AArticle);
  if (FPersistance) {
    if (IPtr<IErreur> e = FPersistance->ModifierArticle(ANumero, AArticle)) LeverErreurPersistance(e);
    return;
  }
  if (!ModifierArticle_Untyped(ANumero, AArticle)) throw EExceptionModificationImpossible(this, ANumero);
}

void TXiClientServeur_::DetruireCS_(uint32_t ANumero) {
  // Number 0 is no article: the nulls of the referring tables must not count.
  if (ANumero != 0) VerifierSuppression(ANumero);
  if (FPersistance) {
    if (IPtr<IErreur> e = FPersistance->DetruireArticle(ANumero)) LeverErreurPersistance(e);
    return;
  }
  if (!DetruireArticle(ANumero)) {
    if (FResultat == cResultatSuppressionRefusee) throw EExceptionSuppressionImpossible(this, ANumero);
    throw EExceptionArticleInexistant(this, ANumero);
  }
}

}  // namespace kvo
