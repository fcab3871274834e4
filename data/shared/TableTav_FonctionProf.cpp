#include "data/shared/TableTav_FonctionProf.h"

namespace kvo {

TXiFonctionProf_Base::TXiFonctionProf_Base() {
  FIndexParLibelle = CreerIndex(true, {"Libelle"}, 2);
  FIndexParOrigineCreationSaufUtilisateur =
      CreerIndexNonUniforme({"OrigineCreation"}, 3, &TXiFonctionProf_Base::ModeIndexOrigineCreation);
}

uint32_t TXiFonctionProf_Base::NumeroArticleDeLibelle(const Type_ChaineCourte25& ALibelle) {
  TypeFonctionProf m{};
  m.Libelle = ALibelle;
  return FIndexParLibelle->TrouverNumero(m);
}

uint32_t TXiFonctionProf_Base::NumeroArticleDOrigineCreationSaufUtilisateur(
    TypeOrigineCreationFonctionProf AOrigineCreation) {
  TypeFonctionProf m{};
  m.OrigineCreation = AOrigineCreation;
  if (ModeIndexOrigineCreation(m) != TypeModeIndexation::modeUnique) return 0;
  return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(m);
}

TypeModeIndexation TXiFonctionProf::ModeIndexOrigineCreation(const TypeFonctionProf& AValeur) {
  return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationFonctionProf::OCFP_Pre_Enseignement,
                                TypeOrigineCreationFonctionProf::OCFP_Pre_AssistEtr);
}

QString TXiFonctionProf::LibelleInitial(TypeOrigineCreationFonctionProf AOrigineCreation) {
  switch (AOrigineCreation) {
    using enum TypeOrigineCreationFonctionProf;
    case OCFP_Pre_Enseignement: return TexteTraduisible("TableTav_FonctionProf_Enseignement", "ENSEIGNT");
    case OCFP_Pre_Direction: return TexteTraduisible("TableTav_FonctionProf_Direction", "DIRECTION");
    case OCFP_Pre_Surveillant: return TexteTraduisible("TableTav_FonctionProf_Surveillant", "SURVEILL.");
    case OCFP_Pre_Education: return TexteTraduisible("TableTav_FonctionProf_Education", "EDUCATION");
    case OCFP_Pre_Documentation: return TexteTraduisible("TableTav_FonctionProf_Documentation", "DOCUMENT");
    case OCFP_Pre_AssistEtr: return TexteTraduisible("TableTav_FonctionProf_AssistEtr", "ASSIST ETR");
    default: return {};
  }
}

}  // namespace kvo
