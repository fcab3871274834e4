#pragma once
// The stored staff functions ("FONCTIONPERSONNEL", in the single file): 68
// raw bytes (ident, origin, 30-character name, kind); the five built-in
// functions found by origin, adopted by name as they are, or created through
// the service.
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_FonctionPersonnel.h"

namespace kvo {

struct TypeNetFonctionPersonnel {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 68;
  static constexpr int32_t cOrigine = 4, cNom = 5, cGenre = 67;
  uint32_t Ident = 0;
  TypeOrigineCreationFonctionPersonnel OrigineCreation{};
  QString Nom;
  TypeGenreFonctionPersonnel GenreFonction{};
  static void Decoder(const uint8_t* AOctets, TypeNetFonctionPersonnel& ANet, IPtr<IErreur>& AErreur);
  static void Encoder(const TypeNetFonctionPersonnel& ANet, uint8_t* AOctets);
};
static_assert(TypeNetFonctionPersonnel::cNom + 2 + 2 * 30 == TypeNetFonctionPersonnel::cGenre);

using TNetFonctionPersonnel_Base = TNetXiTavType<TypeFonctionPersonnel, TypeNetFonctionPersonnel>;
class TNetFonctionPersonnel : public TNetFonctionPersonnel_Base {
  KVO_CLASS(TNetFonctionPersonnel, TNetFonctionPersonnel_Base)

 public:
  using TNetFonctionPersonnel_Base::TNetFonctionPersonnel_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetFonctionPersonnel& ANet, TypeFonctionPersonnel& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeFonctionPersonnel& AArticle, TypeNetFonctionPersonnel& ANet,
                                  TypeNetCommande, uint32_t) override;

 protected:
  ~TNetFonctionPersonnel() override = default;
};

struct TInstanciateurFonctionPersonnel {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

// A built-in staff function: origin, name (translated), kind.
struct TypeFonctionPersonnelStd {
  TypeOrigineCreationFonctionPersonnel OrigineCreation;
  TypeGenreFonctionPersonnel GenreFonction;
};
extern const std::array<TypeFonctionPersonnelStd, 5> cFonctionsPersonnelStd;

class TGestionnaireArticlesInitiauxFonctionPersonnel : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxFonctionPersonnel, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticlesPreExistants(bool AChercherSeulement) override;

 protected:
  ~TGestionnaireArticlesInitiauxFonctionPersonnel() override = default;
};

}  // namespace kvo
