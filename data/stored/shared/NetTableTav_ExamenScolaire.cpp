#include "data/stored/shared/NetTableTav_ExamenScolaire.h"

#include "core/rtl/Strings.h"
#include "data/stored/shared/ServiceTav_ExamenScolaire.h"

namespace kvo {

// --- records

namespace {

template <class R>
void DecoderTextesLarges(const uint8_t* AOctets, R& ANet, IPtr<IErreur>& AErreur) {
  ANet.Abreviation = CodecNetTav::LireLarge(AOctets + R::cAbreviation, 20, AErreur, "Abreviation");
  ANet.LibelleCourt = CodecNetTav::LireLarge(AOctets + R::cLibelleCourt, 50, AErreur, "LibelleCourt");
  ANet.LibelleLong = CodecNetTav::LireLarge(AOctets + R::cLibelleLong, 80, AErreur, "LibelleLong");
  ANet.LibelleOption = CodecNetTav::LireLarge(AOctets + R::cLibelleOption, 50, AErreur, "LibelleOption");
}

}  // namespace

void TypeNetExamenScolaire::Decoder(const uint8_t* AOctets, TypeNetExamenScolaire& ANet, IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.OrigineCreation =
      CodecNetTav::LireEnum8<TypeOrigineCreationExamenScolaire>(AOctets[cOrigine], AErreur, "OrigineCreation");
  DecoderTextesLarges(AOctets, ANet, AErreur);
}

void TypeNetExamenScolaire::Encoder(const TypeNetExamenScolaire& ANet, uint8_t* AOctets) {
  PutLE<uint32_t>(AOctets, ANet.Ident);
  AOctets[cOrigine] = uint8_t(ANet.OrigineCreation);
  CodecNetTav::EcrireLarge(AOctets + cAbreviation, 20, ANet.Abreviation);
  CodecNetTav::EcrireLarge(AOctets + cLibelleCourt, 50, ANet.LibelleCourt);
  CodecNetTav::EcrireLarge(AOctets + cLibelleLong, 80, ANet.LibelleLong);
  CodecNetTav::EcrireLarge(AOctets + cLibelleOption, 50, ANet.LibelleOption);
}

void TypeNetExamenScolaireQRNAvant12_0_0::Decoder(const uint8_t* AOctets, TypeNetExamenScolaireQRNAvant12_0_0& ANet,
                                                 IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  DecoderTextesLarges(AOctets, ANet, AErreur);
}

void TypeNetExamenScolaireQRNAvant11_0_0::Decoder(const uint8_t* AOctets, TypeNetExamenScolaireQRNAvant11_0_0& ANet,
                                                 IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Abreviation = CodecNetTav::LireCompte8(AOctets + cAbreviation, 20, AErreur, "Abreviation");
  ANet.LibelleCourt = CodecNetTav::LireCompte8(AOctets + cLibelleCourt, 50, AErreur, "LibelleCourt");
  ANet.LibelleLong = CodecNetTav::LireCompte8(AOctets + cLibelleLong, 80, AErreur, "LibelleLong");
  ANet.LibelleOption = CodecNetTav::LireCompte8(AOctets + cLibelleOption, 50, AErreur, "LibelleOption");
}

TypeOrigineCreationExamenScolaire OrigineExamenScolaireAncien(const QString& AAbreviation, const QString& ALibelleLong) {
  const QString a = Trim(AAbreviation);
  const QString l = Trim(ALibelleLong);
  for (const TypeExamenScolaireStd& s : cExamensScolairesStd)
    if (AnsiCompareText(a, Trim(QString::fromUtf8(s.Abreviation))) == 0 &&
        AnsiCompareText(l, Trim(QString::fromUtf8(s.LibelleLong))) == 0)
      return s.OrigineCreation;
  return TypeOrigineCreationExamenScolaire::OCES_Utilisateur;
}

IPtr<IErreur> TNetExamenScolaire::SerialiserArticle(const TypeExamenScolaire& AArticle, TypeNetExamenScolaire& ANet,
                                                    TypeNetCommande, uint32_t) {
  ANet.Ident = AArticle.Ident;
  ANet.OrigineCreation = AArticle.OrigineCreation;
  ANet.Abreviation = AArticle.Abreviation;
  ANet.LibelleCourt = AArticle.LibelleCourt;
  ANet.LibelleLong = AArticle.LibelleLong;
  ANet.LibelleOption = AArticle.LibelleOption;
  return nullptr;
}

// --- instantiator

namespace {

const TypeLecteurNetXi cLecteursExamenScolaire[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetExamenScolaireQRNAvant11_0_0>},
    {TypeProduitVarnholt::PVH_QUIRANE, {12, 0, 0, 0}, &CreerNetXi<TNetExamenScolaireQRNAvant12_0_0>},
};

}  // namespace

TNetXi* TInstanciateurExamenScolaire::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(
      ANetBase, ChoisirLecteur(cLecteursExamenScolaire, &CreerNetXi<TNetExamenScolaire>, ANetBase),
      &TXiExamenScolaire::StaticClass(), QStringLiteral("EXAMENSCOLAIRE"), QStringLiteral(".EXA"));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(IPtr<IGestionnaireArticlesInitiaux>(
        Create<TGestionnaireArticlesInitiauxExamenScolaire>(ANetBase->BaseXi())));
  return net;
}

// --- the twenty built-in series

void TGestionnaireArticlesInitiauxExamenScolaire::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiExamenScolaire* table = BaseXiTav()->FExamenScolaire;
  if (!table) return;
  for (const TypeExamenScolaireStd& s : cExamensScolairesStd) {
    uint32_t numero = table->NumeroArticleDOrigineCreationSaufUtilisateur(s.OrigineCreation);
    if (!numero && !AChercherSeulement) {
      const TypeExamenScolaire modele = ArticleExamenScolaireStd(s);
      try {
        IPtr<IServiceExamenScolaire> service = ProxyServiceExamenScolaire(BaseXiTav()->ListeProxies());
        numero = table->NumeroArticleDAbreviationEtLibelleLong(modele.Abreviation, modele.LibelleLong);
        if (numero)
          service->ModifierOrigineCreation(numero, s.OrigineCreation);
        else
          service->Creer(s.OrigineCreation, modele.Abreviation.EnChaine(), modele.LibelleCourt.EnChaine(),
                         modele.LibelleLong.EnChaine(), modele.LibelleOption.EnChaine(), numero);
      } catch (...) {
        // The number found so far stands.
      }
    }
    table->AjouterPreExistants(numero);
  }
}

}  // namespace kvo
