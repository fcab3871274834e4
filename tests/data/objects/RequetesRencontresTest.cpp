#include "data/objects/RequetesRencontres.h"

#include <gtest/gtest.h>

#include "core/tables/ExceptionsXi.h"
#include "tests/data/objects/BaseRequetes.h"

namespace kvo {
namespace {

// Two sessions over periods of their own; pupils with their guardians.
class RequetesRencontresTest : public kvotest::TBaseRequetes {
 protected:
  void SetUp() override {
    TBaseRequetes::SetUp();
    TypePeriodeCalendrier p = B->FPeriodeCalendrier->NouvelArticle();
    p.Libelle = QStringLiteral("Trimestre 1");
    p.DomainePeriode = TypeDomaine{2, 3, 4};
    Periode = Creer(B->FPeriodeCalendrier, p);
    Session1 = Session(QStringLiteral("Rencontres 6e"), Periode);
    Session2 = Session(QStringLiteral("Rencontres 5e"), Periode);
  }
  uint32_t Session(const QString& ALibelle, uint32_t APeriode) {
    TypeSessionRencontre s = B->FSessionRencontre->NouvelArticle();
    s.Libelle = ALibelle;
    s.NumeroPeriodeCalendrier = APeriode;
    return Creer(B->FSessionRencontre, s);
  }
  uint32_t Responsable(const QString& ANom) {
    TypeResponsable r = B->FResponsable->NouvelArticle();
    r.Nom = ANom;
    return Creer(B->FResponsable, r);
  }
  // The pupil with guardians in slots 1 and 2 (0 for none).
  uint32_t Eleve(const QString& ANom, uint32_t AResponsable1, uint32_t AResponsable2 = 0) {
    TypeEleve e = B->FEleve->NouvelArticle();
    e.Nom = ANom;
    const uint32_t eleve = Creer(B->FEleve, e);
    TypeResponsablesEleve r = B->FResponsablesEleve->NouvelArticle();
    r.NumeroEleve = eleve;
    r.NumeroResponsable1 = AResponsable1;
    r.NumeroResponsable2 = AResponsable2;
    Creer(B->FResponsablesEleve, r);
    return eleve;
  }
  // A meeting of the pupil in the session that those guardians attend.
  uint32_t Rencontre(uint32_t ASession, uint32_t AEleve, std::initializer_list<uint32_t> AResponsables) {
    TypeRencontre r = B->FRencontre->NouvelArticle();
    r.NumeroSessionRencontre = ASession;
    r.NumeroEleve = AEleve;
    const uint32_t rencontre = Creer(B->FRencontre, r);
    for (uint32_t g : AResponsables) {
      TypeRelationRencontreResponsable l = B->FRelationRencontreResponsable->NouvelArticle();
      l.NumeroRencontre = rencontre;
      l.NumeroResponsable = g;
      Creer(B->FRelationRencontreResponsable, l);
    }
    return rencontre;
  }
  TRequetesRencontres* R() { return B->FRequetesRencontres; }
  uint32_t Periode = 0, Session1 = 0, Session2 = 0;
};

TEST_F(RequetesRencontresTest, AGuardiansOtherPupilInASession) {
  const uint32_t mere = Responsable(QStringLiteral("Dupont Anne")), pere = Responsable(QStringLiteral("Dupont Marc"));
  const uint32_t seul = Responsable(QStringLiteral("Martin Luc"));
  const uint32_t ainee = Eleve(QStringLiteral("Dupont Léa"), mere, pere);
  const uint32_t cadet = Eleve(QStringLiteral("Dupont Tom"), pere, mere);  // the mother in slot 2
  const uint32_t unique = Eleve(QStringLiteral("Martin Zoé"), seul);
  Rencontre(Session1, ainee, {mere});
  Rencontre(Session1, unique, {seul});
  Rencontre(Session2, cadet, {pere});
  struct Cas {
    const char* quoi;
    uint32_t responsable, eleve, session;
    bool attendu;
  };
  const Cas cas[] = {
      {"the elder met in session 1", mere, cadet, Session1, true},
      {"found through slot 2 as well", pere, cadet, Session1, true},
      {"the pupil asked about is not another one", mere, ainee, Session1, false},
      {"only the younger one in session 2", mere, cadet, Session2, false},
      {"the younger one in session 2", mere, ainee, Session2, true},
      {"a guardian of one pupil only", seul, unique, Session1, false},
      {"a guardian of one pupil, another pupil asked", seul, ainee, Session1, true},
      {"a missing guardian", 999, ainee, Session1, false},
      {"a missing session", mere, cadet, 999, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(c.attendu, R()->ResponsableNumeroAAutreEleveDansSessionNumero(c.responsable, c.eleve, c.session))
        << c.quoi;
}

TEST_F(RequetesRencontresTest, SessionWeeksComeFromItsPeriod) {
  EXPECT_EQ((TypeDomaine{2, 3, 4}), R()->DomaineDeLaSessionRencontreNumero(Session1));
  const uint32_t sansPeriode = Session(QStringLiteral("Sans période"), 999);
  EXPECT_THROW(R()->DomaineDeLaSessionRencontreNumero(sansPeriode), EExceptionArticleInexistant);
  EXPECT_THROW(R()->DomaineDeLaSessionRencontreNumero(999), EExceptionArticleInexistant);
}

TEST_F(RequetesRencontresTest, GuardiansTogetherOrApart) {
  const uint32_t g1 = Responsable(QStringLiteral("Durand Paul")), g2 = Responsable(QStringLiteral("Durand Julie"));
  const uint32_t unParent = Eleve(QStringLiteral("Roux Ana"), g1);
  const uint32_t separes = Eleve(QStringLiteral("Durand Eva"), g1, g2);
  const uint32_t mixte = Eleve(QStringLiteral("Durand Noé"), g1, g2);
  const uint32_t ensemble = Eleve(QStringLiteral("Durand Lou"), g1, g2);
  const uint32_t sansRencontre = Eleve(QStringLiteral("Durand Max"), g1, g2);
  const uint32_t personne = Eleve(QStringLiteral("Durand Ugo"), g1, g2);
  Rencontre(Session1, unParent, {g1});
  Rencontre(Session1, unParent, {g1, g2});
  Rencontre(Session1, separes, {g1});
  Rencontre(Session1, separes, {g2});
  Rencontre(Session1, mixte, {g1, g2});
  Rencontre(Session1, mixte, {g2});
  Rencontre(Session1, ensemble, {g1, g2});
  Rencontre(Session1, personne, {});
  Rencontre(Session2, sansRencontre, {g1, g2});
  struct Cas {
    const char* quoi;
    uint32_t eleve;
    bool communes, separees;
  };
  const Cas cas[] = {
      {"one guardian", unParent, false, false},
      {"one guardian each time", separes, false, true},
      {"once together, once alone", mixte, true, true},
      {"always together", ensemble, true, false},
      {"two guardians, no meeting in the session", sansRencontre, true, true},
      {"a meeting nobody attends", personne, false, false},
      {"a missing pupil", 999, false, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.communes, R()->LesRencontresDeLEleveNumeroSontCommunesPourLaSessionNumero(c.eleve, Session1))
        << c.quoi;
    EXPECT_EQ(c.separees, R()->LesRencontresDeLEleveNumeroSontSepareesPourLaSessionNumero(c.eleve, Session1))
        << c.quoi;
  }
}

}  // namespace
}  // namespace kvo
