#pragma once
// Stored classes under test: hand-built records of every layout, each field
// placed at its offset written here (never through the codecs under test),
// the articles a class refers to, and test services of the establishments,
// classes, course labels and towns over the base's tables.
//
//   TBaseKVOFichier b(Version(16, 0, 3, 0));
//   const TReferencesClasse r = ReferencesClasse(b);          // teacher 11, establishment 21, constraints 31 ...
//   TChampsClasse c = ChampsClasse(r);
//   TBaseTavFichier::Lire(b.NetXi("CLASSE"), EnteteTable(5, 1) + cArTi + OctetsClasse(c));
#include <QStringList>
#include <type_traits>

#include "app/services/DeclarationService.h"
#include "data/stored/ServiceKVO_Classe.h"
#include "data/stored/ServiceKVO_LibelleCours.h"
#include "data/stored/shared/ServiceTav_Etablissement.h"
#include "data/stored/shared/ServiceTav_Ville.h"
#include "tests/data/stored/NetKVOFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

namespace kvotest {

// AOctets at AOffset of ARecord, which must hold them.
inline void Placer(QByteArray& ARecord, int AOffset, const QByteArray& AOctets) {
  if (AOffset < 0 || AOffset + AOctets.size() > ARecord.size()) throw kvo::ERangeError(QStringLiteral("Placer"));
  ARecord.replace(AOffset, AOctets.size(), AOctets);
}

// The fields of a class as the layouts hold them (the constraints only in
// the older ones).
struct TChampsClasse {
  uint32_t Ident = 5;
  QString Nom = QString::fromUtf8("3e A");
  QString Infos = QString::fromUtf8("Classe européenne");
  uint32_t Effectif = 28;
  uint32_t IdentCalendrier = 0, IdentNiveau = 0, IdentProfPrincipal = 0, IdentProfPrincipal2 = 0,
           IdentDivisionVUV = 0;
  QString NomDivisionVUV = QStringLiteral("3EA");
  uint32_t IdentEtablissement = 0;
  uint8_t Octet182 = 0;  // the old half-board days of the current layout
  int32_t Couleur = 0x00123456;
  uint32_t IdentContraintes = 0;
  bool TravailEnDemiJournee = true;
  uint32_t MaxHeuresParJour = 7, MaxHeuresMatin = 4, MaxHeuresApresMidi = 3, MaxMatinsTravailles = 5,
           MaxApresMidisTravailles = 4;
  uint32_t JoursEcourtesAuPlusTotGarantis = 2, NombreHeuresEcourteesAuPlusTot = 1,
           JoursEcourtesAuPlusTardGarantis = 3, NombreHeuresEcourteesAuPlusTard = 2;
  uint8_t JoursConcernesDemiPension = 0x1B;  // Monday, Tuesday, Thursday, Friday
};

// The current 191-byte record.
inline QByteArray OctetsClasse(const TChampsClasse& C) {
  QByteArray r(191, '\0');
  Placer(r, 0, u32(C.Ident));
  Placer(r, 4, large(16, C.Nom));
  Placer(r, 38, large(40, C.Infos));
  Placer(r, 120, u32(C.Effectif));
  Placer(r, 124, u32(C.IdentCalendrier));
  Placer(r, 128, u32(C.IdentNiveau));
  Placer(r, 132, u32(C.IdentProfPrincipal));
  Placer(r, 136, u32(C.IdentProfPrincipal2));
  Placer(r, 140, u32(C.IdentDivisionVUV));
  Placer(r, 144, large(16, C.NomDivisionVUV));
  Placer(r, 178, u32(C.IdentEtablissement));
  Placer(r, 182, u8(C.Octet182));
  Placer(r, 183, u32(uint32_t(C.Couleur)));
  Placer(r, 187, u32(C.IdentContraintes));
  return r;
}

// 220 bytes, packed: files from 14.0.99.0 to before 15.0.99.0.
inline QByteArray OctetsClasseKVOAvant1600(const TChampsClasse& C) {
  QByteArray r(220, '\0');
  Placer(r, 0, u32(C.Ident));
  Placer(r, 4, large(16, C.Nom));
  Placer(r, 38, large(40, C.Infos));
  Placer(r, 120, u32(C.Effectif));
  Placer(r, 124, u8(C.TravailEnDemiJournee));
  Placer(r, 125, u32(C.MaxHeuresParJour));
  Placer(r, 129, u32(C.MaxHeuresMatin));
  Placer(r, 133, u32(C.MaxHeuresApresMidi));
  Placer(r, 137, u32(C.MaxMatinsTravailles));
  Placer(r, 141, u32(C.MaxApresMidisTravailles));
  Placer(r, 145, u32(C.IdentCalendrier));
  Placer(r, 149, u32(C.IdentNiveau));
  Placer(r, 153, u32(C.IdentProfPrincipal));
  Placer(r, 157, u32(C.IdentProfPrincipal2));
  Placer(r, 161, u32(C.IdentDivisionVUV));
  Placer(r, 165, large(16, C.NomDivisionVUV));
  Placer(r, 199, u32(C.IdentEtablissement));
  Placer(r, 203, u32(C.JoursEcourtesAuPlusTotGarantis));
  Placer(r, 207, u32(C.NombreHeuresEcourteesAuPlusTot));
  Placer(r, 211, u32(C.JoursEcourtesAuPlusTardGarantis));
  Placer(r, 215, u32(C.NombreHeuresEcourteesAuPlusTard));
  Placer(r, 219, u8(C.JoursConcernesDemiPension));
  return r;
}

// 156 bytes (152 without the half-board days, before 14), natural
// alignment, counted Windows-1252 strings: files before 14.0.99.0.
inline QByteArray OctetsClasseKVOAvant1500(const TChampsClasse& C, bool AAvecDemiPension = true) {
  QByteArray r(AAvecDemiPension ? 156 : 152, '\0');
  Placer(r, 0, u32(C.Ident));
  Placer(r, 4, ansi(16, C.Nom));
  Placer(r, 21, ansi(42, C.Infos));
  Placer(r, 64, u32(C.Effectif));
  Placer(r, 68, u8(C.TravailEnDemiJournee) + Octets("A5A5A5"));  // padding as garbage
  Placer(r, 72, u32(C.MaxHeuresParJour));
  Placer(r, 76, u32(C.MaxHeuresMatin));
  Placer(r, 80, u32(C.MaxHeuresApresMidi));
  Placer(r, 84, u32(C.MaxMatinsTravailles));
  Placer(r, 88, u32(C.MaxApresMidisTravailles));
  Placer(r, 92, u32(C.IdentCalendrier));
  Placer(r, 96, u32(C.IdentNiveau));
  Placer(r, 100, u32(C.IdentProfPrincipal));
  Placer(r, 104, u32(C.IdentProfPrincipal2));
  Placer(r, 108, u32(C.IdentDivisionVUV));
  Placer(r, 112, ansi(19, C.NomDivisionVUV));
  Placer(r, 132, u32(C.IdentEtablissement));
  Placer(r, 136, u32(C.JoursEcourtesAuPlusTotGarantis));
  Placer(r, 140, u32(C.NombreHeuresEcourteesAuPlusTot));
  Placer(r, 144, u32(C.JoursEcourtesAuPlusTardGarantis));
  Placer(r, 148, u32(C.NombreHeuresEcourteesAuPlusTard));
  if (AAvecDemiPension) Placer(r, 152, u8(C.JoursConcernesDemiPension) + Octets("A5A5A5"));
  return r;
}

// What a class refers to, made in the base's tables with fixed idents:
// teachers 11 and 12, calendar 13, level 14, VUV division 15, establishment
// of the base 21 (of establishment 20), constraints 31.
struct TReferencesClasse {
  uint32_t Prof1, Prof2, Calendrier, Niveau, DivisionVUV, EtablissementBase, Contraintes;
};

inline TReferencesClasse ReferencesClasse(TBaseKVOFichier& b) {
  kvo::TBaseXiKVO* x = b.FBaseXi.get();
  TReferencesClasse r{};
  auto creer = [](auto* ATable, uint32_t AIdent, auto&& ARemplir) {
    using T = std::remove_cvref_t<decltype(ATable->Get(1))>;
    T a{};
    ATable->InitialiserArticle(a);
    a.Ident = AIdent;
    ARemplir(a);
    const uint32_t n = ATable->CreerArticle(a);
    if (!n) throw kvo::Exception(QStringLiteral("article de test refusé"));
    return n;
  };
  r.Prof1 = creer(x->FProfesseur, 11, [](auto& p) { p.Nom = QStringLiteral("MARTIN"); });
  r.Prof2 = creer(x->FProfesseur, 12, [](auto& p) { p.Nom = QStringLiteral("DURAND"); });
  r.Calendrier = creer(x->FCalendrier, 13, [](auto&) {});
  r.Niveau = creer(x->FNiveau, 14, [](auto&) {});
  r.DivisionVUV = creer(x->FDivisionVUV, 15, [](auto&) {});
  const uint32_t etablissement = creer(x->FEtablissement, 20, [](auto& e) { e.Nom = QStringLiteral("Lycée"); });
  r.EtablissementBase = creer(x->FEtablissementBase, 21, [&](auto& e) { e.NumeroEtablissement = etablissement; });
  r.Contraintes = creer(x->FContraintesClasse, 31, [](auto&) {});
  return r;
}

// A class naming every reference of ReferencesClasse.
inline TChampsClasse ChampsClasse() {
  TChampsClasse c;
  c.IdentProfPrincipal = 11;
  c.IdentProfPrincipal2 = 12;
  c.IdentCalendrier = 13;
  c.IdentNiveau = 14;
  c.IdentDivisionVUV = 15;
  c.IdentEtablissement = 21;
  c.IdentContraintes = 31;
  return c;
}

}  // namespace kvotest

