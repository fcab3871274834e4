#include "data/shared/Type_CategorieMessage.h"

#include "core/rtl/Exceptions.h"
#include "data/shared/FamilleTablesTav.h"

namespace kvo {

namespace {
template <class E>
int32_t OrdinalVerifie(E AValeur) {
  const int32_t v = int32_t(static_cast<std::underlying_type_t<E>>(AValeur));
  if (v < int32_t(EnumTraits<E>::Low) || v > int32_t(EnumTraits<E>::High))
    throw ERangeError(QStringLiteral("Valeur hors limites"));
  return v;
}
}  // namespace


int32_t CategorieMessageEnEntier(TypeCategorieMessage ACategorie) { return OrdinalVerifie(ACategorie); }

QString LibelleCategorieMessage(TypeCategorieMessage ACategorie) {
  static const char* const libelles[] = {
      "Récapitulatif", "Absence", "Retard", "Devoir", "Retenue", "Exclusion", "TIG", "Autre", "Récapitulatif",
      "Sanction", "Divers", "Repas", "Internat", "Stage", "Santé", "Demande remplacement", "Remplacement", "Conseil",
      "Session conseil", "Rencontre", "Responsable seul", "Maître de stage seul", "Mot de passe"};
  static_assert(std::size(libelles) == EnumTraits<TypeCategorieMessage>::Count);
  const std::size_t i = uint8_t(ACategorie);
  if (i >= std::size(libelles)) return {};
  return TexteTraduisible(QByteArray("Type_CategorieMessage_" + QByteArray::number(qulonglong(i))).constData(),
                          libelles[i]);
}


}  // namespace kvo
