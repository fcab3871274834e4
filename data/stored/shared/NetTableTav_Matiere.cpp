#include "data/stored/shared/NetTableTav_Matiere.h"

#include "app/users/ConversionIdentNumero.h"
#include "core/persistence/NetBase.h"
#include "data/stored/shared/CodecNetTavScalaires.h"
#include "data/stored/shared/ConvertisseurMatiereQRNAvantTavrin.h"
#include "data/stored/shared/ServiceTav_Matiere.h"

namespace kvo {

// --- records

void TypeNetMatiere::Lire(IFormatter* AFormatter, TypeNetMatiere& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.Code);
  CodecNetTav::Lire(AFormatter, ANet.Libelle);
  CodecNetTav::Lire(AFormatter, ANet.LibelleLong);
  CodecNetTavScalaires::Lire(AFormatter, ANet.CouleurMatiere);
  CodecNetTav::Lire(AFormatter, ANet.EffectifParGroupe);
  CodecNetTav::Lire(AFormatter, ANet.IdentMetaMatiere);
  CodecNetTav::Lire(AFormatter, ANet.IdentDiscipline);
}

void TypeNetMatiere::Ecrire(IFormatter* AFormatter, const TypeNetMatiere& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.Code);
  CodecNetTav::Ecrire(AFormatter, ANet.Libelle);
  CodecNetTav::Ecrire(AFormatter, ANet.LibelleLong);
  CodecNetTavScalaires::Ecrire(AFormatter, ANet.CouleurMatiere);
  CodecNetTav::Ecrire(AFormatter, ANet.EffectifParGroupe);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentMetaMatiere);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentDiscipline);
}

namespace {

// The fields the three older timetable layouts share, at R's offsets.
template <class R>
void DecoderMatiereKVO(const uint8_t* AOctets, R& ANet, bool ALarge, IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Code = ALarge ? CodecNetTav::LireLarge(AOctets + R::OffsetCode, 6, AErreur, "Code")
                     : CodecNetTav::LireCompte8(AOctets + R::OffsetCode, 6, AErreur, "Code");
  ANet.Libelle = ALarge ? CodecNetTav::LireLarge(AOctets + R::OffsetLibelle, 30, AErreur, "Libelle")
                        : CodecNetTav::LireCompte8(AOctets + R::OffsetLibelle, 32, AErreur, "Libelle");
  ANet.CouleurMatiere = GetLE<int32_t>(AOctets + R::OffsetCouleur);
  ANet.IdentDiscipline = GetLE<uint32_t>(AOctets + R::OffsetIdentDiscipline);
  ANet.EffectifParGroupe = GetLE<uint32_t>(AOctets + R::OffsetEffectif);
}

}  // namespace

void TypeNetMatiereKVOAvant1400::Decoder(const uint8_t* AOctets, TypeNetMatiereKVOAvant1400& ANet,
                                         IPtr<IErreur>& AErreur) {
  DecoderMatiereKVO(AOctets, ANet, false, AErreur);
}

void TypeNetMatiereKVOAvant1500::Decoder(const uint8_t* AOctets, TypeNetMatiereKVOAvant1500& ANet,
                                         IPtr<IErreur>& AErreur) {
  DecoderMatiereKVO(AOctets, ANet, false, AErreur);
}

void TypeNetMatiereKVOAvant1600::Decoder(const uint8_t* AOctets, TypeNetMatiereKVOAvant1600& ANet,
                                         IPtr<IErreur>& AErreur) {
  DecoderMatiereKVO(AOctets, ANet, true, AErreur);
}

void TypeNetMatiereQRNAvant10_0_1::Decoder(const uint8_t* AOctets, TypeNetMatiereQRNAvant10_0_1& ANet,
                                           IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Code = CodecNetTav::LireCompte8(AOctets + OffsetCode, 16, AErreur, "Code");
  ANet.Libelle = CodecNetTav::LireCompte8(AOctets + OffsetLibelle, 30, AErreur, "Libelle");
  ANet.LibelleLong = CodecNetTav::LireCompte8(AOctets + OffsetLibelleLong, CapaciteLibelleLong, AErreur, "LibelleLong");
  ANet.IdentMetaMatiere = GetLE<uint32_t>(AOctets + OffsetIdentMetaMatiere);
}