// --- test services

namespace kvotest {
template <class R>
R ReponseParDefaut() {
  if constexpr (!std::is_void_v<R>) return R{};
}
}  // namespace kvotest

// Every method of the interface records its name and answers the default
// (0 in out numbers, nil results); a test service overrides what it does.
#define KVO_TEST_SERVICE_AUTRE(R, M_, O_, ...)          \
  R M_(KVO_LISTE_(KVO_SP_DECL, __VA_ARGS__)) override { \
    this->Appel(QStringLiteral(#M_));                   \
    return ::kvotest::ReponseParDefaut<R>();            \
  }
#define KVO_TEST_SERVICE_BASE(Nom, Xi, Interface)                             \
  class Nom : public TServiceTavTest<Xi>, public Interface {                  \
    KVO_CLASS(Nom, TServiceTavTest<Xi>)                                       \
    KVO_IMPLEMENTS(Interface)                                                 \
                                                                              \
   public:                                                                    \
    using TInterface = Interface;                                             \
    using TServiceTavTest<Xi>::TServiceTavTest;                               \
    Interface##_METHODES(KVO_TEST_SERVICE_AUTRE)                              \
                                                                              \
   protected:                                                                 \
    ~Nom() override = default;                                                \
  };

namespace kvotest {

using namespace kvo;

KVO_TEST_SERVICE_BASE(TServiceEtablissementBaseTest_, TXiEtablissement, IServiceEtablissement)
KVO_TEST_SERVICE_BASE(TServiceClasseBaseTest_, TXiClasse, IServiceClasse)
KVO_TEST_SERVICE_BASE(TServiceLibelleCoursBaseTest_, TXiLibelleCours, IServiceLibelleCours)
KVO_TEST_SERVICE_BASE(TServiceVilleBaseTest_, TXiVille, IServiceVille)

// Establishments made in the table; contact details made or changed in the
// contact table and named by the establishment.
class TServiceEtablissementTest : public TServiceEtablissementBaseTest_ {
  KVO_CLASS(TServiceEtablissementTest, TServiceEtablissementBaseTest_)

 public:
  using TServiceEtablissementBaseTest_::TServiceEtablissementBaseTest_;
  TXiCoordonnees* FCoordonnees = nullptr;

  IPtr<IResultat> CreerSurModele(TypeEtablissement& AEtablissement, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("CreerSurModele %1").arg(AEtablissement.Nom));
    ANumeroCree = FTable->CreerCS(AEtablissement);
    return nullptr;
  }
  IPtr<IResultat> Creer(QString ANom, QString ANumeroRNE, TypeUtilisationsEtablissement AUtilisation,
                        uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1 '%2' %3").arg(ANom, ANumeroRNE, AUtilisation.ToString()));
    TypeEtablissement e{};
    FTable->InitialiserArticle(e);
    e.Nom = ANom;
    e.NumeroRNE = ANumeroRNE;
    e.Utilisation = AUtilisation;
    ANumeroCree = FTable->CreerCS(e);
    return nullptr;
  }
  IPtr<IResultat> ModifierCoordonnees(uint32_t ANumero, TypeCoordonneesEtablissement ACoordonnees) override {
    Appel(QStringLiteral("ModifierCoordonnees %1").arg(ANumero));
    TypeEtablissement e = FTable->Get(ANumero);
    TypeCoordonnees c{};
    if (e.NumeroCoordonnees)
      c = FCoordonnees->Get(e.NumeroCoordonnees);
    else
      FCoordonnees->InitialiserArticle(c);
    c.Adresse1 = ACoordonnees.Adresse1;
    c.CodePostal = ACoordonnees.CodePostal;
    c.NumeroVille = ACoordonnees.NumeroVille;
    c.NumeroDepartement = ACoordonnees.NumeroDepartement;
    c.TelephoneFixe = ACoordonnees.TelSecretariat;
    c.TelephonePortable.Numero = ACoordonnees.TelScolarite;
    c.AutreTelephone = ACoordonnees.Fax;
    if (e.NumeroCoordonnees) {
      FCoordonnees->ModifierCS(e.NumeroCoordonnees, c);
    } else {
      e.NumeroCoordonnees = FCoordonnees->CreerCS(c);
      FTable->ModifierCS(ANumero, e);
    }
    return nullptr;
  }

 protected:
  ~TServiceEtablissementTest() override = default;
};

// Classes of that name, made in the table without reference checks.
class TServiceClasseTest : public TServiceClasseBaseTest_ {
  KVO_CLASS(TServiceClasseTest, TServiceClasseBaseTest_)

 public:
  using TServiceClasseBaseTest_::TServiceClasseBaseTest_;
  void Creer(const QString& ANom, uint32_t& ANumeroCree, bool ACreationClasseParDefaut) override {
    Appel(QStringLiteral("Creer '%1' %2").arg(ANom).arg(ACreationClasseParDefaut ? 1 : 0));
    TypeClasse c{};
    FTable->InitialiserArticle(c);
    c.Ident = FTable->GetIdentValide();
    c.Nom = ANom;
    // the references the service would give are not made here: unchecked
    ANumeroCree = FTable->CreerArticle(c);
  }

 protected:
  ~TServiceClasseTest() override = default;
};

class TServiceLibelleCoursTest : public TServiceLibelleCoursBaseTest_ {
  KVO_CLASS(TServiceLibelleCoursTest, TServiceLibelleCoursBaseTest_)

 public:
  using TServiceLibelleCoursBaseTest_::TServiceLibelleCoursBaseTest_;
  void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1").arg(ALibelle));
    TypeLibelleCours l{};
    FTable->InitialiserArticle(l);
    l.Libelle = ALibelle;
    ANumeroCree = FTable->CreerCS(l);
  }

 protected:
  ~TServiceLibelleCoursTest() override = default;
};

class TServiceVilleTest : public TServiceVilleBaseTest_ {
  KVO_CLASS(TServiceVilleTest, TServiceVilleBaseTest_)

 public:
  using TServiceVilleBaseTest_::TServiceVilleBaseTest_;
  void Creer(const QString& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1").arg(ALibelle));
    TypeVille v{};
    FTable->InitialiserArticle(v);
    v.Libelle = ALibelle;
    v.NumeroDepartement = ANumeroDepartement;
    ANumeroCree = FTable->CreerCS(v);
  }

 protected:
  ~TServiceVilleTest() override = default;
};

}  // namespace kvotest
