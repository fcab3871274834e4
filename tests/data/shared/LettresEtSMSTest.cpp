#include <gtest/gtest.h>

#include "tests/data/shared/TablesTavFixture.h"

#include "core/rtl/DateTime.h"
#include "core/rtl/Exceptions.h"
#include "core/tables/ExceptionsXi.h"
#include "data/shared/TableTav_LettreEnvoyee.h"
#include "data/shared/TableTav_LettreType.h"
#include "data/shared/TableTav_SMSEnvoye.h"
#include "data/shared/TableTav_SMSType.h"

using namespace kvo;
using namespace kvotest;

namespace {

using CM = TypeCategorieMessage;
using GIM = TypeGenreIndividuMessage;

struct TLettres {
  TLettres() {
    Types->InitialiserReferencement();
    Envoyees->InitialiserReferencement();
  }
  uint32_t Fichier(uint32_t AGenre, const QString& ANom) {
    return Creer(Fichiers, TypeFichierExterne{0, AGenre, ANom, 0, {}});
  }
  uint32_t Modele(const QString& ALibelle, GIM AGenre, CM ACategorie, bool APropose = false) {
    TypeLettreType l = Types->NouvelArticle();
    l.Libelle = ALibelle;
    l._GenreDestinataire = GenreIndividuMessageEnEntier(AGenre);
    l._GenreCible = l._GenreDestinataire;
    l._Categorie = CategorieMessageEnEntier(ACategorie);
    l.ProposeeParDefaut = APropose;
    l.NumeroFichierExterne =
        Fichier(GenreFichierExterneLettreType, QStringLiteral("M%1.COU").arg(Fichiers->NombreArticles()));
    return Creer(Types, l);
  }
  uint32_t Lettre(GIM AGenre, TDateTime ADate, uint32_t AModele = 0) {
    TypeLettreEnvoyee l = Envoyees->NouvelArticle();
    l._GenreDestinataire = GenreIndividuMessageEnEntier(AGenre);
    l.DateEnvoi = ADate;
    l.NumeroLettreType = AModele;
    l.NumeroFichierExterne = Fichier(GenreFichierExterneLettreEnvoyee, QString::number(Fichiers->NombreArticles()));
    return Creer(Envoyees, l);
  }
  Owned<TXiFichierExterne> Fichiers{TXiFichierExterne::CreerTableIndexee()};
  Owned<TXiLettreTypeTAV> Types{TXiLettreTypeTAV::CreerTableIndexee(Fichiers.get())};
  Owned<TXiLettreEnvoyeeTAV> Envoyees{TXiLettreEnvoyeeTAV::CreerTableIndexee(Fichiers.get(), Types.get())};
};

TDateTime Jour(int AJour, int AHeure = 0, int AMinute = 0, int ASeconde = 0) {
  return EncodeDate(2012, 9, AJour) + EncodeTime(AHeure, AMinute, ASeconde, 0);
}

}  // namespace

