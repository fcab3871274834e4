#pragma once
// The table-driven check of facade routines against the recording fakes.
//
// How a facade unit adds its table: in the unit's own test file, make the
// fake of its interface, list every routine in a table of TCasRoutine
// (name, kind, the call the fake must record with its arguments, the
// routine run as a closure answering its value as a number), and run the
// driver over it with KVO_ESSAI_ROUTINES; each row becomes one test
// (Suite/TEssaiRoutinesSuite.Routine/Name) on a fresh base:
//
//   KVO_FAUX_SERVICE(TFauxSalles, IServiceSalles)
//   namespace kvotest {
//   const TCasRoutine cRoutinesSalles[] = {
//       {"SupprimerSalles", TypeRoutine::Action, "Supprimer(7)", [] { return SupprimerSalles(7); }},
//       {"CreerSalles", TypeRoutine::Creation, R"(Creer("B12", 0))", [] { return CreerSalles("B12"); }},
//       {"SupprimerTableauSalles", TypeRoutine::Tableau, "SupprimerTableau([4, 5], OOT_ContinuerSiErreur)",
//        [] { return SupprimerTableauSalles({4, 5}); }, [](TEssaiFacade&) { return SupprimerTableauSalles({}); }},
//       {"SupprimerSallesCourant", TypeRoutine::Action, "Supprimer(1)", [] { return SupprimerSallesCourant(); },
//        nullptr, [](TEssaiFacade& E, TFauxService&) { E.CreerCourant(E.B->FSalle, TypeSalle{}); }},
//   };
//   KVO_ESSAI_ROUTINES(Salles, TFauxSalles, cRoutinesSalles)
//   }  // namespace kvotest
//
// For each row the driver checks: the success value (True; for a creation
// the number the fake gives, 41; for a value the fake's value, 5, unless
// Succes says otherwise) and the one call recorded; then the failure value
// (0 or False) with the call still recorded when the fake raises an
// Exception, std::bad_alloc or a foreign object, and, for a method
// returning a result object, when it answers an error result or a result
// whose EstUneErreur raises; then 0 with no service registered and with no
// base open; and for a table-wide row, True for the empty array with no
// service registered (the getter is never reached).
#include <functional>
#include <optional>
#include <ostream>

#include "tests/data/objects/BaseRequetes.h"
#include "tests/domain/facades/FauxService.h"

namespace kvotest {

enum class TypeRoutine : uint8_t { Action, Creation, CreationCourante, Tableau, Resultat, Valeur };

class TEssaiFacade;

struct TCasRoutine {
  const char* Nom;
  TypeRoutine Genre;
  QString Appel;                     // the call recorded, "Methode(arguments)"
  std::function<int64_t()> Routine;  // the routine, its value as a number
  // Table-wide: the routine given an empty array (its selection empty).
  std::function<int64_t(TEssaiFacade&)> RoutineVide = {};
  // Run before the routine, the fake registered (makes an article current ...).
  std::function<void(TEssaiFacade&, TFauxService&)> Preparer = {};
  std::optional<int64_t> Succes = {};  // when not the kind's usual success
};

inline void PrintTo(const TCasRoutine& ACas, std::ostream* AFlux) { *AFlux << ACas.Nom; }
inline std::string NomDuCas(const ::testing::TestParamInfo<TCasRoutine>& AInfo) { return AInfo.param.Nom; }

// A timetable base in memory made the current base, with its proxy list.
class TEssaiFacade : public TBaseRequetes {
 public:
  using TBaseRequetes::B;
  using TBaseRequetes::Creer;
  static constexpr uint32_t cNumeroCree = 41;
  static constexpr int64_t cValeur = 5;

  void SetUp() override {
    TBaseRequetes::SetUp();
    kvo::TSetupBaseXi::SetListeProxies(B.get(), FListe.get());
    FRang = kvo::RangBaseCourante();
    ASSERT_LT(FRang, kvo::cNombreBasesXiKVO);
    FAvant = kvo::GBasesXiKVO[FRang];
    kvo::GBasesXiKVO[FRang] = B.get();
  }
  void TearDown() override {
    kvo::GBasesXiKVO[FRang] = FAvant;
    FListe->Vider();
    kvo::TSetupBaseXi::SetListeProxies(B.get(), nullptr);
  }

  kvo::TListeProxiesServicesInvocables* Liste() const { return FListe.get(); }
  // The base stops or starts being the current one.
  void BaseOuverte(bool AOuverte) { kvo::GBasesXiKVO[FRang] = AOuverte ? B.get() : nullptr; }

