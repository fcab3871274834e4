#include "domain/facades/ServiceKVO_Publication.h"

#include <optional>

#include "domain/facades/I_MoteurAffichage.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"
#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxPublication, IServicePublication)

namespace kvotest {
namespace {

using namespace kvo;
using enum TypeGenrePublication;

uint32_t Publication(TEssaiFacade& E, TypeGenrePublication AGenre, uint32_t ACalendrier, uint32_t ARessource = 4) {
  TypePublication p{};
  p.GenreRessource = TypeGenreRessourceEx::greClasse;
  p.NumeroRessource = ARessource;
  p.GenrePublication = AGenre;
  p.NumeroCalendrier = ACalendrier;
  return E.Creer(E.B->FPublication, p);
}

// Publications 1 and 2; the second made current.
void PublicationCourante(TEssaiFacade& E, TFauxService&) {
  Publication(E, gpKvoHTML, 0);
  Publication(E, gpKvoHTML, 2);
  E.B->FPublication->AccederParNumero(2);
}

void CreationReelle(TEssaiFacade& E, TFauxService& F) {
  PublicationCourante(E, F);
  F.FNumeroCree = 1;
}

const TDateTime cDate(46000.5);
const TypeDomaineHebdomadaire cSemaines{3, 4};

const TCasRoutine cRoutines[] = {
    {"CreerPublication", TypeRoutine::CreationCourante, "Creer(greSalle, 4, gpKvoHTML, 46000.5, [3,4], 2, 0)",
     [] { return CreerPublication(TypeGenreRessourceEx::greSalle, 4, gpKvoHTML, cDate, cSemaines, 2); }, nullptr,
     CreationReelle},
    {"ModifierDatesDeLaPublication", TypeRoutine::Action, "ModifierDatesPublication(7, 46000.5, [3,4])",
     [] { return ModifierDatesDeLaPublication(7, cDate, cSemaines); }},
    {"ModifierDatesDeLaPublicationCourant", TypeRoutine::Action, "ModifierDatesPublication(2, 46000.5, [3,4])",
     [] { return ModifierDatesDeLaPublicationCourant(cDate, cSemaines); }, nullptr, PublicationCourante},
    {"ModifierDatesTableauPublication", TypeRoutine::Tableau,
     "ModifierDatesTableau([7, 8], 46000.5, [3,4], OOT_ContinuerSiErreur)",
     [] { return ModifierDatesTableauPublication({7, 8}, cDate, cSemaines); },
     [](TEssaiFacade&) { return ModifierDatesTableauPublication({}, cDate, cSemaines); }},
};

// A display engine that shows the weeks it is given; nothing else is asked.
class TMoteurSemaines : public TObjetInterfacable, public IMoteurAffichage {
  KVO_CLASS(TMoteurSemaines, TObjetInterfacable)
  KVO_IMPLEMENTS(IMoteurAffichage)

 public:
  explicit TMoteurSemaines(const TypeDomaine& ADomaine) : TObjetInterfacable(true), FDomaine(ADomaine) {}
  TypeGenreListe GenreListeCourante() override { return TypeGenreListe::GL_Aucune; }
  bool ListeAffichee(TypeGenreListe) override { return false; }
  void DonnerSelectionListe(TypeGenreListe, const std::vector<uint32_t>&) override {}
  void ActualiserListe(TypeGenreListe) override {}
  void ActualiserAffichageCourant() override {}
  bool AffichageMontre(const QString&, const QString&, const QString&) override { return false; }
  bool GroupeMontre(const QString&) override { return false; }
  TypeDomaine DomaineAffiche() override { return FDomaine; }
  void SetDomaineAffiche(const TypeDomaine& ADomaine) override { FDomaine = ADomaine; }
  void ActualiserChoixPeriodes() override {}
  void ReconstruireAffichages(const QString&) override {}
  QString DescriptionCours(uint32_t) override { return {}; }

