#include "data/stored/shared/NetTableTav_ObjetDossier.h"

#include "core/rtl/Strings.h"
#include "data/stored/shared/CodecArticleNet.h"
#include "data/stored/shared/ServiceTav_ObjetDossier.h"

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

void TypeNetObjetDossier::Lire(IFormatter* AFormatter, TypeNetObjetDossier& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.OrigineCreation);
  CodecNetTav::Lire(AFormatter, ANet.GenreCategorieDossier);
  CodecNetTav::Lire(AFormatter, ANet.Libelle);
  Lu(AFormatter->ReadBool(ANet.DossierObligatoire));
  Lu(AFormatter->ReadInteger(ANet.Couleur));
}

void TypeNetObjetDossier::Ecrire(IFormatter* AFormatter, const TypeNetObjetDossier& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.OrigineCreation);
  CodecNetTav::Ecrire(AFormatter, ANet.GenreCategorieDossier);
  CodecNetTav::Ecrire(AFormatter, ANet.Libelle);
  Ecrit(AFormatter->WriteBool(ANet.DossierObligatoire));
  Ecrit(AFormatter->WriteInteger(ANet.Couleur));
}

namespace {

struct TypeAncienLibelleObjetDossier {
  TypeOrigineCreationObjetDossier Origine;
  TypeGenreCategorieDossier Categorie;
  const char* Libelle;
};

// In ordinal order; the letter sent had two names.
constexpr TypeAncienLibelleObjetDossier cAnciensLibellesObjetsDossier[] = {
    {TypeOrigineCreationObjetDossier::OCOD_Pre_Stage_EnvoieCourrier, TypeGenreCategorieDossier::CD_Stage,
     "Courrier envoyé"},
    {TypeOrigineCreationObjetDossier::OCOD_Pre_Stage_EnvoieCourrier, TypeGenreCategorieDossier::CD_Stage,
     "Envoi courrier"},
    {TypeOrigineCreationObjetDossier::OCOD_Expl_Stage_EnvoiFax, TypeGenreCategorieDossier::CD_Stage, "Envoi fax"},
    {TypeOrigineCreationObjetDossier::OCOD_Expl_Stage_VisiteEntreprise, TypeGenreCategorieDossier::CD_Stage,
     "Visite entreprise"},
    {TypeOrigineCreationObjetDossier::OCOD_Expl_Stage_AppelTel, TypeGenreCategorieDossier::CD_Stage,
     "Appel téléphonique"},
    {TypeOrigineCreationObjetDossier::OCOD_Expl_Stage_Autres, TypeGenreCategorieDossier::CD_Stage, "Autres"},
    {TypeOrigineCreationObjetDossier::OCOD_Expl_Social_AccidentParent, TypeGenreCategorieDossier::CD_Social,
     "Accident d'un parent"},
    {TypeOrigineCreationObjetDossier::OCOD_Expl_Social_DecesFratrie, TypeGenreCategorieDossier::CD_Social,
     "Décès dans la fratrie"},
    {TypeOrigineCreationObjetDossier::OCOD_Expl_Social_DecesPArent, TypeGenreCategorieDossier::CD_Social,
     "Décès d'un parent"},
    {TypeOrigineCreationObjetDossier::OCOD_Expl_Social_Demenagement, TypeGenreCategorieDossier::CD_Social,
     "Déménagement"},
    {TypeOrigineCreationObjetDossier::OCOD_Expl_Social_Divorce, TypeGenreCategorieDossier::CD_Social,
     "Divorce/Séparation"},
    {TypeOrigineCreationObjetDossier::OCOD_Expl_Social_MaladieParent, TypeGenreCategorieDossier::CD_Social,
     "Maladie d'un parent"},
    {TypeOrigineCreationObjetDossier::OCOD_Expl_Sante_Accident, TypeGenreCategorieDossier::CD_Sante, "Accident"},
    {TypeOrigineCreationObjetDossier::OCOD_Expl_Sante_Maladie, TypeGenreCategorieDossier::CD_Sante, "Longue maladie"},
    {TypeOrigineCreationObjetDossier::OCOD_Expl_Sante_Hospitalisation, TypeGenreCategorieDossier::CD_Sante,
     "Hospitalisation"},
    {TypeOrigineCreationObjetDossier::OCOD_Expl_Comportement_ViolencePhysique,
     TypeGenreCategorieDossier::CD_Comportement, "Violence physique"},
    {TypeOrigineCreationObjetDossier::OCOD_Expl_Comportement_Insulte, TypeGenreCategorieDossier::CD_Comportement,
     "Insulte"},
    {TypeOrigineCreationObjetDossier::OCOD_Expl_Comportement_Degradation, TypeGenreCategorieDossier::CD_Comportement,
     "Dégradation"},
    {TypeOrigineCreationObjetDossier::OCOD_Expl_Comportement_Incivisme, TypeGenreCategorieDossier::CD_Comportement,
     "Incivisme"},
    {TypeOrigineCreationObjetDossier::OCOD_Expl_Comportement_Dissipation, TypeGenreCategorieDossier::CD_Comportement,
     "Dissipation"},
};

template <class L>
IPtr<IErreur> DeserialiserObjetDossierAncien(const QByteArray& ANet, TypeObjetDossier& AArticle, bool ALarge) {
  TLecteurArticleNet l(ANet, L::Taille, cNomNetObjetDossier);
  AArticle.Ident = l.Cardinal(L::OffsetIdent);
  AArticle.GenreCategorieDossier =
      l.template Enumeration<TypeGenreCategorieDossier>(L::OffsetGenreCategorieDossier, "GenreCategorieDossier");
  AArticle.Libelle = ALarge ? l.TexteLarge(L::OffsetLibelle, 40, "Libelle") : l.TexteAnsi(L::OffsetLibelle, 40, "Libelle");
  AArticle.DossierObligatoire = l.Booleen(L::OffsetDossierObligatoire);
  AArticle.Couleur = TColor(l.Entier(L::OffsetCouleur));
  AArticle.OrigineCreation = OrigineCreationObjetDossierAvantTavrin(AArticle.GenreCategorieDossier, AArticle.Libelle);
  return l.Erreur();
}

}  // namespace

