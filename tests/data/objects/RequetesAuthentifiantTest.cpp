#include "data/objects/RequetesAuthentifiant.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "data/objects/BaseXiTav.h"

namespace kvo {
namespace {

using G = TypeGenreAuthentifiant;
using C = TypeGenreConnexion;
using M = TypeModeCalculLogin;

TypeLoginCrypte L(const QString& ATexte) {
  TypeLoginCrypte l;
  EncoderLoginCrypte(l, ATexte);
  return l;
}

class RequetesAuthentifiantTest : public ::testing::Test {
 protected:
  uint32_t Authentifiant(const char* ALogin, C AConnexion, G AGenre, const char* AMotDePasse = "", bool AMasquer = false) {
    TypeAuthentifiant a = B->FAuthentifiant->NouvelArticle();
    a.Ident = B->FAuthentifiant->GetIdentValide();
    a.Login = L(QString::fromUtf8(ALogin));
    EncoderMotDePasseCrypte(a.MotDePasse, QString::fromUtf8(AMotDePasse));
    a.GenreConnexion = AConnexion;
    a.GenreAuthentifiant = AGenre;
    a.MasquerMDP = AMasquer;
    const uint32_t n = B->FAuthentifiant->CreerArticle(a);
    EXPECT_NE(n, 0u) << ALogin;
    return n;
  }
  uint32_t Responsable(const char* ANom, uint32_t AAuth = 0, uint32_t AAuthENT = 0) {
    TypeResponsable r = B->FResponsable->NouvelArticle();
    r.Ident = B->FResponsable->GetIdentValide();
    r.Nom = QString::fromUtf8(ANom);
    r.Prenoms = QStringLiteral("P%1").arg(++FCompteur);
    r.NumeroAuthentifiant = AAuth;
    r.NumeroAuthentifiantENT = AAuthENT;
    return B->FResponsable->CreerArticle(r);
  }
  uint32_t Professeur(const char* ANom, const char* APrenom, uint32_t AAuth = 0, uint32_t AAuthOstrel = 0) {
    TypeProfesseur p = B->FProfesseur->NouvelArticle();
    p.Ident = B->FProfesseur->GetIdentValide();
    p.Nom = QString::fromUtf8(ANom);
    p.Prenom = QString::fromUtf8(APrenom);
    p.NumeroAuthentifiant = AAuth;
    p.NumeroAuthentifiantOstrel = AAuthOstrel;
    return B->FProfesseur->CreerArticle(p);
  }
  uint32_t Personnel(const char* ANom, uint32_t AAuth) {
    TypePersonnel p = B->FPersonnel->NouvelArticle();
    p.Ident = B->FPersonnel->GetIdentValide();
    p.Nom = QString::fromUtf8(ANom);
    p.Prenom = QStringLiteral("X");
    p.NumeroAuthentifiant = AAuth;
    return B->FPersonnel->CreerArticle(p);
  }
  QString Clair(const TypeLoginCrypte& ALogin) { return DecoderLoginCrypte(ALogin); }

