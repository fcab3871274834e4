#include "domain/facades/ServiceKVO_CoursGenantSession.h"

#include <algorithm>
#include <optional>

#include "data/objects/BaseXiKVO.h"
#include "domain/facades/ParcoursCourants.h"

namespace kvo {

// --- unavailable places of a council

bool PourChaqueIndisponibiliteConseil(uint32_t ANumeroConseil, void* AData,
                                      const TypeProcedureParcoursObject& ACallback) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiIndisponibiliteConseil* table = base->FIndisponibiliteConseil;
  return ParcourirArticlesCourants(table, table->NumerosArticlesDeConseilNumero(ANumeroConseil), {}, nullptr, AData,
                                   ACallback);
}

bool MarquerPlacesIndisponibiliteConseilCourante(void* AData) {
  TBaseXiKVO* base = BaseXiCourante();
  auto* mots = static_cast<TypeMotsPlaces*>(AData);
  if (!base || !mots) return false;
  const TypeIndisponibiliteConseil& i = base->FIndisponibiliteConseil->ArticleCourant();
  // Only the places of the array: an inverted range holds none.
  const uint64_t fin = std::min<uint64_t>(uint64_t(i.PlaceFin) + 1, mots->size());
  for (uint64_t p = i.PlaceDebut; p < fin; ++p) (*mots)[p] |= cMarquePlaceIndisponible;
  return false;
}

void FusionnerPlacesIndisponibles(const TypeMotsPlaces& AMots, TypeMotsPlaces& ACible, uint32_t ANombre,
                                  bool ADeuxiemeMarque) {
  const std::size_t n = std::min({std::size_t(ANombre), AMots.size(), ACible.size()});
  for (std::size_t i = 0; i < n; ++i) {
    const uint32_t m = AMots[i] & cMasqueMarquesPlace;
    if ((m & cMarquePlaceIndisponible) && !(ACible[i] & (cMarquePlaceIndisponible | cDeuxiemeMarquePlace))) {
      ACible[i] |= cMarquePlaceIndisponible;
      if (ADeuxiemeMarque) ACible[i] |= cDeuxiemeMarquePlace;
    }
    if (m == 0) ACible[i] &= ~cDeuxiemeMarquePlace;
  }
}

void MarquerIndisponibilitesConseil(uint32_t ANumeroConseil, bool ADeuxiemeMarque, uint32_t ANombre,
                                    TypeMotsPlaces& ACible) {
  TypeMotsPlaces mots(ANombre, 0);
  PourChaqueIndisponibiliteConseil(ANumeroConseil, &mots, &MarquerPlacesIndisponibiliteConseilCourante);
  FusionnerPlacesIndisponibles(mots, ACible, ANombre, ADeuxiemeMarque);
}

// --- unavailable places of a participant

bool PourChaqueIndisponibiliteParticipant(TypeGenreParticipantConseil AGenre, uint32_t ANumeroParticipant,
                                          uint32_t ANumeroSession, void* AData,
                                          const TypeProcedureParcoursObject& ACallback) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  using I = TypeIndisponibiliteParticipantConseil;
  TXiIndisponibiliteParticipantConseil* table = base->FIndisponibiliteParticipantConseil;
  const TCardinalDynArray numeros =
      NumerosParIndex(table->FIndexParSessionParticipantEtPlaceFin, Valeur(&I::NumeroSession, ANumeroSession),
                      Valeur(&I::GenreParticipant, AGenre), Valeur(&I::NumeroParticipant, ANumeroParticipant));
  return ParcourirArticlesCourants(table, numeros, {}, nullptr, AData, ACallback);
}

bool PourChaqueIndisponibiliteParticipantCourant(TypeGenreParticipantConseil AGenre, void* AData,
                                                 const TypeProcedureParcoursObject& ACallback) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiClientServeur_* participants = base->TableDuGenreParticipantConseil(AGenre);
  if (!participants) return false;
  return PourChaqueIndisponibiliteParticipant(AGenre, participants->NumeroArticleCourant(),
                                              base->FSessionConseil->NumeroArticleCourant(), AData, ACallback);
}

