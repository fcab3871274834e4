#include "data/stored/shared/NetTableTav_FonctionPersonnel.h"

#include "data/stored/shared/ServiceTav_FonctionPersonnel.h"

namespace kvo {

void TypeNetFonctionPersonnel::Decoder(const uint8_t* AOctets, TypeNetFonctionPersonnel& ANet, IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.OrigineCreation =
      CodecNetTav::LireEnum8<TypeOrigineCreationFonctionPersonnel>(AOctets[cOrigine], AErreur, "OrigineCreation");
  ANet.Nom = CodecNetTav::LireLarge(AOctets + cNom, 30, AErreur, "Nom");
  ANet.GenreFonction = CodecNetTav::LireEnum8<TypeGenreFonctionPersonnel>(AOctets[cGenre], AErreur, "GenreFonction");
}

void TypeNetFonctionPersonnel::Encoder(const TypeNetFonctionPersonnel& ANet, uint8_t* AOctets) {
  PutLE<uint32_t>(AOctets, ANet.Ident);
  AOctets[cOrigine] = uint8_t(ANet.OrigineCreation);
  CodecNetTav::EcrireLarge(AOctets + cNom, 30, ANet.Nom);
  AOctets[cGenre] = uint8_t(ANet.GenreFonction);
}

IPtr<IErreur> TNetFonctionPersonnel::DeserialiserArticle(const TypeNetFonctionPersonnel& ANet,
                                                         TypeFonctionPersonnel& AArticle, TypeNetCommande) {
  AArticle.Ident = ANet.Ident;
  AArticle.OrigineCreation = ANet.OrigineCreation;
  AArticle.Nom = ANet.Nom;
  AArticle.GenreFonction = ANet.GenreFonction;
  return nullptr;
}

IPtr<IErreur> TNetFonctionPersonnel::SerialiserArticle(const TypeFonctionPersonnel& AArticle,
                                                       TypeNetFonctionPersonnel& ANet, TypeNetCommande, uint32_t) {
  ANet.Ident = AArticle.Ident;
  ANet.OrigineCreation = AArticle.OrigineCreation;
  ANet.Nom = AArticle.Nom;
  ANet.GenreFonction = AArticle.GenreFonction;
  return nullptr;
}

TNetXi* TInstanciateurFonctionPersonnel::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, &CreerNetXi<TNetFonctionPersonnel>, &TXiFonctionPersonnel::StaticClass(),
                                    QStringLiteral("FONCTIONPERSONNEL"));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(IPtr<IGestionnaireArticlesInitiaux>(
        Create<TGestionnaireArticlesInitiauxFonctionPersonnel>(ANetBase->BaseXi())));
  return net;
}

const std::array<TypeFonctionPersonnelStd, 5> cFonctionsPersonnelStd = {{
    {TypeOrigineCreationFonctionPersonnel::OCFP_Professeur, TypeGenreFonctionPersonnel::FP_Encadrement},
    {TypeOrigineCreationFonctionPersonnel::OCFP_AssistanteSociale, TypeGenreFonctionPersonnel::FP_VieScolaire},
    {TypeOrigineCreationFonctionPersonnel::OCFP_Proviseur, TypeGenreFonctionPersonnel::FP_Direction},
    {TypeOrigineCreationFonctionPersonnel::OCFP_Surveillant, TypeGenreFonctionPersonnel::FP_Encadrement},
    {TypeOrigineCreationFonctionPersonnel::OCFP_CPE, TypeGenreFonctionPersonnel::FP_VieScolaire},
}};

void TGestionnaireArticlesInitiauxFonctionPersonnel::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiFonctionPersonnel* table = BaseXiTav()->FFonctionPersonnel;
  if (!table) return;
  for (const TypeFonctionPersonnelStd& s : cFonctionsPersonnelStd) {
    uint32_t numero = table->NumeroArticleDOrigineCreationSaufUtilisateur(s.OrigineCreation);
    if (!numero) {
      TypeFonctionPersonnel modele{};
      modele.OrigineCreation = s.OrigineCreation;
      modele.Nom = NomOrigineCreationFonctionPersonnel(s.OrigineCreation);
      modele.GenreFonction = s.GenreFonction;
      // A function of that name becomes the built-in one as it is.
      numero = table->NumeroArticleDeNom(modele.Nom.EnChaine());
      if (!numero && !AChercherSeulement) {
        try {
          ProxyServiceFonctionPersonnel(BaseXiTav()->ListeProxies())->CreerSurModele(modele, numero);
        } catch (...) {
          numero = 0;
        }
      }
    }
    if (!numero) continue;  // nothing to record: the table holds no article 0
    table->AjouterPreExistants(numero);
  }
}

}  // namespace kvo
