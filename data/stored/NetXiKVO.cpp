#include "data/stored/NetXiKVO.h"

#include "app/users/ConversionIdentNumero.h"
#include "core/rtl/Format.h"
#include "core/rtl/Transtypage.h"

namespace kvo {

// The class test runs before the inherited constructor binds the table to
// this twin, so a refused twin leaves nothing pointing at it.
TNetXiKVO::TNetXiKVO(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, QString ANomTable)
    : TNetXiTav(ANetBase, ClasseAs<TBaseXiKVO>(ABaseXi), AXi, std::move(ANomTable)),
      FBaseXiKVO(static_cast<TBaseXiKVO*>(ABaseXi)) {}

namespace {

bool GenreConnu(TypeGenreRessource AGenre) { return uint8_t(AGenre) <= uint8_t(EnumTraits<TypeGenreRessource>::High); }

// ATexte under the table's title, at the warning level of the other
// conversion failures: the article is kept.
void AjouterAvertissement(IPtr<IErreur>& AErreur, const QString& ATitre, const QString& ATexte) {
  if (!AErreur) AErreur = CreerAvertissement(ATitre);
  AErreur->Add(IPtr<IErreur>(Create<TErreur>(ATexte)).get());
}

void AjouterRessourceInexistante(IPtr<IErreur>& AErreur, const QString& ATitre) {
  AjouterAvertissement(AErreur, ATitre, QStringLiteral("Ressource inexistante"));
}

}  // namespace

void TNetXiKVO::AjouterAvertissementDeserialisation(IPtr<IErreur>& AErreur, const QString& ATexte) {
  AjouterAvertissement(
      AErreur, Format(QStringLiteral("Erreur conversion déserialisation %s (%s)"), {FNomDonnee, ClassName()}), ATexte);
}

uint32_t TNetXiKVO::IdentRessourceEnNumero(TypeGenreRessource AGenre, uint32_t AIdent, bool AObligatoire,
                                           IPtr<IErreur>& AErreur) {
  if (!GenreConnu(AGenre)) {
    AjouterAvertissementDeserialisation(AErreur, QStringLiteral("Ressource inexistante"));
    return 0;
  }
  TXiClientServeur_* table = FBaseXiKVO ? FBaseXiKVO->TableDuGenreRessource(AGenre) : nullptr;
  return ConvertirIdentEnNumero(table, AIdent, AObligatoire, 0, false, AErreur, FXi);
}

uint32_t TNetXiKVO::NumeroRessourceEnIdent(TypeGenreRessource AGenre, uint32_t ANumero, bool AObligatoire,
                                           IPtr<IErreur>& AErreur) {
  if (!GenreConnu(AGenre)) {
    AjouterRessourceInexistante(AErreur, Format(QStringLiteral("Erreur conversion sérialisation %s"), {FNomDonnee}));
    return 0;
  }
  TXiClientServeur_* table = FBaseXiKVO ? FBaseXiKVO->TableDuGenreRessource(AGenre) : nullptr;
  return ConvertirNumeroEnIdent(table, ANumero, AObligatoire, 0, false, AErreur, FXi);
}

uint32_t TNetXiKVO::IdentEnNumero(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire,
                                  IPtr<IErreur>& AErreur) {
  return ConvertirIdentEnNumero(ATable, AIdent, AObligatoire, 0, false, AErreur, FXi);
}

uint32_t TNetXiKVO::NumeroEnIdent(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire,
                                  IPtr<IErreur>& AErreur) {
  return ConvertirNumeroEnIdent(ATable, ANumero, AObligatoire, 0, false, AErreur, FXi);
}

TNetXiClass ChoisirLecteurKVO(std::span<const TypeLecteurNetXiKVO> ALecteurs, TNetXiClass ACourante,
                              const TypeVersion& AVersion) {
  for (const TypeLecteurNetXiKVO& l : ALecteurs)
    if (l.Borne.PlusAncienne(AVersion)) return l.Classe;
  return ACourante;
}

TNetXiClass ChoisirLecteurKVO(std::span<const TypeLecteurNetXiKVO> ALecteurs, TNetXiClass ACourante,
                              TNetBase* ANetBase) {
  return ChoisirLecteurKVO(ALecteurs, ACourante, ANetBase->Version());
}

}  // namespace kvo
