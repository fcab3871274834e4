#include "data/objects/RequetesSconet.h"

namespace kvo {

namespace {
// Random draws tried before the whole range is looked at: nearly always
// enough, and the walk after them keeps the worst case bounded.
constexpr int cTiragesAvantParcours = 64;
}  // namespace

TRequetesSconet::TRequetesSconet(TXiResponsable* AXiResponsable)
    : FXiResponsable(AXiResponsable), FGenerateur(std::random_device{}()) {}

uint32_t TRequetesSconet::IdentSconetToTranslatedIdentSconet(uint32_t AIdentSconet) {
  if (NEstPasValoriseIdentSconet(AIdentSconet) || EstTranslatedIdentSconet(AIdentSconet)) return AIdentSconet;
  return AIdentSconet + cDecalageIdentSconet;
}

uint32_t TRequetesSconet::TranslatedIdentSconetToIdentSconet(uint32_t AIdentSconet) {
  if (NEstPasValoriseIdentSconet(AIdentSconet)) return AIdentSconet;
  return AIdentSconet % cDecalageIdentSconet;
}

bool TRequetesSconet::EstDisponible(uint32_t AIdentSconet, uint32_t ASauf, bool AValide, const TEstPris& AEstPris) {
  if (NEstPasValoriseIdentSconet(AIdentSconet)) return false;
  if (AValide && !EstValideIdentSconet(AIdentSconet)) return false;
  if (AEstPris(AIdentSconet, ASauf)) return false;
  if (EstTranslatedIdentSconet(AIdentSconet)) return true;
  // A plain value is free only when its shifted form is free too.
  return EstDisponible(AIdentSconet + cDecalageIdentSconet, ASauf, false, AEstPris);
}

bool TRequetesSconet::EstUnIdentSconetDisponiblePourLesResponsables(uint32_t AIdentSconet,
                                                                    uint32_t ASaufNumeroResponsable,
                                                                    bool AIdentSconetValide) {
  return EstDisponible(AIdentSconet, ASaufNumeroResponsable, AIdentSconetValide, [this](uint32_t AIdent, uint32_t ASauf) {
    const uint32_t n = FXiResponsable->NumeroArticleDIdentSconet(AIdent);
    return n != 0 && n != ASauf;
  });
}

uint32_t TRequetesSconet::Determiner(uint32_t ANumero, bool& ADonne, const TLireIdent& ALire, const TEstPris& AEstPris,
                                     const TParcourir& AParcourir) {
  uint32_t ident = 0, identArticle = 0;
  if (!ALire(ANumero, ident, identArticle)) return cIdentSconetNonValorise;
  if (EstValideIdentSconet(ident)) {
    ADonne = true;
    return ident;
  }
  ADonne = false;
  const uint32_t candidat = NEstPasValoriseIdentSconet(ident) ? identArticle : ident % cDecalageIdentSconet;
  if (EstValideIdentSconet(candidat) && EstDisponible(candidat, ANumero, true, AEstPris)) return candidat;
  std::uniform_int_distribution<uint32_t> tirage(0, cDecalageIdentSconet - 1);
  for (int i = 0; i < cTiragesAvantParcours; ++i) {
    const uint32_t v = tirage(FGenerateur);
    if (EstDisponible(v, ANumero, true, AEstPris)) return v;
  }
  // One walk of the table marks what others hold; a value is drawn among the
  // free ones, so the draw stays uniform and ends.
  std::vector<bool> pris(2 * cDecalageIdentSconet, false);
  AParcourir([&](uint32_t AIdent, uint32_t ATitulaire) {
    if (AIdent < pris.size() && ATitulaire != ANumero) pris[AIdent] = true;
  });
  std::vector<uint32_t> libres;
  for (uint32_t v = 0; v < cDecalageIdentSconet; ++v)
    if (!pris[v] && !pris[v + cDecalageIdentSconet]) libres.push_back(v);
  if (libres.empty()) return cIdentSconetNonValorise;
  std::uniform_int_distribution<std::size_t> choix(0, libres.size() - 1);
  return libres[choix(FGenerateur)];
}

uint32_t TRequetesSconet::DeterminerIdentSconetDisponiblePourLeResponsable(uint32_t ANumeroResponsable,
                                                                           bool& AttribueParSconet) {
  TXiResponsable* t = FXiResponsable;
  return Determiner(
      ANumeroResponsable, AttribueParSconet,
      [t](uint32_t ANumero, uint32_t& AIdent, uint32_t& AIdentArticle) {
        const TypeResponsable* r = ANumero ? t->Contenu(ANumero) : nullptr;
        if (!r) return false;
        AIdent = r->IdentSconet;
        AIdentArticle = r->Ident;
        return true;
      },
      [t](uint32_t AIdent, uint32_t ASauf) {
        const uint32_t n = t->NumeroArticleDIdentSconet(AIdent);
        return n != 0 && n != ASauf;
      },
      [t](const std::function<void(uint32_t, uint32_t)>& AVisiter) {
        for (TypeIter<TypeResponsable> it = t->IndexCreation()->FromStart(); it.Suivant();)
          AVisiter(it.FArticle.Contenu().IdentSconet, it.Numero());
      });
}

}  // namespace kvo
