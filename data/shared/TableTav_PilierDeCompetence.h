#pragma once
// The competence pillars: code (unique, case ignored), labels and order
// (unique). Nine codes are reserved (the seven lower-secondary pillars and
// the two B2I ones): a pillar coded so, compared exactly, is neither
// modifiable nor deletable, and neither are its elements.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_OrigineCreationPilier.h"

namespace kvo {

KVO_ENUM(TTypeB2I, uint8_t, tb2iCollege, tb2iLycee, tb2iAucun)

struct TypePilierDeCompetence {
  uint32_t Ident;
  TypeOrigineCreationPilier OrigineCreation;
  QString Code;
  QString Libelle;
  QString LibelleCourt;
  int32_t Ordre;
};
KVO_ARTICLE(TableTav_PilierDeCompetence, TypePilierDeCompetence, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation),
            KVO_FIELD(Code), KVO_FIELD(Libelle), KVO_FIELD(LibelleCourt), KVO_FIELD(Ordre))

// The reserved codes, as the Part lists them.
extern const std::array<const char*, 9> cCodesPiliersReserves;

class TXiPilierDeCompetence_Base : public TXiClientServeur<TypePilierDeCompetence> {
  KVO_CLASS(TXiPilierDeCompetence_Base, TXiClientServeur<TypePilierDeCompetence>)

 public:
  TXiPilierDeCompetence_Base() {
    FIndexParCode = CreerIndex(true, {"Code"}, 2);
    FIndexParCodeEtLibelle = CreerIndex(false, {"Code", "Libelle"}, 3);
    FIndexParOrdre = CreerIndex(true, {"Ordre"}, 4);
  }
  TIndexComparaison<TypePilierDeCompetence>* IndexParCode() const { return FIndexParCode; }
  TIndexComparaison<TypePilierDeCompetence>* IndexParCodeEtLibelle() const { return FIndexParCodeEtLibelle; }
  TIndexComparaison<TypePilierDeCompetence>* IndexParOrdre() const { return FIndexParOrdre; }
  uint32_t NumeroArticleDeCode(const QString& ACode) {
    TypePilierDeCompetence m{};
    m.Code = ACode;
    return FIndexParCode->TrouverNumero(m);
  }
  uint32_t NumeroArticleDOrdre(int32_t AOrdre) {
    TypePilierDeCompetence m{};
    m.Ordre = AOrdre;
    return FIndexParOrdre->TrouverNumero(m);
  }

 protected:
  ~TXiPilierDeCompetence_Base() override = default;
  TIndexComparaison<TypePilierDeCompetence>* FIndexParCode;
  TIndexComparaison<TypePilierDeCompetence>* FIndexParCodeEtLibelle;
  TIndexComparaison<TypePilierDeCompetence>* FIndexParOrdre;
};

class TXiPilierDeCompetence : public TXiPilierDeCompetence_Base {
  KVO_CLASS(TXiPilierDeCompetence, TXiPilierDeCompetence_Base)

 public:
  static TXiPilierDeCompetence* CreerTableIndexee() { return Create<TXiPilierDeCompetence>(); }

  // Without AAuxAccentsPre, NumeroArticleDeCode; with it, the family's
  // search from the ASCII form (only the first pillar reached counts).
  uint32_t GetNumeroParCode(const QString& ACode, bool AAuxAccentsPre);
  uint32_t GetNumeroParOrdre(int32_t AOrdre) { return NumeroArticleDOrdre(AOrdre); }
  uint32_t GetNumeroB2ICollege() { return GetNumeroParCode(QStringLiteral("B2I Collège"), true); }
  uint32_t GetNumeroB2ILycee() { return GetNumeroParCode(QStringLiteral("B2I Lycée"), true); }
  uint32_t GetNumeroLVEA2() { return GetNumeroParCode(QStringLiteral("LVE-A2"), true); }
  uint32_t GetNumeroLangueFrancaise() { return GetNumeroParCode(QStringLiteral("LANGFRANC"), true); }
  uint32_t GetNumeroMathEtCultureSc() { return GetNumeroParCode(QStringLiteral("MATH"), true); }
  uint32_t GetNumeroInfosEtCommunication() { return GetNumeroParCode(QStringLiteral("INFCOM"), true); }
  uint32_t GetNumeroCultureHumaniste() { return GetNumeroParCode(QStringLiteral("HUMAN"), true); }
  uint32_t GetNumeroSocialesEtCiviques() { return GetNumeroParCode(QStringLiteral("CIVIQ"), true); }
  uint32_t GetNumeroAutonomieEtInitiative() { return GetNumeroParCode(QStringLiteral("AUTOINI"), true); }
  uint32_t GetNumeroTypeB2I(TTypeB2I ATypeB2I);
  bool LePilierDeCompetenceEstB2I(uint32_t ANumeroPilier);
  // False for a reserved code (compared exactly); raises
  // EExceptionArticleInexistant for a missing pillar.
  bool LePilierEstEditable(uint32_t ANumeroPilier) const;
  bool EstModifiable(uint32_t ANumero) override { return LePilierEstEditable(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return LePilierEstEditable(ANumero); }
  // The seven lower-secondary pillars present, in their order.
  std::vector<uint32_t> NumerosArticlesParDefautDeNiveauCollege();
  // The INFCOM pillar when present.
  std::vector<uint32_t> NumerosArticlesParDefautDeNiveauLycee();

 protected:
  ~TXiPilierDeCompetence() override = default;
};

}  // namespace kvo
