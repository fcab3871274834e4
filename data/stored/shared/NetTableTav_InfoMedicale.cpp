#include "data/stored/shared/NetTableTav_InfoMedicale.h"

#include "core/persistence/ExceptionsNet.h"
#include "core/rtl/Strings.h"
#include "data/stored/shared/CodecArticleNet.h"

#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/ServiceTav_InfoMedicale.h"

namespace kvo {

const std::array<const char*, 23> cAnciensLibellesInfosMedicales = {
    "Tétanos",  "BCG",     "Hépatite B", "ROR",       "DTPolio",  "Arachide",    "Oeuf",      "Lait",
    "Soja",     "Poisson", "Gluten",     "Fruits à coques", "Crustacés", "Acariens", "Graminées", "Pollens",
    "Aspirine", "Chlore",  "Pénicilline", "Cortisone", "Casher",   "Halâl",       "Végétarien"};

TypeOrigineCreationInfoMedicale OrigineCreationInfoMedicaleAvantTavrin(TypeGenreInfoMedicale ATypeInfo,
                                                                       const QString& ALibelle) {
  const QString libelle = Trim(ALibelle);
  for (std::size_t i = 0; i < cInfosMedicalesStd.size(); ++i)
    if (cInfosMedicalesStd[i].TypeInfo == ATypeInfo &&
        AnsiCompareText(QString::fromUtf8(cAnciensLibellesInfosMedicales[i]), libelle) == 0)
      return cInfosMedicalesStd[i].OrigineCreation;
  return TypeOrigineCreationInfoMedicale::OCIFM_Utilisateur;
}

void TypeNetInfoMedicale::Ecrire(IFormatter* AFormatter, const TypeNetInfoMedicale& ANet) {
  auto verifier = [](int32_t AResultat) {
    if (AResultat < 0) throw EExceptionEcritureFichier();
  };
  verifier(AFormatter->WriteCardinal(ANet.Ident));
  verifier(AFormatter->WriteCardinal(ANet.OrigineCreation));
  verifier(AFormatter->WriteString(ANet.Libelle));
  verifier(AFormatter->WriteCardinal(ANet.TypeInfo));
  verifier(AFormatter->WriteBool(ANet.Alimentaire));
}

void TypeNetInfoMedicale::Lire(IFormatter* AFormatter, TypeNetInfoMedicale& ANet) {
  auto verifier = [](int32_t AResultat) {
    if (AResultat < 0) throw EExceptionLectureFichier();
  };
  verifier(AFormatter->ReadCardinal(ANet.Ident));
  verifier(AFormatter->ReadCardinal(ANet.OrigineCreation));
  verifier(AFormatter->ReadString(ANet.Libelle));
  verifier(AFormatter->ReadCardinal(ANet.TypeInfo));
  verifier(AFormatter->ReadBool(ANet.Alimentaire));
}

IPtr<IErreur> TypeNetInfoMedicale::Deserialiser(const TypeNetInfoMedicale& ANet, TypeInfoMedicale& AArticle) {
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = ANet.Libelle;
  AArticle.Alimentaire = ANet.Alimentaire;
  // Only the low byte counts, as in the files written so far.
  static const QByteArray vide;
  TLecteurArticleNet l(vide, 0, cNomNetInfoMedicale);
  AArticle.OrigineCreation =
      l.EnumerationDepuisOrdinal<TypeOrigineCreationInfoMedicale>(uint8_t(ANet.OrigineCreation & 0xFF), "OrigineCreation");
  AArticle.TypeInfo = l.EnumerationDepuisOrdinal<TypeGenreInfoMedicale>(uint8_t(ANet.TypeInfo & 0xFF), "TypeInfo");
  return l.Erreur();
}

void TypeNetInfoMedicale::Serialiser(const TypeInfoMedicale& AArticle, TypeNetInfoMedicale& ANet) {
  ANet.Ident = AArticle.Ident;
  ANet.OrigineCreation = uint32_t(AArticle.OrigineCreation);
  ANet.Libelle = AArticle.Libelle;
  ANet.TypeInfo = uint32_t(AArticle.TypeInfo);
  ANet.Alimentaire = AArticle.Alimentaire;
}

void TypeNetInfoMedicale::EcrireNetArticle(IFormatter* AFormatter, const TypeInfoMedicale& AArticle) {
  TypeNetInfoMedicale net;
  Serialiser(AArticle, net);
  Ecrire(AFormatter, net);
}

IPtr<IErreur> TypeNetInfoMedicale::LireNetArticle(IFormatter* AFormatter, TypeInfoMedicale& AArticle) {
  TypeNetInfoMedicale net;
  Lire(AFormatter, net);
  return Deserialiser(net, AArticle);
}

IPtr<IErreur> TypeNetInfoMedicaleQRNAvant11_0_0::Deserialiser(const QByteArray& ANet, TypeInfoMedicale& AArticle,
                                                              TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetInfoMedicale);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Libelle = l.TexteAnsi(OffsetLibelle, 50, "Libelle");
  AArticle.TypeInfo = l.Enumeration<TypeGenreInfoMedicale>(OffsetTypeInfo, "TypeInfo");
  AArticle.Alimentaire = l.Booleen(OffsetAlimentaire);
  // A kind beyond the three is no built-in row's.
  AArticle.OrigineCreation = l.Octet(OffsetTypeInfo) > EnumTraits<TypeGenreInfoMedicale>::High
                                 ? TypeOrigineCreationInfoMedicale::OCIFM_Utilisateur
                                 : OrigineCreationInfoMedicaleAvantTavrin(AArticle.TypeInfo, AArticle.Libelle);
  return l.Erreur();
}

