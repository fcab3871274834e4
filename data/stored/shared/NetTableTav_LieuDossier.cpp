#include "data/stored/shared/NetTableTav_LieuDossier.h"

#include "core/rtl/Strings.h"
#include "data/stored/shared/ServiceTav_LieuDossier.h"

namespace kvo {

void TypeNetLieuDossier::Lire(IFormatter* AFormatter, TypeNetLieuDossier& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.OrigineCreation);
  CodecNetTav::Lire(AFormatter, ANet.GenreLieu);
  CodecNetTav::Lire(AFormatter, ANet.Nom);
}

void TypeNetLieuDossier::Ecrire(IFormatter* AFormatter, const TypeNetLieuDossier& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.OrigineCreation);
  CodecNetTav::Ecrire(AFormatter, ANet.GenreLieu);
  CodecNetTav::Ecrire(AFormatter, ANet.Nom);
}

const std::array<TypeAnciensLibellesLieuDossier, 9> cAnciensLibellesLieuxDossier = {{
    {TypeOrigineCreationLieuDossier::OCLD_Expl_VieScolaire_Etablissement, TypeGenreLieuDossier::LD_VieScolaire,
     {"L'établissement", nullptr}},
    {TypeOrigineCreationLieuDossier::OCLD_Expl_VieScolaire_CoursRecreation, TypeGenreLieuDossier::LD_VieScolaire,
     {"Cours de récréation", nullptr}},
    {TypeOrigineCreationLieuDossier::OCLD_Expl_VieScolaire_SalleClasse, TypeGenreLieuDossier::LD_VieScolaire,
     {"Salle de classe", nullptr}},
    {TypeOrigineCreationLieuDossier::OCLD_Expl_VieScolaire_Gymnase, TypeGenreLieuDossier::LD_VieScolaire,
     {"Gymnase", nullptr}},
    {TypeOrigineCreationLieuDossier::OCLD_Expl_VieScolaire_SalleRetenue, TypeGenreLieuDossier::LD_VieScolaire,
     {"Salle de retenue", nullptr}},
    {TypeOrigineCreationLieuDossier::OCLD_Expl_VieScolaire_Maison, TypeGenreLieuDossier::LD_VieScolaire,
     {"Maison", nullptr}},
    {TypeOrigineCreationLieuDossier::OCLD_Expl_Stage_College, TypeGenreLieuDossier::LD_Stage, {"Au collège", nullptr}},
    {TypeOrigineCreationLieuDossier::OCLD_Expl_Stage_Lycee, TypeGenreLieuDossier::LD_Stage, {"Au lycée", nullptr}},
    {TypeOrigineCreationLieuDossier::OCLD_Expl_Stage_Entreprise, TypeGenreLieuDossier::LD_Stage,
     {"En entreprise", "L'entreprise"}},
}};

TypeOrigineCreationLieuDossier OrigineLieuDossierAncien(TypeGenreLieuDossier AGenreLieu, const QString& ANom) {
  const QString nom = Trim(ANom);
  for (const TypeAnciensLibellesLieuDossier& ligne : cAnciensLibellesLieuxDossier) {
    if (ligne.Genre != AGenreLieu) continue;
    for (const char* libelle : ligne.Libelles)
      if (libelle && AnsiCompareText(nom, QString::fromUtf8(libelle)) == 0) return ligne.Origine;
  }
  return TypeOrigineCreationLieuDossier::OCLD_Utilisateur;
}

IPtr<IErreur> TNetLieuDossier::DeserialiserArticle(const TypeNetLieuDossier& ANet, TypeLieuDossier& AArticle,
                                                   TypeNetCommande) {
  IPtr<IErreur> erreur;
  AArticle.Ident = ANet.Ident;
  AArticle.OrigineCreation =
      CodecNetTav::LireEnum8<TypeOrigineCreationLieuDossier>(uint8_t(ANet.OrigineCreation), erreur, "OrigineCreation");
  AArticle.GenreLieu = CodecNetTav::LireEnum8<TypeGenreLieuDossier>(uint8_t(ANet.GenreLieu), erreur, "GenreLieu");
  AArticle.Nom = ANet.Nom;
  return erreur;
}

