#include "data/stored/shared/NetTableTav_AutorisationProfesseur.h"

#include "core/rtl/Strings.h"
#include "core/rtl/Types.h"
#include "data/objects/Type_DroitsFonctionnelsKVO.h"
#include "data/stored/shared/CodecArticleNet.h"
#include "data/stored/shared/CodecNetTavOctets.h"
#include "data/stored/shared/CodecNetTavScalaires.h"
#include "data/stored/shared/ServiceTav_AutorisationProfesseur.h"

namespace kvo {

// --- field-by-field records

void TypeNetAutorisationProfesseurKVOAvant1602::Lire(IFormatter* AFormatter,
                                                     TypeNetAutorisationProfesseurKVOAvant1602& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::LireEnum(AFormatter, ANet.OrigineCreation);
  CodecNetTav::Lire(AFormatter, ANet.Libelle);
  CodecNetTavOctets::LireBloc(AFormatter, ANet.AutOstrel);
  CodecNetTavOctets::LireBloc(AFormatter, ANet.AutModeEnseignant);
  CodecNetTavOctets::LireBloc(AFormatter, ANet.AutInternet);
  CodecNetTavOctets::Lire(AFormatter, ANet.AutKvo);
}

void TypeNetAutorisationProfesseurKVOAvant1602::Ecrire(IFormatter* AFormatter,
                                                       const TypeNetAutorisationProfesseurKVOAvant1602& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::EcrireEnum(AFormatter, ANet.OrigineCreation);
  CodecNetTav::Ecrire(AFormatter, ANet.Libelle);
  CodecNetTavOctets::EcrireBloc(AFormatter, ANet.AutOstrel);
  CodecNetTavOctets::EcrireBloc(AFormatter, ANet.AutModeEnseignant);
  CodecNetTavOctets::EcrireBloc(AFormatter, ANet.AutInternet);
  CodecNetTavOctets::Ecrire(AFormatter, ANet.AutKvo);
}

void TypeNetAutorisationProfesseur::Lire(IFormatter* AFormatter, TypeNetAutorisationProfesseur& ANet) {
  TypeNetAutorisationProfesseurKVOAvant1602::Lire(AFormatter, ANet);
  CodecNetTavScalaires::Lire(AFormatter, ANet.DeconnexionAuto);
  CodecNetTav::Lire(AFormatter, ANet.DelaiDeconnexion);
}

void TypeNetAutorisationProfesseur::Ecrire(IFormatter* AFormatter, const TypeNetAutorisationProfesseur& ANet) {
  TypeNetAutorisationProfesseurKVOAvant1602::Ecrire(AFormatter, ANet);
  CodecNetTavScalaires::Ecrire(AFormatter, ANet.DeconnexionAuto);
  CodecNetTav::Ecrire(AFormatter, ANet.DelaiDeconnexion);
}

// --- conversions

TypeOrigineCreationAutorisationProfesseur OrigineCreationAutorisationProfesseurDeLibelle(const QString& ALibelle) {
  using enum TypeOrigineCreationAutorisationProfesseur;
  if (SameText(ALibelle, QStringLiteral("Profil 1"))) return OCAPr_Pre_Profil1;
  if (SameText(ALibelle, QStringLiteral("Profil 2"))) return OCAPr_Pre_Profil2;
  return OCAPr_Utilisateur;
}

void ConvertirAutKvoAncien(QByteArray& AAutKvo) {
  // An array of another size never makes the decoding read past it.
  AAutKvo.resize(cTailleDroitsFonctionnels, '\0');
  ConvertirDroit81En167(AAutKvo);
}

namespace {

void CopierChamps(const TypeNetAutorisationProfesseurKVOAvant1602& ANet, TypeAutorisationProfesseur& AArticle) {
  AArticle.Ident = ANet.Ident;
  AArticle.OrigineCreation = ANet.OrigineCreation;
  AArticle.Libelle = ANet.Libelle;
  AArticle.AutOstrel = ANet.AutOstrel;
  AArticle.AutModeEnseignant = ANet.AutModeEnseignant;
  AArticle.AutInternet = ANet.AutInternet;
  AArticle.AutKvo = ANet.AutKvo;
}

// The grade-book layouts by the age of the file, for the rights the older
// blocks lacked or held under another name.
enum class TypeAgeQRN { Avant10_0_0, Avant10_0_1, Avant11_0_0, Avant12_0_0 };

// The rights of an older block converted by name, then what the block's age
// decides; AEnseignant: the teacher-mode block (the web one otherwise).
void AppliquerExceptions(TypeAgeQRN AAge, bool AEnseignant, bool ASaisirNiveauA2,
                         TypeAutorisationModeEnseignant& ABloc) {
  using enum TypeAgeQRN;
  if (AAge == Avant10_0_0) {
    ABloc.AutCahierDeTexte.JoindreDocument = true;
    ABloc.AutCahierDeTexte.TailleMaxDocJoint = 5000;
    ABloc.AccesNotesEtDevoirs = ABloc.ModifierFicheService = true;
  }
  if (AEnseignant && (AAge == Avant10_0_0 || AAge == Avant10_0_1))
    ABloc.AccesFicheResponsables = ABloc.AccesDossierEleve;
  if (AAge != Avant12_0_0) {
    // The block's A2 right was the whole competence entry then.
    ABloc.AutCompetence = {};
    if (AAge != Avant10_0_0) ABloc.AutCompetence.SaisirCompetences = ABloc.AutCompetence.SaisirNiveauA2 = ASaisirNiveauA2;
  }
}

template <class Bloc>
TypeAutorisationModeEnseignant ConvertirBloc(const uint8_t* AOctets, TypeAgeQRN AAge, bool AEnseignant) {
  const Bloc ancien = LireOctets<Bloc>(AOctets);
  TypeAutorisationModeEnseignant r = Type_AutorisationModeEnseignant::Convertir(ancien);
  bool niveauA2 = false;
  if constexpr (requires { ancien.SaisirNiveauA2; }) niveauA2 = ancien.SaisirNiveauA2;
  AppliquerExceptions(AAge, AEnseignant, niveauA2, r);
  return r;
}

// Algorithm of every grade-book layout: the label, the rights by name, the
// origin from the label, the new-profile rights of this application and the
// disconnection of a new profile.
template <class Layout, class Ostrel, class Bloc>
IPtr<IErreur> DeserialiserQRN(const QByteArray& ANet, TypeAutorisationProfesseur& AArticle, TypeAgeQRN AAge,
                              bool ALibelleLarge) {
  TLecteurArticleNet l(ANet, Layout::Taille, cNomNetAutorisationProfesseur);
  const auto* octets = reinterpret_cast<const uint8_t*>(ANet.constData());
  AArticle.Ident = l.Cardinal(0);
  AArticle.Libelle = ALibelleLarge ? l.TexteLarge(Layout::OffsetLibelle, 30, "Libelle")
                                   : l.TexteAnsi(Layout::OffsetLibelle, 30, "Libelle");
  AArticle.AutOstrel = Convertir(LireOctets<Ostrel>(octets + Layout::OffsetAutOstrel));
  AArticle.AutModeEnseignant = ConvertirBloc<Bloc>(octets + Layout::OffsetAutModeEnseignant, AAge, true);
  AArticle.AutInternet = ConvertirBloc<Bloc>(octets + Layout::OffsetAutInternet, AAge, false);
  AArticle.OrigineCreation = OrigineCreationAutorisationProfesseurDeLibelle(AArticle.Libelle);
  DroitsParDefautNouveauProfilEnOctets(AArticle.AutKvo);
  AArticle.DeconnexionAuto = true;
  AArticle.DelaiDeconnexion = 1800;
  return l.Erreur();
}

}  // namespace

IPtr<IErreur> TypeNetAutorisationProfesseurQRNAvant10_0_0::Deserialiser(const QByteArray& ANet,
                                                                       TypeAutorisationProfesseur& AArticle,
                                                                       TypeNetCommande) {
  return DeserialiserQRN<TypeNetAutorisationProfesseurQRNAvant10_0_0, TypeAutorisationOstrel9_0,
                         TypeAutorisationModeEnseignant9_0>(ANet, AArticle, TypeAgeQRN::Avant10_0_0, false);
}

IPtr<IErreur> TypeNetAutorisationProfesseurQRNAvant10_0_1::Deserialiser(const QByteArray& ANet,
                                                                       TypeAutorisationProfesseur& AArticle,
                                                                       TypeNetCommande) {
  return DeserialiserQRN<TypeNetAutorisationProfesseurQRNAvant10_0_1, TypeNetAutorisationOstrelQRNAvant11,
                         TypeAutorisationModeEnseignant10_0_1>(ANet, AArticle, TypeAgeQRN::Avant10_0_1, false);
}

IPtr<IErreur> TypeNetAutorisationProfesseurQRNAvant11_0_0::Deserialiser(const QByteArray& ANet,
                                                                       TypeAutorisationProfesseur& AArticle,
                                                                       TypeNetCommande) {
  return DeserialiserQRN<TypeNetAutorisationProfesseurQRNAvant11_0_0, TypeNetAutorisationOstrelQRNAvant11,
                         TypeNetAutorisationModeEnseignantQRNAvant11>(ANet, AArticle, TypeAgeQRN::Avant11_0_0, false);
}

IPtr<IErreur> TypeNetAutorisationProfesseurQRNAvant12_0_0::Deserialiser(const QByteArray& ANet,
                                                                       TypeAutorisationProfesseur& AArticle,
                                                                       TypeNetCommande) {
  return DeserialiserQRN<TypeNetAutorisationProfesseurQRNAvant12_0_0, TypeNetAutorisationOstrelQRNAvant12,
                         TypeNetAutorisationModeEnseignantQRNAvant12>(ANet, AArticle, TypeAgeQRN::Avant12_0_0, true);
}

// --- stored classes

IPtr<IErreur> TNetAutorisationProfesseur::DeserialiserArticle(const TypeNetAutorisationProfesseur& ANet,
                                                              TypeAutorisationProfesseur& AArticle, TypeNetCommande) {
  CopierChamps(ANet, AArticle);
  AArticle.DeconnexionAuto = ANet.DeconnexionAuto;
  AArticle.DelaiDeconnexion = ANet.DelaiDeconnexion;
  return nullptr;
}

IPtr<IErreur> TNetAutorisationProfesseur::SerialiserArticle(const TypeAutorisationProfesseur& AArticle,
                                                            TypeNetAutorisationProfesseur& ANet, TypeNetCommande,
                                                            uint32_t) {
  ANet.Ident = AArticle.Ident;
  ANet.OrigineCreation = AArticle.OrigineCreation;
  ANet.Libelle = AArticle.Libelle;
  ANet.AutOstrel = AArticle.AutOstrel;
  ANet.AutModeEnseignant = AArticle.AutModeEnseignant;
  ANet.AutInternet = AArticle.AutInternet;
  ANet.AutKvo = AArticle.AutKvo;
  ANet.DeconnexionAuto = AArticle.DeconnexionAuto;
  ANet.DelaiDeconnexion = AArticle.DelaiDeconnexion;
  return nullptr;
}

IPtr<IErreur> TNetAutorisationProfesseurKVOAvant16_0_2_4::DeserialiserArticle(const TypeNetAutorisationProfesseur& ANet,
                                                                              TypeAutorisationProfesseur& AArticle,
                                                                              TypeNetCommande ACommande) {
  IPtr<IErreur> e = inherited::DeserialiserArticle(ANet, AArticle, ACommande);
  ConvertirAutKvoAncien(AArticle.AutKvo);
  return e;
}

IPtr<IErreur> TNetAutorisationProfesseurKVOAvant1602::DeserialiserArticle(
    const TypeNetAutorisationProfesseurKVOAvant1602& ANet, TypeAutorisationProfesseur& AArticle, TypeNetCommande) {
  CopierChamps(ANet, AArticle);
  ConvertirAutKvoAncien(AArticle.AutKvo);
  AArticle.DeconnexionAuto = true;
  AArticle.DelaiDeconnexion = 1800;
  return nullptr;
}

// --- instantiator

namespace {

using P = TypeProduitVarnholt;

const TypeLecteurNetXi cLecteursAutorisationProfesseur[] = {
    {P::PVH_QUIRANE, {10, 0, 0}, &CreerNetXi<TNetAutorisationProfesseurQRNAvant10_0_0>},
    {P::PVH_QUIRANE, {10, 0, 1}, &CreerNetXi<TNetAutorisationProfesseurQRNAvant10_0_1>},
    {P::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetAutorisationProfesseurQRNAvant11_0_0>},
    {P::PVH_QUIRANE, {12, 0, 0}, &CreerNetXi<TNetAutorisationProfesseurQRNAvant12_0_0>},
    {P::PVH_KVO, {16, 0, 2}, &CreerNetXi<TNetAutorisationProfesseurKVOAvant1602>},
    {P::PVH_QUIRANE, {13, 0}, &CreerNetXi<TNetAutorisationProfesseurKVOAvant1602>},
    {P::PVH_KVO, {16, 0, 2, 4}, &CreerNetXi<TNetAutorisationProfesseurKVOAvant16_0_2_4>},
};

}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurAutorisationProfesseur::Lecteurs() {
  return cLecteursAutorisationProfesseur;
}

TNetXi* TInstanciateurAutorisationProfesseur::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(
      ANetBase, ChoisirLecteur(cLecteursAutorisationProfesseur, &CreerNetXi<TNetAutorisationProfesseur>, ANetBase),
      &TXiAutorisationProfesseur::StaticClass(), QString::fromLatin1(cNomNetAutorisationProfesseur),
      QStringLiteral(".AUP"));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(IPtr<IGestionnaireArticlesInitiaux>(
        Create<TGestionnaireArticlesInitiauxAutorisationProfesseur>(ANetBase->BaseXi())));
  return net;
}

