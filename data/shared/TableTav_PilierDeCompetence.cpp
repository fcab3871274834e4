#include "data/shared/TableTav_PilierDeCompetence.h"

namespace kvo {

const std::array<const char*, 9> cCodesPiliersReserves = {"LANGFRANC", "LVE-A2", "MATH",       "INFCOM",   "HUMAN",
                                                          "CIVIQ",     "AUTOINI", "B2I Collège", "B2I Lycée"};

uint32_t TXiPilierDeCompetence::GetNumeroParCode(const QString& ACode, bool AAuxAccentsPre) {
  if (!AAuxAccentsPre) return NumeroArticleDeCode(ACode);
  TypePilierDeCompetence m{};
  m.Code = CleAscii7(ACode);
  return TrouverPremierSansCasseNiAccents(FIndexParCode, m, ACode,
                                          [](const TypePilierDeCompetence& A) { return A.Code; });
}

uint32_t TXiPilierDeCompetence::GetNumeroTypeB2I(TTypeB2I ATypeB2I) {
  switch (ATypeB2I) {
    case TTypeB2I::tb2iCollege: return GetNumeroB2ICollege();
    case TTypeB2I::tb2iLycee: return GetNumeroB2ILycee();
    default: return 0;
  }
}

bool TXiPilierDeCompetence::LePilierDeCompetenceEstB2I(uint32_t ANumeroPilier) {
  return ANumeroPilier == GetNumeroB2ICollege() || ANumeroPilier == GetNumeroB2ILycee();
}

bool TXiPilierDeCompetence::LePilierEstEditable(uint32_t ANumeroPilier) const {
  const QString code = Get(ANumeroPilier).Code;
  for (const char* reserve : cCodesPiliersReserves)
    if (code == QString::fromUtf8(reserve)) return false;
  return true;
}

std::vector<uint32_t> TXiPilierDeCompetence::NumerosArticlesParDefautDeNiveauCollege() {
  std::vector<uint32_t> r;
  for (uint32_t n : {GetNumeroLangueFrancaise(), GetNumeroLVEA2(), GetNumeroMathEtCultureSc(),
                     GetNumeroInfosEtCommunication(), GetNumeroCultureHumaniste(), GetNumeroSocialesEtCiviques(),
                     GetNumeroAutonomieEtInitiative()})
    if (n) r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiPilierDeCompetence::NumerosArticlesParDefautDeNiveauLycee() {
  const uint32_t n = GetNumeroInfosEtCommunication();
  return n ? std::vector<uint32_t>{n} : std::vector<uint32_t>{};
}

}  // namespace kvo
