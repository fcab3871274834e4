#include "data/stored/NetTableKVO_RelationCoursServiceVUV.h"

namespace kvo {

void TypeNetRelationCoursServiceVUVChamps::Decoder(const uint8_t* A, TypeNetRelationCoursServiceVUVChamps& N,
                                                   IPtr<IErreur>&) {
  N.Ident = GetLE<uint32_t>(A);
  N.IdentCoursKvo = GetLE<uint32_t>(A + 4);
  N.IdentServiceVUV = GetLE<uint32_t>(A + 8);
}

void TypeNetRelationCoursServiceVUV::Encoder(const TypeNetRelationCoursServiceVUV& N, uint8_t* A) {
  PutLE<uint32_t>(A, N.Ident);
  PutLE<uint32_t>(A + 4, N.IdentCoursKvo);
  PutLE<uint32_t>(A + 8, N.IdentServiceVUV);
}

template <class R>
IPtr<IErreur> TNetRelationCoursServiceVUV_Base<R>::DeserialiserArticle(const R& ANet, TypeRelationCoursServiceVUV& A,
                                                                       TypeNetCommande) {
  IPtr<IErreur> e;
  TBaseXiKVO* b = this->FBaseXiKVO;
  A.Ident = ANet.Ident;
  A.NumeroCoursKvo = this->IdentEnNumero(b->FCours, ANet.IdentCoursKvo, true, e);
  A.NumeroServiceVUV = this->IdentEnNumero(b->FServiceVUV, ANet.IdentServiceVUV, true, e);
  return e;
}

template class TNetRelationCoursServiceVUV_Base<TypeNetRelationCoursServiceVUV>;
template class TNetRelationCoursServiceVUV_Base<TypeNetRelationCoursServiceGEPKVOAvant1500>;

IPtr<IErreur> TNetRelationCoursServiceVUV::SerialiserArticle(const TypeRelationCoursServiceVUV& A,
                                                             TypeNetRelationCoursServiceVUV& N, TypeNetCommande,
                                                             uint32_t) {
  IPtr<IErreur> e;
  N.Ident = A.Ident;
  N.IdentCoursKvo = NumeroEnIdent(FBaseXiKVO->FCours, A.NumeroCoursKvo, true, e);
  N.IdentServiceVUV = NumeroEnIdent(FBaseXiKVO->FServiceVUV, A.NumeroServiceVUV, true, e);
  return e;
}

namespace {

const TypeLecteurNetXiKVO cLecteursRelationCoursServiceVUV[] = {
    {{14, 0, 99, 0}, &CreerNetXi<TNetRelationCoursServiceGEPKVOAvant1500>},
};

}  // namespace

std::span<const TypeLecteurNetXiKVO> TInstanciateurRelationCoursServiceVUV::Lecteurs() {
  return cLecteursRelationCoursServiceVUV;
}

TNetXi* TInstanciateurRelationCoursServiceVUV::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(
      ANetBase,
      ChoisirLecteurKVO(cLecteursRelationCoursServiceVUV, &CreerNetXi<TNetRelationCoursServiceVUV>, ANetBase),
      &TXiRelationCoursServiceVUV::StaticClass(), QStringLiteral("RELATIONCOURSSERVICEGEP"));
}

}  // namespace kvo