void TypeNetMatiereQRNAvant11_0_0::Decoder(const uint8_t* AOctets, TypeNetMatiereQRNAvant11_0_0& ANet,
                                           IPtr<IErreur>& AErreur) {
  TypeNetMatiereQRNAvant10_0_1 debut;
  TypeNetMatiereQRNAvant10_0_1::Decoder(AOctets, debut, AErreur);
  static_cast<TypeNetMatiereChampsQRN&>(ANet) = debut;
  ANet.CodeSconet = CodecNetTav::LireCompte8(AOctets + OffsetCodeSconet, 6, AErreur, "CodeSconet");
}

void TypeNetMatiereQRNAvant1200::Decoder(const uint8_t* AOctets, TypeNetMatiereQRNAvant1200& ANet,
                                         IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Code = CodecNetTav::LireLarge(AOctets + OffsetCode, 16, AErreur, "Code");
  ANet.Libelle = CodecNetTav::LireLarge(AOctets + OffsetLibelle, 30, AErreur, "Libelle");
  ANet.LibelleLong = CodecNetTav::LireLarge(AOctets + OffsetLibelleLong, 65, AErreur, "LibelleLong");
  ANet.IdentMetaMatiere = GetLE<uint32_t>(AOctets + OffsetIdentMetaMatiere);
  ANet.CodeSconet = CodecNetTav::LireLarge(AOctets + OffsetCodeSconet, 6, AErreur, "CodeSconet");
}

// --- TNetMatiere

IPtr<IErreur> TNetMatiere::DeserialiserArticle(const TypeNetMatiere& ANet, TypeMatiere& AArticle, TypeNetCommande) {
  IPtr<IErreur> erreur;
  TBaseXiTav* b = BaseXiTav();
  AArticle.Ident = ANet.Ident;
  AArticle.Code = ANet.Code;
  AArticle.Libelle = ANet.Libelle;
  AArticle.LibelleLong = ANet.LibelleLong;
  AArticle.CouleurMatiere = ANet.CouleurMatiere;
  AArticle.EffectifParGroupe = ANet.EffectifParGroupe;
  AArticle.NumeroMetaMatiere =
      IdentEnNumeroAvecErreur(b ? b->FMetaMatiere : nullptr, ANet.IdentMetaMatiere, false, 0, false, erreur, Xi());
  AArticle.NumeroDiscipline =
      IdentEnNumeroAvecErreur(b ? b->FDiscipline : nullptr, ANet.IdentDiscipline, false, 0, false, erreur, Xi());
  return erreur;
}

IPtr<IErreur> TNetMatiere::SerialiserArticle(const TypeMatiere& AArticle, TypeNetMatiere& ANet, TypeNetCommande,
                                             uint32_t) {
  IPtr<IErreur> erreur;
  TBaseXiTav* b = BaseXiTav();
  ANet.Ident = AArticle.Ident;
  ANet.Code = AArticle.Code;
  ANet.Libelle = AArticle.Libelle;
  ANet.LibelleLong = AArticle.LibelleLong;
  ANet.CouleurMatiere = AArticle.CouleurMatiere;
  ANet.EffectifParGroupe = AArticle.EffectifParGroupe;
  ANet.IdentMetaMatiere =
      NumeroEnIdentAvecErreur(b ? b->FMetaMatiere : nullptr, AArticle.NumeroMetaMatiere, false, 0, false, erreur, Xi());
  ANet.IdentDiscipline =
      NumeroEnIdentAvecErreur(b ? b->FDiscipline : nullptr, AArticle.NumeroDiscipline, false, 0, false, erreur, Xi());
  return erreur;
}

// --- older layouts

template <class R>
IPtr<IErreur> TNetMatiereKVOAncienne<R>::DeserialiserArticle(const R& ANet, TypeMatiere& AArticle, TypeNetCommande) {
  IPtr<IErreur> erreur;
  TBaseXiTav* b = this->BaseXiTav();
  TXiDiscipline* disciplines = b ? b->FDiscipline : nullptr;
  AArticle.Ident = ANet.Ident;
  AArticle.Code = ANet.Code;
  AArticle.Libelle = ANet.Libelle;
  AArticle.CouleurMatiere = ANet.CouleurMatiere;
  AArticle.EffectifParGroupe = ANet.EffectifParGroupe;
  const uint32_t discipline =
      IdentEnNumeroAvecErreur(disciplines, ANet.IdentDiscipline, true, 0, false, erreur, this->Xi());
  if (!disciplines || discipline != disciplines->NumeroAncienArticleVideKVO()) AArticle.NumeroDiscipline = discipline;
  return erreur;
}

