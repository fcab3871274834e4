#include "data/stored/NetTableKVO_Classe.h"

#include "app/users/ConversionIdentNumero.h"
#include "data/stored/ServiceKVO_Classe.h"
#include "data/stored/shared/NetTableTav_ContraintesClasse.h"
#include "data/stored/shared/NetTableTav_EtablissementBase.h"

namespace kvo {

// --- records

void TypeNetClasse::Decoder(const uint8_t* AOctets, TypeNetClasse& ANet, IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Nom = CodecNetTav::LireLarge(AOctets + cNom, 16, AErreur, "Nom");
  ANet.Infos = CodecNetTav::LireLarge(AOctets + cInfos, 40, AErreur, "Infos");
  ANet.Effectif = GetLE<uint32_t>(AOctets + cEffectif);
  ANet.IdentCalendrier = GetLE<uint32_t>(AOctets + cIdentCalendrier);
  ANet.IdentNiveau = GetLE<uint32_t>(AOctets + cIdentNiveau);
  ANet.IdentProfPrincipal = GetLE<uint32_t>(AOctets + cIdentProfPrincipal);
  ANet.IdentProfPrincipal2 = GetLE<uint32_t>(AOctets + cIdentProfPrincipal2);
  ANet.IdentDivisionVUV = GetLE<uint32_t>(AOctets + cIdentDivisionVUV);
  ANet.NomDivisionVUV = CodecNetTav::LireLarge(AOctets + cNomDivisionVUV, 16, AErreur, "NomDivisionVUV");
  ANet.IdentEtablissement = GetLE<uint32_t>(AOctets + cIdentEtablissement);
  ANet.Couleur = GetLE<int32_t>(AOctets + cCouleur);
  ANet.IdentContraintes = GetLE<uint32_t>(AOctets + cIdentContraintes);
}

// The byte of the half-board days stays as the cleared buffer has it: 0.
void TypeNetClasse::Encoder(const TypeNetClasse& ANet, uint8_t* AOctets) {
  PutLE<uint32_t>(AOctets, ANet.Ident);
  CodecNetTav::EcrireLarge(AOctets + cNom, 16, ANet.Nom);
  CodecNetTav::EcrireLarge(AOctets + cInfos, 40, ANet.Infos);
  PutLE<uint32_t>(AOctets + cEffectif, ANet.Effectif);
  PutLE<uint32_t>(AOctets + cIdentCalendrier, ANet.IdentCalendrier);
  PutLE<uint32_t>(AOctets + cIdentNiveau, ANet.IdentNiveau);
  PutLE<uint32_t>(AOctets + cIdentProfPrincipal, ANet.IdentProfPrincipal);
  PutLE<uint32_t>(AOctets + cIdentProfPrincipal2, ANet.IdentProfPrincipal2);
  PutLE<uint32_t>(AOctets + cIdentDivisionVUV, ANet.IdentDivisionVUV);
  CodecNetTav::EcrireLarge(AOctets + cNomDivisionVUV, 16, ANet.NomDivisionVUV);
  PutLE<uint32_t>(AOctets + cIdentEtablissement, ANet.IdentEtablissement);
  PutLE<int32_t>(AOctets + cCouleur, ANet.Couleur);
  PutLE<uint32_t>(AOctets + cIdentContraintes, ANet.IdentContraintes);
}

namespace {

// Offsets of the Cardinals of the older layouts, which differ by their
// strings and alignment only.
struct TypePlacesClasseAncienne {
  int32_t Effectif, TravailEnDemiJournee, MaxHeuresParJour, IdentCalendrier, IdentEtablissement,
      JoursEcourtesAuPlusTot, JoursConcernesDemiPension;
};
constexpr TypePlacesClasseAncienne cPlacesAvant1600{120, 124, 125, 145, 199, 203, 219};
constexpr TypePlacesClasseAncienne cPlacesAvant1500{64, 68, 72, 92, 132, 136, 152};

// Everything but the three strings.
void DecoderClasseAncienne(const uint8_t* AOctets, const TypePlacesClasseAncienne& P, bool AAvecDemiPension,
                           TypeContenuClasseAncienne& ANet, IPtr<IErreur>& AErreur) {
  auto cardinal = [AOctets](int32_t AOffset, int32_t ARang) { return GetLE<uint32_t>(AOctets + AOffset + 4 * ARang); };
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Effectif = GetLE<uint32_t>(AOctets + P.Effectif);
  ANet.TravailEnDemiJournee = AOctets[P.TravailEnDemiJournee] != 0;
  ANet.MaxHeuresParJour = cardinal(P.MaxHeuresParJour, 0);
  ANet.MaxHeuresMatin = cardinal(P.MaxHeuresParJour, 1);
  ANet.MaxHeuresApresMidi = cardinal(P.MaxHeuresParJour, 2);
  ANet.MaxMatinsTravailles = cardinal(P.MaxHeuresParJour, 3);
  ANet.MaxApresMidisTravailles = cardinal(P.MaxHeuresParJour, 4);
  ANet.IdentCalendrier = cardinal(P.IdentCalendrier, 0);
  ANet.IdentNiveau = cardinal(P.IdentCalendrier, 1);
  ANet.IdentProfPrincipal = cardinal(P.IdentCalendrier, 2);
  ANet.IdentProfPrincipal2 = cardinal(P.IdentCalendrier, 3);
  ANet.IdentDivisionVUV = cardinal(P.IdentCalendrier, 4);
  ANet.IdentEtablissement = cardinal(P.IdentEtablissement, 0);
  ANet.JoursEcourtesAuPlusTotGarantis = cardinal(P.JoursEcourtesAuPlusTot, 0);
  ANet.NombreHeuresEcourteesAuPlusTot = cardinal(P.JoursEcourtesAuPlusTot, 1);
  ANet.JoursEcourtesAuPlusTardGarantis = cardinal(P.JoursEcourtesAuPlusTot, 2);
  ANet.NombreHeuresEcourteesAuPlusTard = cardinal(P.JoursEcourtesAuPlusTot, 3);
  if (AAvecDemiPension)
    ANet.JoursConcernesDemiPension =
        detail::LireJoursSemaine(AOctets[P.JoursConcernesDemiPension], AErreur, "JoursConcernesDemiPension");
}

// The counted strings of files before 14.0.99.0: the name in 17 bytes at 4,
// the information up to offset 63 (40 characters kept), the VUV division
// name up to offset 131 (16 kept).
void DecoderChainesAnsi(const uint8_t* AOctets, TypeContenuClasseAncienne& ANet, IPtr<IErreur>& AErreur) {
  ANet.Nom = CodecNetTav::LireCompte8(AOctets + 4, 16, AErreur, "Nom");
  ANet.Infos = CodecNetTav::LireCompte8(AOctets + 21, 63 - 21, AErreur, "Infos");
  ANet.NomDivisionVUV = CodecNetTav::LireCompte8(AOctets + 112, 131 - 112, AErreur, "NomDivisionVUV");
}

}  // namespace

void TypeNetClasseKVOAvant1600::Decoder(const uint8_t* AOctets, TypeNetClasseKVOAvant1600& ANet,
                                        IPtr<IErreur>& AErreur) {
  DecoderClasseAncienne(AOctets, cPlacesAvant1600, cAvecDemiPension, ANet, AErreur);
  ANet.Nom = CodecNetTav::LireLarge(AOctets + 4, 16, AErreur, "Nom");
  ANet.Infos = CodecNetTav::LireLarge(AOctets + 38, 40, AErreur, "Infos");
  ANet.NomDivisionVUV = CodecNetTav::LireLarge(AOctets + 165, 16, AErreur, "NomDivisionVUV");
}

void TypeNetClasseKVOAvant1500::Decoder(const uint8_t* AOctets, TypeNetClasseKVOAvant1500& ANet,
                                        IPtr<IErreur>& AErreur) {
  DecoderClasseAncienne(AOctets, cPlacesAvant1500, cAvecDemiPension, ANet, AErreur);
  DecoderChainesAnsi(AOctets, ANet, AErreur);
}

void TypeNetClasseKVOAvant1400::Decoder(const uint8_t* AOctets, TypeNetClasseKVOAvant1400& ANet,
                                        IPtr<IErreur>& AErreur) {
  DecoderClasseAncienne(AOctets, cPlacesAvant1500, cAvecDemiPension, ANet, AErreur);
  DecoderChainesAnsi(AOctets, ANet, AErreur);
}

// --- conversions

IPtr<IErreur> TNetClasse::DeserialiserArticle(const TypeNetClasse& ANet, TypeClasse& AArticle, TypeNetCommande) {
  IPtr<IErreur> erreur;
  TBaseXiKVO* b = BaseXiKVO();
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = ANet.Nom;
  AArticle.Infos = ANet.Infos;
  AArticle.Effectif = ANet.Effectif;
  AArticle.NomDivisionVUV = ANet.NomDivisionVUV;
  AArticle.Couleur = ANet.Couleur;
  AArticle.NumeroCalendrier = ConvertirIdentEnNumero(b->FCalendrier, ANet.IdentCalendrier, false, 0, false, erreur, FXi);
  AArticle.NumeroNiveau = ConvertirIdentEnNumero(b->FNiveau, ANet.IdentNiveau, false, 0, false, erreur, FXi);
  AArticle.NumeroProfPrincipal =
      ConvertirIdentEnNumero(b->FProfesseur, ANet.IdentProfPrincipal, true, 0, false, erreur, FXi);
  AArticle.NumeroProfPrincipal2 =
      ConvertirIdentEnNumero(b->FProfesseur, ANet.IdentProfPrincipal2, true, 0, false, erreur, FXi);
  AArticle.NumeroDivisionVUV =
      ConvertirIdentEnNumero(b->FDivisionVUV, ANet.IdentDivisionVUV, false, 0, false, erreur, FXi);
  AArticle.NumeroEtablissement =
      ConvertirIdentEnNumero(b->FEtablissementBase, ANet.IdentEtablissement, true, 0, false, erreur, FXi);
  AArticle.NumeroContraintes =
      ConvertirIdentEnNumero(b->FContraintesClasse, ANet.IdentContraintes, true, 0, false, erreur, FXi);
  return erreur;
}

IPtr<IErreur> TNetClasse::SerialiserArticle(const TypeClasse& AArticle, TypeNetClasse& ANet, TypeNetCommande,
                                            uint32_t) {
  IPtr<IErreur> erreur;
  TBaseXiKVO* b = BaseXiKVO();
  ANet.Ident = AArticle.Ident;
  ANet.Nom = AArticle.Nom.EnChaine();
  ANet.Infos = AArticle.Infos.EnChaine();
  ANet.Effectif = AArticle.Effectif;
  ANet.NomDivisionVUV = AArticle.NomDivisionVUV.EnChaine();
  ANet.Couleur = AArticle.Couleur;
  ANet.IdentCalendrier = ConvertirNumeroEnIdent(b->FCalendrier, AArticle.NumeroCalendrier, false, 0, false, erreur, FXi);
  ANet.IdentNiveau = ConvertirNumeroEnIdent(b->FNiveau, AArticle.NumeroNiveau, false, 0, false, erreur, FXi);
  ANet.IdentProfPrincipal =
      ConvertirNumeroEnIdent(b->FProfesseur, AArticle.NumeroProfPrincipal, true, 0, false, erreur, FXi);
  ANet.IdentProfPrincipal2 =
      ConvertirNumeroEnIdent(b->FProfesseur, AArticle.NumeroProfPrincipal2, true, 0, false, erreur, FXi);
  ANet.IdentDivisionVUV =
      ConvertirNumeroEnIdent(b->FDivisionVUV, AArticle.NumeroDivisionVUV, false, 0, false, erreur, FXi);
  ANet.IdentEtablissement =
      ConvertirNumeroEnIdent(b->FEtablissementBase, AArticle.NumeroEtablissement, true, 0, false, erreur, FXi);
  ANet.IdentContraintes =
      ConvertirNumeroEnIdent(b->FContraintesClasse, AArticle.NumeroContraintes, true, 0, false, erreur, FXi);
  return erreur;
}

IPtr<IErreur> ConvertirClasseAncienne(TNetXiKVO* ANetXi, const TypeContenuClasseAncienne& ANet,
                                      bool AAvecDemiPension, bool AHuitDemiJourneesSiAucune, TypeClasse& AArticle) {
  IPtr<IErreur> erreur;
  TBaseXiKVO* b = ANetXi->BaseXiKVO();
  TXiClientServeur_* xi = ANetXi->Xi();
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = ANet.Nom;
  AArticle.Infos = ANet.Infos;
  AArticle.Effectif = ANet.Effectif;
  AArticle.NomDivisionVUV = ANet.NomDivisionVUV;
  AArticle.NumeroCalendrier = ConvertirIdentEnNumero(b->FCalendrier, ANet.IdentCalendrier, false, 0, false, erreur, xi);
  AArticle.NumeroNiveau = ConvertirIdentEnNumero(b->FNiveau, ANet.IdentNiveau, false, 0, false, erreur, xi);
  AArticle.NumeroProfPrincipal =
      ConvertirIdentEnNumero(b->FProfesseur, ANet.IdentProfPrincipal, true, 0, false, erreur, xi);
  AArticle.NumeroProfPrincipal2 =
      ConvertirIdentEnNumero(b->FProfesseur, ANet.IdentProfPrincipal2, true, 0, false, erreur, xi);
  AArticle.NumeroDivisionVUV =
      ConvertirIdentEnNumero(b->FDivisionVUV, ANet.IdentDivisionVUV, false, 0, false, erreur, xi);
  AArticle.NumeroEtablissement = NumeroEtablissementBaseDAncienIdent(ANetXi, ANet.IdentEtablissement, erreur);

  TypeContraintesClasse c{};
  b->FContraintesClasse->InitialiserArticle(c);
  c.TravailEnDemiJournee = ANet.TravailEnDemiJournee;
  c.MaxHeuresParJour = ANet.MaxHeuresParJour;
  c.MaxHeuresMatin = ANet.MaxHeuresMatin;
  c.MaxHeuresApresMidi = ANet.MaxHeuresApresMidi;
  c.MaxMatinsTravailles = ANet.MaxMatinsTravailles;
  c.MaxApresMidisTravailles = ANet.MaxApresMidisTravailles;
  c.JoursEcourtesAuPlusTotGarantis = ANet.JoursEcourtesAuPlusTotGarantis;
  c.NombreHeuresEcourteesAuPlusTot = ANet.NombreHeuresEcourteesAuPlusTot;
  c.JoursEcourtesAuPlusTardGarantis = ANet.JoursEcourtesAuPlusTardGarantis;
  c.NombreHeuresEcourteesAuPlusTard = ANet.NombreHeuresEcourteesAuPlusTard;
  if (AAvecDemiPension) c.JoursConcernesDemiPension = ANet.JoursConcernesDemiPension;
  // These files counted 0 and 0 for "no limit".
  if (AHuitDemiJourneesSiAucune && c.MaxMatinsTravailles == 0 && c.MaxApresMidisTravailles == 0) {
    c.MaxMatinsTravailles = 8;
    c.MaxApresMidisTravailles = 8;
  }
  try {
    AArticle.NumeroContraintes = b->FContraintesClasse->CreerCS(c);
  } catch (const Exception&) {
    // the class is read without constraints article
  }
  return erreur;
}

// --- built-in class

void TGestionnaireArticlesInitiauxClasse::GererArticleVide(bool AChercherSeulement) {
  TXiClasse* classes = BaseXiKVO()->FClasse;
  if (!classes) return;
  uint32_t numero = classes->NumeroArticleDeNom(Type_ChaineCourte16());
  if (!numero && !AChercherSeulement) {
    try {
      ProxyServiceClasse(BaseXiKVO()->ListeProxies())->Creer(QString(), numero, true);
    } catch (const Exception&) {
      numero = 0;  // the base simply has no empty class
    }
  }
  classes->SetNumeroArticleVide(numero);
}

// --- instantiator

namespace {

const TypeLecteurNetXiKVO cLecteursClasse[] = {
    {{14}, &CreerNetXi<TNetClasseKVOAvant1400>},
    {{14, 0, 99, 0}, &CreerNetXi<TNetClasseKVOAvant1500>},
    {{15, 0, 99, 0}, &CreerNetXi<TNetClasseKVOAvant1600>},
};

}  // namespace

std::span<const TypeLecteurNetXiKVO> TInstanciateurClasse::Lecteurs() { return cLecteursClasse; }

TNetXi* TInstanciateurClasse::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteurKVO(cLecteursClasse, &CreerNetXi<TNetClasse>, ANetBase),
                                    &TXiClasse::StaticClass(), QStringLiteral("CLASSE"));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(
        IPtr<IGestionnaireArticlesInitiaux>(Create<TGestionnaireArticlesInitiauxClasse>(ANetBase->BaseXi())));
  return net;
}

}  // namespace kvo