  // A new article of the table, made its current article.
  template <class Xi, class T>
  uint32_t CreerCourant(Xi* ATable, T AArticle) {
    const uint32_t n = Creer(ATable, AArticle);
    EXPECT_TRUE(ATable->AccederParNumero(n));
    return n;
  }

  template <class F>
  void VerifierRoutine(const TCasRoutine& ACas) {
    using enum TypeReponseFaux;
    F* faux = EnregistrerFaux<F>(Liste());
    faux->FNumeroCree = cNumeroCree;
    faux->FValeur = cValeur;
    if (ACas.Preparer) ACas.Preparer(*this, *faux);
    const int64_t succes = ACas.Succes                           ? *ACas.Succes
                           : ACas.Genre == TypeRoutine::Creation ? int64_t(faux->FNumeroCree)
                           : ACas.Genre == TypeRoutine::Valeur   ? faux->FValeur
                                                                 : 1;
    EXPECT_EQ(ACas.Routine(), succes);
    EXPECT_EQ(faux->FAppels, QStringList{ACas.Appel});

    std::vector<TypeReponseFaux> echecs{Exception, BadAlloc, Etrangere};
    if (faux->FDernierAvecResultat) echecs.insert(echecs.end(), {ResultatErreur, ResultatQuiLeve});
    for (TypeReponseFaux reponse : echecs) {
      SCOPED_TRACE(int(reponse));
      faux->FAppels.clear();
      faux->FReponse = reponse;
      EXPECT_EQ(ACas.Routine(), 0);
      EXPECT_EQ(faux->FAppels, QStringList{ACas.Appel});
    }

    Liste()->Vider();  // frees the fake
    EXPECT_EQ(ACas.Routine(), 0) << "no service registered";
    if (ACas.Genre == TypeRoutine::Tableau) {
      EXPECT_TRUE(ACas.RoutineVide) << "a table-wide row gives its routine with an empty array";
      if (ACas.RoutineVide) {
        EXPECT_EQ(ACas.RoutineVide(*this), 1) << "empty array";
      }
    }
    EnregistrerFaux<F>(Liste());
    BaseOuverte(false);
    EXPECT_EQ(ACas.Routine(), 0) << "no base open";
    BaseOuverte(true);
  }

  // The getter G of the fake F's interface over the base's list: the
  // registered object; "Service non recensé {GUID}" when none is; the cast
  // error when the object registered under the GUID is not that interface.
  template <class F, class G>
  void VerifierGetter(G AGetter) {
    using I = typename F::TInterface;
    F* faux = EnregistrerFaux<F>(Liste());
    kvo::IPtr<I> service = AGetter(B->ListeProxies());
    EXPECT_TRUE(kvo::MemeObjet(service.get(), static_cast<I*>(faux)));
    service = nullptr;
    Liste()->Vider();
    try {
      AGetter(B->ListeProxies());
      ADD_FAILURE() << "no error for an unregistered service";
    } catch (const kvo::Exception& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Service non recensé %1").arg(kvo::GUIDToString(I::IID)));
    }
    kvo::RecenserProxy(Liste(), kvo::IPtr<kvo::IProxyServiceInvocable>(kvo::Create<kvo::TProxyServiceLocal>()).get(),
                       I::IID, kvo::IPtr<kvo::IResultat>(kvo::Create<kvo::TResultat>()).get(), -1);
    EXPECT_THROW(AGetter(B->ListeProxies()), kvo::EIntfCastError);
    Liste()->Vider();
  }

 private:
  kvo::Owned<kvo::TListeProxiesServicesInvocables> FListe{kvo::Create<kvo::TListeProxiesServicesInvocables>()};
  uint32_t FRang = 0;
  kvo::TBaseXiKVO* FAvant = nullptr;
};

}  // namespace kvotest

// One test per row of Table, against fakes of class Faux.
#define KVO_ESSAI_ROUTINES(Suite, Faux, Table)                                                   \
  class TEssaiRoutines##Suite : public ::kvotest::TEssaiFacade,                                  \
                                public ::testing::WithParamInterface<::kvotest::TCasRoutine> {}; \
  TEST_P(TEssaiRoutines##Suite, Routine) { VerifierRoutine<Faux>(GetParam()); }                  \
  INSTANTIATE_TEST_SUITE_P(Suite, TEssaiRoutines##Suite, ::testing::ValuesIn(Table), ::kvotest::NomDuCas);
