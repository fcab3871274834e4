#include "data/stored/shared/NetTableTav_ActeurDossier.h"

#include "core/rtl/Strings.h"
#include "data/stored/shared/ServiceTav_ActeurDossier.h"

namespace kvo {

void TypeNetActeurDossier::Lire(IFormatter* AFormatter, TypeNetActeurDossier& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.OrigineCreation);
  CodecNetTav::Lire(AFormatter, ANet.Nom);
}

void TypeNetActeurDossier::Ecrire(IFormatter* AFormatter, const TypeNetActeurDossier& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.OrigineCreation);
  CodecNetTav::Ecrire(AFormatter, ANet.Nom);
}

TypeOrigineCreationActeurDossier OrigineActeurDossierAncien(const QString& ANom) {
  using enum TypeOrigineCreationActeurDossier;
  const QString nom = Trim(ANom);
  const std::pair<const char*, TypeOrigineCreationActeurDossier> textes[] = {
      {"L'élève", OCAD_Expl_LEleve}, {"Un professeur", OCAD_Expl_UnProfesseur}, {"Un autre élève", OCAD_Expl_UnAutreEleve}};
  for (const auto& [texte, origine] : textes)
    if (AnsiCompareText(nom, QString::fromUtf8(texte)) == 0) return origine;
  return OCAD_Utilisateur;
}

IPtr<IErreur> TNetActeurDossier::DeserialiserArticle(const TypeNetActeurDossier& ANet, TypeActeurDossier& AArticle,
                                                     TypeNetCommande) {
  IPtr<IErreur> erreur;
  AArticle.Ident = ANet.Ident;
  AArticle.OrigineCreation =
      CodecNetTav::LireEnum8<TypeOrigineCreationActeurDossier>(uint8_t(ANet.OrigineCreation), erreur, "OrigineCreation");
  AArticle.Nom = ANet.Nom;
  return erreur;
}

IPtr<IErreur> TNetActeurDossier::SerialiserArticle(const TypeActeurDossier& AArticle, TypeNetActeurDossier& ANet,
                                                   TypeNetCommande, uint32_t) {
  ANet.Ident = AArticle.Ident;
  ANet.OrigineCreation = uint32_t(AArticle.OrigineCreation);
  ANet.Nom = AArticle.Nom;
  return nullptr;
}

namespace {

const TypeLecteurNetXi cLecteursActeurDossier[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetActeurDossierQRNAvant11_0_0>},
    {TypeProduitVarnholt::PVH_QUIRANE, {12, 0, 0, 0}, &CreerNetXi<TNetActeurDossierQRNAvant12_0_0>},
};

}  // namespace

TNetXi* TInstanciateurActeurDossier::Instancier(TNetBase* ANetBase) {
  TNetXi* net =
      EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursActeurDossier, &CreerNetXi<TNetActeurDossier>, ANetBase),
                          &TXiActeurDossier::StaticClass(), QStringLiteral("ACTEURDOSSIER"), QStringLiteral(".ADO"));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(IPtr<IGestionnaireArticlesInitiaux>(
        Create<TGestionnaireArticlesInitiauxActeurDossier>(ANetBase->BaseXi())));
  return net;
}

void TGestionnaireArticlesInitiauxActeurDossier::GererArticlesExemples(int32_t ANombreArticlesInitiaux) {
  if (ANombreArticlesInitiaux != 0) return;
  TXiActeurDossier* table = BaseXiTav()->FActeurDossier;
  if (!table) return;
  for (const TXiActeurDossier::TypeActeurExemple& e : TXiActeurDossier::ActeursExemples()) {
    if (table->NumeroArticleDOrigineCreationSaufUtilisateur(e.OrigineCreation)) continue;
    try {
      TypeActeurDossier acteur{};
      acteur.OrigineCreation = e.OrigineCreation;
      acteur.Nom = e.Nom;
      IPtr<IServiceActeurDossier> service = ProxyServiceActeurDossier(BaseXiTav()->ListeProxies());
      uint32_t numero = table->NumeroArticleDeNom(e.Nom);
      if (numero)
        service->Modifier(numero, acteur);
      else
        service->Creer(acteur, numero);
    } catch (...) {
      // An example that cannot be made is left out.
    }
  }
}

}  // namespace kvo
