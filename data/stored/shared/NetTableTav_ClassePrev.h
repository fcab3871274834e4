#pragma once
// The stored planned classes ("CLASSEPREV", in the single file only): ident,
// name and the ident of the level, field by field; the raw records of this
// product's files before 14.0.99.0 (an 8-bit name) and before 16.0.0 (a
// wide 16-character name). The level is an optional reference to the level
// table. The planned class with the empty name is built in.
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_ClassePrev.h"

namespace kvo {

struct TypeNetClassePrev {
  static constexpr bool cFixe = false;
  static constexpr int32_t cTaille = 12;
  uint32_t Ident = 0;
  QString Nom;
  uint32_t IdentNiveau = 0;
  static void Lire(IFormatter* AFormatter, TypeNetClassePrev& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetClassePrev& ANet);
};

// The older raw records: an ident, a name whose slot alone differs, the level's ident.
template <int32_t ATaille, int32_t ACapacite, bool ALarge>
struct TypeNetClassePrevAncienne {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = ATaille;
  static constexpr int32_t OffsetNom = 4, OffsetIdentNiveau = 4 + (ALarge ? 2 + 2 * ACapacite : 1 + ACapacite);
  static_assert(OffsetIdentNiveau + 4 == ATaille);
  uint32_t Ident = 0;
  QString Nom;
  uint32_t IdentNiveau = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetClassePrevAncienne& ANet, IPtr<IErreur>& AErreur) {
    ANet.Ident = GetLE<uint32_t>(AOctets);
    ANet.Nom = ALarge ? CodecNetTav::LireLarge(AOctets + OffsetNom, ACapacite, AErreur, "Nom")
                      : CodecNetTav::LireCompte8(AOctets + OffsetNom, ACapacite, AErreur, "Nom");
    ANet.IdentNiveau = GetLE<uint32_t>(AOctets + OffsetIdentNiveau);
  }
};
using TypeNetClassePrevKVOAvant1500 = TypeNetClassePrevAncienne<28, 19, false>;
using TypeNetClassePrevKVOAvant1600 = TypeNetClassePrevAncienne<42, 16, true>;

// The level's ident to its number in the level table (optional, no
// default); a warning of the article for an unknown one.
uint32_t NumeroNiveauClassePrevDepuisIdent(TBaseXiTav* ABaseXiTav, uint32_t AIdentNiveau, IPtr<IErreur>& AErreur);

using TNetClassePrev_Base = TNetXiTavType<TypeClassePrev, TypeNetClassePrev>;

class TNetClassePrev : public TNetClassePrev_Base {
  KVO_CLASS(TNetClassePrev, TNetClassePrev_Base)

 public:
  using TNetClassePrev_Base::TNetClassePrev_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetClassePrev& ANet, TypeClassePrev& AArticle, TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeClassePrev& AArticle, TypeNetClassePrev& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetClassePrev() override = default;
};

template <class R>
class TNetClassePrevAncienne : public TNetXiTavType<TypeClassePrev, R> {
  using Base = TNetXiTavType<TypeClassePrev, R>;
  KVO_CLASS(TNetClassePrevAncienne, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeClassePrev& AArticle, TypeNetCommande) override {
    IPtr<IErreur> erreur;
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.NumeroNiveau = NumeroNiveauClassePrevDepuisIdent(this->BaseXiTav(), ANet.IdentNiveau, erreur);
    return erreur;
  }

 protected:
  ~TNetClassePrevAncienne() override = default;
};

#define KVO_NET_CLASSE_PREV_ANCIENNE(Nom)                          \
  using Nom##_Base = TNetClassePrevAncienne<Type##Nom>;           \
  class T##Nom : public Nom##_Base {                              \
    KVO_CLASS(T##Nom, Nom##_Base)                                  \
                                                                  \
   public:                                                        \
    using Nom##_Base::Nom##_Base;                                 \
                                                                  \
   protected:                                                     \
    ~T##Nom() override = default;                                 \
  };
KVO_NET_CLASSE_PREV_ANCIENNE(NetClassePrevKVOAvant1500)
KVO_NET_CLASSE_PREV_ANCIENNE(NetClassePrevKVOAvant1600)
#undef KVO_NET_CLASSE_PREV_ANCIENNE

struct TInstanciateurClassePrev {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

// The planned class with the empty name: found, else created through the
// service; its number (0 when none) is the table's FNumeroArticleVide, in
// search-only mode too.
class TGestionnaireArticlesInitiauxClassePrev : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxClassePrev, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticleVide(bool AChercherSeulement) override;

 protected:
  ~TGestionnaireArticlesInitiauxClassePrev() override = default;
};

}  // namespace kvo
