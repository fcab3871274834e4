#include "data/shared/TableTav_ResponsableVUV.h"

#include "core/rtl/Strings.h"

namespace kvo {

template class TXiClientServeur<TypeResponsableVUV>;

using R = TypeResponsableVUV;

// --- TXiResponsableVUV_Base

TXiResponsableVUV_Base::TXiResponsableVUV_Base(TXiCivilite* ATableCivilite, TXiPays* ATablePays,
                                               TXiProfession* ATableProfession, TXiSituation* ATableSituation)
    : TXiRelation_Base<R>({ATableCivilite, ATablePays, ATableProfession, ATableSituation}),
      FTableCivilite(ATableCivilite),
      FTablePays(ATablePays),
      FTableProfession(ATableProfession),
      FTableSituation(ATableSituation) {
  FIndexParNomEtPrenoms = Index(2);
  FIndexParCivilite = Index(3);
}

uint32_t TXiResponsableVUV_Base::NumeroArticleDeNomEtPrenoms(const Type_ChaineCourte20& ANom,
                                                             const Type_ChaineCourte25& APrenoms,
                                                             const Type_ChaineCourte32& AAdresse1,
                                                             uint32_t ANumeroCivilite) {
  return NumeroParCle(FIndexParNomEtPrenoms, Valeur(&R::Nom, ANom), Valeur(&R::Prenoms, APrenoms),
                      Valeur(&R::Adresse1, AAdresse1), Valeur(&R::NumeroCivilite, ANumeroCivilite));
}

TCardinalDynArray TXiResponsableVUV_Base::NumerosArticlesDeCiviliteNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParCivilite, Valeur(&R::NumeroCivilite, ANumero));
}

TCardinalDynArray TXiResponsableVUV_Base::NumerosArticlesDePaysNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroPays, ANumero));
}

TCardinalDynArray TXiResponsableVUV_Base::NumerosArticlesDeProfessionNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroProfession, ANumero));
}

TCardinalDynArray TXiResponsableVUV_Base::NumerosArticlesDeSituationNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroSituation, ANumero));
}

// --- TXiResponsableVUV

void TXiResponsableVUV::InitialiserArticle(TypeResponsableVUV& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NumeroCivilite = 0;
  AArticle.NumeroPays = 0;
  AArticle.NumeroSituation = 0;
  AArticle.NumeroProfession = 0;
  AArticle.IdPrv = 4294967295u;
}

uint32_t TXiResponsableVUV::TrouverNumeroDeNomEtPrenom(const QString& ANom, const QString& APrenom,
                                                       const QString& AAdresse1, uint32_t ANumeroCivilite,
                                                       bool AAuxAccentsPre) {
  // The texts as the fields hold them: a file's text longer than its field
  // was stored cut, and must compare cut.
  const QString nom = Type_ChaineCourte20(ANom), prenom = Type_ChaineCourte25(APrenom),
                adresse1 = Type_ChaineCourte32(AAdresse1);
  if (!AAuxAccentsPre) return NumeroArticleDeNomEtPrenoms(nom, prenom, adresse1, ANumeroCivilite);
  R m{};
  m.Nom = CleAscii7(nom);
  m.Prenoms = CleAscii7(prenom);
  m.Adresse1 = CleAscii7(adresse1);
  m.NumeroCivilite = ANumeroCivilite;
  TypeIter<R> it = FIndexParNomEtPrenoms->InitSearch(m);
  if (!it.Suivant()) return 0;
  const R& a = it.FArticle.Contenu();
  auto egaux = [](const QString& AStocke, const QString& ACherche) {
    return ComparerChainesSansCasseNiAccents(Trim(AStocke), Trim(ACherche)) == 0;
  };
  if (!egaux(a.Nom, nom) || !egaux(a.Prenoms, prenom) || !egaux(a.Adresse1, adresse1)) return 0;
  return a.NumeroCivilite == ANumeroCivilite ? it.Numero() : 0;
}

}  // namespace kvo
