#pragma once
// The stored school exams ("EXAMENSCOLAIRE", old file ".EXA"): 413 raw bytes
// (ident, origin, four short strings); grade-book files before 12.0.0.0 hold
// no origin (412 bytes), before 11.0.0 counted strings (208 bytes): their
// built-in series are recognised by abbreviation and long label. The twenty
// built-in series are found, adopted or created after each reading.
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_ExamenScolaire.h"

namespace kvo {

struct TypeNetExamenScolaireTextes {
  uint32_t Ident = 0;
  TypeOrigineCreationExamenScolaire OrigineCreation{};
  QString Abreviation, LibelleCourt, LibelleLong, LibelleOption;
};

struct TypeNetExamenScolaire : TypeNetExamenScolaireTextes {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 413;
  static constexpr int32_t cOrigine = 4, cAbreviation = 5, cLibelleCourt = 47, cLibelleLong = 149, cLibelleOption = 311;
  static void Decoder(const uint8_t* AOctets, TypeNetExamenScolaire& ANet, IPtr<IErreur>& AErreur);
  static void Encoder(const TypeNetExamenScolaire& ANet, uint8_t* AOctets);
};
static_assert(TypeNetExamenScolaire::cLibelleOption + 2 + 2 * 50 == TypeNetExamenScolaire::cTaille);

struct TypeNetExamenScolaireQRNAvant12_0_0 : TypeNetExamenScolaireTextes {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 412;
  static constexpr int32_t cAbreviation = 4, cLibelleCourt = 46, cLibelleLong = 148, cLibelleOption = 310;
  static void Decoder(const uint8_t* AOctets, TypeNetExamenScolaireQRNAvant12_0_0& ANet, IPtr<IErreur>& AErreur);
};
static_assert(TypeNetExamenScolaireQRNAvant12_0_0::cLibelleOption + 2 + 2 * 50 ==
              TypeNetExamenScolaireQRNAvant12_0_0::cTaille);

struct TypeNetExamenScolaireQRNAvant11_0_0 : TypeNetExamenScolaireTextes {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 208;
  static constexpr int32_t cAbreviation = 4, cLibelleCourt = 25, cLibelleLong = 76, cLibelleOption = 157;
  static void Decoder(const uint8_t* AOctets, TypeNetExamenScolaireQRNAvant11_0_0& ANet, IPtr<IErreur>& AErreur);
};
static_assert(TypeNetExamenScolaireQRNAvant11_0_0::cLibelleOption + 1 + 50 ==
              TypeNetExamenScolaireQRNAvant11_0_0::cTaille);

// The built-in series of that abbreviation and long label (both trimmed,
// case ignored), the user's origin when none.
TypeOrigineCreationExamenScolaire OrigineExamenScolaireAncien(const QString& AAbreviation, const QString& ALibelleLong);

template <class R>
class TNetExamenScolaire_Base : public TNetXiTavType<TypeExamenScolaire, R> {
  using Base = TNetXiTavType<TypeExamenScolaire, R>;
  KVO_CLASS(TNetExamenScolaire_Base, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeExamenScolaire& AArticle, TypeNetCommande) override {
    AArticle.Ident = ANet.Ident;
    AArticle.Abreviation = ANet.Abreviation;
    AArticle.LibelleCourt = ANet.LibelleCourt;
    AArticle.LibelleLong = ANet.LibelleLong;
    AArticle.LibelleOption = ANet.LibelleOption;
    if constexpr (std::is_same_v<R, TypeNetExamenScolaire>)
      AArticle.OrigineCreation = ANet.OrigineCreation;
    else
      AArticle.OrigineCreation =
          OrigineExamenScolaireAncien(AArticle.Abreviation.EnChaine(), AArticle.LibelleLong.EnChaine());
    return nullptr;
  }

 protected:
  ~TNetExamenScolaire_Base() override = default;
};

using TNetExamenScolaire_Courant = TNetExamenScolaire_Base<TypeNetExamenScolaire>;
class TNetExamenScolaire : public TNetExamenScolaire_Courant {
  KVO_CLASS(TNetExamenScolaire, TNetExamenScolaire_Courant)

 public:
  using TNetExamenScolaire_Courant::TNetExamenScolaire_Courant;
  IPtr<IErreur> SerialiserArticle(const TypeExamenScolaire& AArticle, TypeNetExamenScolaire& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetExamenScolaire() override = default;
};

#define KVO_NET_EXAMEN_ANCIEN(Nom)                                   \
  using Nom##_Base = TNetExamenScolaire_Base<Type##Nom>;            \
  class T##Nom : public Nom##_Base {                                \
    KVO_CLASS(T##Nom, Nom##_Base)                                    \
                                                                    \
   public:                                                          \
    using Nom##_Base::Nom##_Base;                                   \
                                                                    \
   protected:                                                       \
    ~T##Nom() override = default;                                   \
  };
KVO_NET_EXAMEN_ANCIEN(NetExamenScolaireQRNAvant11_0_0)
KVO_NET_EXAMEN_ANCIEN(NetExamenScolaireQRNAvant12_0_0)
#undef KVO_NET_EXAMEN_ANCIEN

struct TInstanciateurExamenScolaire {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

class TGestionnaireArticlesInitiauxExamenScolaire : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxExamenScolaire, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticlesPreExistants(bool AChercherSeulement) override;

 protected:
  ~TGestionnaireArticlesInitiauxExamenScolaire() override = default;
};

}  // namespace kvo
