// The stored staff members: the one layout byte for byte with its six
// references, a 15 file's strings, absent optional references, and the
// warnings of a missing credential or a dangling reference both ways.
#include <gtest/gtest.h>

#include "data/stored/shared/NetTableTav_Personnel.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
constexpr int32_t cLignePersonnel = 100;

QByteArray chaine(const QString& t, bool AAnsi = false) {
  const QByteArray b = AAnsi ? TEncodage::ANSI().Encoder(t) : t.toUtf8();
  return u32(uint32_t(b.size())) + b;
}

// A staff article: ident, origin, title, name, first name, function,
// credential, CAS credential, contact details, rights profile, two flags.
QByteArray personnel(uint32_t AIdent, std::array<uint32_t, 6> AIdents, const QString& ANom, bool AAnsi = false) {
  return u32(AIdent) + u32(0) + u32(AIdents[0]) + chaine(ANom, AAnsi) + chaine(QString::fromUtf8("Hélène"), AAnsi) +
         u32(AIdents[1]) + u32(AIdents[2]) + u32(AIdents[3]) + u32(AIdents[4]) + u32(AIdents[5]) + u8(1) + u8(0);
}

// The referenced articles: title 2, function 3, credentials 4 and 5, contact details 6, rights profile 7.
struct TReferences {
  explicit TReferences(TBaseTavFichier& b) {
    TBaseXiTav* x = b.FBaseXi.get();
    TypeCivilite c = x->FCivilite->NouvelArticle();
    c.Ident = 2;
    c.Nom = QStringLiteral("Mme");
    Civilite = x->FCivilite->CreerArticle(c);
    TypeFonctionPersonnel f = x->FFonctionPersonnel->NouvelArticle();
    f.Ident = 3;
    Fonction = x->FFonctionPersonnel->CreerArticle(f);
    for (uint32_t ident : {4u, 5u}) {
      TypeAuthentifiant a = x->FAuthentifiant->NouvelArticle();
      a.Ident = ident;
      a.GenreAuthentifiant = EnumTraits<TypeGenreAuthentifiant>::DepuisOrd(ident - 4);
      (ident == 4 ? Authentifiant : AuthentifiantCAS) = x->FAuthentifiant->CreerArticle(a);
    }
    TypeCoordonnees k = x->FCoordonnees->NouvelArticle();
    k.Ident = 6;
    Coordonnees = x->FCoordonnees->CreerArticle(k);
    TypeAutorisationPersonnel p = x->FAutorisationPersonnel->NouvelArticle();
    p.Ident = 7;
    Autorisation = x->FAutorisationPersonnel->CreerArticle(p);
  }
  uint32_t Civilite, Fonction, Authentifiant, AuthentifiantCAS, Coordonnees, Autorisation;
};

const TypePersonnel& Personnel(TBaseTavFichier& b, uint32_t AIdent) {
  TXiPersonnel* t = b.FBaseXi->FPersonnel;
  return *t->Contenu(t->IdentEnNumero(AIdent));
}

QString ErreurEcriture(TBaseTavFichier& b) {
  try {
    TBaseTavFichier::Ecrire(b.NetXi(cLignePersonnel));
  } catch (const EExceptionNet& e) {
    EExceptionNet copie = e;
    return TexteDuResultat(copie.GetResultat().get());
  }
  return {};
}

}  // namespace

TEST(NetPersonnel, TheLayoutReadsItsSixReferencesAndWritesBackByteForByte) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  EXPECT_EQ("TNetPersonnel", b.NetXi(cLignePersonnel)->ClassName());
  const TReferences r(b);
  const QByteArray fichier = EnteteTable(9, 1) + cArTi + personnel(9, {2, 3, 4, 5, 6, 7}, "Durand");
  TBaseTavFichier::Lire(b.NetXi(cLignePersonnel), fichier);
  const TypePersonnel& p = Personnel(b, 9);
  EXPECT_EQ("Durand", p.Nom);
  EXPECT_EQ(QString::fromUtf8("Hélène"), p.Prenom);
  EXPECT_EQ(r.Civilite, p.NumeroCivilite);
  EXPECT_EQ(r.Fonction, p.NumeroFonction);
  EXPECT_EQ(r.Authentifiant, p.NumeroAuthentifiant);
  EXPECT_EQ(r.AuthentifiantCAS, p.NumeroAuthentifiantCAS);
  EXPECT_EQ(r.Coordonnees, p.NumeroCoordonnees);
  EXPECT_EQ(r.Autorisation, p.NumeroAutorisation);
  EXPECT_TRUE(p.AutoriseSanction);
  EXPECT_FALSE(p.PresidentConseil);
  EXPECT_FALSE(p.EstExtrait);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLignePersonnel)).toHex());

  // the same table in a 14 file: cp1252 strings, no marker
  TBaseTavFichier c(P::PVH_KVO, Version(14, 0, 2, 0));
  TReferences rc(c);
  TBaseTavFichier::Lire(c.NetXi(cLignePersonnel), EnteteTable(9, 1) + personnel(9, {2, 3, 4, 5, 6, 7}, "Durand", true),
                        true);
  EXPECT_EQ(QString::fromUtf8("Hélène"), Personnel(c, 9).Prenom);
  EXPECT_EQ(rc.Authentifiant, Personnel(c, 9).NumeroAuthentifiant);
}

