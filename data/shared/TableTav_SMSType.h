#pragma once
// The SMS models of this product: queries typed by the message enumerations.
#include <vector>

#include "data/shared/TableCP_SMSType.h"
#include "data/shared/Type_CategorieMessage.h"
#include "data/shared/Type_GenreIndividuMessage.h"

namespace kvo {

class TXiSMSTypeTAV : public TXiSMSType {
  KVO_CLASS(TXiSMSTypeTAV, TXiSMSType)

 public:
  static TXiSMSTypeTAV* CreerTableIndexee() { return Create<TXiSMSTypeTAV>(); }

  std::vector<uint32_t> NumerosArticlesGenreDestinataireEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                                    TypeCategorieMessage ACategorie) {
    return NumerosArticlesDestinataireEtCategorie(GenreIndividuMessageEnEntier(AGenreDestinataire),
                                                  CategorieMessageEnEntier(ACategorie));
  }
  static TypeCategorieMessage Categorie(const TypeSMSType& ASMSType) { return CategorieMessageDEntier(ASMSType._Categorie); }
  static TypeGenreIndividuMessage GenreDestinataire(const TypeSMSType& ASMSType) {
    return GenreIndividuMessageDEntier(ASMSType._GenreDestinataire);
  }

 protected:
  ~TXiSMSTypeTAV() override = default;
};

}  // namespace kvo
