#include "data/stored/shared/NetTableTav_Civilite.h"

#include "data/stored/shared/ServiceTav_Civilite.h"

namespace kvo {

// --- records

void TypeNetCivilite::Lire(IFormatter* AFormatter, TypeNetCivilite& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::LireEnum(AFormatter, ANet.OrigineCreation);
  CodecNetTav::Lire(AFormatter, ANet.Nom);
}

void TypeNetCivilite::Ecrire(IFormatter* AFormatter, const TypeNetCivilite& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::EcrireEnum(AFormatter, ANet.OrigineCreation);
  CodecNetTav::Ecrire(AFormatter, ANet.Nom);
}

// --- TNetCivilite

IPtr<IErreur> TNetCivilite::DeserialiserArticle(const TypeNetCivilite& ANet, TypeCivilite& AArticle, TypeNetCommande) {
  AArticle.Ident = ANet.Ident;
  AArticle.OrigineCreation = ANet.OrigineCreation;
  AArticle.Nom = ANet.Nom;
  return nullptr;
}

IPtr<IErreur> TNetCivilite::SerialiserArticle(const TypeCivilite& AArticle, TypeNetCivilite& ANet, TypeNetCommande,
                                              uint32_t) {
  ANet.Ident = AArticle.Ident;
  ANet.OrigineCreation = AArticle.OrigineCreation;
  ANet.Nom = AArticle.Nom;
  return nullptr;
}

// --- instantiator

namespace {

const TypeLecteurNetXi cLecteursCivilite[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetCiviliteQRNAvant11_0_0>},
    {TypeProduitVarnholt::PVH_QUIRANE, {12, 0, 0, 0}, &CreerNetXi<TNetCiviliteQRNAvant12_0_0>},
    {TypeProduitVarnholt::PVH_KVO, {15, 0, 0, 0}, &CreerNetXi<TNetCiviliteKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {16, 0, 0, 0}, &CreerNetXi<TNetCiviliteKVOAvant1600>},
};

}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurCivilite::Lecteurs() { return cLecteursCivilite; }

TNetXi* TInstanciateurCivilite::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursCivilite, &CreerNetXi<TNetCivilite>, ANetBase),
                                    &TXiCivilite::StaticClass(), QStringLiteral("CIVILITE"), QStringLiteral(".CIV"));
  if (net && ANetBase->BaseXi()) {
    const bool kvoAvant16 = ANetBase->ProduitLu() == TypeProduitVarnholt::PVH_KVO &&
                            TypeBorneVersion{16, 0, 0, 0}.PlusAncienne(ANetBase->Version());
    net->SetGestionnaireArticlesInitiaux(IPtr<IGestionnaireArticlesInitiaux>(
        Create<TGestionnaireArticlesInitiauxCivilite>(ANetBase->BaseXi(), kvoAvant16)));
  }
  return net;
}

// --- built-in civilities

void TGestionnaireArticlesInitiauxCivilite::GererArticlesPreExistants(bool AChercherSeulement) {
  using enum TypeOrigineCreationCivilite;
  struct Ligne {
    TypeOrigineCreationCivilite Origine;
    bool Renommer;
  };
  const Ligne lignes[] = {{OCC_Pre_Monsieur, false},
                          {OCC_Pre_Mademoiselle, false},
                          {OCC_Pre_Madame, false},
                          {OCC_Pre_MonsieurMadame, FKVOAvant16}};
  TXiCivilite* table = BaseXiTav()->FCivilite;
  if (!table) return;
  for (const Ligne& l : lignes) {
    const QString nom = TXiCivilite::NomInitial(l.Origine);
    uint32_t numero = table->NumeroArticleDOrigineCreationSaufUtilisateur(l.Origine);
    if (!numero) {
      try {
        numero = table->NumeroArticleDeNom(nom);
        if (!AChercherSeulement) {
          IPtr<IServiceCivilite> service = ProxyServiceCivilite(BaseXiTav()->ListeProxies());
          if (numero) {
            service->ModifierOrigineCreation(numero, l.Origine);
          } else {
            TypeCivilite modele{};
            modele.OrigineCreation = l.Origine;
            modele.Nom = nom;
            service->CreerSurModele(modele, numero);
          }
        }
      } catch (...) {
        // A service that fails leaves the number found so far.
      }
    } else if (l.Renommer && !AChercherSeulement) {
      try {
        TypeCivilite c = table->Get(numero);
        if (c.Nom != nom) {
          c.Nom = nom;
          table->ModifierCS(numero, c);
        }
      } catch (...) {
      }
    }
    table->AjouterPreExistants(numero);
  }
}

}  // namespace kvo