TEST(NetPersonnel, AbsentOptionalReferencesAreZeroWithoutError) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TReferences r(b);
  const QByteArray fichier = EnteteTable(9, 1) + cArTi + personnel(9, {0, 0, 4, 0, 0, 0}, "Martin");
  EXPECT_EQ("", TBaseTavFichier::ErreurLecture(b.NetXi(cLignePersonnel), fichier));
  const TypePersonnel& p = Personnel(b, 9);
  EXPECT_EQ(0u, p.NumeroCivilite + p.NumeroFonction + p.NumeroAuthentifiantCAS + p.NumeroCoordonnees +
                    p.NumeroAutorisation);
  EXPECT_EQ(r.Authentifiant, p.NumeroAuthentifiant);
  EXPECT_EQ("", ErreurEcriture(b));
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLignePersonnel)).toHex());
}

TEST(NetPersonnel, AMissingCredentialOrADanglingReferenceIsReportedAndReadAsZero) {
  struct Cas {
    std::array<uint32_t, 6> Idents;
    const char* Attendu;
  };
  const Cas cas[] = {
      {{2, 3, 99, 5, 6, 7}, "Article inexistant TXiAuthentifiant - IDENT = 99"},
      {{2, 3, 0, 5, 6, 7}, "TXiAuthentifiant - IDENT = 0"},
      {{2, 3, 4, 5, 66, 7}, "Article inexistant TXiCoordonnees - IDENT = 66"},
      {{2, 3, 4, 5, 6, 77}, "Article inexistant TXiAutorisationPersonnel - IDENT = 77"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Attendu);
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    TReferences r(b);
    const QString erreur = TBaseTavFichier::ErreurLecture(
        b.NetXi(cLignePersonnel), EnteteTable(9, 1) + cArTi + personnel(9, c.Idents, "Petit"));
    EXPECT_TRUE(erreur.contains("Erreur conversion déserialisation TXiPersonnel")) << erreur.toStdString();
    EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.Attendu))) << erreur.toStdString();
    ASSERT_EQ(1u, b.FBaseXi->FPersonnel->NombreArticles());
    const TypePersonnel& p = Personnel(b, 9);
    EXPECT_EQ(c.Idents[2] == 4 ? r.Authentifiant : 0u, p.NumeroAuthentifiant);
    EXPECT_EQ(c.Idents[4] == 6 ? r.Coordonnees : 0u, p.NumeroCoordonnees);
    EXPECT_EQ(r.Fonction, p.NumeroFonction);
  }

  // writing: a credential number 0 and a title number without article
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TReferences r(b);
  TypePersonnel p = b.FBaseXi->FPersonnel->NouvelArticle();
  p.Ident = 9;
  p.Nom = QStringLiteral("Petit");
  p.NumeroCivilite = 55;
  const uint32_t n = b.FBaseXi->FPersonnel->CreerArticle(p);
  ASSERT_NE(0u, n);
  const QString erreur = ErreurEcriture(b);
  EXPECT_TRUE(erreur.contains("Erreur conversion sérialisation TXiPersonnel")) << erreur.toStdString();
  EXPECT_TRUE(erreur.contains("Article inexistant TXiCivilite - Numero = 55")) << erreur.toStdString();
  EXPECT_TRUE(erreur.contains("TXiAuthentifiant - Numero = 0")) << erreur.toStdString();
}

TEST(NetPersonnel, BadInputStopsWithAnError) {
  const QByteArray complet = personnel(9, {0, 0, 4, 0, 0, 0}, "Martin");
  const QByteArray cas[] = {
      EnteteTable(9, 1) + cArTi + complet.left(complet.size() - 1),
      EnteteTable(9, 1) + cArTi + u32(9) + u32(0) + u32(0) + u32(0x7FFFFFF0) + QByteArray("abc"),
      // an origin beyond its one member
      EnteteTable(9, 1) + cArTi + u32(9) + u32(1) + complet.mid(8),
  };
  for (const QByteArray& octets : cas) {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    TReferences r(b);
    EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi(cLignePersonnel), octets).isEmpty());
    EXPECT_EQ(0u, b.FBaseXi->FPersonnel->NombreArticles());
  }
}

}  // namespace kvotest
