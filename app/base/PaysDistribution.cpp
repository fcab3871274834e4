#include "app/base/PaysDistribution.h"

#include <atomic>

namespace kvo {

namespace {
std::atomic<TypePaysDistribution> GPaysDistribution{TypePaysDistribution::ITALIE};
}  // namespace

TypePaysDistribution GetPaysDistribution() { return GPaysDistribution.load(std::memory_order_relaxed); }

QString CodePaysDistribution(TypePaysDistribution APays) {
  switch (APays) {
    using enum TypePaysDistribution;
    case FRANCE: return QStringLiteral("fr");
    case ITALIE: return QStringLiteral("it");
    case BELGIQUE: return QStringLiteral("be");
    case SUISSE: return QStringLiteral("ch");
    case PAYSBAS: return QStringLiteral("ne");
    case ALLEMAGNE: return QStringLiteral("al");
    case ANGLETERRE: return QStringLiteral("an");
    case MAROC: return QStringLiteral("ar");
  }
  return {};
}

QString CodePaysDistribution() { return CodePaysDistribution(GetPaysDistribution()); }

void DefinirPaysDistribution(TypePaysDistribution APays) { GPaysDistribution.store(APays, std::memory_order_relaxed); }

void InitialiserModule_PaysDistribution() { DefinirPaysDistribution(TypePaysDistribution::ITALIE); }

}  // namespace kvo
