#include "data/stored/shared/NetTableTav_MEFGEP.h"

#include "app/users/ConversionIdentNumero.h"

namespace kvo {

namespace {

// The current layout and the one before 15.0.99.0 share their first 154 bytes.
constexpr int32_t cOffsetIdent = 0, cOffsetMatricule = 4, cOffsetCode = 28, cOffsetCode2 = 42, cOffsetLibelle = 54,
                  cOffsetLibelleLong = 68, cOffsetEffectif = 150;

void DecoderChampsLarges(const uint8_t* AOctets, TypeMEFGEP& AChamps, IPtr<IErreur>& AErreur) {
  AChamps.Ident = GetLE<uint32_t>(AOctets + cOffsetIdent);
  AChamps.Matricule = CodecNetTav::LireLarge(AOctets + cOffsetMatricule, 11, AErreur, "Matricule");
  AChamps.Code = CodecNetTav::LireLarge(AOctets + cOffsetCode, 6, AErreur, "Code");
  AChamps.Code2 = CodecNetTav::LireLarge(AOctets + cOffsetCode2, 5, AErreur, "Code2");
  AChamps.Libelle = CodecNetTav::LireLarge(AOctets + cOffsetLibelle, 6, AErreur, "Libelle");
  AChamps.LibelleLong = CodecNetTav::LireLarge(AOctets + cOffsetLibelleLong, 40, AErreur, "LibelleLong");
  AChamps.Effectif = GetLE<uint32_t>(AOctets + cOffsetEffectif);
}

}  // namespace

void TypeNetMEFGEP::Decoder(const uint8_t* AOctets, TypeNetMEFGEP& ANet, IPtr<IErreur>& AErreur) {
  DecoderChampsLarges(AOctets, ANet.Champs, AErreur);
  ANet.IdentMEFStat4 = GetLE<uint32_t>(AOctets + OffsetIdentMEFStat4);
}

void TypeNetMEFGEP::Encoder(const TypeNetMEFGEP& ANet, uint8_t* AOctets) {
  const TypeMEFGEP& c = ANet.Champs;
  PutLE<uint32_t>(AOctets + cOffsetIdent, c.Ident);
  CodecNetTav::EcrireLarge(AOctets + cOffsetMatricule, 11, c.Matricule.EnChaine());
  CodecNetTav::EcrireLarge(AOctets + cOffsetCode, 6, c.Code.EnChaine());
  CodecNetTav::EcrireLarge(AOctets + cOffsetCode2, 5, c.Code2.EnChaine());
  CodecNetTav::EcrireLarge(AOctets + cOffsetLibelle, 6, c.Libelle.EnChaine());
  CodecNetTav::EcrireLarge(AOctets + cOffsetLibelleLong, 40, c.LibelleLong.EnChaine());
  PutLE<uint32_t>(AOctets + cOffsetEffectif, c.Effectif);
  PutLE<uint32_t>(AOctets + OffsetIdentMEFStat4, ANet.IdentMEFStat4);
}

void TypeNetMEFGEPAvant1600::Decoder(const uint8_t* AOctets, TypeNetMEFGEPAvant1600& ANet, IPtr<IErreur>& AErreur) {
  DecoderChampsLarges(AOctets, ANet.Champs, AErreur);
  ANet.CodeMEFStat4 = CodecNetTav::LireLarge(AOctets + OffsetCodeMEFStat4, 4, AErreur, "CodeMEFStat4");
}

static_assert(TypeNetMEFGEP::OffsetIdentMEFStat4 == cOffsetEffectif + 4 && TypeNetMEFGEP::cTaille == 154 + 4);
static_assert(TypeNetMEFGEPAvant1600::cTaille == TypeNetMEFGEPAvant1600::OffsetCodeMEFStat4 + 2 + 2 * 4);
// 3 bytes of padding after the long label and after the statistical code.
static_assert(TypeNetMEFGEPKVOAvant1500::OffsetEffectif == TypeNetMEFGEPKVOAvant1500::OffsetLibelleLong + 41 + 3);
static_assert(TypeNetMEFGEPKVOAvant1500::cTaille == TypeNetMEFGEPKVOAvant1500::OffsetCodeMEFStat4 + 5 + 3);

void TypeNetMEFGEPKVOAvant1500::Decoder(const uint8_t* AOctets, TypeNetMEFGEPKVOAvant1500& ANet,
                                        IPtr<IErreur>& AErreur) {
  TypeMEFGEP& c = ANet.Champs;
  c.Ident = GetLE<uint32_t>(AOctets);
  c.Matricule = CodecNetTav::LireCompte8(AOctets + OffsetMatricule, 11, AErreur, "Matricule");
  c.Code = CodecNetTav::LireCompte8(AOctets + OffsetCode, 6, AErreur, "Code");
  c.Code2 = CodecNetTav::LireCompte8(AOctets + OffsetCode2, 5, AErreur, "Code2");
  c.Libelle = CodecNetTav::LireCompte8(AOctets + OffsetLibelle, 6, AErreur, "Libelle");
  c.LibelleLong = CodecNetTav::LireCompte8(AOctets + OffsetLibelleLong, 40, AErreur, "LibelleLong");
  c.Effectif = GetLE<uint32_t>(AOctets + OffsetEffectif);
  ANet.CodeMEFStat4 = CodecNetTav::LireCompte8(AOctets + OffsetCodeMEFStat4, 4, AErreur, "CodeMEFStat4");
}

IPtr<IErreur> TNetMEFGEP::DeserialiserArticle(const TypeNetMEFGEP& ANet, TypeMEFGEP& AArticle, TypeNetCommande) {
  IPtr<IErreur> erreur;
  TBaseXiTav* b = BaseXiTav();
  AArticle = ANet.Champs;
  AArticle.NumeroMEFStat4 = IdentEnNumeroAvecErreur(b ? b->FMEFStat4VUV : nullptr, ANet.IdentMEFStat4, false, 0, false,
                                                    erreur, b ? b->FMEFGEP : nullptr);
  return erreur;
}

IPtr<IErreur> TNetMEFGEP::SerialiserArticle(const TypeMEFGEP& AArticle, TypeNetMEFGEP& ANet, TypeNetCommande,
                                            uint32_t) {
  IPtr<IErreur> erreur;
  TBaseXiTav* b = BaseXiTav();
  ANet.Champs = AArticle;
  ANet.IdentMEFStat4 = NumeroEnIdentAvecErreur(b ? b->FMEFStat4VUV : nullptr, AArticle.NumeroMEFStat4, false, 0, false,
                                               erreur, b ? b->FMEFGEP : nullptr);
  return erreur;
}

uint32_t NumeroMEFStat4DeCode(TNetXi* ANetXi, TBaseXiTav* ABaseXiTav, const QString& ACode, IPtr<IErreur>& AErreur) {
  uint32_t numero = 0;
  if (ACode.isEmpty()) return 0;
  if (ABaseXiTav && ABaseXiTav->FMEFStat4VUV && ABaseXiTav->FMEFStat4VUV->Existe(ACode, numero)) return numero;
  ANetXi->AjouterErreurDeserialisation(AErreur, QStringLiteral("Code MEF Stat4 Inexistant"));
  return 0;
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursMEFGEP[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetMEFGEPKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {15, 0, 99, 0}, &CreerNetXi<TNetMEFGEPKVOAvant1600>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurMEFGEP::Lecteurs() { return cLecteursMEFGEP; }

TNetXi* TInstanciateurMEFGEP::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursMEFGEP, &CreerNetXi<TNetMEFGEP>, ANetBase),
                             &TXiMEFGEP::StaticClass(), QStringLiteral("MEFGEP"));
}

}  // namespace kvo
