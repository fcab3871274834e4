// The stored teachers: the reader each file picks and the converters it
// registers, the current record byte for byte with its nineteen references,
// the reference rules, the built-in teachers, and the two service interfaces.
#include <gtest/gtest.h>

#include "core/objects/Convertisseurs.h"
#include "data/stored/shared/NetTableTav_Professeur.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"
#include "tests/data/stored/shared/ServicesProfesseurTest.h"

using namespace kvo;

namespace kvotest {
namespace {

using P = TypeProduitVarnholt;
constexpr int32_t cLigneProfesseur = 101;

// One article of each table a teacher names, with the idents 11 to 29 in the
// order of the references; both disciplines differ by their name.
struct TReferencesProfesseur {
  explicit TReferencesProfesseur(TBaseTavFichier& b) {
    TBaseXiTav* x = b.FBaseXi.get();
    Inspecteur = Creer(x->FInspecteurPedagogique, 11);
    Civilite = Creer(x->FCivilite, 12, [](TypeCivilite& c) { c.Nom = QStringLiteral("Mme"); });
    Discipline = Creer(x->FDiscipline, 13, [](TypeDiscipline& d) { d.Nom = QStringLiteral("L0100"); });
    Statut = Creer(x->FStatut, 14);
    Etablissement = Creer(x->FEtablissement, 15);
    Matiere = Creer(x->FMatiere, 16, [](TypeMatiere& m) { m.Code = QStringLiteral("MATHS"); });
    Autorisation = Creer(x->FAutorisationProfesseur, 17);
    Contraintes = Creer(x->FContraintesProfesseur, 18);
    Coordonnees = Creer(x->FCoordonnees, 19);
    const TypeGenreAuthentifiant genres[] = {TypeGenreAuthentifiant::GAut_Tavrin, TypeGenreAuthentifiant::GAut_ENT,
                                             TypeGenreAuthentifiant::GAut_Ostrel, TypeGenreAuthentifiant::GAut_CAS};
    for (int i = 0; i < 4; ++i)
      Authentifiants[i] = Creer(x->FAuthentifiant, uint32_t(20 + i), [&](TypeAuthentifiant& a) {
        a.GenreAuthentifiant = genres[i];
      });
    Grade = Creer(x->FGrade, 24);
    ModaliteAffectation = Creer(x->FModaliteAffectation, 25);
    ModaliteService = Creer(x->FModaliteService, 26);
    FonctionProf = Creer(x->FFonctionProf, 27);
    NatureSupport = Creer(x->FNatureSupport, 28);
    DisciplineRecrut = Creer(x->FDiscipline, 29, [](TypeDiscipline& d) { d.Nom = QStringLiteral("L1300"); });
  }
  template <class Xi, class F = void (*)(typename Xi::TTypeArticle&)>
  static uint32_t Creer(Xi* ATable, uint32_t AIdent, F AModifier = [](typename Xi::TTypeArticle&) {}) {
    typename Xi::TTypeArticle a = ATable->NouvelArticle();
    a.Ident = AIdent;
    AModifier(a);
    const uint32_t n = ATable->CreerArticle(a);
    EXPECT_NE(0u, n) << ATable->ClassName().toStdString();
    return n;
  }
  uint32_t Inspecteur, Civilite, Discipline, Statut, Etablissement, Matiere, Autorisation, Contraintes, Coordonnees;
  uint32_t Authentifiants[4];
  uint32_t Grade, ModaliteAffectation, ModaliteService, FonctionProf, NatureSupport, DisciplineRecrut;
};

QByteArray reel(double v) {
  QByteArray r(8, '\0');
  PutLE<double>(reinterpret_cast<uint8_t*>(r.data()), v);
  return r;
}

// A current teacher, hand-written at the offsets of the record; AIdents are
// the nineteen stored idents in the order of the record.
QByteArray professeur(uint32_t AIdent, const QString& ANom, std::array<uint32_t, 19> AIdents) {
  // stored order: civility, discipline, status, establishment, inspector,
  // subject, profile, constraints, contact, 4 credentials, grade, 2 modes,
  // function, support nature, recruitment discipline
  QByteArray a = u32(AIdent) + large(30, ANom) + large(16, QString::fromUtf8("Hélène")) + large(5, "HDU") +
                 large(40, "infos") + u32(1) + u32(AIdents[0]) + u32(AIdents[1]) + large(10, "0123456789") +
                 reel(18) + reel(18.5) + reel(17) + reel(3) + u32(AIdents[2]) + u8(1) + u32(4) + reel(29000.5) +
                 large(30, "Lyon") + large(60, "Agrégation") + u32(AIdents[3]) + large(255, "commentaire") +
                 large(13, "2750712345678") + reel(40000) + reel(15.5) + u32(AIdents[4]) + u32(AIdents[5]) +
                 u32(AIdents[6]) + u32(AIdents[7]) + u32(AIdents[8]) + u32(AIdents[9]) + u32(AIdents[10]) +
                 u32(AIdents[11]) + u32(AIdents[12]) + large(30, "Martin") + u32(AIdents[13]) + u32(7) +
                 u32(AIdents[14]) + u32(AIdents[15]) + u32(AIdents[16]) + u32(AIdents[17]) + u32(AIdents[18]) +
                 u8(1) + reel(41000) + reel(42000) + reel(43000) + u32(3) + large(16, "12E1234567ABC") +
                 large(255, "param") + u8(1) + large(30, "P42") + reel(44000.25);
  for (uint16_t i = 0; i < 11; ++i) a += u16(uint16_t(i * 3));
  a += u8(1) + u8(0);
  EXPECT_EQ(1817, a.size());
  return a;
}
constexpr std::array<uint32_t, 19> cTousLesIdents = {12, 13, 14, 15, 11, 16, 17, 18, 19, 20,
                                                      21, 22, 23, 24, 25, 26, 27, 28, 29};

const TypeProfesseur& Professeur(TBaseTavFichier& b, uint32_t AIdent) {
  TXiProfesseur* t = b.FBaseXi->FProfesseur;
  const TypeProfesseur* p = t->Contenu(t->IdentEnNumero(AIdent));
  EXPECT_NE(nullptr, p) << AIdent;
  static const TypeProfesseur vide{};
  return p ? *p : vide;
}

}  // namespace

TEST(NetProfesseur, ChaqueFichierPrendLeLecteurDeSaBorneEtSesConvertisseurs) {
  struct Cas {
    P Produit;
    TypeVersion V;
    const char* Classe;
    bool Historique;  // the grade book's converter of teachers kept for history
  };
  const Cas cas[] = {
      {P::PVH_KVO, Version(13, 0, 4, 0), "TNetProfesseurKVOAvant1305", false},
      {P::PVH_KVO, Version(13, 0, 5, 0), "TNetProfesseurKVOAvant1401", false},
      {P::PVH_KVO, Version(13, 9, 0, 0), "TNetProfesseurKVOAvant1401", false},
      {P::PVH_KVO, Version(14, 0, 0, 0), "TNetProfesseurKVOAvant1500", false},
      {P::PVH_KVO, Version(14, 0, 98, 9), "TNetProfesseurKVOAvant1500", false},
      {P::PVH_KVO, Version(14, 0, 99, 0), "TNetProfesseurKVOAvant1600", false},
      {P::PVH_KVO, Version(15, 0, 50, 0), "TNetProfesseurKVOAvant1600", false},
      {P::PVH_KVO, Version(15, 0, 99, 0), "TNetProfesseur", false},
      {P::PVH_QUIRANE, Version(10, 9, 0, 0), "TNetProfesseurQRNAvant11_0_0", true},
      {P::PVH_QUIRANE, Version(11, 5, 0, 0), "TNetProfesseurQRNAvant12_0_0", true},
      // three numbers: the sub-release is not compared
      {P::PVH_QUIRANE, Version(12, 0, 0, 5), "TNetProfesseur", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Classe);
    TBaseTavFichier b(c.Produit, c.V);
    ASSERT_NE(nullptr, b.NetXi(cLigneProfesseur));
    EXPECT_EQ(c.Classe, b.NetXi(cLigneProfesseur)->ClassName());
    TDictionnaireConvertisseurs* d = b.FBase->Convertisseurs();
    ASSERT_NE(nullptr, d);
    TObject* historique = d->Get(QString::fromLatin1(cConvertisseurSeparationProfesseurHistoriqueQRN));
    EXPECT_EQ(c.Historique, historique != nullptr);
    if (historique) {
      EXPECT_TRUE(historique->Is<TConvertisseurRessourceHistorique>());
    }
    TObject* inspecteur = d->Get(QString::fromLatin1(cConvertisseurInspecteurKVOAvantTavrin));
    ASSERT_NE(nullptr, inspecteur);
    EXPECT_TRUE(inspecteur->Is<TConvertisseurInspecteurPedagogique>());
  }
  // The writing version reads no older file: no converter dictionary at all.
  TBaseTavFichier courant(P::PVH_KVO, Version(16, 0, 3, 0));
  EXPECT_EQ("TNetProfesseur", courant.NetXi(cLigneProfesseur)->ClassName());
}

TEST(NetProfesseur, LeRecordCourantLitSesDixNeufReferencesEtSeReecritOctetPourOctet) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const TReferencesProfesseur r(b);
  const QByteArray fichier = EnteteTable(9, 1) + cArTi + professeur(9, "Durand", cTousLesIdents);
  EXPECT_EQ("", TBaseTavFichier::ErreurLecture(b.NetXi(cLigneProfesseur), fichier));
  const TypeProfesseur& p = Professeur(b, 9);
  EXPECT_EQ("Durand", p.Nom.EnChaine());
  EXPECT_EQ(QString::fromUtf8("Hélène"), p.Prenom.EnChaine());
  EXPECT_EQ("HDU", p.AbreviationNom.EnChaine());
  EXPECT_EQ("0123456789", p.NumeroIndividu.EnChaine());
  EXPECT_EQ(18.5, p.QuotiteService.EnReel());
  EXPECT_EQ(17.0, p.QuotiteServiceRendu.EnReel());
  EXPECT_TRUE(p.RemplacantPotentiel);
  EXPECT_EQ(4u, p.NombreHeuresP1);
  EXPECT_EQ(29000.5, p.DateNaissance.Value);
  EXPECT_EQ(QString::fromUtf8("Agrégation"), p.Diplome.EnChaine());
  EXPECT_EQ(15.5, p.NoteInspection);
  EXPECT_EQ("Martin", p.NomJeuneFille.EnChaine());
  EXPECT_EQ(7u, p.EchelonGrade);
  EXPECT_EQ(TypeSupport::Secondaire, p.Support);
  EXPECT_EQ(3u, p.NumeroGeneration);
  EXPECT_EQ("P42", p.CodeProfesseur.EnChaine());
  EXPECT_EQ(44000.25, p.DateDerniereTentativeAuthentification.Value);
  EXPECT_EQ(30u, p.TentativeConnexionCompteAvecEchec[10]);
  EXPECT_TRUE(p.ConsultationCDTAutorisee);
  EXPECT_TRUE(p.DestinataireInfosGenerales);
  EXPECT_FALSE(p.DestinataireInfosParent);
  const std::pair<uint32_t, uint32_t> references[] = {
      {r.Civilite, p.NumeroCivilite},
      {r.Discipline, p.NumeroDiscipline},
      {r.Statut, p.NumeroStatut},
      {r.Etablissement, p.NumeroEtablissementVS},
      {r.Inspecteur, p.NumeroInspecteur},
      {r.Matiere, p.NumeroMatierePref},
      {r.Autorisation, p.NumeroAutorisation},
      {r.Contraintes, p.NumeroContraintes},
      {r.Coordonnees, p.NumeroCoordonnees},
      {r.Authentifiants[0], p.NumeroAuthentifiant},
      {r.Authentifiants[1], p.NumeroAuthentifiantENT},
      {r.Authentifiants[2], p.NumeroAuthentifiantOstrel},
      {r.Authentifiants[3], p.NumeroAuthentifiantCAS},
      {r.Grade, p.NumeroGrade},
      {r.ModaliteAffectation, p.NumeroModaliteAffectation},
      {r.ModaliteService, p.NumeroModaliteService},
      {r.FonctionProf, p.NumeroFonctionProf},
      {r.NatureSupport, p.NumeroNatureSupport},
      {r.DisciplineRecrut, p.NumeroDisciplineRecrut},
  };
  for (size_t i = 0; i < std::size(references); ++i) EXPECT_EQ(references[i].first, references[i].second) << i;
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneProfesseur)).toHex());
}

