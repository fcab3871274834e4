// The small lookups of the current base: meeting rooms, VUV rooms, teachers'
// activities, council convocations and contracts.
#include <gtest/gtest.h>

#include "domain/calendar/WinContrat.h"
#include "domain/calendar/WinConvocationConseil.h"
#include "domain/calendar/WinRelationProfAHE.h"
#include "domain/calendar/WinSalleVUV.h"
#include "tests/domain/calendar/BaseCalendrier.h"

using namespace kvo;

namespace {

class Recherches : public kvotest::TBaseCalendrier {
 protected:
  uint32_t Salle(const QString& ANom) {
    TypeSalle s = B->FSalle->NouvelArticle();
    s.Nom = ANom;
    return Creer(B->FSalle, s);
  }
  uint32_t Professeur(const QString& ANom) {
    TypeProfesseur p = B->FProfesseur->NouvelArticle();
    p.Nom = ANom;
    return Creer(B->FProfesseur, p);
  }
  uint32_t SessionRencontre(const QString& ALibelle) {
    TypeSessionRencontre s = B->FSessionRencontre->NouvelArticle();
    s.Libelle = ALibelle;
    return Creer(B->FSessionRencontre, s);
  }
  uint32_t SalleDansSession(uint32_t AProfesseur, uint32_t ASession, uint32_t ASalle) {
    TypeRelationSessionRencontreProfSalle r = B->FRelationSessionRencontreProfSalle->NouvelArticle();
    r.NumeroProfesseur = AProfesseur;
    r.NumeroSessionRencontre = ASession;
    r.NumeroSalle = ASalle;
    return Creer(B->FRelationSessionRencontreProfSalle, r);
  }
  uint32_t Conseil(uint32_t ACours) {
    TypeConseilDeClasse c = B->FConseilDeClasse->NouvelArticle();
    c.NumeroCours = ACours;
    return Creer(B->FConseilDeClasse, c);
  }
  uint32_t Convocation(uint32_t AConseil, TypeGenreParticipantConseil AGenre, uint32_t ANumero) {
    TypeConvocationConseil c = B->FConvocationConseil->NouvelArticle();
    c.NumeroConseil = AConseil;
    c.GenreConvoque = AGenre;
    c.NumeroConvoque = ANumero;
    return Creer(B->FConvocationConseil, c);
  }
  uint32_t Contrat(const QString& ACode, const QString& AGestion, const QString& ACourt, const QString& ALong) {
    TypeContrat c = B->FContrat->NouvelArticle();
    c.Code = ACode;
    c.CodeGestion = AGestion;
    c.LabelCourt = ACourt;
    c.LabelLong = ALong;
    return Creer(B->FContrat, c);
  }
};

TEST_F(Recherches, RoomsOfTeachersInMeetingSessions) {
  const uint32_t vide = Salle(QString());
  B->FSalle->SetNumeroArticleVide(vide);
  const uint32_t s101 = Salle(QStringLiteral("S101")), s102 = Salle(QStringLiteral("S102"));
  const uint32_t martin = Professeur(QStringLiteral("MARTIN")), durand = Professeur(QStringLiteral("DURAND"));
  const uint32_t sixiemes = SessionRencontre(QStringLiteral("6e")), cinquiemes = SessionRencontre(QStringLiteral("5e"));
  SalleDansSession(martin, sixiemes, s102);
  SalleDansSession(martin, sixiemes, s101);
  const uint32_t durand5 = SalleDansSession(durand, cinquiemes, s101);

  EXPECT_TRUE(ExisteSalleProfDansSession(martin, sixiemes));
  EXPECT_FALSE(ExisteSalleProfDansSession(martin, cinquiemes));
  EXPECT_EQ(SalleDuProfesseurDansSession(martin, sixiemes), s101);  // the first by room number
  EXPECT_EQ(StrSalleDuProfesseurDansSession(martin, sixiemes), QStringLiteral("S101"));
  // no room in the session: the empty room, and no name
  EXPECT_EQ(SalleDuProfesseurDansSession(martin, cinquiemes), vide);
  EXPECT_EQ(StrSalleDuProfesseurDansSession(martin, cinquiemes), QString());

  TypeRencontre r = B->FRencontre->NouvelArticle();
  r.NumeroSessionRencontre = cinquiemes;
  r.NumeroProfesseur = durand;
  const uint32_t rencontre = Creer(B->FRencontre, r);
  EXPECT_EQ(SalleDuProfesseurDeRencontre(rencontre), s101);
  EXPECT_EQ(SalleDuProfesseurDeRencontre(999), vide);
  B->FRencontre->AccederParNumero(rencontre);
  EXPECT_EQ(SalleDuProfesseurDeRencontreCourante(), s101);

  // the walk stops when asked and gives the current relation back
  TXiRelationSessionRencontreProfSalle* relations = B->FRelationSessionRencontreProfSalle;
  relations->AccederParNumero(durand5);
  QList<uint32_t> vus;
  EXPECT_FALSE(ParcourirProfsDeSalle(s101, [&](uint32_t) {
    vus << relations->ArticleCourant().NumeroProfesseur;
    return false;
  }));
  EXPECT_EQ(vus, (QList<uint32_t>{martin, durand}));
  vus.clear();
  B->FSalle->AccederParNumero(s101);
  EXPECT_TRUE(ParcourirProfsDeSalleCourante([&](uint32_t) {
    vus << relations->ArticleCourant().NumeroProfesseur;
    return true;
  }));
  EXPECT_EQ(vus, QList<uint32_t>{martin});
  EXPECT_EQ(relations->NumeroArticleCourant(), durand5);
  EXPECT_FALSE(ParcourirProfsDeSalle(vide, [](uint32_t) { return true; }));
}

TEST_F(Recherches, VUVRoomsByName) {
  TypeSalleVUV s = B->FSalleVUV->NouvelArticle();
  s.Nom = QStringLiteral("LABO");
  const uint32_t labo = Creer(B->FSalleVUV, s);
  EXPECT_EQ(StrNomSalleVUV(), QString());  // no current room yet
  EXPECT_TRUE(ChercherSalleVUVParNom(QStringLiteral("LABO")));
  EXPECT_EQ(B->FSalleVUV->NumeroArticleCourant(), labo);
  EXPECT_EQ(StrNomSalleVUV(), QStringLiteral("LABO"));
  EXPECT_FALSE(ChercherSalleVUVParNom(QStringLiteral("CDI")));
  EXPECT_EQ(B->FSalleVUV->NumeroArticleCourant(), labo);
}

TEST_F(Recherches, ConvocationsByCouncilAndByParticipant) {
  using enum TypeGenreParticipantConseil;
  TypeCours c = B->FCours->NouvelArticle();
  const uint32_t cours1 = Creer(B->FCours, c), cours2 = Creer(B->FCours, c);
  const uint32_t conseil1 = Conseil(cours1), conseil2 = Conseil(cours2);
  const uint32_t prof = Professeur(QStringLiteral("MARTIN"));
  const uint32_t a = Convocation(conseil1, pcProfesseur, prof);
  const uint32_t b = Convocation(conseil1, pcEleve, 4);
  const uint32_t d = Convocation(conseil2, pcProfesseur, prof);

  auto numeros = [](auto AParcours) {
    QList<uint32_t> r;
    AParcours([&](uint32_t n) {
      r << n;
      return false;
    });
    return r;
  };
  EXPECT_EQ(numeros([&](auto v) { return ParcourirConvocationsDeConseil(conseil1, v); }), (QList<uint32_t>{a, b}));
  EXPECT_EQ(numeros([&](auto v) { return ParcourirConvocationsDeParticipant(pcProfesseur, prof, v); }),
            (QList<uint32_t>{a, d}));
  B->FConseilDeClasse->AccederParNumero(conseil2);
  EXPECT_EQ(numeros([&](auto v) { return ParcourirConvocationsDeConseilCourant(v); }), QList<uint32_t>{d});
  B->FProfesseur->AccederParNumero(prof);
  EXPECT_EQ(numeros([&](auto v) { return ParcourirConvocationsDeParticipantCourant(pcProfesseur, v); }),
            (QList<uint32_t>{a, d}));
  B->FCours->AccederParNumero(cours2);
  EXPECT_EQ(numeros([&](auto v) { return ParcourirConvocationsDeParticipantPourCoursCourant(pcProfesseur, prof, v); }),
            QList<uint32_t>{d});
  // the convocation table's current article comes back after a walk
  B->FConvocationConseil->AccederParNumero(b);
  EXPECT_TRUE(ParcourirConvocationsDeConseil(conseil1, [](uint32_t) { return true; }));
  EXPECT_EQ(B->FConvocationConseil->NumeroArticleCourant(), b);
}

TEST_F(Recherches, LabelsOfContracts) {
  const uint32_t complet = Contrat("1", "CG", "court", "long");
  const uint32_t sansLong = Contrat("2", "CG", "court", "");
  const uint32_t gestion = Contrat("3", "CG", "", "");
  const uint32_t code = Contrat("4", "", "", "");
  struct Cas {
    uint32_t Numero;
    QString Libelle;
  };
  for (const Cas& c : {Cas{complet, "long"}, Cas{sansLong, "court"}, Cas{gestion, "CG"}, Cas{code, "4"}, Cas{99, ""}}) {
    SCOPED_TRACE(c.Numero);
    EXPECT_EQ(StrLibelleContrat(c.Numero), c.Libelle);
  }
  EXPECT_EQ(NombreContrats(), 4u);
  EXPECT_TRUE(ChercherContratParCode(QStringLiteral("3")));
  EXPECT_EQ(StrLibelleContratCourant(), QStringLiteral("CG"));
  EXPECT_FALSE(ChercherContratParCode(QStringLiteral("9")));
  EXPECT_EQ(B->FContrat->NumeroArticleCourant(), gestion);
}

TEST_F(Recherches, ActivitiesOutsideTeaching) {
  auto activite = [&](const QString& ACode, const QString& ALibelle) {
    TypeAHE a = B->FAHE->NouvelArticle();
    a.Code = ACode;
    a.Libelle = ALibelle;
    return Creer(B->FAHE, a);
  };
  auto relation = [&](uint32_t AAHE, uint32_t AProfesseur) {
    TypeRelationProfAHE r = B->FRelationProfAHE->NouvelArticle();
    r.NumeroAHE = AAHE;
    r.NumeroProfesseur = AProfesseur;
    return Creer(B->FRelationProfAHE, r);
  };
  const uint32_t ara = activite(QStringLiteral("ARA"), QStringLiteral("INDET"));
  const uint32_t are = activite(QStringLiteral("ARE"), QStringLiteral("INDET"));
  const uint32_t autre = activite(QStringLiteral("XYZ"), QStringLiteral("INDET"));
  const uint32_t labo = activite(QStringLiteral("ARA"), QStringLiteral("LABO"));
  const uint32_t martin = Professeur(QStringLiteral("MARTIN")), durand = Professeur(QStringLiteral("DURAND"));
  const uint32_t martinLabo = relation(labo, martin);
  relation(ara, martin);
  relation(labo, durand);

  // an undetermined activity is "INDET" with the code ARA or ARE only
  struct Cas {
    uint32_t Activite;
    bool Indeterminee;
  };
  for (const Cas& c : {Cas{ara, true}, Cas{are, true}, Cas{autre, false}, Cas{labo, false}}) {
    SCOPED_TRACE(c.Activite);
    B->FAHE->AccederParNumero(c.Activite);
    EXPECT_EQ(EstAHEIndeterminee(), c.Indeterminee);
  }
  EXPECT_TRUE(ChercherAHEParCodeEtLibelle(QStringLiteral("ARA"), QStringLiteral("LABO")));
  EXPECT_EQ(B->FAHE->NumeroArticleCourant(), labo);
  EXPECT_FALSE(ChercherAHEParCodeEtLibelle(QStringLiteral("ARE"), QStringLiteral("LABO")));
  DefinirCodeAHE(QStringLiteral("ARE"));
  DefinirLibelleAHE(QStringLiteral("INDET"));
  EXPECT_TRUE(EstAHEIndeterminee());  // the window only: the article is unchanged
  EXPECT_EQ(B->FAHE->Get(labo).Code.EnChaine(), QStringLiteral("ARA"));

  EXPECT_TRUE(ExisteRelationProfAHE(labo, durand));
  EXPECT_FALSE(ExisteRelationProfAHE(ara, durand));
  B->FProfesseur->AccederParNumero(martin);
  EXPECT_TRUE(ExisteRelationProfCourantAHE(ara));
  EXPECT_EQ(NombreAHEDeProfesseur(martin), 2u);
  EXPECT_EQ(NombreAHEDeProfesseur(durand), 1u);

  // by activity for a teacher, the activity table on each; by teacher for an activity
  QStringList vus;
  B->FAHE->AccederParNumero(autre);
  EXPECT_FALSE(ParcourirAHEDeProfesseurCourant([&](uint32_t) {
    vus << B->FAHE->ArticleCourant().Libelle.EnChaine();
    return false;
  }));
  EXPECT_EQ(vus, (QStringList{"INDET", "LABO"}));
  EXPECT_EQ(B->FAHE->NumeroArticleCourant(), autre);
  vus.clear();
  B->FRelationProfAHE->AccederParNumero(martinLabo);
  EXPECT_TRUE(ParcourirProfesseursDAHE(labo, [&](uint32_t) {
    vus << B->FProfesseur->ArticleCourant().Nom.EnChaine();
    return B->FProfesseur->NumeroArticleCourant() == durand;
  }));
  EXPECT_EQ(vus, (QStringList{"MARTIN", "DURAND"}));
  EXPECT_EQ(B->FRelationProfAHE->NumeroArticleCourant(), martinLabo);
  EXPECT_EQ(B->FProfesseur->NumeroArticleCourant(), martin);
}

TEST_F(Recherches, WithoutCurrentBaseNothingIsFound) {
  GBasesXiKVO[0] = nullptr;
  EXPECT_FALSE(ExisteSalleProfDansSession(1, 1));
  EXPECT_EQ(SalleDuProfesseurDansSession(1, 1), 0u);
  EXPECT_EQ(StrSalleDuProfesseurDansSession(1, 1), QString());
  EXPECT_FALSE(ChercherSalleVUVParNom(QStringLiteral("LABO")));
  EXPECT_FALSE(ParcourirConvocationsDeConseil(1, [](uint32_t) { return true; }));
  EXPECT_EQ(NombreContrats(), 0u);
  EXPECT_EQ(StrLibelleContrat(1), QString());
  EXPECT_FALSE(ChercherAHEParCodeEtLibelle(QStringLiteral("ARA"), QStringLiteral("INDET")));
  EXPECT_FALSE(EstAHEIndeterminee());
  EXPECT_EQ(NombreAHEDeProfesseur(1), 0u);
}

}  // namespace