TypeOrigineCreationObjetDossier OrigineCreationObjetDossierAvantTavrin(TypeGenreCategorieDossier ACategorie,
                                                                      const QString& ALibelle) {
  const QString libelle = Trim(ALibelle);
  for (const TypeAncienLibelleObjetDossier& r : cAnciensLibellesObjetsDossier)
    if (r.Categorie == ACategorie && AnsiCompareText(QString::fromUtf8(r.Libelle), libelle) == 0) return r.Origine;
  return TypeOrigineCreationObjetDossier::OCOD_Utilisateur;
}

IPtr<IErreur> TypeNetObjetDossierQRNAvant11_0_0::Deserialiser(const QByteArray& ANet, TypeObjetDossier& AArticle,
                                                              TypeNetCommande) {
  return DeserialiserObjetDossierAncien<TypeNetObjetDossierQRNAvant11_0_0>(ANet, AArticle, false);
}

IPtr<IErreur> TypeNetObjetDossierQRNAvant12_0_0::Deserialiser(const QByteArray& ANet, TypeObjetDossier& AArticle,
                                                              TypeNetCommande) {
  return DeserialiserObjetDossierAncien<TypeNetObjetDossierQRNAvant12_0_0>(ANet, AArticle, true);
}

// --- TNetObjetDossier

IPtr<IErreur> TNetObjetDossier::DeserialiserArticle(const TypeNetObjetDossier& ANet, TypeObjetDossier& AArticle,
                                                    TypeNetCommande) {
  IPtr<IErreur> erreur;
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = ANet.Libelle;
  AArticle.DossierObligatoire = ANet.DossierObligatoire;
  AArticle.Couleur = TColor(ANet.Couleur);
  // The low byte of each ordinal, within its enumeration.
  AArticle.OrigineCreation = CodecNetTav::LireEnum8<TypeOrigineCreationObjetDossier>(
      uint8_t(ANet.OrigineCreation & 0xFF), erreur, "OrigineCreation");
  AArticle.GenreCategorieDossier = CodecNetTav::LireEnum8<TypeGenreCategorieDossier>(
      uint8_t(ANet.GenreCategorieDossier & 0xFF), erreur, "GenreCategorieDossier");
  return erreur;
}

