#include "data/stored/shared/NetTableTav_Alternance.h"

#include "app/base/PaysDistribution.h"
#include "core/rtl/Strings.h"
#include "data/stored/shared/ServiceTav_Alternance.h"

namespace kvo {

// --- records

namespace {

TypeChoixFrequencePlace LireChoix(uint8_t AOctet, IPtr<IErreur>& AErreur) {
  TypeChoixFrequencePlace c;
  const uint8_t o = CodecNetTav::LireEnsemble8(AOctet, cMasqueChoixFrequence, AErreur, "ChoixFrequence");
  std::memcpy(&c, &o, 1);
  return c;
}

}  // namespace

void TypeNetAlternance::Decoder(const uint8_t* AOctets, TypeNetAlternance& ANet, IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.OrigineCreation = CodecNetTav::LireEnum8<TypeOrigineCreationAlternance>(AOctets[cOrigine], AErreur, "OrigineCreation");
  ANet.Code = CodecNetTav::LireLarge(AOctets + cCode, 3, AErreur, "Code");
  ANet.Numerateur = GetLE<uint32_t>(AOctets + cNumerateur);
  ANet.ChoixFrequence = LireChoix(AOctets[cChoix], AErreur);
  ANet.DomaineAlternance = detail::LireDomaine(AOctets + cDomaine);
}

void TypeNetAlternance::Encoder(const TypeNetAlternance& ANet, uint8_t* AOctets) {
  PutLE<uint32_t>(AOctets, ANet.Ident);
  AOctets[cOrigine] = uint8_t(ANet.OrigineCreation);
  CodecNetTav::EcrireLarge(AOctets + cCode, 3, ANet.Code);
  PutLE<uint32_t>(AOctets + cNumerateur, ANet.Numerateur);
  std::memcpy(AOctets + cChoix, &ANet.ChoixFrequence, 1);
  PutLE<uint64_t>(AOctets + cDomaine, ANet.DomaineAlternance.EnMot());
}

void TypeNetAlternanceKVOAvant1500::Decoder(const uint8_t* AOctets, TypeNetAlternanceKVOAvant1500& ANet,
                                           IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Code = CodecNetTav::LireCompte8(AOctets + cCode, 3, AErreur, "Code");
  ANet.Numerateur = GetLE<uint32_t>(AOctets + cNumerateur);
  ANet.ChoixFrequence = LireChoix(AOctets[cChoix], AErreur);
  ANet.DomaineAlternance = detail::LireSemaines7(AOctets + cSemaines);
}

void TypeNetAlternanceKVOAvant1600::Decoder(const uint8_t* AOctets, TypeNetAlternanceKVOAvant1600& ANet,
                                           IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Code = CodecNetTav::LireLarge(AOctets + cCode, 3, AErreur, "Code");
  ANet.Numerateur = GetLE<uint32_t>(AOctets + cNumerateur);
  ANet.ChoixFrequence = LireChoix(AOctets[cChoix], AErreur);
  ANet.DomaineAlternance = detail::LireDomaine(AOctets + cDomaine);
}

// --- origins of old alternations

TypeOrigineCreationAlternance OrigineAlternanceAncienne(const QString& ACode, uint32_t ANumerateur) {
  using enum TypeOrigineCreationAlternance;
  if (ACode.isEmpty()) return OCA_Vide;
  const char* h = "H";
  const char* q1 = "Q1";
  const char* q2 = "Q2";
  const char* s1 = "S1";
  const char* s2 = "S2";
  switch (GetPaysDistribution()) {
    case TypePaysDistribution::ITALIE: h = "S", s1 = "QD1", s2 = "QD2"; break;
    case TypePaysDistribution::PAYSBAS: q1 = "A", q2 = "B"; break;
    case TypePaysDistribution::ANGLETERRE: s1 = "W1", s2 = "W2"; break;
    default: break;
  }
  const std::pair<const char*, TypeOrigineCreationAlternance> noms[] = {
      {h, OCA_Pre_H},           {"Q", OCA_Pre_Q},           {q1, OCA_Pre_Q1},          {q2, OCA_Pre_Q2},
      {"T1", OCA_PreSiTrim_T1}, {"T2", OCA_PreSiTrim_T2},   {"T3", OCA_PreSiTrim_T3},  {"T12", OCA_PreSiTrim_T12},
      {"T13", OCA_PreSiTrim_T13}, {"T23", OCA_PreSiTrim_T23}, {s1, OCA_PreSiSem_S1},   {s2, OCA_PreSiSem_S2}};
  for (const auto& [nom, origine] : noms)
    if (AnsiCompareText(ACode, QString::fromLatin1(nom)) == 0) return origine;
  for (int n = 1; n <= 52; ++n) {
    if (ANumerateur == 0 && ACode == QStringLiteral("F") + QString::number(n)) return OCA_Expl_Hebdo;
    if (ANumerateur == 1 && ACode == QString::number(n)) return OCA_Expl_Hebdo;
  }
  return OCA_Utilisateur;
}

// --- TNetAlternance

IPtr<IErreur> TNetAlternance::DeserialiserArticle(const TypeNetAlternance& ANet, TypeAlternance& AArticle,
                                                  TypeNetCommande) {
  AArticle.Ident = ANet.Ident;
  AArticle.OrigineCreation = ANet.OrigineCreation;
  AArticle.Code = ANet.Code;
  AArticle.Numerateur = ANet.Numerateur;
  AArticle.ChoixFrequence = ANet.ChoixFrequence;
  AArticle.DomaineAlternance = ANet.DomaineAlternance;
  return nullptr;
}

IPtr<IErreur> TNetAlternance::SerialiserArticle(const TypeAlternance& AArticle, TypeNetAlternance& ANet,
                                                TypeNetCommande, uint32_t) {
  ANet.Ident = AArticle.Ident;
  ANet.OrigineCreation = AArticle.OrigineCreation;
  ANet.Code = AArticle.Code;
  ANet.Numerateur = AArticle.Numerateur;
  ANet.ChoixFrequence = AArticle.ChoixFrequence;
  ANet.DomaineAlternance = AArticle.DomaineAlternance;
  return nullptr;
}

// --- instantiator

namespace {

const TypeLecteurNetXi cLecteursAlternance[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetAlternanceKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {15, 0, 99, 0}, &CreerNetXi<TNetAlternanceKVOAvant1600>},
};

// The weeks of the school year, once the block knows them.
template <class T>
uint32_t NombreSemainesAnnee(const T* AParametres) {
  if constexpr (requires { AParametres->FNombreSemaines; })
    return AParametres ? uint32_t(AParametres->FNombreSemaines) : 0;
  else
    return 0;
}

}  // namespace

