#include "core/containers/TableauDomaine.h"

#include <algorithm>

#include "core/rtl/Exceptions.h"

namespace kvo {

TTableauDomaine::TTableauDomaine(int32_t ANombreIndices)
    : FTabDomaines(std::size_t(ANombreIndices > 0 ? ANombreIndices : 0), DomaineVide) {}

std::size_t TTableauDomaine::Verifier(int64_t AIndice) const {
  if (AIndice < 0 || AIndice >= int64_t(FTabDomaines.size()))
    throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  return std::size_t(AIndice);
}

template <class F>
void TTableauDomaine::PourLesIndices(const TTableauIndices& AIndices, F AAction) {
  // Every index is checked first: a bad one changes nothing.
  const std::vector<uint32_t> indices = AIndices.Items();
  for (uint32_t i : indices) Verifier(int64_t(i));
  for (uint32_t i : indices) AAction(FTabDomaines[i]);
}

void TTableauDomaine::Vider() { std::fill(FTabDomaines.begin(), FTabDomaines.end(), DomaineVide); }

void TTableauDomaine::Initialiser(const TypeDomaine& AValeurInitiale) {
  std::fill(FTabDomaines.begin(), FTabDomaines.end(), AValeurInitiale);
}

void TTableauDomaine::Copier(const TTableauDomaine& ATableauDomaine) {
  const std::size_t n = std::min(FTabDomaines.size(), ATableauDomaine.FTabDomaines.size());
  for (std::size_t i = 0; i < n; ++i) FTabDomaines[i] = ATableauDomaine.FTabDomaines[i];
}

void TTableauDomaine::Copier(const TTableauDomaine& ATableauDomaine, const TypeDomaine& ADomaine) {
  const std::size_t n = std::min(FTabDomaines.size(), ATableauDomaine.FTabDomaines.size());
  for (std::size_t i = 0; i < n; ++i) FTabDomaines[i] = ATableauDomaine.FTabDomaines[i] * ADomaine;
}

void TTableauDomaine::Inverser() {
  for (TypeDomaine& d : FTabDomaines) d = DomaineComplet - d;
}

void TTableauDomaine::Ajouter(int32_t ASemaine, int32_t AIndice) { FTabDomaines[Verifier(AIndice)].Inclure(ASemaine); }

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine, int32_t AIndice) { FTabDomaines[Verifier(AIndice)] += ADomaine; }

void TTableauDomaine::Ajouter(int32_t ASemaine, const TTableauIndices& AIndices) {
  PourLesIndices(AIndices, [&](TypeDomaine& d) { d.Inclure(ASemaine); });
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine, const TTableauIndices& AIndices) {
  if (ADomaine.EstVide()) return;
  PourLesIndices(AIndices, [&](TypeDomaine& d) { d += ADomaine; });
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine) {
  for (TypeDomaine& d : FTabDomaines) d += ADomaine;
}

void TTableauDomaine::Ajouter(const TTableauDomaine& ATableauDomaines) {
  const std::size_t n = std::min(FTabDomaines.size(), ATableauDomaines.FTabDomaines.size());
  for (std::size_t i = 0; i < n; ++i) FTabDomaines[i] += ATableauDomaines.FTabDomaines[i];
}

void TTableauDomaine::Enlever(int32_t ASemaine, int32_t AIndice) { FTabDomaines[Verifier(AIndice)].Exclure(ASemaine); }

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine, int32_t AIndice) { FTabDomaines[Verifier(AIndice)] -= ADomaine; }

void TTableauDomaine::Enlever(int32_t ASemaine, const TTableauIndices& AIndices) {
  PourLesIndices(AIndices, [&](TypeDomaine& d) { d.Exclure(ASemaine); });
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine, const TTableauIndices& AIndices) {
  if (ADomaine.EstVide()) return;
  PourLesIndices(AIndices, [&](TypeDomaine& d) { d -= ADomaine; });
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine) {
  for (TypeDomaine& d : FTabDomaines) d -= ADomaine;
}

void TTableauDomaine::Enlever(const TTableauDomaine& ATableauDomaines) {
  const std::size_t n = std::min(FTabDomaines.size(), ATableauDomaines.FTabDomaines.size());
  for (std::size_t i = 0; i < n; ++i) FTabDomaines[i] -= ATableauDomaines.FTabDomaines[i];
}

void TTableauDomaine::CalculerIntersection(const TTableauDomaine& ATableauDomaines) {
  const std::size_t n = std::min(FTabDomaines.size(), ATableauDomaines.FTabDomaines.size());
  for (std::size_t i = 0; i < n; ++i) FTabDomaines[i] *= ATableauDomaines.FTabDomaines[i];
}

bool TTableauDomaine::Present(int32_t AIndice, int32_t ASemaine) const {
  return FTabDomaines[Verifier(AIndice)].Contient(ASemaine);
}

bool TTableauDomaine::Present(int32_t AIndice, const TypeDomaine& ADomaine) const {
  return !(FTabDomaines[Verifier(AIndice)] * ADomaine).EstVide();
}

TTableauIndices* TTableauDomaine::IndicesDeLaSemaine(int32_t ASemaine) const {
  TTableauIndices* r = Create<TTableauIndices>(TTableauIndices::cTaillePageParDefaut);
  for (std::size_t i = 0; i < FTabDomaines.size(); ++i)
    if (FTabDomaines[i].Contient(ASemaine)) r->AjouterUnIndiceNonTrie(uint32_t(i));
  return r;
}

TTableauIndices* TTableauDomaine::IndicesAuDomaine(const TypeDomaine& ADomaine) const {
  TTableauIndices* r = Create<TTableauIndices>(TTableauIndices::cTaillePageParDefaut);
  if (ADomaine.EstVide()) return r;
  for (std::size_t i = 0; i < FTabDomaines.size(); ++i)
    if (!(FTabDomaines[i] * ADomaine).EstVide()) r->AjouterUnIndiceNonTrie(uint32_t(i));
  return r;
}

TypeDomaine TTableauDomaine::DomaineAuxIndices(const TTableauIndices& AIndices) const {
  TypeDomaine r;
  for (uint32_t i : AIndices.Items()) r += FTabDomaines[Verifier(int64_t(i))];
  return r;
}

TypeDomaine TTableauDomaine::DomaineSansIndice() const {
  TypeDomaine r = DomaineComplet;
  for (const TypeDomaine& d : FTabDomaines) {
    if (r.EstVide()) break;
    r -= d;
  }
  return r;
}

TypeDomaine TTableauDomaine::IntersectionElements() const {
  TypeDomaine r = DomaineComplet;
  for (const TypeDomaine& d : FTabDomaines) {
    if (r.EstVide()) break;
    r *= d;
  }
  return r;
}

}  // namespace kvo
