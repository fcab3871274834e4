#pragma once
// The current article of a table: a record (the window) into which
// navigation copies an article and from which the current-article writes take
// their data, with the current number, its rank in the last index used and a
// stack of saved positions. After a positioning Resultat() is 1 or 2 when an
// article was reached (2: after ChercherCourant, the next one in order rather
// than an exact key), 0 when none; loops walk while it is positive.
//
//   for (bool ok = t->AccederAuPremier(idx); ok; ok = t->Avancer(idx)) ... t->ArticleCourant() ...
//
// The procedural interface (Xi...) reaches a table through the address of its
// window: the table is in the pointer-sized word just before the window.
#include <cstdint>
#include <vector>

#include "core/tables/IndexXi.h"
#include "core/tables/Xi.h"

namespace kvo {

// The last result of a positioning or current-article write on this thread.
int32_t& DernierResultatXi();

class TXiCourant : public TXi {
  KVO_CLASS(TXiCourant, TXi)

 public:
  using TXi::TXi;

  uint32_t CreerArticle_Untyped(const void* AArticle) override;
  bool ModifierArticle_Untyped(uint32_t ANumero, const void* AArticle) override;
  bool DetruireArticle(uint32_t ANumero) override;
  void Vider() override;
  // Also reloads the current article, so that the window shows the restored data.
  void Rollback() override;

  // --- positioning: true when an article is reached ---
  bool AccederParNumero(uint32_t ANumero);
  bool AccederParRang(TIndexXi* AIndex, uint32_t ARang);
  bool AccederAuPremier(TIndexXi* AIndex) { return AccederParRang(AIndex, 1); }
  bool AccederAuDernier(TIndexXi* AIndex);
  bool Avancer(TIndexXi* AIndex);
  bool Reculer(TIndexXi* AIndex);
  uint32_t RangArticleCourant(TIndexXi* AIndex);
  // Goes to where the window's key falls in the index; answers that rank.
  uint32_t ChercherCourant(TIndexXi* AIndex);
  void SauverCourant() { PileSauvegarde.push_back(NumArticleCourant); }
  bool RestaurerCourant();
  // Saves kept for callers that do not use the position again.
  void SauverCourantInutile() { SauverCourant(); }
  bool RestaurerCourantInutile() { return RestaurerCourant(); }

  // --- current-article writes ---
  bool CreerArticleCourant();
  bool ModifierArticleCourant();
  bool DetruireArticleCourant();
  // Drops the unsaved edits of the window.
  void RollbackCourant() { ChargerCourant(NumArticleCourant); }
  // With the developer option "xi.verifximodifie": the window is byte for
  // byte the stored article (always true without it or without current article).
  bool NonModifie();

  // Visits the index's articles (those meeting ACondition when given), each
  // made current, calling AAction until it answers true. The numbers are
  // fixed before the first action, so actions may write to the table.
  bool ParcourirCourant(TIndexXi* AIndex, TypeProcedureParcours AAction, void* AParamAction,
                        TypeProcedureParcours ACondition, void* AParamCondition, bool ARestaurer);
  bool ParcourirCourant(TIndexXi* AIndex, const TypeProcedureParcoursObject& AAction, void* AParamAction,
                        const TypeProcedureParcoursObject& ACondition, void* AParamCondition, bool ARestaurer);

  uint32_t NumeroArticleCourant() const { return NumArticleCourant; }
  TIndexXi* GetIndexCourant() const { return IndexCourant; }
  void* Fenetre() const { return FPointeurFenetre; }

 protected:
  ~TXiCourant() override = default;
  void ChargerCourant(uint32_t ANumero);
  void ViderCourant();

  TIndexXi* IndexCourant = nullptr;
  uint32_t RangCourant = 0;
  uint32_t NumArticleCourant = 0;
  std::vector<uint32_t> PileSauvegarde;
  void* FPointeurFenetre = nullptr;  // set by the typed table
};

// The table whose window is at AFenetre (nil for nil).
TXiCourant* TableDeFenetre(const void* AFenetre);

// --- procedural interface over windows; index 0 is the creation index, k the
// numbered index k ---
int32_t XiResultatDerniereOperation();
void XiFixerResultatDerniereOperation(int32_t AValeur);
uint32_t XiArticleDuRang(void* AFenetre, uint32_t AIndex, uint32_t ARang, void* AArticle);
bool XiExiste(void* AFenetre, uint32_t ANumero);
bool XiAccederParRang(void* AFenetre, uint32_t AIndex, uint32_t ARang);
bool XiAccederAuPremier(void* AFenetre, uint32_t AIndex);
bool XiAccederAuDernier(void* AFenetre, uint32_t AIndex);
bool XiAvancer(void* AFenetre, uint32_t AIndex);
bool XiReculer(void* AFenetre, uint32_t AIndex);
uint32_t XiChercherCourant(void* AFenetre, uint32_t AIndex);
uint32_t XiRangArticleCourant(void* AFenetre, uint32_t AIndex);
uint32_t XiRangDuNumero(void* AFenetre, uint32_t ANumero, uint32_t AIndex);
uint32_t XiNumeroDuRang(void* AFenetre, uint32_t ARang, uint32_t AIndex);
bool XiAccederParNumero(void* AFenetre, uint32_t ANumero);
bool XiCreerArticleCourant(void* AFenetre);
bool XiModifierArticleCourant(void* AFenetre);
bool XiDetruireArticleCourant(void* AFenetre);
uint32_t XiCreerArticle(void* AFenetre, const void* AArticle);
bool XiModifierArticle(void* AFenetre, uint32_t ANumero, const void* AArticle);
bool XiGetContenuArticle(void* AFenetre, uint32_t ANumero, void* AArticle);
uint32_t XiNumeroArticleCourant(void* AFenetre);
uint32_t XiNombreArticles(void* AFenetre);
std::vector<uint32_t> XiListeArticles(void* AFenetre, uint32_t AIndex);
std::vector<uint32_t> XiNumerosArticles(void* AFenetre);
bool XiParcourirCourant(void* AFenetre, uint32_t AIndex, TypeProcedureParcours AAction,
                        TypeProcedureParcours ACondition, bool ARestaurer);
bool XiParcourirCourantAvecParametre(void* AFenetre, uint32_t AIndex, TypeProcedureParcours AAction,
                                     void* AParamAction, TypeProcedureParcours ACondition, void* AParamCondition,
                                     bool ARestaurer);
void XiSauverCourant(void* AFenetre);
bool XiRestaurerCourant(void* AFenetre);
// Frees the table owning the window and sets the reference to nil.
void XiLibererTable(void*& AFenetre);

}  // namespace kvo
