#include "data/stored/shared/NetTableTav_ConversionQrn.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "app/users/ConversionIdentNumero.h"
#include "core/rtl/Finally.h"

namespace kvo {

namespace {

// The in-memory table of a conversion table, made once per database object.
template <class TXi>
void AjouterTableConversion(TNetBase* ANetBase) {
  TBaseXi* b = ANetBase->BaseXi();
  if (b && !b->Table<TXi>()) b->AjouterTable(TXi::CreerTableIndexee());
}

const TypeLecteurNetXi cLecteursEnumeration[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {10, 0, 0, 0}, &CreerNetXi<TNetEnumerationQRNAvant11_0_0>},
};

const TypeLecteurNetXi cLecteursTexte[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetTexteQRNAvant11_0_0>},
    {TypeProduitVarnholt::PVH_QUIRANE, {12, 0, 0, 0}, &CreerNetXi<TNetTexteQrnAvant1200>},
};

}  // namespace

// --- ENUMERATION

void TypeNetEnumerationQRNAvant11_0_0::Decoder(const uint8_t* AOctets, TypeNetEnumerationQRNAvant11_0_0& ANet,
                                               IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Libelle = CodecNetTav::LireCompte8(AOctets + OffsetLibelle, 35, AErreur, "Libelle");
  ANet.Genre = CodecNetTav::LireEnum8<TypeGenreEnumerationAvant11_0_0>(AOctets[OffsetGenre], AErreur, "Genre");
}

IPtr<IErreur> TNetEnumerationQRNAvant11_0_0::DeserialiserArticle(const TypeNetEnumerationQRNAvant11_0_0& ANet,
                                                                 TypeEnumerationQRNAvant11_0_0& AArticle,
                                                                 TypeNetCommande) {
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = ANet.Libelle;
  AArticle.Genre = ANet.Genre;
  return nullptr;
}

std::span<const TypeLecteurNetXi> TInstanciateurEnumerationQRNAvant11_0_0::Lecteurs() { return cLecteursEnumeration; }

TNetXi* TInstanciateurEnumerationQRNAvant11_0_0::Instancier(TNetBase* ANetBase) {
  TNetXiClass classe = ANetBase ? ChoisirLecteur(cLecteursEnumeration, nullptr, ANetBase) : nullptr;
  if (!classe) return nullptr;
  AjouterTableConversion<TXiEnumerationQrnAvant11_0_0>(ANetBase);
  return EnregistrerNetXiTav(ANetBase, classe, &TXiEnumerationQrnAvant11_0_0::StaticClass(),
                             QStringLiteral("ENUMERATION"), QStringLiteral(".ENU"));
}

// --- TEXTE

void TypeNetTexteQrnAvant1200::Lire(IFormatter* AFormatter, TypeNetTexteQrnAvant1200& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.Chaine);
}

void TypeNetTexteQrnAvant1200::Ecrire(IFormatter* AFormatter, const TypeNetTexteQrnAvant1200& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.Chaine);
}

void TypeNetTexteQRNAvant11_0_0::Decoder(const uint8_t* AOctets, TypeNetTexteQRNAvant11_0_0& ANet,
                                         IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Chaine = CodecNetTav::LireCompte8(AOctets + OffsetChaine, 255, AErreur, "Chaine");
  ANet.IdentSuivant = GetLE<uint32_t>(AOctets + OffsetIdentSuivant);
}

IPtr<IErreur> TNetTexteQrnAvant1200::DeserialiserArticle(const TypeNetTexteQrnAvant1200& ANet,
                                                         TypeTexteQrnAvant1200& AArticle, TypeNetCommande) {
  AArticle.Ident = ANet.Ident;
  AArticle.Chaine = ANet.Chaine;
  return nullptr;
}

QString TNetTexteQrnAvant1200::StrTexteDIdent(TBaseXiTav* ABaseXiTav, uint32_t AIdentTexte,
                                              TXiClientServeur_* AXiReferencant) {
  if (!ABaseXiTav || AIdentTexte == 0) return {};
  auto* textes = ABaseXiTav->Table<TXiTexteQrnAvant1200>();
  if (!textes) return {};
  IPtr<IErreur> ignoree;   // a missing text simply reads as ''
  const uint32_t numero = IdentEnNumeroAvecErreur(textes, AIdentTexte, false, 0, false, ignoree, AXiReferencant);
  const TypeTexteQrnAvant1200* texte = numero ? textes->Contenu(numero) : nullptr;
  return texte ? texte->Chaine : QString();
}

