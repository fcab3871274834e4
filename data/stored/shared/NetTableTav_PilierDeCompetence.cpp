#include "data/stored/shared/NetTableTav_PilierDeCompetence.h"

#include "core/rtl/Strings.h"
#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

// --- records

namespace {

// The formatter's scalar reads and writes that fail raise the bare file errors.
void Lu(int32_t AResultat) {
  if (AResultat < 0) throw EExceptionLectureFichier();
}
void Ecrit(int32_t AResultat) {
  if (AResultat < 0) throw EExceptionEcritureFichier();
}

}  // namespace

void TypeNetPilierDeCompetence::Lire(IFormatter* AFormatter, TypeNetPilierDeCompetence& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::LireEnum(AFormatter, ANet.OrigineCreation);
  CodecNetTav::Lire(AFormatter, ANet.Code);
  CodecNetTav::Lire(AFormatter, ANet.Libelle);
  CodecNetTav::Lire(AFormatter, ANet.LibelleCourt);
  Lu(AFormatter->ReadInteger(ANet.Ordre));
}

void TypeNetPilierDeCompetence::Ecrire(IFormatter* AFormatter, const TypeNetPilierDeCompetence& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::EcrireEnum(AFormatter, ANet.OrigineCreation);
  CodecNetTav::Ecrire(AFormatter, ANet.Code);
  CodecNetTav::Ecrire(AFormatter, ANet.Libelle);
  CodecNetTav::Ecrire(AFormatter, ANet.LibelleCourt);
  Ecrit(AFormatter->WriteInteger(ANet.Ordre));
}

QString CodePilierB2ICollege() { return TexteTraduisible("NetTableTav_PilierDeCompetence_B2ICollege", "B2I Collège"); }

QString CodePilierB2ILycee() { return TexteTraduisible("NetTableTav_PilierDeCompetence_B2ILycee", "B2I Lycée"); }

void OrdreEtCodePilierAvantTavrin(QString& ACode, int32_t& AOrdre) {
  const QString code = Trim(ACode);
  if (ComparerChainesSansCasseNiAccents(code, QString::fromUtf8("B2ICollège")) == 0) {
    AOrdre = -2;
    ACode = CodePilierB2ICollege();
  } else if (ComparerChainesSansCasseNiAccents(code, QString::fromUtf8("B2ILycée")) == 0) {
    AOrdre = -1;
    ACode = CodePilierB2ILycee();
  } else if (ComparerChainesSansCasseNiAccents(code, QStringLiteral("LVE-A2")) == 0) {
    AOrdre = 2;
  }
}

IPtr<IErreur> TypeNetPilierDeCompetenceQRNAvant11_0_0::Deserialiser(const QByteArray& ANet,
                                                                    TypePilierDeCompetence& AArticle,
                                                                    TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetPilierDeCompetence);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Code = l.TexteAnsi(OffsetCode, 10, "Code");
  AArticle.Libelle = l.TexteAnsi(OffsetLibelle, 255, "Libelle");
  // The origin and the short label keep the in-memory table's defaults.
  OrdreEtCodePilierAvantTavrin(AArticle.Code, AArticle.Ordre);
  return l.Erreur();
}

// --- TNetPilierDeCompetence

IPtr<IErreur> TNetPilierDeCompetence::DeserialiserArticle(const TypeNetPilierDeCompetence& ANet,
                                                          TypePilierDeCompetence& AArticle, TypeNetCommande) {
  AArticle.Ident = ANet.Ident;
  AArticle.OrigineCreation = ANet.OrigineCreation;
  AArticle.Code = ANet.Code;
  AArticle.Libelle = ANet.Libelle;
  AArticle.LibelleCourt = ANet.LibelleCourt;
  AArticle.Ordre = ANet.Ordre;
  return nullptr;
}

IPtr<IErreur> TNetPilierDeCompetence::SerialiserArticle(const TypePilierDeCompetence& AArticle,
                                                        TypeNetPilierDeCompetence& ANet, TypeNetCommande, uint32_t) {
  ANet.Ident = AArticle.Ident;
  ANet.OrigineCreation = AArticle.OrigineCreation;
  ANet.Code = AArticle.Code;
  ANet.Libelle = AArticle.Libelle;
  ANet.LibelleCourt = AArticle.LibelleCourt;
  ANet.Ordre = AArticle.Ordre;
  return nullptr;
}

// --- instantiator

namespace {

const TypeLecteurNetXi cLecteursPilierDeCompetence[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetPilierDeCompetenceQRNAvant11_0_0>},
};

}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurPilierDeCompetence::Lecteurs() { return cLecteursPilierDeCompetence; }

TNetXi* TInstanciateurPilierDeCompetence::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(
      ANetBase, ChoisirLecteur(cLecteursPilierDeCompetence, &CreerNetXi<TNetPilierDeCompetence>, ANetBase),
      &TXiPilierDeCompetence::StaticClass(), QStringLiteral("PILIERDECOMPETENCE"), QStringLiteral(".PIL"));
  if (net) net->SetVersionCreation(10, 0, 0, 0);
  return net;
}

}  // namespace kvo
