#include "core/tables/XiCourant.h"

#include <cstring>

#include "core/objects/OptionsLibrairies.h"

namespace kvo {

int32_t& DernierResultatXi() {
  thread_local int32_t resultat = 0;
  return resultat;
}

// --- writes ---

uint32_t TXiCourant::CreerArticle_Untyped(const void* AArticle) {
  const uint32_t n = TXi::CreerArticle_Untyped(AArticle);
  IndexCourant = nullptr;
  DernierResultatXi() = FResultat;
  return n;
}

bool TXiCourant::ModifierArticle_Untyped(uint32_t ANumero, const void* AArticle) {
  const bool ok = TXi::ModifierArticle_Untyped(ANumero, AArticle);
  IndexCourant = nullptr;
  if (ok && ANumero == NumArticleCourant && AArticle != FPointeurFenetre && FPointeurFenetre)
    FGestionContenu.FProcCopie(AArticle, FPointeurFenetre);
  DernierResultatXi() = FResultat;
  return ok;
}

bool TXiCourant::DetruireArticle(uint32_t ANumero) {
  const bool ok = TXi::DetruireArticle(ANumero);
  if (ok && ANumero == NumArticleCourant) ViderCourant();
  DernierResultatXi() = FResultat;
  return ok;
}

void TXiCourant::Vider() {
  TXi::Vider();
  ViderCourant();
  IndexCourant = nullptr;
  RangCourant = 0;
}

void TXiCourant::Rollback() {
  TXi::Rollback();
  IndexCourant = nullptr;
  RangCourant = 0;
  if (NumArticleCourant) {
    const int32_t r = FResultat;
    ChargerCourant(NumArticleCourant);
    FResultat = r;
  }
}

void TXiCourant::ViderCourant() {
  NumArticleCourant = 0;
  if (FPointeurFenetre) VideArticle_(FPointeurFenetre);
}

// --- positioning ---

void TXiCourant::ChargerCourant(uint32_t ANumero) {
  NumArticleCourant = ANumero;
  if (TArticleXi_* a = GetArticle_(ANumero)) {
    const void* contenu = ContenuArticle(a);
    FResultat = IndexCourant && FPointeurFenetre && IndexCourant->ComparaisonArticles(FPointeurFenetre, contenu, 0) != 0
                    ? 2
                    : 1;
    if (FPointeurFenetre) FGestionContenu.FProcCopie(contenu, FPointeurFenetre);
  } else {
    FResultat = 0;
    ViderCourant();
  }
  DernierResultatXi() = FResultat;
}

bool TXiCourant::AccederParNumero(uint32_t ANumero) {
  IndexCourant = nullptr;
  ChargerCourant(ANumero);
  return FResultat > 0;
}

bool TXiCourant::AccederParRang(TIndexXi* AIndex, uint32_t ARang) {
  IndexCourant = AIndex;
  const uint32_t n = AIndex ? AIndex->NumeroDuRang(ARang) : 0;
  RangCourant = n ? ARang : 0;
  if (AIndex) AIndex->DernierRangTrouve = RangCourant;
  ChargerCourant(n);
  return FResultat > 0;
}

bool TXiCourant::AccederAuDernier(TIndexXi* AIndex) { return AccederParRang(AIndex, AIndex ? AIndex->Nombre() : 0); }

bool TXiCourant::Avancer(TIndexXi* AIndex) {
  const uint32_t r = RangArticleCourant(AIndex) + 1;
  if (AIndex) {
    // A walk reaches its articles in the index's order: fetched a few steps ahead.
    Precharger(AIndex->NumeroDuRang(r + 16), false);
    Precharger(AIndex->NumeroDuRang(r + 8), true);
  }
  return AccederParRang(AIndex, r);
}

bool TXiCourant::Reculer(TIndexXi* AIndex) {
  if (!NumArticleCourant) return AccederAuDernier(AIndex);
  const uint32_t r = RangArticleCourant(AIndex);
  return AccederParRang(AIndex, r ? r - 1 : 0);
}

uint32_t TXiCourant::RangArticleCourant(TIndexXi* AIndex) {
  // The cached rank serves while it still designates the current article.
  if (AIndex && AIndex == IndexCourant &&
      (!NumArticleCourant || (RangCourant && AIndex->NumeroDuRang(RangCourant) == NumArticleCourant)))
    return RangCourant;
  const uint32_t r = NumArticleCourant && AIndex ? AIndex->RangDuNumero(NumArticleCourant) : 0;
  IndexCourant = AIndex;
  RangCourant = r;
  return r;
}

uint32_t TXiCourant::ChercherCourant(TIndexXi* AIndex) {
  const uint32_t r = AIndex && FPointeurFenetre ? AIndex->RangArticle(FPointeurFenetre, 0, 0) : 0;
  AccederParRang(AIndex, r);
  return r;
}

bool TXiCourant::RestaurerCourant() {
  if (PileSauvegarde.empty()) return false;
  const uint32_t n = PileSauvegarde.back();
  PileSauvegarde.pop_back();
  IndexCourant = nullptr;
  ChargerCourant(n);
  return FResultat > 0;
}

// --- current-article writes ---

bool TXiCourant::CreerArticleCourant() {
  if (!FPointeurFenetre) return false;
  const uint32_t n = CreerArticle_Untyped(FPointeurFenetre);
  if (n) NumArticleCourant = n;
  return n != 0;
}

bool TXiCourant::ModifierArticleCourant() {
  return FPointeurFenetre && ModifierArticle_Untyped(NumArticleCourant, FPointeurFenetre);
}

bool TXiCourant::DetruireArticleCourant() { return DetruireArticle(NumArticleCourant); }

bool TXiCourant::NonModifie() {
  if (!OptionsLibrairies().XiVerifXiModifie || !NumArticleCourant) return true;
  TArticleXi_* a = GetArticle_(NumArticleCourant);
  return a && FPointeurFenetre &&
         std::memcmp(ContenuArticle(a), FPointeurFenetre, std::size_t(FGestionContenu.FTailleContenu)) == 0;
}

// --- traversal ---

bool TXiCourant::ParcourirCourant(TIndexXi* AIndex, TypeProcedureParcours AAction, void* AParamAction,
                                  TypeProcedureParcours ACondition, void* AParamCondition, bool ARestaurer) {
  TypeProcedureParcoursObject action, condition;
  if (AAction) action = AAction;
  if (ACondition) condition = ACondition;
  return ParcourirCourant(AIndex, action, AParamAction, condition, AParamCondition, ARestaurer);
}

bool TXiCourant::ParcourirCourant(TIndexXi* AIndex, const TypeProcedureParcoursObject& AAction,
                                  void* AParamAction, const TypeProcedureParcoursObject& ACondition,
                                  void* AParamCondition, bool ARestaurer) {
  if (!AIndex) return false;
  if (ARestaurer) SauverCourant();
  std::vector<uint32_t> numeros;
  if (ACondition) {
    for (bool ok = AccederAuPremier(AIndex); ok && FResultat > 0; ok = Avancer(AIndex))
      if (ACondition(AParamCondition)) numeros.push_back(NumArticleCourant);
  } else {
    numeros = AIndex->NumerosArticles();
  }
  bool resultat = false;
  for (uint32_t n : numeros) {
    if (!AccederParNumero(n)) continue;
    if (ACondition && !ACondition(AParamCondition)) continue;
    if (AAction && AAction(AParamAction)) {
      resultat = true;
      break;
    }
  }
  if (ARestaurer) RestaurerCourant();
  return resultat;
}

// --- procedural interface ---

TXiCourant* TableDeFenetre(const void* AFenetre) {
  if (!AFenetre) return nullptr;
  TXiCourant* t;
  std::memcpy(&t, static_cast<const char*>(AFenetre) - sizeof(void*), sizeof(t));
  return t;
}

TypeXiSearch_ TypeXiSearch_::InitialiserParCleSurIndex(const void* AFenetre, uint32_t ANumIndex, int32_t ANiveau) {
  TXiCourant* table = TableDeFenetre(AFenetre);
  TIndexXi* index = table ? table->IndexDeNumero(ANumIndex) : nullptr;
  return index ? InitialiserParCle(index, AFenetre, ANiveau) : TypeXiSearch_{};
}

TypeXiSearch_ TypeXiSearch_::InitialiserSurIndex(const void* AFenetre, uint32_t ANumIndex) {
  TXiCourant* table = TableDeFenetre(AFenetre);
  TIndexXi* index = table ? table->IndexDeNumero(ANumIndex) : nullptr;
  return index ? InitialiserParIndex(index) : TypeXiSearch_{};
}

namespace {
TIndexXi* Index(TXiCourant* ATable, uint32_t AIndex) { return ATable ? ATable->IndexDeNumero(AIndex) : nullptr; }
}  // namespace

int32_t XiResultatDerniereOperation() { return DernierResultatXi(); }
void XiFixerResultatDerniereOperation(int32_t AValeur) { DernierResultatXi() = AValeur; }

uint32_t XiArticleDuRang(void* AFenetre, uint32_t AIndex, uint32_t ARang, void* AArticle) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  if (!t) return 0;
  if (TIndexXi* i = Index(t, AIndex)) return i->ArticleDuRang_(ARang, AArticle);
  t->VideArticle_(AArticle);
  return 0;
}

