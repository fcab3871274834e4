#include "data/stored/shared/NetTableTav_Palier.h"

namespace kvo {

namespace {

// The formatter's scalar reads and writes that fail raise the bare file errors.
void Lu(int32_t AResultat) {
  if (AResultat < 0) throw EExceptionLectureFichier();
}
void Ecrit(int32_t AResultat) {
  if (AResultat < 0) throw EExceptionEcritureFichier();
}

}  // namespace

void TypeNetPalier::Lire(IFormatter* AFormatter, TypeNetPalier& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.Libelle);
  CodecNetTav::Lire(AFormatter, ANet.Code);
  Lu(AFormatter->ReadInteger(ANet.Ordre));
  CodecNetTav::Lire(AFormatter, ANet.EquivalenceCadreEuropeen);
}

void TypeNetPalier::Ecrire(IFormatter* AFormatter, const TypeNetPalier& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.Libelle);
  CodecNetTav::Ecrire(AFormatter, ANet.Code);
  Ecrit(AFormatter->WriteInteger(ANet.Ordre));
  CodecNetTav::Ecrire(AFormatter, ANet.EquivalenceCadreEuropeen);
}

IPtr<IErreur> TNetPalier::DeserialiserArticle(const TypeNetPalier& ANet, TypePalier& AArticle, TypeNetCommande) {
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = ANet.Libelle;
  AArticle.Code = ANet.Code;
  AArticle.Ordre = ANet.Ordre;
  AArticle.EquivalenceCadreEuropeen = ANet.EquivalenceCadreEuropeen;
  return nullptr;
}

IPtr<IErreur> TNetPalier::SerialiserArticle(const TypePalier& AArticle, TypeNetPalier& ANet, TypeNetCommande,
                                            uint32_t) {
  ANet.Ident = AArticle.Ident;
  ANet.Libelle = AArticle.Libelle;
  ANet.Code = AArticle.Code;
  ANet.Ordre = AArticle.Ordre;
  ANet.EquivalenceCadreEuropeen = AArticle.EquivalenceCadreEuropeen;
  return nullptr;
}

TNetXi* TInstanciateurPalier::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, &CreerNetXi<TNetPalier>, &TXiPalier::StaticClass(), QStringLiteral("PALIER"));
}

}  // namespace kvo
