#pragma once
// The sent SMS of this product: queries typed by the message enumerations,
// the lookup by a 15-character gateway identifier and the bounds of the
// period chooser.
#include <vector>

#include "data/shared/TableCP_SMSEnvoye.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/shared/Type_GenreIndividuMessage.h"

namespace kvo {

class TXiSMSEnvoyeTAV : public TXiSMSEnvoye {
  KVO_CLASS(TXiSMSEnvoyeTAV, TXiSMSEnvoye)

 public:
  using TXiSMSEnvoye::TXiSMSEnvoye;
  static TXiSMSEnvoyeTAV* CreerTableIndexee(TXiSMSType* ATableSMSType) { return Create<TXiSMSEnvoyeTAV>(ATableSMSType); }

  std::vector<uint32_t> NumerosArticlesDestinataireNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                                 TypeGenreIndividuMessage AGenreDestinataire) {
    return NumerosArticlesDestinataireNumero(ANumeroDestinataire, GenreIndividuMessageEnEntier(AGenreDestinataire));
  }
  // A stored identifier longer than 15 characters is never found this way.
  uint32_t NumeroArticleWQSMID(const Type_ChaineCourte15& AWQSMID) { return NumeroArticleDeWQSMID(AWQSMID.EnChaine()); }
  // The day of the earliest SMS when it is before the default; else the default.
  TDateTime DateMin(TDateTime ADateMinDefaut) {
    TypeIter<TypeSMSEnvoye> it = FIndexParDateEnvoi->FromStart();
    if (it.Suivant() && it.FArticle.Contenu().DateEnvoi < ADateMinDefaut)
      return TDateTime(it.FArticle.Contenu().DateEnvoi.Trunc());
    return ADateMinDefaut;
  }
  // The day after the latest sending day when it is not before the default.
  TDateTime DateMax(TDateTime ADateMaxDefaut) {
    TDateTime r = ADateMaxDefaut;
    for (TypeIter<TypeSMSEnvoye> it = FIndexParDateEnvoi->FromStart(); it.Suivant();)
      if (!(it.FArticle.Contenu().DateEnvoi < ADateMaxDefaut)) r = TDateTime(it.FArticle.Contenu().DateEnvoi.Trunc() + 1);
    return r;
  }
  static TypeGenreIndividuMessage GenreDestinataire(const TypeSMSEnvoye& ASMSEnvoye) {
    return GenreIndividuMessageDEntier(ASMSEnvoye._GenreDestinataire);
  }
  static TypeGenreIndividuMessage GenreCible(const TypeSMSEnvoye& ASMSEnvoye) {
    return GenreIndividuMessageDEntier(ASMSEnvoye._GenreCible);
  }

 protected:
  ~TXiSMSEnvoyeTAV() override = default;
};

}  // namespace kvo