bool XiExiste(void* AFenetre, uint32_t ANumero) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t && t->Existe(ANumero);
}

bool XiAccederParRang(void* AFenetre, uint32_t AIndex, uint32_t ARang) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t && t->AccederParRang(Index(t, AIndex), ARang);
}
bool XiAccederAuPremier(void* AFenetre, uint32_t AIndex) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t && t->AccederAuPremier(Index(t, AIndex));
}
bool XiAccederAuDernier(void* AFenetre, uint32_t AIndex) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t && t->AccederAuDernier(Index(t, AIndex));
}
bool XiAvancer(void* AFenetre, uint32_t AIndex) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t && t->Avancer(Index(t, AIndex));
}
bool XiReculer(void* AFenetre, uint32_t AIndex) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t && t->Reculer(Index(t, AIndex));
}
uint32_t XiChercherCourant(void* AFenetre, uint32_t AIndex) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t ? t->ChercherCourant(Index(t, AIndex)) : 0;
}
uint32_t XiRangArticleCourant(void* AFenetre, uint32_t AIndex) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t ? t->RangArticleCourant(Index(t, AIndex)) : 0;
}
uint32_t XiRangDuNumero(void* AFenetre, uint32_t ANumero, uint32_t AIndex) {
  TIndexXi* i = Index(TableDeFenetre(AFenetre), AIndex);
  return i ? i->RangDuNumero(ANumero) : 0;
}
uint32_t XiNumeroDuRang(void* AFenetre, uint32_t ARang, uint32_t AIndex) {
  TIndexXi* i = Index(TableDeFenetre(AFenetre), AIndex);
  return i ? i->NumeroDuRang(ARang) : 0;
}
bool XiAccederParNumero(void* AFenetre, uint32_t ANumero) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t && t->AccederParNumero(ANumero);
}
bool XiCreerArticleCourant(void* AFenetre) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t && t->CreerArticleCourant();
}
bool XiModifierArticleCourant(void* AFenetre) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t && t->ModifierArticleCourant();
}
bool XiDetruireArticleCourant(void* AFenetre) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t && t->DetruireArticleCourant();
}
uint32_t XiCreerArticle(void* AFenetre, const void* AArticle) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t ? t->CreerArticle_Untyped(AArticle) : 0;
}
bool XiModifierArticle(void* AFenetre, uint32_t ANumero, const void* AArticle) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t && t->ModifierArticle_Untyped(ANumero, AArticle);
}
bool XiGetContenuArticle(void* AFenetre, uint32_t ANumero, void* AArticle) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t && t->GetContenuArticle_(ANumero, AArticle);
}
uint32_t XiNumeroArticleCourant(void* AFenetre) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t ? t->NumeroArticleCourant() : 0;
}
uint32_t XiNombreArticles(void* AFenetre) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t ? t->NombreArticles() : 0;
}
std::vector<uint32_t> XiListeArticles(void* AFenetre, uint32_t AIndex) {
  TIndexXi* i = Index(TableDeFenetre(AFenetre), AIndex);
  return i ? i->NumerosArticles() : std::vector<uint32_t>{};
}
std::vector<uint32_t> XiNumerosArticles(void* AFenetre) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t ? t->NumerosArticles() : std::vector<uint32_t>{};
}
bool XiParcourirCourant(void* AFenetre, uint32_t AIndex, TypeProcedureParcours AAction,
                        TypeProcedureParcours ACondition, bool ARestaurer) {
  return XiParcourirCourantAvecParametre(AFenetre, AIndex, AAction, nullptr, ACondition, nullptr, ARestaurer);
}
bool XiParcourirCourantAvecParametre(void* AFenetre, uint32_t AIndex, TypeProcedureParcours AAction,
                                     void* AParamAction, TypeProcedureParcours ACondition, void* AParamCondition,
                                     bool ARestaurer) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t && t->ParcourirCourant(Index(t, AIndex), AAction, AParamAction, ACondition, AParamCondition, ARestaurer);
}
void XiSauverCourant(void* AFenetre) {
  if (TXiCourant* t = TableDeFenetre(AFenetre)) t->SauverCourant();
}
bool XiRestaurerCourant(void* AFenetre) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  return t && t->RestaurerCourant();
}
void XiLibererTable(void*& AFenetre) {
  TXiCourant* t = TableDeFenetre(AFenetre);
  AFenetre = nullptr;
  if (t) t->Free();
}

}  // namespace kvo
