#include "core/tables/ExceptionsXi.h"

#include <QStringList>

#include "core/objects/OptionsLibrairies.h"
#include "core/tables/ReferencementsXi.h"
#include "core/tables/Xi.h"

namespace kvo {

namespace {

QString TexteArticleInexistant(const TXi* ATable) {
  const QString texte = QStringLiteral("Article inexistant");
  if (OptionsLibrairies().Debug && ATable) return ATable->ClassName() + u' ' + texte;
  return texte;
}

QStringList TextesReferences(const std::vector<TReferencement*>& AReferencements) {
  QStringList textes;
  for (TReferencement* r : AReferencements) textes.append(r ? r->ToString() : QStringLiteral("NIL"));
  return textes;
}

}  // namespace

QString AjouterTextesMessage(const QString& APrefixe, const QStringList& ATextes) {
  if (ATextes.isEmpty()) return APrefixe;
  return APrefixe + QStringLiteral(" : ") + ATextes.join(QStringLiteral(", "));
}

EExceptionArticleInexistant::EExceptionArticleInexistant(const TXi* ATable, uint32_t ANumero)
    : Exception(TexteArticleInexistant(ATable)), FTable(ATable), FNumero(ANumero) {}

EExceptionModificationImpossible::EExceptionModificationImpossible(const TXi* ATable, uint32_t ANumero)
    : EExceptionArticleInexistant(ATable, ANumero) {
  SetMessage(QStringLiteral("Erreur : modification de l'article impossible"));
}

EExceptionSuppressionImpossible::EExceptionSuppressionImpossible(const TXi* ATable, uint32_t ANumero)
    : EExceptionArticleInexistant(ATable, ANumero) {
  SetMessage(QStringLiteral("Erreur : suppression de l'article impossible"));
}

EExceptionModificationIdent::EExceptionModificationIdent(const TXi* ATable, uint32_t ANumero)
    : EExceptionArticleInexistant(ATable, ANumero) {
  SetMessage(QStringLiteral("Tentative de modification d'un champ protégé (ident)"));
}

EExceptionReferencementInvalide::EExceptionReferencementInvalide(const TXi* ATable, uint32_t ANumero,
                                                                 std::vector<TReferencement*> AReferencements)
    : EExceptionArticleInexistant(ATable, ANumero), FReferencements(std::move(AReferencements)) {
  SetMessage(AjouterTextesMessage(QStringLiteral("Erreur de référencement"), TextesReferences(FReferencements)));
}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(
    const TXi* ATable, uint32_t ANumero, std::vector<TReferencement*> AReferencements, const QStringList& ATextes)
    : EExceptionArticleInexistant(ATable, ANumero), FReferencements(std::move(AReferencements)) {
  SetMessage(AjouterTextesMessage(QStringLiteral("Tentative de suppression d'un article référencé"), ATextes));
}

}  // namespace kvo
