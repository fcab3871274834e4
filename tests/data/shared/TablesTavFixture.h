#pragma once
// Helpers of the shared-table tests: a stored twin for any typed table (its
// stored form is the record's bytes, enough for guarded writes), a base on
// disk holding one table, a fake persistence, and the built-in registration
// that the stored tables will do at load.
#include <QByteArray>
#include <cstring>
#include <functional>
#include <vector>

#include "core/persistence/ResultatsBase.h"
#include "tests/core/persistence/NetXiFixture.h"

namespace kvotest {

// The stored form of a plain record: its bytes. Records with strings are
// never written by these tests (the control does not journalise).
template <class Xi>
class TNetXiTavTest : public kvo::TNetXiMonoFichier {
  KVO_CLASS(TNetXiTavTest, kvo::TNetXiMonoFichier)

 public:
  using T = typename Xi::TTypeArticle;
  using kvo::TNetXiMonoFichier::TNetXiMonoFichier;

  void DeserialiserArticle_(const QByteArray& ANetArticle, void* AXiArticle, kvo::IPtr<kvo::IErreur>& AErreur,
                            kvo::TypeNetCommande) override {
    AErreur = nullptr;
    if constexpr (std::is_trivially_copyable_v<T>) std::memcpy(AXiArticle, ANetArticle.constData(), sizeof(T));
  }
  void SerialiserArticle_(const void* AXiArticle, QByteArray& ANetArticle, kvo::IPtr<kvo::IErreur>& AErreur, uint32_t,
                          bool) override {
    AErreur = nullptr;
    ANetArticle = QByteArray(static_cast<const char*>(AXiArticle), sizeof(T));
  }

 protected:
  void RemplirInfosArticle(kvo::TypeInfosArticle& AInfos) override { AInfos.TailleNetArticle = int32_t(sizeof(T)); }
};

// A database object holding the tables that AFabrique makes.
class TBaseXiTavTest : public kvo::TBaseXi {
  KVO_CLASS(TBaseXiTavTest, kvo::TBaseXi)

 public:
  TBaseXiTavTest(std::function<void(TBaseXiTavTest*)> AFabrique) : kvo::TBaseXi(0u), FFabrique(std::move(AFabrique)) {}
  using kvo::TBaseXi::AjouterTable;

 protected:
  void InstancierTables() override { FFabrique(this); }

 private:
  std::function<void(TBaseXiTavTest*)> FFabrique;
};

// A loaded base with the table Xi stored as "TAV" (plus whatever AAutres adds).
template <class Xi>
struct TBaseTavStockee {
  explicit TBaseTavStockee(std::function<Xi*()> ACreer = [] { return kvo::Create<Xi>(); },
                           std::function<void(TBaseXiTavTest*)> AAutres = {}) {
    kvo::InitialiserModule_ModeCommitApplication();
    FBaseXi = kvo::Create<TBaseXiTavTest>([this, ACreer, AAutres](TBaseXiTavTest* ABase) {
      FTable = ACreer();
      ABase->AjouterTable(FTable);
      if (AAutres) AAutres(ABase);
    });
    FNetBase = CreerNetBaseTest(FBaseXi, 0);
    FNetBase->ControleBase()->SetSauverModifications(false);
    FNetBase->ControleBase()->SetFlux(FFichier.get());
    FNetBase->ActiverEtatBase(kvo::TypeEtatBase::ebBaseChargee);
    FNetBase->AjouterNetXiMF(&kvo::CreerNetXi<TNetXiTavTest<Xi>>, &Xi::StaticClass(), QStringLiteral("TAV"));
  }
  ~TBaseTavStockee() {
    FNetBase->Free();
    FBaseXi->Free();
  }
  TBaseTavStockee(const TBaseTavStockee&) = delete;
  TBaseTavStockee& operator=(const TBaseTavStockee&) = delete;

  kvo::Owned<kvo::TMemoryStream> FFichier{kvo::Create<kvo::TMemoryStream>()};
  TBaseXiTavTest* FBaseXi = nullptr;
  kvo::TNetBaseMonoFichier* FNetBase = nullptr;
  Xi* FTable = nullptr;
};

// A persistence that writes the table itself, giving idents from 100 on and
// answering a refusal the way the stored tables do.
class TPersistanceFactice : public kvo::TObjetInterfacable, public kvo::IPersistanceXi {
  KVO_CLASS(TPersistanceFactice, kvo::TObjetInterfacable)
  KVO_IMPLEMENTS(kvo::IPersistanceXi)