IPtr<IErreur> TypeNetInfoMedicaleQRNAvant12_0_0::Deserialiser(const QByteArray& ANet, TypeInfoMedicale& AArticle,
                                                              TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetInfoMedicale);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Libelle = l.TexteLarge(OffsetLibelle, 50, "Libelle");
  AArticle.TypeInfo = l.Enumeration<TypeGenreInfoMedicale>(OffsetTypeInfo, "TypeInfo");
  AArticle.Alimentaire = l.Booleen(OffsetAlimentaire);
  // A kind beyond the three is no built-in row's.
  AArticle.OrigineCreation = l.Octet(OffsetTypeInfo) > EnumTraits<TypeGenreInfoMedicale>::High
                                 ? TypeOrigineCreationInfoMedicale::OCIFM_Utilisateur
                                 : OrigineCreationInfoMedicaleAvantTavrin(AArticle.TypeInfo, AArticle.Libelle);
  return l.Erreur();
}


void GererInfosMedicalesPreExistantes(TBaseXiTav* ABaseXi, bool AChercherSeulement) {
  TXiInfoMedicale* table = ABaseXi->FInfoMedicale;
  for (const TypeInfoMedicaleStd& ligne : cInfosMedicalesStd) {
    uint32_t numero = table->NumeroArticleDOrigineCreationSaufUtilisateur(ligne.OrigineCreation);
    if (!numero && !AChercherSeulement) {
      try {
        TypeInfoMedicale article = ArticleInfoMedicaleStd(ligne);
        IPtr<IServiceInfoMedicale> service;
        ProxyServiceInfoMedicale(ABaseXi->ListeProxies(), service);
        if (const uint32_t existant = table->NumeroArticleDeTypeEtLibelle(ligne.TypeInfo, article.Libelle)) {
          service->ModifierOrigineCreation(existant, ligne.OrigineCreation);
          numero = existant;
        } else {
          service->CreerSurModele(article, numero);
        }
      } catch (...) {
        numero = 0;
      }
    }
    table->AjouterPreExistants(numero);
  }
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursInfoMedicale[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0, 0}, &CreerNetXi<TNetInfoMedicaleQRNAvant11_0_0>},
    {TypeProduitVarnholt::PVH_QUIRANE, {12, 0, 0, 0}, &CreerNetXi<TNetInfoMedicaleQRNAvant12_0_0>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurInfoMedicale::Lecteurs() { return cLecteursInfoMedicale; }

TNetXi* TInstanciateurInfoMedicale::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursInfoMedicale, &CreerNetXi<TNetInfoMedicale>, ANetBase),
                                    &TXiInfoMedicale::StaticClass(), QStringLiteral("INFOMEDICALE"), QStringLiteral(".IFM"));
  if (net) net->SetVersionCreation(10, 0, 0, 0);
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(
        IPtr<IGestionnaireArticlesInitiaux>(Create<TGestionnaireArticlesInitiauxInfoMedicale>(ANetBase->BaseXi())));
  return net;
}

}  // namespace kvo