IPtr<IErreur> TNetTexteQRNAvant11_0_0::DeserialiserArticle(const TypeNetTexteQRNAvant11_0_0& ANet,
                                                           TypeTexteQrnAvant1200& AArticle, TypeNetCommande) {
  AArticle.Ident = ANet.Ident;
  AArticle.Chaine = ANet.Chaine;
  if (ANet.IdentSuivant != 0) {
    FChainageIdents.insert(ANet.Ident, ANet.IdentSuivant);
    FEnsembleSuivants.insert(ANet.IdentSuivant);
  }
  return nullptr;
}

void TNetTexteQRNAvant11_0_0::FaireAvantLectureDonnee(IPtr<IErreur>& AErreur) {
  inherited::FaireAvantLectureDonnee(AErreur);
  FChainageIdents.clear();
  FEnsembleSuivants.clear();
}

void TNetTexteQRNAvant11_0_0::FaireApresLectureDonnee(IPtr<IErreur>& AErreur) {
  inherited::FaireApresLectureDonnee(AErreur);
  auto fin = Finally([this] {
    FChainageIdents.clear();
    FEnsembleSuivants.clear();
  });
  FusionnerChaines(AErreur);
}

void TNetTexteQRNAvant11_0_0::FusionnerChaines(IPtr<IErreur>& AErreur) {
  auto* textes = static_cast<TXiTexteQrnAvant1200*>(FXi);
  std::vector<uint32_t> suites;   // numbers of the continuation pieces, each once
  QSet<uint32_t> suitesVues;
  for (uint32_t numero : textes->NumerosArticles()) {
    TypeTexteQrnAvant1200 tete;
    if (!textes->TryGet(numero, tete) || FEnsembleSuivants.contains(tete.Ident)) continue;
    QString suite;
    QSet<uint32_t> vus{tete.Ident};
    for (uint32_t ident = tete.Ident;;) {
      const auto lien = FChainageIdents.constFind(ident);
      if (lien == FChainageIdents.cend()) break;
      const uint32_t suivant = lien.value();
      if (vus.contains(suivant)) {
        CodecNetTav::AjouterErreurChamp(
            AErreur, Format(QStringLiteral("%s : le texte d'ident %d revient à la pièce d'ident %d, sa suite est coupée"),
                            {FNomDonnee, int64_t(tete.Ident), int64_t(suivant)}));
        break;
      }
      const uint32_t n = textes->IdentEnNumero(suivant);
      const TypeTexteQrnAvant1200* piece = n ? textes->Contenu(n) : nullptr;
      if (!piece) break;
      vus.insert(suivant);
      suite += piece->Chaine;
      if (!suitesVues.contains(n)) {
        suitesVues.insert(n);
        suites.push_back(n);
      }
      ident = suivant;
    }
    tete.Chaine += suite;
    IPtr<IErreur> ignoree;
    ModifierArticle(numero, &tete, ignoree);
  }
  // From the highest number down: each deletion then takes the table's last article.
  std::sort(suites.begin(), suites.end(), std::greater<uint32_t>());
  for (uint32_t n : suites) {
    IPtr<IErreur> ignoree;
    DetruireArticle(n, ignoree);
  }
}

std::span<const TypeLecteurNetXi> TInstanciateurTexteQrnAvant1200::Lecteurs() { return cLecteursTexte; }

TNetXi* TInstanciateurTexteQrnAvant1200::Instancier(TNetBase* ANetBase) {
  TNetXiClass classe = ANetBase ? ChoisirLecteur(cLecteursTexte, nullptr, ANetBase) : nullptr;
  if (!classe) return nullptr;
  AjouterTableConversion<TXiTexteQrnAvant1200>(ANetBase);
  return EnregistrerNetXiTav(ANetBase, classe, &TXiTexteQrnAvant1200::StaticClass(), QStringLiteral("TEXTE"),
                             QStringLiteral(".TLG"));
}

}  // namespace kvo