TEST(NetProfesseur, LesReglesDesReferences) {
  struct Cas {
    const char* Nom;
    size_t Rang;  // in cTousLesIdents
    uint32_t Ident;
    const char* Erreur;  // empty: none
  };
  const Cas cas[] = {
      {"matière 0: la matière vide", 5, 0, ""},
      {"matière inconnue: la matière vide", 5, 99, ""},
      {"statut 0", 2, 0, "Article inexistant TXiStatut - IDENT = 0"},
      {"coordonnées 0", 8, 0, ""},
      {"authentifiant inconnu", 9, 98, "Article inexistant TXiAuthentifiant - IDENT = 98"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    const TReferencesProfesseur r(b);
    TypeMatiere vide = b.FBaseXi->FMatiere->NouvelArticle();
    vide.Ident = 40;
    b.FBaseXi->FMatiere->SetNumeroArticleVide(b.FBaseXi->FMatiere->CreerArticle(vide));
    std::array<uint32_t, 19> idents = cTousLesIdents;
    idents[c.Rang] = c.Ident;
    const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi(cLigneProfesseur),
                                                          EnteteTable(9, 1) + cArTi + professeur(9, "Petit", idents));
    if (*c.Erreur) {
      EXPECT_TRUE(erreur.contains("Erreur conversion déserialisation TXiProfesseur")) << erreur.toStdString();
      EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.Erreur))) << erreur.toStdString();
    } else {
      EXPECT_EQ("", erreur);
    }
    ASSERT_EQ(1u, b.FBaseXi->FProfesseur->NombreArticles());
    const TypeProfesseur& p = Professeur(b, 9);
    const uint32_t attendu = c.Rang == 5 ? b.FBaseXi->FMatiere->NumeroArticleVide() : 0;
    const uint32_t lu = c.Rang == 5 ? p.NumeroMatierePref
                        : c.Rang == 2 ? p.NumeroStatut
                        : c.Rang == 8 ? p.NumeroCoordonnees
                                      : p.NumeroAuthentifiant;
    EXPECT_EQ(attendu, lu);
    EXPECT_EQ(r.Civilite, p.NumeroCivilite);
  }
}