TEST(MessagesEnumeres, LabelsCodesAndRange) {
  EXPECT_EQ(LibelleCategorieMessage(CM::CM_AbsenceEtRetard), "Récapitulatif");
  EXPECT_EQ(LibelleCategorieMessage(CM::CM_Punition), "Récapitulatif");
  EXPECT_EQ(LibelleCategorieMessage(CM::CM_AutrePunition), "Autre");
  EXPECT_EQ(LibelleCategorieMessage(CM::CM_Infirmerie), "Santé");
  EXPECT_EQ(LibelleCategorieMessage(CM::CM_MotDePasse), "Mot de passe");
  EXPECT_EQ(LibelleCategorieMessage(CategorieMessageDEntier(23)), "");
  const std::tuple<GIM, const char*, int32_t> genres[] = {
      {GIM::GIM_Professeur, "Professeur", 100},     {GIM::GIM_Responsable, "Responsable", 101},
      {GIM::GIM_Eleve, "Elève", 102},               {GIM::GIM_PresidentConseil, "Personnel", 103},
      {GIM::GIM_Personnel, "Personnel", 103},       {GIM::GIM_MaitreDeStage, "Maître de stage", 104},
      {GIM::GIM_IPR, "Inspecteur", 105}};
  for (auto [genre, libelle, code] : genres) {
    EXPECT_EQ(LibelleGenreIndividuMessage(genre), QString::fromUtf8(libelle));
    EXPECT_EQ(CodeGenreIndividuMessage(genre), code);
  }
  EXPECT_EQ(LibelleGenreIndividuMessage(GenreIndividuMessageDEntier(7)), "");
  EXPECT_EQ(CodeGenreIndividuMessage(GenreIndividuMessageDEntier(7)), 0);
  EXPECT_EQ(CategorieMessageEnEntier(CM::CM_MotDePasse), 22);
  // An ordinal out of range, as an integer field of a base may hold it (300 keeps 44).
  for (int32_t stocke : {23, 300, -1}) {
    TypeLettreType l{};
    l._Categorie = stocke;
    l._GenreDestinataire = stocke;
    try {
      CategorieMessageEnEntier(TXiLettreTypeTAV::Categorie(l));
      ADD_FAILURE() << stocke;
    } catch (const ERangeError& e) {
      EXPECT_EQ(e.Message(), "Valeur hors limites");
    }
    EXPECT_THROW(GenreIndividuMessageEnEntier(TXiLettreTypeTAV::GenreDestinataire(l)), ERangeError);
  }
  TypeLettreType l{};
  l._Categorie = 256 + 2;
  EXPECT_EQ(TXiLettreTypeTAV::Categorie(l), CM::CM_Retard);  // the low byte
  TypeProduitsMessage produits;
  produits.Inclure(TypeProduitVarnholt::PVH_KVO);
  EXPECT_EQ(*reinterpret_cast<const uint8_t*>(&produits), 4);
  TypeOptionsVisibiliteMessage options;
  options.Inclure(TypeOptionVisibiliteMessage::OVM_Eleves);
  options.Inclure(TypeOptionVisibiliteMessage::OVM_VS);
  EXPECT_EQ(OptionsVisibiliteMessageEnEntier(options), 4 + 32);
}

TEST(TableCP_LettreType, LabelsPerRecipientReferencesAndBuiltIns) {
  TLettres t;
  const uint32_t prof = t.Modele("Convocations aux conseils", GIM::GIM_Professeur, CM::CM_Conseil, true);
  const uint32_t resp = t.Modele("Convocations aux conseils", GIM::GIM_Responsable, CM::CM_Conseil);
  EXPECT_NE(prof * resp, 0u);
  EXPECT_EQ(t.Modele("CONVOCATIONS AUX CONSEILS", GIM::GIM_Professeur, CM::CM_Divers), 0u);
  EXPECT_EQ(t.Types->NumeroArticleDeLibelleEtDestinataire("convocations aux conseils", 1), resp);
  const uint32_t autre = t.Modele("Absences", GIM::GIM_Professeur, CM::CM_Conseil);
  EXPECT_EQ(t.Types->NumerosArticlesGenreDestinataireEtCategorie(GIM::GIM_Professeur, CM::CM_Conseil),
            (std::vector<uint32_t>{autre, prof}));
  EXPECT_EQ(t.Types->NumerosArticlesGenreDestinataireCategorieEtEstProposeeParDefaut(GIM::GIM_Professeur,
                                                                                      CM::CM_Conseil, false),
            std::vector<uint32_t>{prof});
  EXPECT_THROW(t.Types->NumerosArticlesGenreDestinataireEtCategorie(GenreIndividuMessageDEntier(9), CM::CM_Conseil),
               ERangeError);
  // The file is required; the follow-up is by ident and may be 0.
  TypeLettreType l = t.Types->Get(autre);
  l.NumeroFichierExterne = 0;
  EXPECT_THROW(t.Types->ModifierCS(autre, l), EExceptionReferencementInvalide);
  l = t.Types->Get(autre);
  l.IdentLettreTypeSuivante = t.Types->NumeroEnIdent(prof);
  t.Types->ModifierCS(autre, l);
  EXPECT_EQ(t.Types->NumerosArticlesDIdentLettreTypeSuivanteNumero(l.IdentLettreTypeSuivante),
            std::vector<uint32_t>{autre});
  EXPECT_THROW(t.Types->DetruireCS(prof), EExceptionReferencementArticleSurSuppression);
  l.IdentLettreTypeSuivante = 999;
  EXPECT_THROW(t.Types->ModifierCS(autre, l), EExceptionReferencementInvalide);
  EXPECT_THROW(t.Fichiers->DetruireCS(t.Types->Get(resp).NumeroFichierExterne),
               EExceptionReferencementArticleSurSuppression);
  // Files of kind 2 by name.
  EXPECT_TRUE(t.Types->AvecArticleNumero(resp));
  uint32_t fichier = 0;
  EXPECT_TRUE(t.Types->AvecNomFichier(t.Fichiers->NomFichier(t.Types->Get(autre).NumeroFichierExterne), fichier));
  EXPECT_EQ(fichier, t.Types->Get(autre).NumeroFichierExterne);
  EXPECT_FALSE(t.Types->AvecNomFichier("absent.COU"));
  EXPECT_FALSE(t.Types->AvecFichierPresentArticleNumero(resp));
  // Built-ins: protected once registered, ordinary after Vider.
  t.Types->AjouterPreExistants(prof);
  t.Types->AjouterPreExistants(prof);
  EXPECT_FALSE(t.Types->EstModifiable(prof) || t.Types->EstSupprimable(prof));
  EXPECT_TRUE(t.Types->EstSupprimable(resp));
  t.Types->Vider();
  EXPECT_TRUE(t.Types->EstModifiable(prof) && t.Types->EstSupprimable(prof));
  EXPECT_TRUE(TXiLettreTypeTAV::CheminCourrierApplication().endsWith(TConfigurationFichierExterneTAV::SousRepertoireLettreType()));
}

