#include "data/stored/shared/NetTableTav_Competence.h"

#include "app/users/ConversionIdentNumero.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/NetBase.h"
#include "data/stored/shared/NetTableTav_ConversionQrn.h"

namespace kvo {

void TypeNetCompetence::Lire(IFormatter* AFormatter, TypeNetCompetence& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.IdentElementPilierDeCompetence);
  if (AFormatter->ReadInteger(ANet.Ordre) < 0) throw EExceptionLectureFichier();
  CodecNetTav::Lire(AFormatter, ANet.CodeReference);
  CodecNetTav::Lire(AFormatter, ANet.Libelle);
  CodecNetTav::Lire(AFormatter, ANet.IDCompetence);
  if (AFormatter->ReadBool(ANet.Optionnel) < 0) throw EExceptionLectureFichier();
}

void TypeNetCompetence::Ecrire(IFormatter* AFormatter, const TypeNetCompetence& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentElementPilierDeCompetence);
  if (AFormatter->WriteInteger(ANet.Ordre) < 0) throw EExceptionEcritureFichier();
  CodecNetTav::Ecrire(AFormatter, ANet.CodeReference);
  CodecNetTav::Ecrire(AFormatter, ANet.Libelle);
  CodecNetTav::Ecrire(AFormatter, ANet.IDCompetence);
  if (AFormatter->WriteBool(ANet.Optionnel) < 0) throw EExceptionEcritureFichier();
}

uint32_t NumeroElementPilierDeCompetenceDepuisIdent(TBaseXiTav* ABaseXiTav, uint32_t AIdentElement,
                                                    IPtr<IErreur>& AErreur) {
  return IdentEnNumeroAvecErreur(ABaseXiTav ? ABaseXiTav->FElementPilierDeCompetence : nullptr, AIdentElement, true, 0,
                                 false, AErreur, ABaseXiTav ? ABaseXiTav->FCompetence : nullptr);
}

IPtr<IErreur> TNetCompetence::DeserialiserArticle(const TypeNetCompetence& ANet, TypeCompetence& AArticle,
                                                  TypeNetCommande) {
  IPtr<IErreur> erreur;
  AArticle.Ident = ANet.Ident;
  AArticle.Ordre = ANet.Ordre;
  AArticle.CodeReference = ANet.CodeReference;
  AArticle.Libelle = ANet.Libelle;
  AArticle.IDCompetence = ANet.IDCompetence;
  AArticle.Optionnel = ANet.Optionnel;
  AArticle.NumeroElementPilierDeCompetence =
      NumeroElementPilierDeCompetenceDepuisIdent(BaseXiTav(), ANet.IdentElementPilierDeCompetence, erreur);
  return erreur;
}

IPtr<IErreur> TNetCompetence::SerialiserArticle(const TypeCompetence& AArticle, TypeNetCompetence& ANet,
                                                TypeNetCommande, uint32_t) {
  IPtr<IErreur> erreur;
  TBaseXiTav* b = BaseXiTav();
  ANet.Ident = AArticle.Ident;
  ANet.Ordre = AArticle.Ordre;
  ANet.CodeReference = AArticle.CodeReference;
  ANet.Libelle = AArticle.Libelle;
  ANet.IDCompetence = AArticle.IDCompetence;
  ANet.Optionnel = AArticle.Optionnel;
  ANet.IdentElementPilierDeCompetence =
      NumeroEnIdentAvecErreur(b ? b->FElementPilierDeCompetence : nullptr, AArticle.NumeroElementPilierDeCompetence,
                              true, 0, false, erreur, b ? b->FCompetence : nullptr);
  return erreur;
}

IPtr<IErreur> TNetCompetenceQRNAvant11_0_0::DeserialiserArticle(const TypeNetCompetenceQRNAvant11_0_0& ANet,
                                                                TypeCompetence& AArticle, TypeNetCommande) {
  IPtr<IErreur> erreur;
  AArticle.Ident = ANet.Ident;
  AArticle.Ordre = ANet.Ordre;
  AArticle.CodeReference = ANet.CodeReference;
  AArticle.NumeroElementPilierDeCompetence = NumeroElementPilierDeCompetenceDepuisIdent(BaseXiTav(), ANet.IdentPere, erreur);
  AArticle.Libelle = TNetTexteQrnAvant1200::StrTexteDIdent(BaseXiTav(), ANet.IdentLibelle, Xi());
  TDictionnaireConvertisseurs* d = NetBase() ? NetBase()->Convertisseurs() : nullptr;
  TObject* o = d ? d->Get(QString::fromLatin1(cNomConvertisseurLibelleCompetence)) : nullptr;
  // Registered by the instantiator for these files; anything else is a cast error.
  if (!o || !o->Is<TConvertisseurLibelleCompetence>()) throw EInvalidCast(MessageRtl(TMessageRtl::TranstypageInvalide));
  const auto* convertisseur = static_cast<const TConvertisseurLibelleCompetence*>(o);
  AArticle.IDCompetence = convertisseur->GetCorrespondanceLibelleIdCompetence(AArticle.Libelle);
  AArticle.Optionnel = convertisseur->GetCorrespondanceLibelleOptionnel(AArticle.Libelle);
  return erreur;
}