TEST(NetProfesseur, LesProfesseursInitiauxSontCreesAdoptesOuAbsentsEnRechercheSeule) {
  // created through the service
  {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    auto* s = EnregistrerServiceTest<TServiceProfesseurTest>(b.Proxies(), b.FBaseXi->FProfesseur);
    static_cast<TCustomNetTable*>(b.NetXi(cLigneProfesseur))->GererArticlesInitiaux(false);
    TXiProfesseur* t = b.FBaseXi->FProfesseur;
    EXPECT_EQ(QStringList({"CreerAvecInfosCompletAvecAuthEtContraintesDef",
                           "CreerAvecInfosCompletAvecAuthEtContraintesDef"}),
              s->FAppels);
    ASSERT_NE(0u, t->NumeroArticleVide());
    ASSERT_NE(0u, t->NumeroProfesseurNonDesigne());
    EXPECT_EQ("", t->Get(t->NumeroArticleVide()).Nom.EnChaine());
    EXPECT_EQ(1u, t->Get(t->NumeroArticleVide()).NombreDoccurences);
    const TypeProfesseur nd = t->Get(t->NumeroProfesseurNonDesigne());
    EXPECT_EQ(QString::fromUtf8("- Non encore désigné -"), nd.Nom.EnChaine());
    EXPECT_EQ("", nd.Prenom.EnChaine());
    EXPECT_EQ(300u, nd.NombreDoccurences);
    // found again, nothing more created
    static_cast<TCustomNetTable*>(b.NetXi(cLigneProfesseur))->GererArticlesInitiaux(false);
    EXPECT_EQ(2, s->FAppels.size());
  }
  // a user teacher of that name and an empty first name is adopted, whatever its occurrences
  {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    TXiProfesseur* t = b.FBaseXi->FProfesseur;
    TypeProfesseur p = t->NouvelArticle();
    p.Nom = QString::fromUtf8("- Non encore désigné -");
    p.NombreDoccurences = 5;
    const uint32_t adopte = t->CreerArticle(p);
    static_cast<TCustomNetTable*>(b.NetXi(cLigneProfesseur))->GererArticlesInitiaux(true);
    EXPECT_EQ(adopte, t->NumeroProfesseurNonDesigne());
    EXPECT_EQ(5u, t->Get(adopte).NombreDoccurences);
    // search only: the empty teacher is missing and stays 0
    EXPECT_EQ(0u, t->NumeroArticleVide());
    EXPECT_EQ(1u, t->NombreArticles());
  }
  // without the service: 0, the base still opens
  {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    static_cast<TCustomNetTable*>(b.NetXi(cLigneProfesseur))->GererArticlesInitiaux(false);
    EXPECT_EQ(0u, b.FBaseXi->FProfesseur->NumeroArticleVide());
    EXPECT_EQ(0u, b.FBaseXi->FProfesseur->NumeroProfesseurNonDesigne());
  }
}

