#pragma once
// The exceptions of the in-memory tables. Unguarded writes never raise (they
// answer through the table's result code); checked reads and guarded writes
// raise this family, rooted at EExceptionArticleInexistant, so that a caller
// catches every refusal of a table write in one place.
//
//   try { table->DetruireCS(n); }
//   catch (const EExceptionReferencementArticleSurSuppression& e) { ... e.FReferencements ... }
//   catch (const EExceptionArticleInexistant& e) { ... e.FTable, e.FNumero ... }
#include <QString>
#include <cstdint>
#include <vector>

#include "core/rtl/Exceptions.h"

namespace kvo {

class TXi;
class TReferencement;

// An order fault found by an index's consistency check ("Erreur de tri !").
KVO_EXCEPTION(EExceptionVerificationIndex, Exception)

// "Article inexistant", after the table's class name and a blank when the
// developer option "debug" is on.
class EExceptionArticleInexistant : public Exception {
  KVO_EXCEPTION_BODY(EExceptionArticleInexistant, Exception)

 public:
  EExceptionArticleInexistant(const TXi* ATable, uint32_t ANumero);

  const TXi* FTable = nullptr;
  uint32_t FNumero = 0;
};

// "Erreur : modification de l'article impossible": a hook refused the write.
class EExceptionModificationImpossible : public EExceptionArticleInexistant {
  KVO_EXCEPTION_BODY(EExceptionModificationImpossible, EExceptionArticleInexistant)

 public:
  EExceptionModificationImpossible(const TXi* ATable, uint32_t ANumero);
};

// "Erreur : suppression de l'article impossible": a hook refused a deletion.
class EExceptionSuppressionImpossible : public EExceptionArticleInexistant {
  KVO_EXCEPTION_BODY(EExceptionSuppressionImpossible, EExceptionArticleInexistant)

 public:
  EExceptionSuppressionImpossible(const TXi* ATable, uint32_t ANumero);
};

// "Tentative de modification d'un champ protégé (ident)".
class EExceptionModificationIdent : public EExceptionArticleInexistant {
  KVO_EXCEPTION_BODY(EExceptionModificationIdent, EExceptionArticleInexistant)

 public:
  EExceptionModificationIdent(const TXi* ATable, uint32_t ANumero);
};

// "Erreur de référencement", then " :" and the texts of the invalid
// references (the first after a blank, the others after ", ").
class EExceptionReferencementInvalide : public EExceptionArticleInexistant {
  KVO_EXCEPTION_BODY(EExceptionReferencementInvalide, EExceptionArticleInexistant)

 public:
  EExceptionReferencementInvalide(const TXi* ATable, uint32_t ANumero, std::vector<TReferencement*> AReferencements);

  std::vector<TReferencement*> FReferencements;
};

// "Tentative de suppression d'un article référencé"; with the developer
// option "debug", " :" and each referencing reference with its numbers.
class EExceptionReferencementArticleSurSuppression : public EExceptionArticleInexistant {
  KVO_EXCEPTION_BODY(EExceptionReferencementArticleSurSuppression, EExceptionArticleInexistant)

 public:
  // ATextes: one text per referencing reference, empty unless "debug" is on.
  EExceptionReferencementArticleSurSuppression(const TXi* ATable, uint32_t ANumero,
                                               std::vector<TReferencement*> AReferencements,
                                               const QStringList& ATextes);

  std::vector<TReferencement*> FReferencements;
};

// Joins texts after APrefixe as the table messages do: nothing without texts,
// else " :", the first after a blank and the others after ", ".
QString AjouterTextesMessage(const QString& APrefixe, const QStringList& ATextes);

}  // namespace kvo
