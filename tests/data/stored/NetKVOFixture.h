#pragma once
// The stored timetable tables under test: a timetable stored base declared
// for a file of a given version (each row's instantiator picks its reader),
// its timetable database object and a local proxy list for the test
// services. Units are written and read through the helpers of the shared
// tables' fixture (TBaseTavFichier::Ecrire / Lire).
//
//   TBaseKVOFichier b(Version(14, 0, 98, 5));
//   TNetXi* net = b.NetXi("LIBELLECOURS");                 // TNetLibelleCoursKVOAvant1500
//   TBaseTavFichier::Lire(net, EnteteTable(3, 1) + ..., true);
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/NetBaseKVO.h"
#include "tests/data/stored/shared/NetTavFixture.h"

namespace kvotest {

class TNetBaseKVOFichierTest : public kvo::TNetBaseKVO {
  KVO_CLASS_NET_BASE(TNetBaseKVOFichierTest, kvo::TNetBaseKVO)

 public:
  using kvo::TNetBaseKVO::TNetBaseKVO;
  bool GetBaseChargee() override { return false; }
  void FaireApresLireParametres() override {}

 protected:
  ~TNetBaseKVOFichierTest() override = default;
};

struct TBaseKVOFichier {
  explicit TBaseKVOFichier(const kvo::TypeVersion& AVersion,
                           kvo::TypeProduitVarnholt AProduit = kvo::TypeProduitVarnholt::PVH_KVO)
      : FInfo(kvo::Create<TInformationApplicationFactice>(Version(16, 0, 3, 0))),
        FEnregistrement(kvo::IInformationApplication::IID, FInfo.get()),
        FBaseXi(kvo::Create<kvo::TBaseXiKVO>(0u)),
        FBase(kvo::Create<TNetBaseKVOFichierTest>(0u, FBaseXi.get(), kvo::TypeEtatsBase{}, nullptr, nullptr, nullptr,
                                                  &TNetControleBaseTest::CreateControleBase, nullptr)) {
    FBase->SetProxiesServicesLocaux(kvo::Create<kvo::TListeProxiesServicesInvocables>());
    FBase->ControleBase()->SetSauverModifications(false);
    FBase->SetProduitLu(AProduit);
    FBase->SetVersion(AVersion, true);
  }
  ~TBaseKVOFichier() { FBase->Free(); }
  TBaseKVOFichier(const TBaseKVOFichier&) = delete;
  TBaseKVOFichier& operator=(const TBaseKVOFichier&) = delete;

  kvo::TListeProxiesServicesInvocables* Proxies() const { return FBase->ProxiesServicesLocaux(); }
  // The stored table registered under that name; nil when none.
  kvo::TNetXi* NetXi(const char* ANom) const {
    return dynamic_cast<kvo::TNetXi*>(FBase->NetDonnee(QString::fromLatin1(ANom)));
  }

  kvo::IPtr<TInformationApplicationFactice> FInfo;
  TEnregistrementExtension FEnregistrement;
  kvo::Owned<kvo::TBaseXiKVO> FBaseXi;
  TNetBaseKVOFichierTest* FBase;
};

}  // namespace kvotest