 protected:
  ~TMoteurSemaines() override = default;
  TypeDomaine FDomaine;
};

}  // namespace

KVO_ESSAI_ROUTINES(Publication, TFauxPublication, cRoutines)

class TPublicationFacade : public TEssaiFacade {
 protected:
  void SetUp() override {
    TEssaiFacade::SetUp();
    FFaux = EnregistrerFaux<TFauxPublication>(Liste());
  }
  TFauxPublication* FFaux = nullptr;
};

TEST_F(TPublicationFacade, GetterLooksUpTheCurrentBaseAndCasts) {
  VerifierGetter<TFauxPublication>(&GetServicePublication);
}

// The missing kinds are created, the others dated in one call; no kind, no call.
TEST_F(TPublicationFacade, EnregistrerPublicationsCreatesTheMissingAndDatesTheOthers) {
  EXPECT_TRUE(EnregistrerPublications(TypeGenreRessourceEx::greClasse, 4, {}, 2, cSemaines, cDate));
  EXPECT_TRUE(FFaux->FAppels.isEmpty());

  const uint32_t html = Publication(*this, gpKvoHTML, 2);
  Publication(*this, gpKvoHTML, 0);          // another calendar
  Publication(*this, gpKvoImpression, 2, 5);  // another resource
  FFaux->FNumeroCree = html;
  EXPECT_TRUE(EnregistrerPublications(TypeGenreRessourceEx::greClasse, 4, {gpKvoImpression, gpKvoHTML}, 2, cSemaines,
                                      cDate));
  EXPECT_EQ(FFaux->FAppels, (QStringList{"Creer(greClasse, 4, gpKvoImpression, 46000.5, [3,4], 2, 0)",
                                         "ModifierDatesTableau([1], 46000.5, [3,4], OOT_ContinuerSiErreur)"}));

  // a failed creation does not stop the others, and is told
  FFaux->FAppels.clear();
  FFaux->FReponse = TypeReponseFaux::Exception;
  EXPECT_FALSE(EnregistrerPublications(TypeGenreRessourceEx::greClasse, 4, {gpKvoImpression, gpKvoHTML}, 2, cSemaines,
                                       cDate));
  EXPECT_EQ(FFaux->FAppels.size(), 2);
}

TEST_F(TPublicationFacade, RemettreAZeroTakesTheCalendarsPublicationsOfTheKinds) {
  Publication(*this, gpKvoHTML, 2);
  Publication(*this, gpKvoHTML, 0);
  Publication(*this, gpKvoImpression, 2);
  Publication(*this, gpKvoActualiseHTML, 2);
  Publication(*this, gpKvoHTML, 2, 5);
  EXPECT_TRUE(RemettreAZeroPublicationsDuCalendrier(2, {gpKvoHTML, gpKvoActualiseHTML}, cSemaines));
  EXPECT_EQ(FFaux->FAppels, QStringList{"ModifierDatesTableau([1, 5, 4], 0, [3,4], OOT_ContinuerSiErreur)"});
}

// Changed weeks A = {3} (first less second), B = {6} (fourth less third, the
// other way being empty).
TEST_F(TPublicationFacade, InvaliderPublicationsSurChangementDomaines) {
  const uint32_t html2 = Publication(*this, gpKvoHTML, 2), html0 = Publication(*this, gpKvoHTML, 0);
  const uint32_t actu0 = Publication(*this, gpKvoActualiseHTML, 0), impr0 = Publication(*this, gpKvoImpression, 0);
  auto appel = [](std::initializer_list<uint32_t> APublications, const char* ASemaines) {
    QStringList n;
    for (uint32_t p : APublications) n << QString::number(p);
    return QStringLiteral("ModifierDatesTableau([%1], 0, %2, OOT_ContinuerSiErreur)")
        .arg(n.join(QStringLiteral(", ")), QLatin1String(ASemaines));
  };
  const TypeDomaine d1{1, 2, 3}, d2{1, 2}, d3{5}, d4{5, 6};
  struct TCas {
    const char* Nom;
    TypeDomaine Troisieme, Quatrieme;
    std::optional<TypeDomaine> Affiche;  // no display engine when empty
    QStringList Appels;
  } cas[] = {
      {"second set displayed", d3, d4, d2,
       {appel({html2}, "[3]"), appel({html0}, "[3]"), appel({actu0}, "[3]"), appel({html2}, "[6]"),
        appel({impr0, actu0}, "[6]")}},
      {"other weeks displayed", d3, d4, d1,
       {appel({html2}, "[3]"), appel({actu0}, "[3]"), appel({html2}, "[6]"), appel({impr0, actu0}, "[6]")}},
      {"no display engine", d3, d4, std::nullopt,
       {appel({html2}, "[3]"), appel({actu0}, "[3]"), appel({html2}, "[6]"), appel({impr0, actu0}, "[6]")}},
      {"B equals A", TypeDomaine{3}, TypeDomaine{}, d2, {appel({html2}, "[3]"), appel({html0}, "[3]"), appel({actu0}, "[3]")}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    FFaux->FAppels.clear();
    IPtr<IMoteurAffichage> moteur;
    if (c.Affiche) moteur = Create<TMoteurSemaines>(*c.Affiche);
    TEnregistrementExtension garde(IMoteurAffichage::IID, moteur.get());
    InvaliderPublicationsSurChangementDomaines(2, d1, d2, c.Troisieme, c.Quatrieme);
    EXPECT_EQ(FFaux->FAppels, c.Appels);
  }
}

}  // namespace kvotest