IPtr<IErreur> TNetObjetDossier::SerialiserArticle(const TypeObjetDossier& AArticle, TypeNetObjetDossier& ANet,
                                                  TypeNetCommande, uint32_t) {
  ANet.Ident = AArticle.Ident;
  ANet.OrigineCreation = uint32_t(AArticle.OrigineCreation);
  ANet.GenreCategorieDossier = uint32_t(AArticle.GenreCategorieDossier);
  ANet.Libelle = AArticle.Libelle;
  ANet.DossierObligatoire = AArticle.DossierObligatoire;
  ANet.Couleur = int32_t(AArticle.Couleur);
  return nullptr;
}

// --- instantiator

namespace {

const TypeLecteurNetXi cLecteursObjetDossier[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetObjetDossierQRNAvant11_0_0>},
    {TypeProduitVarnholt::PVH_QUIRANE, {12, 0, 0, 0}, &CreerNetXi<TNetObjetDossierQRNAvant12_0_0>},
};

}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurObjetDossier::Lecteurs() { return cLecteursObjetDossier; }

TNetXi* TInstanciateurObjetDossier::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(
      ANetBase, ChoisirLecteur(cLecteursObjetDossier, &CreerNetXi<TNetObjetDossier>, ANetBase),
      &TXiObjetDossier::StaticClass(), QStringLiteral("OBJETDOSSIER"), QStringLiteral(".ODO"));
  if (net && ANetBase->BaseXi()) {
    // whatever the product
    const bool renommer = TypeBorneVersion{11, 0, 0}.PlusAncienne(ANetBase->Version());
    net->SetGestionnaireArticlesInitiaux(IPtr<IGestionnaireArticlesInitiaux>(
        Create<TGestionnaireArticlesInitiauxObjetDossier>(ANetBase->BaseXi(), renommer)));
  }
  return net;
}

// --- built-in and example objects

uint32_t TGestionnaireArticlesInitiauxObjetDossier::GererArticlePreExistant(bool AChercherSeulement,
                                                                           const TypeObjetDossierIntegre& AModele,
                                                                           bool ARenommer) {
  TXiObjetDossier* table = BaseXiTav()->FObjetDossier;
  if (!table) return 0;
  const TypeObjetDossier modele = ArticleObjetDossierIntegre(table, AModele);
  uint32_t numero = table->NumeroArticleDOrigineCreationSaufUtilisateur(AModele.Origine);
  const bool parOrigine = numero != 0;
  if (!parOrigine) numero = table->NumeroArticleDeGenreCategorieDossierEtLibelle(modele.GenreCategorieDossier, modele.Libelle);
  if (AChercherSeulement || (parOrigine && !ARenommer)) return numero;
  try {
    if (numero) {
      // the built-in object takes the current label and category; an
      // adopted one keeps its origin
      TypeObjetDossier article = table->Get(numero);
      article.Libelle = modele.Libelle;
      article.GenreCategorieDossier = modele.GenreCategorieDossier;
      ProxyServiceObjetDossier(BaseXiTav()->ListeProxies())->Modifier(numero, article);
    } else {
      TypeObjetDossier article = modele;
      ProxyServiceObjetDossier(BaseXiTav()->ListeProxies())->Creer(article, numero);
    }
  } catch (...) {
    // a service missing or failing leaves the number where the call left it
  }
  return numero;
}

void TGestionnaireArticlesInitiauxObjetDossier::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiObjetDossier* table = BaseXiTav()->FObjetDossier;
  if (!table) return;
  const uint32_t numero = GererArticlePreExistant(AChercherSeulement, cObjetsDossierIntegres[0], FRenommerEnvoiCourrier);
  table->SetNumeroEnvoiCourrierStage(numero);
}

void TGestionnaireArticlesInitiauxObjetDossier::GererArticlesExemples(int32_t ANombreArticlesInitiaux) {
  if (ANombreArticlesInitiaux != 0) return;
  // the family, health and behaviour examples first, then the placement ones
  const auto placement = [](const TypeObjetDossierIntegre& AModele) {
    return AModele.Categorie == TypeGenreCategorieDossier::CD_Stage;
  };
  for (bool passePlacement : {false, true})
    for (const TypeObjetDossierIntegre& m : cObjetsDossierIntegres)
      if (m.Origine != TypeOrigineCreationObjetDossier::OCOD_Pre_Stage_EnvoieCourrier && placement(m) == passePlacement)
        GererArticlePreExistant(false, m, false);
}

}  // namespace kvo