TEST(NetProfesseur, LesInterfacesDeServiceGardentLeursGuidsEtLOrdreDeLeursOperations) {
  auto operations = [](auto* AInterface) {
    using I = std::remove_pointer_t<decltype(AInterface)>;
    QStringList r;
    std::apply([&r](auto... m) { ((r << QString::fromUtf8(decltype(m)::NomMethode)), ...); },
               typename I::KvoMethodes::Tuple{});
    return r;
  };
  const QStringList p = operations(static_cast<IServiceProfesseur*>(nullptr));
  EXPECT_EQ("{EC6B8085-A288-4704-8259-1B63EF9B8D09}", GUIDToString(IServiceProfesseur::IID));
  ASSERT_EQ(149, p.size());
  EXPECT_EQ("CreerAvecInfosCompletAvecAuthEtContraintesDef", p[0]);
  EXPECT_EQ("ModifierSurModele", p[5]);
  EXPECT_EQ("AffecterContraintesInitiales", p[99]);
  EXPECT_EQ("RemplirTableauSansPhoto", p[143]);
  EXPECT_EQ("ModifierDateDerniereTentativeConnexionCompteAvecEchecProfesseur", p[148]);
  EXPECT_EQ("{9158996A-9B3F-4FF7-B4C2-6BBFE54517C4}", GUIDToString(IServiceProfesseurHistorique::IID));
  EXPECT_EQ(QStringList({"Creer", "Supprimer", "SupprimerTableau"}),
            operations(static_cast<IServiceProfesseurHistorique*>(nullptr)));
}

}  // namespace kvotest
