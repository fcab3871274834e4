#include "core/containers/TemplateAssoc.h"

namespace kvo::detail {

void ErreurAssocSansLookupInverse() {
  throw EAssociationInvalide(QStringLiteral("Opération impossible : l'association n'a pas de recherche par valeur."));
}

void ErreurAssocDeuxProprietaires() {
  throw EAssociationInvalide(
      QStringLiteral("Les deux associations libèrent leurs valeurs : elles ne peuvent pas partager les mêmes objets."));
}

void ErreurAssocEtendue() { throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue)); }

}  // namespace kvo::detail
