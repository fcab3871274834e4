#pragma once
// The stored shared tables under test: a shared stored base declared for a
// file of a given product and version (each row's instantiator picks its
// reader), its shared database object, a local proxy list for the test
// services, and one unit written to or read from bytes through a base-file
// formatter (version 16: UTF-8 strings; 14 and 15: Windows-1252).
//
//   TBaseTavFichier b(TypeProduitVarnholt::PVH_KVO, Version(15, 5, 0, 0));
//   auto* net = b.NetXi(13);                                // CIVILITE
//   b.Lire(net, Octets("08000000 01000000 ..."));           // header, then the articles
//   QByteArray ecrit = b.Ecrire(net);
#include <QByteArray>
#include <QStringList>

#include "app/base/PaysDistribution.h"
#include "core/objects/BinaryFormatter.h"
#include "core/rtl/Stream.h"
#include "data/objects/NetBaseKVO.h"
#include "data/stored/WinFormatterKVO.h"
#include "tests/core/persistence/NetXiFixture.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"

namespace kvotest {

// The shared stored base, recording the suffix each table asked for.
class TNetBaseTavTest : public kvo::TNetBaseTav {
  KVO_CLASS_NET_BASE(TNetBaseTavTest, kvo::TNetBaseTav)

 public:
  using kvo::TNetBaseTav::TNetBaseTav;
  QString SuffixeEffectif(const QString& ASuffixe) override {
    SuffixesDemandes << ASuffixe;
    return inherited::SuffixeEffectif(ASuffixe);
  }
  QStringList SuffixesDemandes;

 protected:
  ~TNetBaseTavTest() override = default;
};

// The country of distribution while it lives (the test program's is Italy).
class TPaysDistributionTest {
 public:
  explicit TPaysDistributionTest(kvo::TypePaysDistribution APays = kvo::TypePaysDistribution::FRANCE)
      : FAvant(kvo::GetPaysDistribution()) {
    kvo::DefinirPaysDistribution(APays);
  }
  ~TPaysDistributionTest() { kvo::DefinirPaysDistribution(FAvant); }
  TPaysDistributionTest(const TPaysDistributionTest&) = delete;
  TPaysDistributionTest& operator=(const TPaysDistributionTest&) = delete;

 private:
  kvo::TypePaysDistribution FAvant;
};

// Bytes from hexadecimal text, blanks ignored.
inline QByteArray Octets(const char* AHexa) { return QByteArray::fromHex(QByteArray(AHexa).replace(' ', "")); }

struct TBaseTavFichier {
  TBaseTavFichier(kvo::TypeProduitVarnholt AProduit, const kvo::TypeVersion& AVersion)
      : FInfo(kvo::Create<TInformationApplicationFactice>(Version(16, 0, 3, 0))),
        FEnregistrement(kvo::IInformationApplication::IID, FInfo.get()),
        FBaseXi(kvo::Create<kvo::TBaseXiTav>(0u)),
        FBase(kvo::Create<TNetBaseTavTest>(0u, FBaseXi.get(), kvo::TypeEtatsBase{}, nullptr, nullptr, nullptr,
                                           &TNetControleBaseTest::CreateControleBase, nullptr)) {
    FBase->SetProxiesServicesLocaux(kvo::Create<kvo::TListeProxiesServicesInvocables>());
    FBase->ControleBase()->SetSauverModifications(false);
    FBase->SetProduitLu(AProduit);
    FBase->SetVersion(AVersion, true);
  }
  ~TBaseTavFichier() { FBase->Free(); }
  TBaseTavFichier(const TBaseTavFichier&) = delete;
  TBaseTavFichier& operator=(const TBaseTavFichier&) = delete;

  kvo::TListeProxiesServicesInvocables* Proxies() const { return FBase->ProxiesServicesLocaux(); }
  // The stored table of a row of the file order.
  kvo::TNetXi* NetXi(int32_t ALigne) const { return dynamic_cast<kvo::TNetXi*>(FBase->NetDonneeDeLigne(ALigne)); }

  // The unit's content as a version-16 base file holds it.
  static QByteArray Ecrire(kvo::TCustomNetDonnee* AUnite) {
    kvo::Owned<kvo::TMemoryStream> m(kvo::Create<kvo::TMemoryStream>());
    kvo::Owned<kvo::TWinFormatterKVO16> f(kvo::Create<kvo::TWinFormatterKVO16>(m.get()));
    AUnite->SerialiserTout(f.get(), kvo::TFSComplet::Instance());
    return m->Bytes();
  }
  // Reads the unit's content; AAnsi for the strings of 14 and 15 files.
  // Raises what the unit raises (EExceptionDeserializationNetDonnee ...).
  static void Lire(kvo::TCustomNetDonnee* AUnite, const QByteArray& AOctets, bool AAnsi = false) {
    kvo::Owned<kvo::TMemoryStream> m(kvo::Create<kvo::TMemoryStream>());
    m->WriteBuffer(AOctets.constData(), AOctets.size());
    m->SetPosition(0);
    kvo::Owned<kvo::TNetFormatter> f(
        AAnsi ? static_cast<kvo::TNetFormatter*>(kvo::Create<kvo::TWinFormatterKVO15>(m.get(), kvo::TEncodage::ANSI()))
              : kvo::Create<kvo::TWinFormatterKVO16>(m.get()));
    AUnite->DeserialiserTout(f.get(), kvo::TFSComplet::Instance());
  }
  // The same from a plain stream (an old one-file-per-table stream).
  static void LireFluxSimple(kvo::TCustomNetDonnee* AUnite, const QByteArray& AOctets) {
    kvo::Owned<kvo::TMemoryStream> m(kvo::Create<kvo::TMemoryStream>());
    m->WriteBuffer(AOctets.constData(), AOctets.size());
    m->SetPosition(0);
    kvo::Owned<kvo::TBinaryFormatter> f(kvo::Create<kvo::TBinaryFormatter>(m.get()));
    AUnite->DeserialiserTout(f.get(), kvo::TFSComplet::Instance());
  }
  // The text of the error a reading raised; empty when none.
  static QString ErreurLecture(kvo::TCustomNetDonnee* AUnite, const QByteArray& AOctets, bool AAnsi = false) {
    try {
      Lire(AUnite, AOctets, AAnsi);
    } catch (const kvo::EExceptionNet& e) {
      kvo::EExceptionNet copie = e;
      return e.Message() + QStringLiteral("|") + kvo::TexteDuResultat(copie.GetResultat().get());
    }
    return {};
  }

  kvo::IPtr<TInformationApplicationFactice> FInfo;
  TEnregistrementExtension FEnregistrement;
  kvo::Owned<kvo::TBaseXiTav> FBaseXi;
  TNetBaseTavTest* FBase;
};

// The header of a table unit: ident counter and article count.
inline QByteArray EnteteTable(uint32_t ACompteur, int32_t ANombre) {
  QByteArray r(8, '\0');
  kvo::PutLE<uint32_t>(reinterpret_cast<uint8_t*>(r.data()), ACompteur);
  kvo::PutLE<int32_t>(reinterpret_cast<uint8_t*>(r.data()) + 4, ANombre);
  return r;
}
inline const QByteArray cArTi = Octets("41725469");

}  // namespace kvotest
