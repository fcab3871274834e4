#include "data/stored/shared/NetTableTav_Calendrier.h"

namespace kvo {

void TypeNetCalendrier::Decoder(const uint8_t* AOctets, TypeNetCalendrier& ANet, IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Libelle = CodecNetTav::LireLarge(AOctets + cLibelle, 25, AErreur, "Libelle");
  ANet.ModeleCalendrier = CodecNetTav::LireEnum8<TypeModeleCalendrier>(AOctets[cModele], AErreur, "ModeleCalendrier");
  ANet.Rang = GetLE<uint32_t>(AOctets + cRang);
}

void TypeNetCalendrier::Encoder(const TypeNetCalendrier& ANet, uint8_t* AOctets) {
  PutLE<uint32_t>(AOctets, ANet.Ident);
  CodecNetTav::EcrireLarge(AOctets + cLibelle, 25, ANet.Libelle);
  AOctets[cModele] = uint8_t(ANet.ModeleCalendrier);
  PutLE<uint32_t>(AOctets + cRang, ANet.Rang);
}

void TypeNetCalendrierKVOAvant1500::Decoder(const uint8_t* AOctets, TypeNetCalendrierKVOAvant1500& ANet,
                                           IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Libelle = CodecNetTav::LireCompte8(AOctets + cLibelle, 25, AErreur, "Libelle");
  // The old numbering had no weekly model: "custom" was 2.
  const uint8_t ancien = AOctets[cModele];
  ANet.ModeleCalendrier = CodecNetTav::LireEnum8<TypeModeleCalendrier>(
      ancien >= 2 ? uint8_t(std::min<int32_t>(ancien + 1, 255)) : ancien, AErreur, "ModeleCalendrier");
  ANet.Rang = GetLE<uint32_t>(AOctets + cRang);
}

IPtr<IErreur> TNetCalendrier::SerialiserArticle(const TypeCalendrier& AArticle, TypeNetCalendrier& ANet,
                                                TypeNetCommande, uint32_t) {
  ANet.Ident = AArticle.Ident;
  ANet.Libelle = AArticle.Libelle;
  ANet.ModeleCalendrier = AArticle.ModeleCalendrier;
  ANet.Rang = AArticle.Rang;
  return nullptr;
}

namespace {

const TypeLecteurNetXi cLecteursCalendrier[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetCalendrierKVOAvant1500>},
};

}  // namespace

TNetXi* TInstanciateurCalendrier::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursCalendrier, &CreerNetXi<TNetCalendrier>, ANetBase),
                             &TXiCalendrier::StaticClass(), QStringLiteral("CALENDRIER"));
}

}  // namespace kvo