// --- built-in profiles

QString TGestionnaireArticlesInitiauxAutorisationProfesseur::LibelleProfil(
    TypeOrigineCreationAutorisationProfesseur AOrigine) {
  return AOrigine == TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil2
             ? TexteTraduisible("NetTableTav_AutorisationProfesseur_Profil2", "Profil 2")
             : TexteTraduisible("NetTableTav_AutorisationProfesseur_Profil1", "Profil 1");
}

TypeAutorisationProfesseur TGestionnaireArticlesInitiauxAutorisationProfesseur::ArticleProfil(
    TXiAutorisationProfesseur* ATable, TypeOrigineCreationAutorisationProfesseur AOrigine) {
  TypeAutorisationProfesseur a{};
  ATable->InitialiserArticle(a);
  a.OrigineCreation = AOrigine;
  a.Libelle = LibelleProfil(AOrigine);
  TXiAutorisationProfesseur::DroitsProfilPredefini(AOrigine, a);
  DroitsParDefautNouveauProfilEnOctets(a.AutKvo);
  return a;
}

void TGestionnaireArticlesInitiauxAutorisationProfesseur::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiAutorisationProfesseur* table = BaseXiTav()->FAutorisationProfesseur;
  if (!table) return;
  using enum TypeOrigineCreationAutorisationProfesseur;
  for (TypeOrigineCreationAutorisationProfesseur origine : {OCAPr_Pre_Profil1, OCAPr_Pre_Profil2}) {
    if (table->NumeroArticleDOrigineCreationSaufUtilisateur(origine)) continue;
    TypeAutorisationProfesseur modele = ArticleProfil(table, origine);
    try {
      uint32_t numero = table->NumeroArticleDeLibelle(modele.Libelle);
      if (numero) {
        // A user's profile of that label becomes the built-in one, rights kept.
        TypeAutorisationProfesseur existant = table->Get(numero);
        existant.OrigineCreation = origine;
        ProxyServiceAutorisationProfesseur(BaseXiTav()->ListeProxies())->ModifierSurModele(numero, existant);
      } else if (!AChercherSeulement) {
        ProxyServiceAutorisationProfesseur(BaseXiTav()->ListeProxies())->CreerSurModele(modele, numero);
      }
    } catch (...) {
      // A service that fails leaves the profile as it was: the base still opens.
    }
  }
}

}  // namespace kvo
