#include "data/stored/shared/NetTableTav_AutorisationPersonnel.h"

#include "data/stored/shared/CodecArticleNet.h"
#include "data/stored/shared/ServiceTav_AutorisationPersonnel.h"

namespace kvo {

TypeRubriqueAutorisation RubriqueAutorisationDepuisOctets(const uint8_t* AOctets) {
  TypeRubriqueAutorisation r{};
  r.SaisieAutorisee = AOctets[0] != 0;
  TypeAutorisationAbsence& a = r.AutAbsence;
  a.AutoriserSaisie_Absence = AOctets[1] != 0;
  a.ModifierMotifs_Absence = AOctets[2] != 0;
  a.AutoriserSaisie_AbsenceRepas = AOctets[3] != 0;
  a.AutoriserSaisie_AbsenceInternat = AOctets[4] != 0;
  a.AutoriserSaisie_FeuilleAppel = AOctets[5] != 0;
  a.SaisieSimplifiee_FeuilleAppel = AOctets[6] != 0;
  a.AutoriserEnvoi_Courrier = AOctets[7] != 0;
  a.AutoriserEnvoi_SMS = AOctets[8] != 0;
  r.AutVieEtablissement.ConsulterActualites = AOctets[9] != 0;
  r.AutVieEtablissement.ConsulterAgenda = AOctets[10] != 0;
  r.AutVieEtablissement.ConsulterMenus = AOctets[11] != 0;
  return r;
}

void RubriqueAutorisationEnOctets(const TypeRubriqueAutorisation& ARubrique, uint8_t* AOctets) {
  const TypeAutorisationAbsence& a = ARubrique.AutAbsence;
  const bool valeurs[TypeNetAutorisationPersonnel::TailleRubrique] = {
      ARubrique.SaisieAutorisee,
      a.AutoriserSaisie_Absence,
      a.ModifierMotifs_Absence,
      a.AutoriserSaisie_AbsenceRepas,
      a.AutoriserSaisie_AbsenceInternat,
      a.AutoriserSaisie_FeuilleAppel,
      a.SaisieSimplifiee_FeuilleAppel,
      a.AutoriserEnvoi_Courrier,
      a.AutoriserEnvoi_SMS,
      ARubrique.AutVieEtablissement.ConsulterActualites,
      ARubrique.AutVieEtablissement.ConsulterAgenda,
      ARubrique.AutVieEtablissement.ConsulterMenus};
  for (int32_t i = 0; i < TypeNetAutorisationPersonnel::TailleRubrique; ++i) AOctets[i] = valeurs[i] ? 1 : 0;
}

IPtr<IErreur> TypeNetAutorisationPersonnel::Deserialiser(const QByteArray& ANet, TypeAutorisationPersonnel& AArticle,
                                                         TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetAutorisationPersonnel);
  const auto* octets = reinterpret_cast<const uint8_t*>(ANet.constData());
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Libelle = l.ChaineLarge<30>(OffsetLibelle, "Libelle");
  AArticle.Autorisations[TypeModeConnectionPersonnel::MCP_Quirane] =
      RubriqueAutorisationDepuisOctets(octets + OffsetAutorisationsQuirane);
  AArticle.Autorisations[TypeModeConnectionPersonnel::MCP_Net] =
      RubriqueAutorisationDepuisOctets(octets + OffsetAutorisationsNet);
  return l.Erreur();
}

void TypeNetAutorisationPersonnel::Serialiser(const TypeAutorisationPersonnel& AArticle, QByteArray& ANet,
                                              TypeNetCommande) {
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.ChaineLarge(OffsetLibelle, AArticle.Libelle);
  ANet = e.Octets();
  auto* octets = reinterpret_cast<uint8_t*>(ANet.data());
  RubriqueAutorisationEnOctets(AArticle.Autorisations[TypeModeConnectionPersonnel::MCP_Quirane],
                               octets + OffsetAutorisationsQuirane);
  RubriqueAutorisationEnOctets(AArticle.Autorisations[TypeModeConnectionPersonnel::MCP_Net],
                               octets + OffsetAutorisationsNet);
}

TNetXi* TInstanciateurAutorisationPersonnel::Instancier(TNetBase* ANetBase) {
  TNetXi* net =
      EnregistrerNetXiTav(ANetBase, &CreerNetXi<TNetAutorisationPersonnel>, &TXiAutorisationPersonnel::StaticClass(),
                          QString::fromLatin1(cNomNetAutorisationPersonnel), QStringLiteral(".NEL"));
  if (!net) return nullptr;
  net->SetVersionCreation(11, 0, 0, 0);
  if (ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(IPtr<IGestionnaireArticlesInitiaux>(
        Create<TGestionnaireArticlesInitiauxAutorisationPersonnel>(ANetBase->BaseXi())));
  return net;
}

void TGestionnaireArticlesInitiauxAutorisationPersonnel::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiAutorisationPersonnel* table = BaseXiTav()->FAutorisationPersonnel;
  if (!table) return;
  const QString libelle = LibelleProfil1();
  uint32_t numero = table->NumeroArticleDeLibelle(Type_ChaineCourte30(libelle));
  if (!numero && !AChercherSeulement) {
    try {
      ProxyServiceAutorisationPersonnel(BaseXiTav()->ListeProxies())->Creer(libelle, numero);
    } catch (...) {
      // A service that fails leaves no built-in profile: the base still opens.
      numero = 0;
    }
  }
  table->AjouterPreExistants(numero);
  table->SetNumeroProfil1(numero);
}

}  // namespace kvo
