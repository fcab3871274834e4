#include "data/stored/shared/NetTableTav_AlternanceVUV.h"

namespace kvo {

void TypeNetAlternanceVUV::Decoder(const uint8_t* AOctets, TypeNetAlternanceVUV& ANet, IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Code = CodecNetTav::LireLarge(AOctets + cCode, 3, AErreur, "Code");
  ANet.Numerateur = GetLE<uint32_t>(AOctets + cNumerateur);
  ANet.CodeOfficiel = CodecNetTav::LireLarge(AOctets + cCodeOfficiel, 1, AErreur, "CodeOfficiel");
  ANet.LibelleCourt = CodecNetTav::LireLarge(AOctets + cLibelleCourt, 10, AErreur, "LibelleCourt");
  ANet.LibelleLong = CodecNetTav::LireLarge(AOctets + cLibelleLong, 40, AErreur, "LibelleLong");
}

void TypeNetAlternanceVUV::Encoder(const TypeNetAlternanceVUV& ANet, uint8_t* AOctets) {
  PutLE<uint32_t>(AOctets, ANet.Ident);
  CodecNetTav::EcrireLarge(AOctets + cCode, 3, ANet.Code);
  PutLE<uint32_t>(AOctets + cNumerateur, ANet.Numerateur);
  CodecNetTav::EcrireLarge(AOctets + cCodeOfficiel, 1, ANet.CodeOfficiel);
  CodecNetTav::EcrireLarge(AOctets + cLibelleCourt, 10, ANet.LibelleCourt);
  CodecNetTav::EcrireLarge(AOctets + cLibelleLong, 40, ANet.LibelleLong);
}

void TypeNetAlternanceGEPKVOAvant1500::Decoder(const uint8_t* AOctets, TypeNetAlternanceGEPKVOAvant1500& ANet,
                                              IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Code = CodecNetTav::LireCompte8(AOctets + cCode, 3, AErreur, "Code");
  ANet.Numerateur = GetLE<uint32_t>(AOctets + cNumerateur);
  ANet.CodeOfficiel = CodecNetTav::LireCompte8(AOctets + cCodeOfficiel, 1, AErreur, "CodeOfficiel");
  ANet.LibelleCourt = CodecNetTav::LireCompte8(AOctets + cLibelleCourt, 10, AErreur, "LibelleCourt");
  ANet.LibelleLong = CodecNetTav::LireCompte8(AOctets + cLibelleLong, 40, AErreur, "LibelleLong");
}

IPtr<IErreur> TNetAlternanceVUV::SerialiserArticle(const TypeAlternanceVUV& AArticle, TypeNetAlternanceVUV& ANet,
                                                   TypeNetCommande, uint32_t) {
  ANet.Ident = AArticle.Ident;
  ANet.Code = AArticle.Code;
  ANet.Numerateur = AArticle.Numerateur;
  ANet.CodeOfficiel = AArticle.CodeOfficiel;
  ANet.LibelleCourt = AArticle.LibelleCourt;
  ANet.LibelleLong = AArticle.LibelleLong;
  return nullptr;
}

namespace {

const TypeLecteurNetXi cLecteursAlternanceVUV[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetAlternanceGEPKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {16, 0, 0, 0}, &CreerNetXi<TNetAlternanceGEPKVOAvant1600>},
};

}  // namespace

TNetXi* TInstanciateurAlternanceVUV::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase,
                             ChoisirLecteur(cLecteursAlternanceVUV, &CreerNetXi<TNetAlternanceVUV>, ANetBase),
                             &TXiAlternanceVUV::StaticClass(), QStringLiteral("ALTERNANCEGEP"));
}

}  // namespace kvo
