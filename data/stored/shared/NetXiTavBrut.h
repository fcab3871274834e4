#pragma once
// The stored tables whose layouts are explicit byte codecs (CodecArticleNet.h):
// a layout L gives its size (Taille), Deserialiser(bytes, article, command)
// and, for the current layout only, Serialiser(article, bytes, command). The
// family's stored record is then the article's raw bytes, which L decodes;
// a layout without Serialiser is read only.
//
//   KVO_NET_XI_TAV_BRUT(TNetPays, TypePays, TypeNetPays)
//   KVO_NET_XI_TAV_BRUT(TNetPaysKVOAvant1500, TypePays, TypeNetPaysKVOAvant1500)
#include <QByteArray>
#include <cstring>

#include "data/stored/shared/NetXiTav.h"

namespace kvo {

template <class L>
struct TypeNetBrut {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = L::Taille;
  static constexpr bool cEcrit = requires { &L::Serialiser; };
  QByteArray Octets;

  static void Decoder(const uint8_t* AOctets, TypeNetBrut& ANet, IPtr<IErreur>&) {
    ANet.Octets = QByteArray(reinterpret_cast<const char*>(AOctets), cTaille);
  }
  // A record left untouched (a deletion that copies nothing) stays zero.
  static void Encoder(const TypeNetBrut& ANet, uint8_t* AOctets)
    requires cEcrit
  {
    if (ANet.Octets.size() == cTaille) std::memcpy(AOctets, ANet.Octets.constData(), std::size_t(cTaille));
  }
};

template <class TX, class L>
class TNetXiTavBrut : public TNetXiTavType<TX, TypeNetBrut<L>> {
  using Base = TNetXiTavType<TX, TypeNetBrut<L>>;
  KVO_CLASS(TNetXiTavBrut, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetBrut<L>& ANet, TX& AArticle, TypeNetCommande ACommande) override {
    return L::Deserialiser(ANet.Octets, AArticle, ACommande);
  }
  IPtr<IErreur> SerialiserArticle(const TX& AArticle, TypeNetBrut<L>& ANet, TypeNetCommande ACommande,
                                  uint32_t) override {
    if constexpr (TypeNetBrut<L>::cEcrit) L::Serialiser(AArticle, ANet.Octets, ACommande);
    return nullptr;
  }

 protected:
  ~TNetXiTavBrut() override = default;
};

// The stored class Classe of the articles Article in the layout Layout.
#define KVO_NET_XI_TAV_BRUT(Classe, Article, Layout)           \
  using Classe##_Base = ::kvo::TNetXiTavBrut<Article, Layout>; \
  class Classe : public Classe##_Base {                        \
    KVO_CLASS(Classe, Classe##_Base)                           \
                                                               \
   public:                                                     \
    using Classe##_Base::Classe##_Base;                        \
                                                               \
   protected:                                                  \
    ~Classe() override = default;                              \
  };

}  // namespace kvo
