#include "data/stored/shared/NetTableTav_MatiereVUV.h"

#include "app/users/ConversionIdentNumero.h"
#include "data/stored/shared/NetTableTav_EtablissementBase.h"

namespace kvo {

using M16 = TypeNetMatiereGEPKVOAvant1600;
using M15 = TypeNetMatiereGEPKVOAvant1500;
static_assert(M16::OffsetCode == M16::OffsetMatricule + 14 && M16::OffsetLibelle == M16::OffsetCode + 14);
static_assert(M16::OffsetLibelleLong == M16::OffsetLibelle + 52 && M16::OffsetETP == M16::OffsetLibelleLong + 82);
static_assert(M16::cTaille == M16::OffsetIdentEtablissement + 4);
// One byte of padding after the flags.
static_assert(M15::OffsetETP == M15::OffsetLibelleLong + 41 && M15::OffsetIdentEtablissement == M15::OffsetTraite + 2);
static_assert(M15::cTaille == M15::OffsetIdentEtablissement + 4);

void TypeNetMatiereGEPKVOAvant1600::Decoder(const uint8_t* AOctets, TypeNetMatiereGEPKVOAvant1600& ANet,
                                            IPtr<IErreur>& AErreur) {
  TypeMatiereVUV& c = ANet.Champs;
  c.Ident = GetLE<uint32_t>(AOctets + OffsetIdent);
  c.Matricule = CodecNetTav::LireLarge(AOctets + OffsetMatricule, 6, AErreur, "Matricule");
  c.Code = CodecNetTav::LireLarge(AOctets + OffsetCode, 6, AErreur, "Code");
  c.Libelle = CodecNetTav::LireLarge(AOctets + OffsetLibelle, 25, AErreur, "Libelle");
  c.LibelleLong = CodecNetTav::LireLarge(AOctets + OffsetLibelleLong, 40, AErreur, "LibelleLong");
  c.ETP = AOctets[OffsetETP] != 0;
  c.Traite = AOctets[OffsetTraite] != 0;
  ANet.IdentEtablissement = GetLE<uint32_t>(AOctets + OffsetIdentEtablissement);
}

void TypeNetMatiereVUV::Encoder(const TypeNetMatiereVUV& ANet, uint8_t* AOctets) {
  const TypeMatiereVUV& c = ANet.Champs;
  PutLE<uint32_t>(AOctets + OffsetIdent, c.Ident);
  CodecNetTav::EcrireLarge(AOctets + OffsetMatricule, 6, c.Matricule.EnChaine());
  CodecNetTav::EcrireLarge(AOctets + OffsetCode, 6, c.Code.EnChaine());
  CodecNetTav::EcrireLarge(AOctets + OffsetLibelle, 25, c.Libelle.EnChaine());
  CodecNetTav::EcrireLarge(AOctets + OffsetLibelleLong, 40, c.LibelleLong.EnChaine());
  AOctets[OffsetETP] = c.ETP ? 1 : 0;
  AOctets[OffsetTraite] = c.Traite ? 1 : 0;
  PutLE<uint32_t>(AOctets + OffsetIdentEtablissement, ANet.IdentEtablissement);
}

void TypeNetMatiereGEPKVOAvant1500::Decoder(const uint8_t* AOctets, TypeNetMatiereGEPKVOAvant1500& ANet,
                                            IPtr<IErreur>& AErreur) {
  TypeMatiereVUV& c = ANet.Champs;
  c.Ident = GetLE<uint32_t>(AOctets + OffsetIdent);
  c.Matricule = CodecNetTav::LireCompte8(AOctets + OffsetMatricule, 6, AErreur, "Matricule");
  c.Code = CodecNetTav::LireCompte8(AOctets + OffsetCode, 6, AErreur, "Code");
  c.Libelle = CodecNetTav::LireCompte8(AOctets + OffsetLibelle, 25, AErreur, "Libelle");
  c.LibelleLong = CodecNetTav::LireCompte8(AOctets + OffsetLibelleLong, 40, AErreur, "LibelleLong");
  c.ETP = AOctets[OffsetETP] != 0;
  c.Traite = AOctets[OffsetTraite] != 0;
  ANet.IdentEtablissement = GetLE<uint32_t>(AOctets + OffsetIdentEtablissement);
}

IPtr<IErreur> TNetMatiereVUV::DeserialiserArticle(const TypeNetMatiereVUV& ANet, TypeMatiereVUV& AArticle,
                                                  TypeNetCommande) {
  IPtr<IErreur> erreur;
  TBaseXiTav* b = BaseXiTav();
  AArticle = ANet.Champs;
  AArticle.NumeroEtablissementBase = IdentEnNumeroAvecErreur(b ? b->FEtablissementBase : nullptr,
                                                             ANet.IdentEtablissement, true, 0, false, erreur, Xi());
  return erreur;
}

IPtr<IErreur> TNetMatiereVUV::SerialiserArticle(const TypeMatiereVUV& AArticle, TypeNetMatiereVUV& ANet,
                                                TypeNetCommande, uint32_t) {
  IPtr<IErreur> erreur;
  TBaseXiTav* b = BaseXiTav();
  ANet.Champs = AArticle;
  ANet.IdentEtablissement = NumeroEnIdentAvecErreur(b ? b->FEtablissementBase : nullptr,
                                                    AArticle.NumeroEtablissementBase, true, 0, false, erreur, Xi());
  return erreur;
}

IPtr<IErreur> DeserialiserMatiereVUVAncienne(TNetXiTav* ANetXi, const TypeMatiereVUV& AChamps,
                                             uint32_t AIdentEtablissement, TypeMatiereVUV& AArticle) {
  IPtr<IErreur> erreur;
  AArticle = AChamps;
  AArticle.NumeroEtablissementBase = NumeroEtablissementBaseDAncienIdent(ANetXi, AIdentEtablissement, erreur);
  return erreur;
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursMatiereVUV[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetMatiereGEPKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {16, 0, 0, 0}, &CreerNetXi<TNetMatiereGEPKVOAvant1600>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurMatiereVUV::Lecteurs() { return cLecteursMatiereVUV; }

TNetXi* TInstanciateurMatiereVUV::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursMatiereVUV, &CreerNetXi<TNetMatiereVUV>, ANetBase),
                             &TXiMatiereVUV::StaticClass(), QStringLiteral("MATIEREGEP"));
}

}  // namespace kvo