// --- the label converter

namespace {

struct TypeLigneLibelleCompetence {
  const char* Libelle;
  const char* IDCompetence;
  bool Optionnel;
};

// Row n: "L" + n for the first 19, then n + 3.
const TypeLigneLibelleCompetence cLibellesCompetences[] = {
    {"Établir un contact social", "L1", false},
    {"Dialoguer sur des sujets familiers", "L2", false},
    {"Demander et donner des informations", "L3", false},
    {"Réagir à des propositions", "L4", false},
    {"Comprendre un message oral pour réaliser une tâche", "L5", false},
    {"Comprendre les points essentiels d’un message oral (conversation)", "L6", false},
    {"Comprendre les points essentiels d’un message oral (information)", "L7", false},
    {"Comprendre les points essentiels d’un message oral (récit)", "L8", false},
    {"Comprendre les points essentiels d’un message oral (exposé)", "L9", false},
    {"Reproduire un modèle oral ; décrire, raconter, expliquer", "L10", false},
    {"Présenter un projet et lire à haute voix", "L11", false},
    {"Comprendre le sens général de documents écrits et savoir repérer des informations dans un texte", "L12", false},
    {"Copier", "L13", false},
    {"Écrire sous la dictée", "L14", false},
    {"Renseigner un questionnaire", "L15", false},
    {"Écrire un message simple", "L16", false},
    {"Rendre compte de faits", "L17", false},
    {"Écrire un court récit", "L18", false},
    {"Écrire une description", "L19", false},
    {"Je sais m'identifier sur un réseau ou un site et mettre fin à cette identification", "23", false},
    {"Je sais accéder aux logiciels et aux documents disponibles à partir de mon espace de travail", "24", false},
    {"Je sais organiser mes espaces de stockage", "25", false},
    {"Je sais lire les propriétés d'un fichier : nom, format, taille, dates de création et de dernière modification", "26", false},
    {"Je sais paramétrer l’impression (prévisualisation, quantité, partie de documents…)", "27", false},
    {"Je sais faire un autre choix que celui proposé par défaut (lieu d’enregistrement, format, imprimante…)", "28", false},
    {"Je connais les droits et devoirs indiqués dans la charte d’usage des TIC et la procédure d'alerte de mon établissement", "29", false},
    {"Je protège ma vie privée en ne donnant sur internet des renseignements me concernant qu’avec l’accord de mon responsable légal", "30", false},
    {"Lorsque j’utilise ou transmets des documents, je vérifie que j’en ai le droit", "31", false},
    {"Je m'interroge  sur les résultats des traitements informatiques (calcul, représentation graphique, correcteur...)", "32", false},
    {"J’applique des règles de prudence contre les risques de malveillance (virus, spam...)", "33", false},
    {"Je sécurise mes données (gestion des mots de passe, fermeture de session, sauvegarde)", "34", false},
    {"Je mets mes compétences informatiques au service d'une production collective", "35", false},
    {"Je sais modifier la mise en forme des caractères et des paragraphes, paginer automatiquement", "36", false},
    {"Je sais utiliser l’outil de recherche et de remplacement dans un document", "37", false},
    {"Je sais regrouper dans un même document plusieurs éléments (texte, image, tableau, son, graphique, vidéo…)", "38", false},
    {"Je sais créer, modifier une  feuille de calcul, insérer une formule", "39", false},
    {"Je sais réaliser un graphique de type donné", "40", false},
    {"Je sais utiliser un outil de simulation (ou de modélisation) en étant conscient de ses limites", "41", false},
    {"Je sais traiter un fichier image ou son à l’aide d’un logiciel dédié notamment pour modifier ses propriétés élémentaires", "42", false},
    {"Je sais rechercher des références de documents à l’aide du logiciel documentaire présent au CDI", "43", false},
    {"Je sais utiliser les fonctions principales d'un logiciel de navigation sur le web (paramétrage, gestion des favoris, gestion des affichages et de l'impression)", "44", false},
    {"Je sais utiliser les fonctions principales d'un outil de recherche sur le web (moteur de recherche, annuaire...)", "45", false},
    {"Je sais relever des éléments me permettant de connaître l’origine de l’information (auteur, date, source…)", "46", false},
    {"Je sais sélectionner des résultats lors d'une recherche (et donner des arguments permettant de justifier mon choix)", "47", false},
    {"Lorsque j'envoie ou je publie des informations, je réfléchis aux lecteurs possibles en fonction de l'outil utilisé", "48", false},
    {"Je sais ouvrir et enregistrer un fichier joint à un message ou à une publication", "49", false},
    {"Je sais envoyer ou publier un message  avec un fichier joint", "50", false},
    {"Je sais utiliser un carnet d’adresses ou un annuaire pour choisir un destinataire", "51", false},
    {"Je sais choisir les services, matériels et logiciels adaptés à mes besoins", "52", false},
    {"Je sais structurer mon environnement de travail", "53", false},
    {"Je sais régler les principaux paramètres de fonctionnement d'un périphérique selon mes besoins", "54", false},
    {"Je sais personnaliser un logiciel selon mes besoins", "55", false},
    {"Je sais m’affranchir des fonctions automatiques des logiciels (saisie, mémorisation mot de passe, correction orthographique, incrémentation…)", "56", false},
    {"Je sais utiliser une plate-forme de travail de groupe", "57", true},
    {"Je connais la charte d'usage des TIC de mon établissement", "58", false},
    {"Je protège ma vie privée en réfléchissant aux informations personnelles que je communique", "59", false},
    {"J'utilise les documents ou les logiciels dans le respect des droits d’auteurs et de propriété", "60", false},
    {"Je valide, à partir de critères définis, les résultats qu'un traitement automatique  me fournit (calcul, représentation graphique, correcteur...)", "61", false},
    {"Je suis capable de me référer en cas de besoin à la réglementation en vigueur sur les usages numériques", "62", false},
    {"Je sais que l’on peut connaître mes opérations et accéder à mes données lors de l’utilisation d’un environnement informatique", "63", false},
    {"Je mets mes compétences informatiques à la disposition des autres", "64", false},
    {"Je sais créer et modifier un document numérique composite transportable et publiable", "65", false},
    {"Je sais insérer automatiquement des informations dans un document (notes de bas de page, sommaire…)", "66", false},
    {"Je sais utiliser des outils permettant de travailler à plusieurs sur un même document (outil de suivi de modifications…)", "67", false},
    {"Je sais utiliser ou créer des formules pour traiter les données", "68", false},
    {"Je sais produire une représentation graphique à partir d’un traitement de données numériques", "69", false},
    {"Dans le cadre de mes activités scolaires, je sais repérer des exemples de modélisation ou simulation et je sais citer au moins un paramètre qui influence le résultat", "70", false},
    {"Je sais publier un document numérique sur un espace approprié", "71", false},
    {"Je sais utiliser un modèle de document", "72", true},
    {"Je sais interroger les bases documentaires à ma disposition", "73", false},
    {"Je sais utiliser les fonctions avancées des outils de recherche sur internet", "74", false},
    {"Je sais énoncer des critères de tri d'informations", "75", false},
    {"Je sais constituer une bibliographie incluant des documents d’origine numérique", "76", false},
    {"Je sais utiliser des outils de veille documentaire", "77", true},
    {"Je sais choisir le service de communication selon mes besoins", "78", false},
    {"Je sais organiser mes espaces d'échange (messagerie, travail de groupe…)", "79", false},
    {"Je sais adapter le contenu des informations  transmises aux lecteurs potentiels : niveau de langage, forme, contenu, taille, copies", "80", false},
    {"Je sais paramétrer un logiciel de messagerie pour récupérer mon courrier électronique.", "81", true},
    {"Je sais gérer des groupes de destinataires", "82", false},
};
static_assert(std::size(cLibellesCompetences) == 79);

}  // namespace