template <class R>
IPtr<IErreur> TNetMatiereQRNAncienne<R>::DeserialiserArticle(const R& ANet, TypeMatiere& AArticle,
                                                            TypeNetCommande ACommande) {
  IPtr<IErreur> erreur;
  TBaseXiTav* b = this->BaseXiTav();
  AArticle.Ident = ANet.Ident;
  AArticle.Code = ANet.Code;
  AArticle.Libelle = ANet.Libelle;
  AArticle.LibelleLong = R::cAvecLibelleLong ? ANet.LibelleLong : QString();
  if constexpr (R::cAvecCodeSconet) {
    if (TConvertisseurMatiereQRNAvantTavrin* c = ConvertisseurCodeSconetMatiere(this->NetBase()))
      c->Ajouter(ANet.Ident, ANet.CodeSconet);
  }
  const bool obligatoire = !TXiMatiere::EstLArticleVide(AArticle) &&
                           (!R::cMetaMatiereFacultativeEnDonnees || ACommande != TypeNetCommande::C);
  AArticle.NumeroMetaMatiere =
      IdentEnNumeroAvecErreur(b ? b->FMetaMatiere : nullptr, ANet.IdentMetaMatiere, obligatoire, 0, false, erreur,
                              this->Xi());
  return erreur;
}

template <class R>
void TNetMatiereQRNAncienne<R>::FaireApresLectureDonnee(IPtr<IErreur>& AErreur) {
  Base::FaireApresLectureDonnee(AErreur);
  TConvertisseurMatierePasEncoreLueQrnAvant12* c = ConvertisseurMatierePasEncoreLue(this->NetBase());
  if (!c) return;
  try {
    c->NettoyerMatiereSubstitut();
  } catch (const Exception& e) {
    AjouterSousErreur(IPtr<IErreur>(Create<TErreur>(e.Message())).get(), AErreur,
                      Format(QStringLiteral("%s : matière préférée des professeurs"), {this->FNomDonnee}));
  }
}

template class TNetMatiereKVOAncienne<TypeNetMatiereKVOAvant1400>;
template class TNetMatiereKVOAncienne<TypeNetMatiereKVOAvant1500>;
template class TNetMatiereKVOAncienne<TypeNetMatiereKVOAvant1600>;
template class TNetMatiereQRNAncienne<TypeNetMatiereQRNAvant10_0_1>;
template class TNetMatiereQRNAncienne<TypeNetMatiereQRNAvant11_0_0>;
template class TNetMatiereQRNAncienne<TypeNetMatiereQRNAvant1200>;

// --- the empty subject

void GererMatiereVide(TBaseXiTav* ABaseXi, bool AChercherSeulement) {
  TXiMatiere* table = ABaseXi ? ABaseXi->FMatiere : nullptr;
  if (!table) return;
  TypeMatiere vide{};
  table->InitialiserArticle(vide);
  uint32_t numero = table->NumeroArticleDeLibelleEtCode(vide.Libelle, vide.Code);
  if (!numero && !AChercherSeulement) {
    IPtr<IServiceMatiere> service;
    ProxyServiceMatiere(ABaseXi->ListeProxies(), service);
    service->Creer(QString(), QString(), 0, cCouleurMatiereVide, false, numero);
  }
  table->SetNumeroArticleVide(numero);
}

// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursMatiere[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 0, 0}, &CreerNetXi<TNetMatiereKVOAvant1400>},
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetMatiereKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {15, 0, 99, 3}, &CreerNetXi<TNetMatiereKVOAvant1600>},
    {TypeProduitVarnholt::PVH_QUIRANE, {10, 0, 1, 0}, &CreerNetXi<TNetMatiereQRNAvant10_0_1>},
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0, 0}, &CreerNetXi<TNetMatiereQRNAvant11_0_0>},
    {TypeProduitVarnholt::PVH_QUIRANE, {12, 0, 0, 0}, &CreerNetXi<TNetMatiereQRNAvant1200>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurMatiere::Lecteurs() { return cLecteursMatiere; }

TNetXi* TInstanciateurMatiere::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursMatiere, &CreerNetXi<TNetMatiere>, ANetBase),
                                    &TXiMatiere::StaticClass(), QStringLiteral("MATIERE"));
  if (!net || !ANetBase->BaseXi()) return net;
  net->SetGestionnaireArticlesInitiaux(
      IPtr<IGestionnaireArticlesInitiaux>(Create<TGestionnaireArticlesInitiauxMatiere>(ANetBase->BaseXi())));
  EnregistrerConvertisseurCodeSconetMatiere(ANetBase, static_cast<TNetXiTav*>(net)->BaseXiTav());
  return net;
}

}  // namespace kvo