IPtr<IErreur> TNetLieuDossier::SerialiserArticle(const TypeLieuDossier& AArticle, TypeNetLieuDossier& ANet,
                                                 TypeNetCommande, uint32_t) {
  ANet.Ident = AArticle.Ident;
  ANet.OrigineCreation = uint32_t(AArticle.OrigineCreation);
  ANet.GenreLieu = uint32_t(AArticle.GenreLieu);
  ANet.Nom = AArticle.Nom;
  return nullptr;
}

namespace {

const TypeLecteurNetXi cLecteursLieuDossier[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {10, 0, 0, 0}, &CreerNetXi<TNetLieuDossierQRNAvant10_0_0>},
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0, 0}, &CreerNetXi<TNetLieuDossierQRNAvant11_0_0>},
    {TypeProduitVarnholt::PVH_QUIRANE, {12, 0, 0, 0}, &CreerNetXi<TNetLieuDossierQRNAvant12_0_0>},
};

}  // namespace

TNetXi* TInstanciateurLieuDossier::Instancier(TNetBase* ANetBase) {
  TNetXi* net =
      EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursLieuDossier, &CreerNetXi<TNetLieuDossier>, ANetBase),
                          &TXiLieuDossier::StaticClass(), QStringLiteral("LIEUDOSSIER"), QStringLiteral(".LDO"));
  if (net && ANetBase->BaseXi()) {
    auto* gestionnaire = Create<TGestionnaireArticlesInitiauxLieuDossier>(ANetBase->BaseXi());
    // Whatever the product: only files older than 11 knew the old company label.
    gestionnaire->FEnConversion = TypeBorneVersion{11, 0, 0, 0}.PlusAncienne(ANetBase->Version());
    net->SetGestionnaireArticlesInitiaux(IPtr<IGestionnaireArticlesInitiaux>(gestionnaire));
  }
  return net;
}

void TGestionnaireArticlesInitiauxLieuDossier::GererExemple(const TypeLieuDossierIntegre& AExemple, bool ARenommer) {
  TXiLieuDossier* table = BaseXiTav()->FLieuDossier;
  try {
    TypeLieuDossier modele = ArticleLieuDossierIntegre(table, AExemple);
    IPtr<IServiceLieuDossier> service;
    if (const uint32_t numero = table->NumeroArticleDOrigineCreationSaufUtilisateur(AExemple.Origine)) {
      if (!ARenommer) return;
      ProxyServiceLieuDossier(BaseXiTav()->ListeProxies(), service);
      service->ModifierNom(numero, modele.Nom);
      return;
    }
    ProxyServiceLieuDossier(BaseXiTav()->ListeProxies(), service);
    if (const uint32_t numero = table->NumeroArticleDeGenreEtNom(AExemple.Genre, modele.Nom)) {
      modele.Ident = table->Get(numero).Ident;
      service->ModifierSurModele(numero, modele);
    } else {
      uint32_t cree = 0;
      service->CreerSurModele(modele, cree);
    }
  } catch (...) {
    // An example that cannot be made is left out.
  }
}

void TGestionnaireArticlesInitiauxLieuDossier::GererArticlesExemples(int32_t ANombreArticlesInitiaux) {
  if (!BaseXiTav()->FLieuDossier) return;
  if (ANombreArticlesInitiaux == 0) {
    for (const TypeLieuDossierIntegre& exemple : cLieuxDossierIntegres) GererExemple(exemple, false);
  } else if (FEnConversion) {
    GererExemple(cLieuxDossierIntegres.back(), true);
  }
}

}  // namespace kvo
