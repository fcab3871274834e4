#include "data/shared/TableTav_Civilite.h"

#include "app/base/PaysDistribution.h"
#include "core/rtl/Strings.h"

namespace kvo {

// --- TXiCivilite_Base

TXiCivilite_Base::TXiCivilite_Base() {
  FIndexParNom = CreerIndex(true, {"Nom"}, 2);
  FIndexParOrigineCreationSaufUtilisateur =
      CreerIndexNonUniforme({"OrigineCreation"}, 3, &TXiCivilite_Base::ModeIndexOrigineCreation);
}

uint32_t TXiCivilite_Base::NumeroArticleDeNom(const QString& ANom) {
  TypeCivilite m{};
  m.Nom = ANom;
  return FIndexParNom->TrouverNumero(m);
}

uint32_t TXiCivilite_Base::NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationCivilite AOrigineCreation) {
  TypeCivilite m{};
  m.OrigineCreation = AOrigineCreation;
  if (ModeIndexOrigineCreation(m) != TypeModeIndexation::modeUnique) return 0;
  return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(m);
}

// --- TXiCivilite

void TXiCivilite::InitialiserArticle(TypeCivilite& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = TypeOrigineCreationCivilite::OCC_Utilisateur;
}

TypeModeIndexation TXiCivilite::ModeIndexOrigineCreation(const TypeCivilite& AValeur) {
  return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationCivilite::OCC_Pre_Monsieur,
                                TypeOrigineCreationCivilite::OCC_Pre_MonsieurMadame);
}

uint32_t TXiCivilite::TrouverNumeroDeNom(const QString& ANom, bool AAuxAccentsPre) {
  TypeCivilite m{};
  if (!AAuxAccentsPre) {
    m.Nom = ANom;
    return FIndexParNom->TrouverNumero(m, 1);
  }
  m.Nom = VersAscii7(ANom);
  TypeIter<TypeCivilite> it = FIndexParNom->InitSearch(m);
  if (!it.Suivant()) return 0;
  return ComparerChainesSansCasseNiAccents(Trim(it.FArticle.Contenu().Nom), Trim(ANom)) == 0 ? it.Numero() : 0;
}

QString TXiCivilite::GetNom(uint32_t ANumero) {
  const TypeCivilite* c = Contenu(ANumero);
  return c ? c->Nom : QString();
}

bool TXiCivilite::LaCiviliteNeCorrespondPasALaCiviliteVide(uint32_t ANumero) {
  const TypeCivilite* c = Contenu(ANumero);
  return c && !Trim(c->Nom).isEmpty();
}

TypeOrigineCreationCivilite TXiCivilite::RechercherOrigineCreationCiviliteAvantTavrin(const QString& ANom,
                                                                                     TypeProduitVarnholt AProduit) {
  using enum TypeOrigineCreationCivilite;
  struct Textes {
    const char* Monsieur;
    const char* Mademoiselle;
    const char* Madame;
    const char* MonsieurMadame;
  };
  Textes t{"M.", "Mlle", "Mme", "M,Mme"};
  switch (GetPaysDistribution()) {
    case TypePaysDistribution::ITALIE: t = {"Prof.", "Prof.ssa", "Sig", "Prof., Prof.ssa"}; break;
    case TypePaysDistribution::ANGLETERRE: t = {"Mr", "Ms", "Ms", "Mr, Mrs"}; break;
    default: break;
  }
  const QString nom = Trim(ANom);
  auto egal = [&nom](const char* ATexte) { return AnsiCompareText(nom, QString::fromUtf8(ATexte)) == 0; };
  if (egal(t.Monsieur)) return OCC_Pre_Monsieur;
  if (egal(t.Mademoiselle)) return OCC_Pre_Mademoiselle;
  if (egal(t.Madame)) return OCC_Pre_Madame;
  if (AProduit == TypeProduitVarnholt::PVH_QUIRANE && egal("M. et Mme")) return OCC_Pre_MonsieurMadame;
  if (AProduit == TypeProduitVarnholt::PVH_KVO && egal(t.MonsieurMadame)) return OCC_Pre_MonsieurMadame;
  return OCC_Utilisateur;
}

QString TXiCivilite::NomInitial(TypeOrigineCreationCivilite AOrigineCreation) {
  switch (AOrigineCreation) {
    using enum TypeOrigineCreationCivilite;
    case OCC_Pre_Monsieur: return TexteTraduisible("TableTav_Civilite_Monsieur", "M.");
    case OCC_Pre_Mademoiselle: return TexteTraduisible("TableTav_Civilite_Mademoiselle", "Mlle");
    case OCC_Pre_Madame: return TexteTraduisible("TableTav_Civilite_Madame", "Mme");
    case OCC_Pre_MonsieurMadame: return TexteTraduisible("TableTav_Civilite_MonsieurMadame", "M. et Mme");
    default: return {};
  }
}

TypeOrigineCreationCivilite TXiCivilite::RechercherOrigineCreationCiviliteSelonNomsInitiaux(const QString& ANom) {
  using enum TypeOrigineCreationCivilite;
  const QString nom = Trim(ANom);
  for (TypeOrigineCreationCivilite o : {OCC_Pre_Monsieur, OCC_Pre_Mademoiselle, OCC_Pre_Madame, OCC_Pre_MonsieurMadame})
    if (AnsiCompareText(nom, NomInitial(o)) == 0) return o;
  return OCC_Utilisateur;
}

}  // namespace kvo