  Owned<TBaseXiTav> B{Create<TBaseXiTav>(0u)};
  TRequetesAuthentifiant* R() { return B->FRequetesAuthentifiant; }
  int FCompteur = 0;
};

TEST_F(RequetesAuthentifiantTest, LoginsByNameCleanedPaddedAndNumbered) {
  struct Cas {
    const char* Nom;
    const char* Prenom;
    const char* Attendu;  // a pattern
  } const cas[] = {
      {"D'Arc-Le Goff", "Jeanne", "DARCLE GOFF"},
      {"Li", "Wei", "LIWEI"},
      {"Ba", "A", "BAA[0-8]{2}"},
      {"", "", "[0-8]{5}"},
      {"   ", "", "[0-8]{2}"},         // blanks count, then the login trims them
      {"Œuvre", "Ælis", "\\?UVRE"},    // letters without an ASCII form become "?"
      {"Straße", "Jo", "STRASSE"},     // upper-casing gives SS
      {"Hélène", "Zoé", "HELENE"},
      {"Abcdefghijklmnopqrstuvwxyzabcdefghij", "", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF"},  // cut to 32
  };
  for (const Cas& c : cas) {
    const QString login = Clair(R()->LoginInitialDeGenreResponsable(QString::fromUtf8(c.Nom), QString::fromUtf8(c.Prenom),
                                                                    G::GAut_Tavrin));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^(?:%1)$").arg(QString::fromUtf8(c.Attendu))).match(login).hasMatch())
        << c.Nom << " -> " << login.toStdString();
  }
  EXPECT_EQ(Clair(R()->LoginSelonModeDeGenreProfesseur("Martin", "Claire", M::MCL_3LettresNomEt2LettresPrenom,
                                                       G::GAut_Tavrin, 0)),
            "MARCL");
  // Taken logins are numbered.
  Responsable("Dupont", Authentifiant("DUPONT", C::GConnex_Resp, G::GAut_Tavrin));
  const TypeLoginCrypte l1 = R()->LoginInitialDeGenreResponsable("Dupont", "Jean", G::GAut_Tavrin);
  EXPECT_EQ(Clair(l1), "DUPONT1");
  Responsable("Dupont", Authentifiant("DUPONT1", C::GConnex_Resp, G::GAut_Tavrin));
  EXPECT_EQ(Clair(R()->LoginInitialDeGenreResponsable("Dupont", "Marie", G::GAut_Tavrin)), "DUPONT2");
  // Another connection kind does not take the login.
  EXPECT_EQ(Clair(R()->LoginInitialDeGenreInspecteur("Dupont", "Jean", G::GAut_Tavrin)), "DUPONT");
}

TEST_F(RequetesAuthentifiantTest, RandomLoginsAndInitialForms) {
  const QString ent = Clair(R()->LoginInitialDeGenreResponsable("X", "Y", G::GAut_ENT));
  EXPECT_EQ(ent.size(), 16);
  EXPECT_TRUE(QRegularExpression("^[ABCDEFHJKMNPQRSTUVWXYZ2345789]{16}$").match(ent).hasMatch()) << ent.toStdString();
  const QString tavrin = Clair(R()->LoginSelonModeDeGenreProfesseur("X", "Y", M::MCL_Aleatoire, G::GAut_Tavrin, 0));
  EXPECT_TRUE(QRegularExpression("^[ABCDEFHJKMNPQRSTUVWXYZ]{5}$").match(tavrin).hasMatch()) << tavrin.toStdString();
  EXPECT_EQ(Clair(R()->LoginInitialDeGenreResponsable("X", "Y", G::GAut_CAS)), "");
  EXPECT_EQ(Clair(R()->LoginInitialDeGenrePersonnel("X", "Y", G::GAut_CAS)), "");
  EXPECT_EQ(Clair(R()->LoginInitialDeGenreProfesseur("Durand", "Yves", G::GAut_Ostrel, 0)), "DURAND");
  EXPECT_EQ(Clair(R()->LoginInitialDeGenreProfesseur("Li", "Yves", G::GAut_Ostrel, 0)).left(2), "LI");
  EXPECT_EQ(Clair(R()->LoginInitialDeGenreProfesseur("Li", "Yves", G::GAut_CAS, 0)), "");
  TypeLoginCrypte l = L("GARDE");
  R()->InitialisationLoginDeGenreResponsableSiVide("Autre", "Nom", G::GAut_Tavrin, l);
  EXPECT_EQ(Clair(l), "GARDE");
  l = L("");
  R()->InitialisationLoginDeGenreResponsableSiVide("Autre", "Nom", G::GAut_Tavrin, l);
  EXPECT_EQ(Clair(l), "AUTRE");

  // Passwords.
  const QString p12 = DecoderMotDePasseCrypte(TRequetesAuthentifiant::GetMotDePasseAleatoire());
  EXPECT_TRUE(QRegularExpression("^[ABCDEFHJKMNPQRSTUVWXYZ2345789]{12}$").match(p12).hasMatch());
  for (qsizetype i = 0; i < p12.size(); ++i) EXPECT_EQ(p12.indexOf(p12[i]), i);  // no repetition
  EXPECT_EQ(DecoderMotDePasseCrypte(TRequetesAuthentifiant::MotdePasseInitialDeGenre(G::GAut_Tavrin)).size(), 6);
  for (G g : {G::GAut_ENT, G::GAut_CAS, G::GAut_Ostrel})
    EXPECT_EQ(DecoderMotDePasseCrypte(TRequetesAuthentifiant::MotdePasseInitialDeGenre(g)), "");
  TypeMotDePasseCrypte m;
  EncoderMotDePasseCrypte(m, QStringLiteral("abc"));
  EXPECT_EQ(DecoderMotDePasseCrypte(TRequetesAuthentifiant::InitialisationMotDePasseSiVide(m)), "ABC");
  EncoderMotDePasseCrypte(m, QString());
  EXPECT_EQ(DecoderMotDePasseCrypte(TRequetesAuthentifiant::InitialisationMotDePasseSiVide(m)).size(), 12);
  EXPECT_EQ(TRequetesAuthentifiant::TailleloginMinDeGenre(G::GAut_ENT), 16u);
  EXPECT_EQ(TRequetesAuthentifiant::TailleloginMinDeGenre(G::GAut_CAS), 5u);
}

TEST_F(RequetesAuthentifiantTest, UsedLoginsByConnectionKind) {
  const uint32_t aProf = Authentifiant("MARTIN", C::GConnex_PersonnelProfs, G::GAut_Tavrin);
  const uint32_t prof = Professeur("Martin", "Paul", aProf);
  bool estProf = false;
  uint32_t trouve = 9;
  EXPECT_TRUE(R()->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(G::GAut_Tavrin, L("martin"),
                                                                                      estProf, trouve, true, 0));
  EXPECT_TRUE(estProf);
  EXPECT_EQ(trouve, prof);
  // His own login is free for him, not for a staff member of the same number.
  EXPECT_TRUE(R()->LoginDeGenreLibrePourLeProfesseurNumero(G::GAut_Tavrin, L("MARTIN"), prof));
  EXPECT_FALSE(R()->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(
      G::GAut_Tavrin, L("MARTIN"), estProf, trouve, true, prof));
  EXPECT_TRUE(R()->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(
      G::GAut_Tavrin, L("MARTIN"), estProf, trouve, false, prof));
  // Another login, or the same login for guardians: not used.
  EXPECT_FALSE(R()->LoginDeGenreLibrePourLeProfesseurNumero(G::GAut_Tavrin, L("MARTIN"), prof + 1));
  EXPECT_TRUE(R()->LoginDeGenreLibrePourLeProfesseurNumero(G::GAut_Tavrin, L("MARTINE"), prof + 1));
  uint32_t resp = 9;
  EXPECT_FALSE(R()->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(G::GAut_Tavrin, L("MARTIN"), 0, resp));
  EXPECT_EQ(resp, 0u);
  // A credential nobody holds: used for everybody, nobody found.
  Authentifiant("ORPHELIN", C::GConnex_Resp, G::GAut_Tavrin);
  EXPECT_TRUE(R()->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(G::GAut_Tavrin, L("orphelin"), 3, resp));
  EXPECT_EQ(resp, 0u);
  // Staff: found as staff.
  const uint32_t perso = Personnel("Roux", Authentifiant("ROUX", C::GConnex_PersonnelProfs, G::GAut_Tavrin));
  EXPECT_TRUE(R()->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(G::GAut_Tavrin, L("ROUX"),
                                                                                      estProf, trouve, true, perso));
  EXPECT_FALSE(estProf);
  EXPECT_EQ(trouve, perso);
  // Look-ups.
  TypeMotDePasseCrypte mdp;
  EXPECT_EQ(R()->NumeroProfesseurDeLogin(L("MARTIN"), true, mdp), prof);
  EXPECT_EQ(R()->NumeroProfesseurDeLogin(L("ROUX"), true, mdp), 0u);
  EXPECT_EQ(DecoderMotDePasseCrypte(mdp), "");
  const uint32_t aResp = Authentifiant("DURAND", C::GConnex_Resp, G::GAut_Tavrin);
  const uint32_t r1 = Responsable("Durand", aResp);
  EXPECT_EQ(R()->NumeroResponsableDeLogin(L("durand")), r1);
  EXPECT_EQ(R()->NumeroInspecteurDeLogin(L("durand")), 0u);
}

TEST_F(RequetesAuthentifiantTest, GuardiansENTLoginsAmongTeachersCredentials) {
  const uint32_t a = Authentifiant("ENTLOGIN", C::GConnex_PersonnelProfs, G::GAut_ENT);
  const uint32_t r = Responsable("Petit", 0, a);
  uint32_t trouve = 0;
  EXPECT_TRUE(R()->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(G::GAut_ENT, L("entlogin"), 0, trouve));
  EXPECT_EQ(trouve, r);
  EXPECT_FALSE(R()->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(G::GAut_ENT, L("entlogin"), r, trouve));
  Authentifiant("LIBRE", C::GConnex_PersonnelProfs, G::GAut_ENT);  // no guardian holds it
  EXPECT_TRUE(R()->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(G::GAut_ENT, L("LIBRE"), r, trouve));
  EXPECT_EQ(trouve, 0u);
  EXPECT_FALSE(R()->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(G::GAut_ENT, L("AUTRE"), 0, trouve));
  EXPECT_EQ(R()->NumeroResponsableDeLoginENT(L("ENTLOGIN")), r);
  // A grade-book credential of a guardian has no holder: used.
  Authentifiant("OST", C::GConnex_Resp, G::GAut_Ostrel);
  EXPECT_TRUE(R()->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(G::GAut_Ostrel, L("OST"), 0, trouve));
}

TEST_F(RequetesAuthentifiantTest, CredentialsOfPersonsAndTheirHolders) {
  const uint32_t a = Authentifiant("PROF", C::GConnex_PersonnelProfs, G::GAut_Tavrin, "secret", true);
  const uint32_t o = Authentifiant("PROFOST", C::GConnex_PersonnelProfs, G::GAut_Ostrel, "carnet");
  const uint32_t p = Professeur("Prof", "Un", a, o);
  EXPECT_EQ(Clair(R()->GetLoginDeProfesseurNumero(p)), "PROF");
  EXPECT_TRUE(R()->GetMasquerMotdePasseDeProfesseurNumero(p));
  EXPECT_EQ(DecoderMotDePasseCrypte(R()->GetMotDePasseDeProfesseurNumero(p)), "SECRET");
  EXPECT_EQ(DecoderMotDePasseCrypte(R()->GetMotDePasseSuivantMasqueDeProfesseurNumero(p)), "*****");
  EXPECT_EQ(DecoderMotDePasseCrypte(R()->GetMotDePasseOstrelDeProfesseurNumero(p)), "CARNET");  // its own credential
  // No ENT credential: a default one of the right kinds.
  const TypeAuthentifiant ent = R()->GetAuthentifiantENTDeProfesseurNumero(p);
  EXPECT_EQ(ent.GenreAuthentifiant, G::GAut_ENT);
  EXPECT_EQ(ent.GenreConnexion, C::GConnex_PersonnelProfs);
  EXPECT_EQ(Clair(ent.Login), "");
  EXPECT_EQ(R()->GetAuthentifiantDeResponsable(0).GenreConnexion, C::GConnex_Resp);
  EXPECT_EQ(R()->GetAuthentifiantCASDePersonnel(999).GenreAuthentifiant, G::GAut_CAS);

  uint32_t personne = 0;
  bool estProf = false;
  EXPECT_TRUE(R()->TrouverProfOuPersonnelDAuthentifiant(a, personne, estProf));
  EXPECT_EQ(personne, p);
  EXPECT_TRUE(estProf);
  Personnel("Aussi", a);  // one teacher and one staff member: nobody
  EXPECT_FALSE(R()->TrouverProfOuPersonnelDAuthentifiant(a, personne, estProf));
  EXPECT_FALSE(R()->TrouverProfOuPersonnelDAuthentifiant(0, personne, estProf));
  const uint32_t ar = Authentifiant("RESP", C::GConnex_Resp, G::GAut_Tavrin);
  const uint32_t r = Responsable("Resp", ar);
  EXPECT_TRUE(R()->TrouverResponsableDAuthentifiant(ar, personne));
  EXPECT_EQ(personne, r);
  EXPECT_FALSE(R()->TrouverResponsableDAuthentifiant(a, personne));  // not a guardian's credential
  EXPECT_EQ(personne, 0u);
  EXPECT_FALSE(R()->TrouverInspecteurDAuthentifiant(ar, personne));
}

TEST_F(RequetesAuthentifiantTest, GuardiansTextsMaskSixStars) {
  const uint32_t a = Authentifiant("LOGRESP", C::GConnex_Resp, G::GAut_Tavrin, "pwd", true);
  const uint32_t r = Responsable("Resp", a);
  TRequetesVisuAuthentifiants* v = B->FRequetesVisuAuthentifiants;
  EXPECT_EQ(v->StrLoginDeResponsable(r, true), "LOGRESP");
  EXPECT_EQ(v->StrLoginDeResponsable(r, false), "******");
  EXPECT_EQ(v->StrLoginEnClairDeResponsable(r), "LOGRESP");
  EXPECT_EQ(v->StrMotDePasseDeResponsable(r, true), "******");
  EXPECT_EQ(v->StrMotDePasseDeResponsable(r, false), "PWD");
  EXPECT_EQ(v->StrLoginENTDeResponsable(r, true), "");
  EXPECT_EQ(v->StrLoginENTDeResponsable(r, false), "******");
  EXPECT_EQ(v->StrLoginEnClairDeResponsable(999), "");
}

}  // namespace
}  // namespace kvo