bool MarquerPlacesIndisponibiliteParticipantCourante(void* AData) {
  TBaseXiKVO* base = BaseXiCourante();
  auto* places = static_cast<TypePlacesParticipant*>(AData);
  if (!base || !places) return false;
  const TypeIndisponibiliteParticipantConseil& i = base->FIndisponibiliteParticipantConseil->ArticleCourant();
  const uint64_t fin = std::min<uint64_t>(uint64_t(i.PlaceFin) + 1, places->size());
  for (uint64_t p = i.PlaceDebut; p < fin; ++p) places->set(std::size_t(p));
  return false;
}

void MarquerIndisponibilitesParticipant(uint32_t ANumeroSession, TypeGenreParticipantConseil AGenre,
                                        uint32_t ANumeroParticipant, TypePlacesParticipant& APlaces) {
  PourChaqueIndisponibiliteParticipant(AGenre, ANumeroParticipant, ANumeroSession, &APlaces,
                                       &MarquerPlacesIndisponibiliteParticipantCourante);
}

uint32_t CompterPlacesIndisponiblesParticipant(uint32_t ANumeroSession, TypeGenreParticipantConseil AGenre,
                                               uint32_t ANumeroParticipant, TCardinalDynArray* AListe) {
  struct TCompte {
    TXiIndisponibiliteParticipantConseil* Table;
    TCardinalDynArray* Liste;
    uint64_t Nombre = 0;
  };
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return 0;
  TCompte compte{base->FIndisponibiliteParticipantConseil, AListe};
  PourChaqueIndisponibiliteParticipant(AGenre, ANumeroParticipant, ANumeroSession, &compte, [](void* AData) {
    auto* c = static_cast<TCompte*>(AData);
    const TypeIndisponibiliteParticipantConseil& i = c->Table->ArticleCourant();
    if (i.PlaceFin < i.PlaceDebut) return false;  // holds no place
    c->Nombre += uint64_t(i.PlaceFin) - i.PlaceDebut + 1;
    if (c->Liste)
      for (uint64_t p = i.PlaceDebut; p <= i.PlaceFin; ++p) c->Liste->push_back(uint32_t(p));
    return false;
  });
  return uint32_t(std::min<uint64_t>(compte.Nombre, UINT32_MAX));
}

// --- the accomplices of a course

namespace {
std::optional<TypeTableComplices>& TableComplices() {
  static std::optional<TypeTableComplices> t;
  return t;
}
}  // namespace

void ComplicesDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t APlace,
                      TypeFrequencePlace AFrequence) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return;
  TXiCours* cours = base->FCours;
  cours->SauverCourant();
  auto fin = Finally([cours] { cours->RestaurerCourant(); });
  cours->AccederParNumero(ANumeroCours);
  TableComplices().emplace();
  TypeTableComplices& table = *TableComplices();
  TypeComplicesParGenre parGenre;
  TCoursComplices::ChercherTousComplicesCoursCourant(ADomaine, TCoursComplices::TousLesGenres(), parGenre, AFrequence,
                                                     APlace);
  for (int k = 0; k < cNombreGenresBlocage; ++k) {
    for (uint32_t c : parGenre[std::size_t(k)]) {
      const TypeCours* complice = cours->Contenu(c);
      if (complice && complice->NumeroCoursPere == ANumeroCours) continue;
      table[c].Inclure(uint8_t(k));
    }
  }
}

// The table goes with its content.
void ViderComplices() { TableComplices().reset(); }

bool ComplicesExistent() { return TableComplices().has_value(); }

const TypeTableComplices* Complices() { return TableComplices() ? &*TableComplices() : nullptr; }

}  // namespace kvo