TEST(TableCP_LettreEnvoyee, DateBoundsInclusiveToTheSecond) {
  TLettres t;
  const uint32_t modele = t.Modele("Retard", GIM::GIM_Responsable, CM::CM_Retard);
  const uint32_t debut = t.Lettre(GIM::GIM_Responsable, Jour(3, 8));
  const uint32_t fin = t.Lettre(GIM::GIM_Responsable, Jour(10, 17, 30), modele);
  t.Lettre(GIM::GIM_Responsable, Jour(10, 17, 30, 1));
  const uint32_t milieu = t.Lettre(GIM::GIM_Responsable, Jour(5));
  t.Lettre(GIM::GIM_Eleve, Jour(5));
  EXPECT_EQ(t.Envoyees->NumerosArticlesGenreDestinataireEntreDeuxDates(GIM::GIM_Responsable, Jour(3, 8), Jour(10, 17, 30)),
            (std::vector<uint32_t>{debut, fin, milieu}));
  EXPECT_EQ(t.Envoyees->NumerosArticlesDeLettreTypeNumero(modele), std::vector<uint32_t>{fin});
  EXPECT_THROW(t.Types->DetruireCS(modele), EExceptionReferencementArticleSurSuppression);
  TypeLettreEnvoyee sansFichier = t.Envoyees->NouvelArticle();
  EXPECT_THROW(Creer(t.Envoyees, sansFichier), EExceptionReferencementInvalide);
  EXPECT_TRUE(t.Envoyees->AvecArticleNumero(debut));
  EXPECT_FALSE(t.Envoyees->AvecArticleNumero(99));

  // Period bounds.
  EXPECT_EQ(t.Envoyees->DateMinGenreDestinataire(GIM::GIM_IPR, Jour(1)), Jour(1));
  EXPECT_EQ(t.Envoyees->DateMinGenreDestinataire(GIM::GIM_Responsable, Jour(4)), Jour(3));
  EXPECT_EQ(t.Envoyees->DateMinGenreDestinataire(GIM::GIM_Responsable, Jour(2)), Jour(2));
  EXPECT_EQ(t.Envoyees->DateMaxGenreDestinataire(GIM::GIM_Responsable, Jour(10)), Jour(11));
  EXPECT_EQ(t.Envoyees->DateMaxGenreDestinataire(GIM::GIM_Responsable, Jour(20)), Jour(20));
  EXPECT_EQ(t.Envoyees->DateMaxGenreDestinataire(GIM::GIM_Eleve, Jour(5)), Jour(6));
}