TNetXi* TInstanciateurAlternance::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursAlternance, &CreerNetXi<TNetAlternance>, ANetBase),
                                    &TXiAlternance::StaticClass(), QStringLiteral("ALTERNANCE"));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(IPtr<IGestionnaireArticlesInitiaux>(
        Create<TGestionnaireArticlesInitiauxAlternance>(ANetBase->BaseXi())));
  return net;
}

// --- the yearly standard alternations

void TGestionnaireArticlesInitiauxAlternance::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiAlternance* table = BaseXiTav()->FAlternance;
  if (!table) return;
  const uint32_t semaines = NombreSemainesAnnee(BaseXiTav()->FParametresAnnee);
  for (const TypeAlternanceStdAnnuelle& s : cAlternancesStdAnnuelles) {
    uint32_t numero = table->NumeroParOrigineCreation(s.OrigineCreation);
    if (!numero && !AChercherSeulement) {
      try {
        const TypeAlternance a = ArticleAlternanceStdAnnuelle(s, semaines);
        ProxyServiceAlternance(BaseXiTav()->ListeProxies())
            ->Creer(a.OrigineCreation, a.Code.EnChaine(), a.Numerateur, a.ChoixFrequence,
                    a.DomaineAlternance.FSemaines, numero);
      } catch (...) {
        numero = 0;
      }
    }
    table->AffecterAlternanceStd(s.OrigineCreation, numero);
  }
}

}  // namespace kvo
