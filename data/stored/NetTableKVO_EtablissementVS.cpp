#include "data/stored/NetTableKVO_EtablissementVS.h"

#include "core/objects/Convertisseurs.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/ServiceTav_Etablissement.h"

namespace kvo {

void TypeNetEtablissementVSKVOAvant1500::Decoder(const uint8_t* AOctets, TypeNetEtablissementVSKVOAvant1500& ANet,
                                                 IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Nom = CodecNetTav::LireCompte8(AOctets + cOffsetNom, cCapaciteNom, AErreur, "Nom");
}

void TypeNetEtablissementVSAvant1600::Decoder(const uint8_t* AOctets, TypeNetEtablissementVSAvant1600& ANet,
                                              IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Nom = CodecNetTav::LireLarge(AOctets + cOffsetNom, cCapaciteNom, AErreur, "Nom");
}

void ConvertirEtablissementVS(TNetXiKVO* ANetXi, uint32_t AIdent, const QString& ANom) {
  TBaseXiTav* b = ANetXi->BaseXiTav();
  TDictionnaireConvertisseurs* d = ANetXi->NetBase()->Convertisseurs();
  const QString nom = QString::fromLatin1(cTranslateurEtablissementVSAvantTavrin);
  try {
    uint32_t numero = 0;
    ProxyServiceEtablissement(b->ListeProxies())
        ->Creer(ANom, QString(), TypeUtilisationsEtablissement{TypeUtilisationEtablissement::UE_VSprof}, numero);
    if (d && d->Get(nom)) d->AjouterTranslation(nom, AIdent, b->FEtablissement->Get(numero).Ident);
  } catch (const Exception&) {
    // the teachers of that establishment name none
  }
}

namespace {

const TypeLecteurNetXiKVO cLecteursEtablissementVS[] = {
    {{14, 0, 99, 0}, &CreerNetXi<TNetEtablissementVSKVOAvant1500>},
    {{16, 0, 0, 0}, &CreerNetXi<TNetEtablissementVSAvant1600>},
};

}  // namespace

std::span<const TypeLecteurNetXiKVO> TInstanciateurEtablissementVS::Lecteurs() { return cLecteursEtablissementVS; }

TNetXi* TInstanciateurEtablissementVS::Instancier(TNetBase* ANetBase) {
  const TNetXiClass classe = ANetBase->ProduitLu() == TypeProduitVarnholt::PVH_KVO
                                 ? ChoisirLecteurKVO(cLecteursEtablissementVS, nullptr, ANetBase)
                                 : nullptr;
  TNetXi* net = EnregistrerNetXiTav(ANetBase, classe, nullptr, QStringLiteral("ETABLISSEMENTVS"));
  TDictionnaireConvertisseurs* d = ANetBase->Convertisseurs();
  const QString nom = QString::fromLatin1(cTranslateurEtablissementVSAvantTavrin);
  if (net && d && !d->Get(nom)) d->AjouterTranslateurCardinal(nom);
  return net;
}

}  // namespace kvo