TEST(TableCP_SMS, ModelsSentSmsAndGatewayIdentifiers) {
  Owned<TXiSMSTypeTAV> types(TXiSMSTypeTAV::CreerTableIndexee());
  Owned<TXiSMSEnvoyeTAV> envoyes(TXiSMSEnvoyeTAV::CreerTableIndexee(types.get()));
  envoyes->InitialiserReferencement();
  auto modele = [&](const char* ALibelle, GIM AGenre, CM ACategorie) {
    TypeSMSType s = types->NouvelArticle();
    s.Libelle = QString::fromUtf8(ALibelle);
    s._GenreDestinataire = int32_t(AGenre);
    s._Categorie = int32_t(ACategorie);
    return Creer(types, s);
  };
  const uint32_t absence = modele("SMS absence", GIM::GIM_Responsable, CM::CM_Absence);
  EXPECT_EQ(modele("sms absence", GIM::GIM_Responsable, CM::CM_Absence), 0u);
  EXPECT_EQ(modele("SMS absence", GIM::GIM_Responsable, CM::CM_Retard), 0u);  // index 2
  EXPECT_EQ(modele("SMS absence", GIM::GIM_Professeur, CM::CM_Absence), 0u);  // index 3
  const uint32_t prof = modele("SMS absence", GIM::GIM_Professeur, CM::CM_Divers);
  EXPECT_NE(prof, 0u);
  const uint32_t b = modele("B", GIM::GIM_Professeur, CM::CM_Divers);
  EXPECT_EQ(types->NumerosArticlesGenreDestinataireEtCategorie(GIM::GIM_Professeur, CM::CM_Divers),
            (std::vector<uint32_t>{b, prof}));
  EXPECT_EQ(types->NumeroArticleDeCategorieEtLibelle(int32_t(CM::CM_Absence), "SMS ABSENCE"), absence);
  EXPECT_FALSE(types->EstProposeParDefaut(absence));

  auto sms = [&](const QString& AWQSMID, TDateTime ADate, int32_t AStatut, uint32_t AModele = 0) {
    TypeSMSEnvoye s = envoyes->NouvelArticle();
    s.WQSMID = AWQSMID;
    s.DateEnvoi = ADate;
    s.CodeStatut = AStatut;
    s.NumeroSMSType = AModele;
    s._GenreDestinataire = int32_t(GIM::GIM_Responsable);
    s.NumeroDestinataire = 7;
    return Creer(envoyes, s);
  };
  const QString quinze = QStringLiteral("ABCDEFGHIJKLMNO");
  const uint32_t s1 = sms(quinze, Jour(3, 9, 30), 0, absence);
  const uint32_t s2 = sms(quinze + "P", Jour(10, 12), 2);
  const uint32_t s3 = sms("court", Jour(6), -1);
  EXPECT_EQ(sms(quinze, Jour(4), 0), 0u);  // a second gateway identifier refused
  EXPECT_EQ(envoyes->NumeroArticleWQSMID(Type_ChaineCourte15(quinze)), s1);
  EXPECT_EQ(envoyes->NumeroArticleWQSMID(Type_ChaineCourte15(quinze + "P")), s1);  // cut to 15: s2 is never found
  EXPECT_EQ(envoyes->NumeroArticleDeWQSMID(quinze + "P"), s2);
  EXPECT_EQ(envoyes->NumerosArticlesNonRecus(), (std::vector<uint32_t>{s2, s3}));
  EXPECT_EQ(envoyes->NumerosArticlesDestinataireNumeroEtGenre(7, GIM::GIM_Responsable), (std::vector<uint32_t>{s1, s2, s3}));
  EXPECT_EQ(envoyes->NumerosArticlesDeSMSTypeNumero(absence), std::vector<uint32_t>{s1});
  EXPECT_THROW(types->DetruireCS(absence), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(sms("x", Jour(1), 0, 99), EExceptionReferencementInvalide);
  EXPECT_EQ(envoyes->DateMin(Jour(4)), Jour(3));
  EXPECT_EQ(envoyes->DateMin(Jour(2)), Jour(2));
  EXPECT_EQ(envoyes->DateMax(Jour(10)), Jour(11));
  EXPECT_EQ(envoyes->DateMax(Jour(11)), Jour(11));
  Owned<TXiSMSEnvoyeTAV> vide(TXiSMSEnvoyeTAV::CreerTableIndexee(types.get()));
  EXPECT_EQ(vide->DateMin(Jour(4)), Jour(4));
}

namespace {

// The built-in SMS models as their stored table's manager ensures them: each
// row looked up by recipient, category and label, created when missing; the
// example only when the stored table brought no article.
void AssurerSMSPreExistants(TXiSMSTypeTAV* ATable, uint32_t ANombreArticlesInitiaux) {
  using O = TypeOrigineCreationSMSType;
  struct Ligne {
    const char* Libelle;
    QString Texte;
    O Origine;
    CM Categorie;
    GIM Destinataire;
    TypeProduitVarnholt Produit;
  };
  const QString contacter = QStringLiteral(" Merci de nous contacter au plus vite afin de régulariser ");
  std::vector<Ligne> lignes = {
      {"SMS absence", "«Prénom de l'élève» a été absent de l'établissement aujourd'hui." + contacter + "cette absence.",
       O::OCSMST_Pre_RespAbsenceEleve, CM::CM_Absence, GIM::GIM_Responsable, TypeProduitVarnholt::PVH_QUIRANE},
      {"SMS absence ouverte",
       "«Prénom de l'élève» est absent de l'établissement depuis «Début absence»." + contacter + "cette absence.",
       O::OCSMST_Pre_RespAbsenceEleveOuverte, CM::CM_Absence, GIM::GIM_Responsable, TypeProduitVarnholt::PVH_QUIRANE},
      {"SMS cours manqué",
       "«Prénom de l'élève» a été absent «Horaires absence» au cours de «Matière cours»." + contacter + "cette absence.",
       O::OCSMST_Pre_RespCoursManqueEleve, CM::CM_Absence, GIM::GIM_Responsable, TypeProduitVarnholt::PVH_QUIRANE},
      {"SMS retard", "«Prénom de l'élève» a été en retard en cours aujourd'hui." + contacter + "ce retard.",
       O::OCSMST_Pre_RespRetardEleve, CM::CM_Retard, GIM::GIM_Responsable, TypeProduitVarnholt::PVH_QUIRANE}};
  if (ANombreArticlesInitiaux == 0)
    lignes.push_back({"Bonne rentrée", "«Civilité et nom du professeur»\r\nJe vous souhaite une bonne rentrée !",
                      O::OCSMST_Expl_ProfBonneRentree, CM::CM_Divers, GIM::GIM_Professeur, TypeProduitVarnholt::PVH_KVO});
  for (const Ligne& l : lignes) {
    const QString libelle = QString::fromUtf8(l.Libelle);
    bool trouve = false;
    for (uint32_t n : ATable->NumerosArticlesGenreDestinataireEtCategorie(l.Destinataire, l.Categorie))
      trouve = trouve || ATable->Get(n).Libelle == libelle;
    if (trouve) continue;
    TypeSMSType s = ATable->NouvelArticle();
    s._OrigineCreation = int32_t(l.Origine);
    s._GenreDestinataire = GenreIndividuMessageEnEntier(l.Destinataire);
    s._Categorie = CategorieMessageEnEntier(l.Categorie);
    s.Libelle = libelle;
    s.Texte = l.Texte;
    s.ProduitsUtilisateurs.Inclure(l.Produit);
    TypeOptionsVisibiliteMessage options;
    if (l.Origine != O::OCSMST_Expl_ProfBonneRentree) options.Inclure(TypeOptionVisibiliteMessage::OVM_Eleves);
    options.Inclure(TypeOptionVisibiliteMessage::OVM_VS);
    s._OptionsVisibilite = OptionsVisibiliteMessageEnEntier(options);
    Creer(ATable, s);  // a refusal is ignored
  }
}

}  // namespace

TEST(TableCP_SMS, BuiltInModelsAreEnsuredAndKeepTheirContent) {
  Owned<TXiSMSTypeTAV> types(TXiSMSTypeTAV::CreerTableIndexee());
  AssurerSMSPreExistants(types.get(), 0);
  EXPECT_EQ(types->NombreArticles(), 5u);
  const uint32_t exemple = types->NumeroArticleDeDestinataireEtLibelle(int32_t(GIM::GIM_Professeur), "Bonne rentrée");
  ASSERT_NE(exemple, 0u);
  EXPECT_TRUE(types->Get(exemple).Texte.contains("\r\n"));
  EXPECT_TRUE(types->Get(exemple).ProduitsUtilisateurs.Contient(TypeProduitVarnholt::PVH_KVO));
  types->DetruireCS(exemple);  // every model may go, the built-in ones too
  TypeSMSType retard = types->Get(4);
  retard.Texte = "Modifié";
  types->ModifierCS(4, retard);
  AssurerSMSPreExistants(types.get(), 4);
  EXPECT_EQ(types->NombreArticles(), 4u);  // no example once the base had articles
  EXPECT_EQ(types->Get(4).Texte, "Modifié");
  EXPECT_EQ(TXiSMSTypeTAV::Categorie(types->Get(1)), CM::CM_Absence);
  EXPECT_EQ(types->Get(1)._OptionsVisibilite, 4 + 32);
}
