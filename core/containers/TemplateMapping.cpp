#include "core/containers/TemplateMapping.h"

namespace kvo::detail {

void ErreurMappingSansLookupInverse() {
  throw EAssociationInvalide(QStringLiteral("Opération impossible : le mapping n'a pas de recherche par valeur."));
}

void ErreurMappingEtendue() { throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue)); }

}  // namespace kvo::detail