TConvertisseurLibelleCompetence::TConvertisseurLibelleCompetence() {
  FCorrespondances.reserve(qsizetype(std::size(cLibellesCompetences)));
  for (const TypeLigneLibelleCompetence& l : cLibellesCompetences)
    FCorrespondances.insert(QString::fromUtf8(l.Libelle), TOptionalKey{QString::fromLatin1(l.IDCompetence), l.Optionnel});
}

const TConvertisseurLibelleCompetence::TOptionalKey& TConvertisseurLibelleCompetence::Correspondance(
    const QString& AOldLibelle) const {
  auto it = FCorrespondances.constFind(AOldLibelle);
  if (it == FCorrespondances.constEnd()) throw Exception(QStringLiteral("ID INVALID ") + AOldLibelle);
  return it.value();
}

QString TConvertisseurLibelleCompetence::GetCorrespondanceLibelleIdCompetence(const QString& AOldLibelle) const {
  return Correspondance(AOldLibelle).Libelle;
}

bool TConvertisseurLibelleCompetence::GetCorrespondanceLibelleOptionnel(const QString& AOldLibelle) const {
  return Correspondance(AOldLibelle).Optionnel;
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursCompetence[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetCompetenceQRNAvant11_0_0>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurCompetence::Lecteurs() { return cLecteursCompetence; }

TNetXi* TInstanciateurCompetence::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(Lecteurs(), &CreerNetXi<TNetCompetence>, ANetBase),
                                    &TXiCompetence::StaticClass(), QStringLiteral("COMPETENCE"), QStringLiteral(".COP"));
  // Grade-book files before 11.0.0 name no national code: the converter gives it.
  const bool avant11 = ANetBase->ProduitLu() == TypeProduitVarnholt::PVH_QUIRANE &&
                       TypeBorneVersion{11, 0, 0}.PlusAncienne(ANetBase->Version());
  TDictionnaireConvertisseurs* d = ANetBase->Convertisseurs();
  const QString nom = QString::fromLatin1(cNomConvertisseurLibelleCompetence);
  if (avant11 && d && !d->Get(nom))
    d->AjouterTranslateur(nom, Create<TConvertisseurLibelleCompetence>());
  if (net) net->SetVersionCreation(10, 0, 0, 0);
  return net;
}

}  // namespace kvo