 public:
  explicit TPersistanceFactice(kvo::TXiClientServeur_* AXi) : kvo::TObjetInterfacable(true), FXi(AXi) {}
  kvo::IPtr<kvo::IErreur> CreerArticle(const void* AArticle, uint32_t& ANumero) override {
    ++FAppels;
    void* copie = FXi->AllouerBufferTmp();
    FXi->GestionContenu().FProcCopie(AArticle, copie);
    FXi->SetIdent_(copie, ++FIdent);
    ANumero = FXi->CreerArticle_Untyped(copie);
    FXi->LibererBufferTmp(copie);
    if (ANumero) return nullptr;
    auto* index = dynamic_cast<kvo::TIndexComparaison_*>(FXi->IndexErreur());
    return kvo::IPtr<kvo::IErreur>(
        kvo::Create<kvo::TResultatBaseCreationImpossible>(nullptr, FXi, index ? index->ToString() : QString()));
  }
  kvo::IPtr<kvo::IErreur> ModifierArticle(uint32_t ANumero, const void* AArticle) override {
    ++FAppels;
    if (FXi->ModifierArticle_Untyped(ANumero, AArticle)) return nullptr;
    return kvo::IPtr<kvo::IErreur>(kvo::Create<kvo::TResultatBaseModificationImpossible>(nullptr, FXi));
  }
  kvo::IPtr<kvo::IErreur> DetruireArticle(uint32_t ANumero) override {
    ++FAppels;
    if (FXi->DetruireArticle(ANumero)) return nullptr;
    return kvo::IPtr<kvo::IErreur>(kvo::Create<kvo::TResultatBaseSuppressionImpossible>(nullptr, FXi));
  }
  int32_t FAppels = 0;

 private:
  kvo::TXiClientServeur_* FXi;
  uint32_t FIdent = 99;
};

// A guarded creation without persistence, with the next ident as a stored
// table would give it (two articles of ident 0 collide in the ident index).
template <class P, class A>
uint32_t Creer(P&& ATable, A AArticle) {
  if (!ATable->AvecPersistance()) AArticle.Ident = ATable->GetIdentValide();
  return ATable->CreerCS(AArticle);
}

// The text of the result an EResultat carries.
inline QString TexteResultat(const kvo::EResultat& AException) {
  kvo::EResultat copie = AException;
  return kvo::TexteDuResultat(copie.GetResultat().get());
}

// The index named by the creation or modification result an EResultat carries.
inline QString IndexDuResultat(const kvo::EResultat& AException) {
  kvo::EResultat copie = AException;
  auto* r = dynamic_cast<kvo::TResultatBaseInfosIndex*>(copie.GetResultat().get());
  return r ? r->IdentifiantIndexErreur() : QStringLiteral("(pas de résultat d'index)");
}

}  // namespace kvotest

#include "core/containers/LoginCrypte.h"
#include "core/rtl/Exceptions.h"

namespace kvotest {

// A reversible cipher of credentials for the tests, installed while it lives:
// a 16-bit length then the UTF-16 units, each scrambled by a xor.
class TChiffrementDeTest {
 public:
  TChiffrementDeTest() : FAncien(kvo::DefinirChiffrementIdentifiants(&Chiffrement)) {}
  ~TChiffrementDeTest() { kvo::DefinirChiffrementIdentifiants(FAncien); }
  TChiffrementDeTest(const TChiffrementDeTest&) = delete;
  TChiffrementDeTest& operator=(const TChiffrementDeTest&) = delete;

 private:
  static void Chiffrer(const QString& AClair, std::span<uint8_t> ABuffer) {
    if (std::size_t(2 + 2 * AClair.size()) > ABuffer.size()) throw kvo::EConvertError(QStringLiteral("trop long"));
    const uint16_t n = uint16_t(AClair.size()) ^ 0xA55A;
    ABuffer[0] = uint8_t(n);
    ABuffer[1] = uint8_t(n >> 8);
    for (qsizetype i = 0; i < AClair.size(); ++i) {
      const uint16_t u = AClair[i].unicode() ^ 0x5AA5;
      ABuffer[std::size_t(2 + 2 * i)] = uint8_t(u);
      ABuffer[std::size_t(3 + 2 * i)] = uint8_t(u >> 8);
    }
  }
  static QString Dechiffrer(std::span<const uint8_t> ABuffer) {
    const std::size_t n = uint16_t(ABuffer[0] | ABuffer[1] << 8) ^ 0xA55A;
    if (2 + 2 * n > ABuffer.size()) return {};
    QString r;
    for (std::size_t i = 0; i < n; ++i) r += QChar(uint16_t(ABuffer[2 + 2 * i] | ABuffer[3 + 2 * i] << 8) ^ 0x5AA5);
    return r;
  }
  static inline const kvo::TChiffrementIdentifiants Chiffrement{&Chiffrer, &Dechiffrer};
  const kvo::TChiffrementIdentifiants* FAncien;
};

}  // namespace kvotest
