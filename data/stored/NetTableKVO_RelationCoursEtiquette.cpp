#include "data/stored/NetTableKVO_RelationCoursEtiquette.h"

namespace kvo {

void TypeNetRelationCoursEtiquetteChamps::Decoder(const uint8_t* A, TypeNetRelationCoursEtiquetteChamps& N,
                                                  IPtr<IErreur>&) {
  N.Ident = GetLE<uint32_t>(A);
  N.IdentCours = GetLE<uint32_t>(A + 4);
  N.IdentEtiquetteCours = GetLE<uint32_t>(A + 8);
  N.Semaine = GetLE<uint32_t>(A + 12);
}

void TypeNetRelationCoursEtiquette::Encoder(const TypeNetRelationCoursEtiquette& N, uint8_t* A) {
  PutLE<uint32_t>(A, N.Ident);
  PutLE<uint32_t>(A + 4, N.IdentCours);
  PutLE<uint32_t>(A + 8, N.IdentEtiquetteCours);
  PutLE<uint32_t>(A + 12, N.Semaine);
}

template <class R>
IPtr<IErreur> TNetRelationCoursEtiquette_Base<R>::DeserialiserArticle(const R& ANet, TypeRelationCoursEtiquette& A,
                                                                      TypeNetCommande) {
  IPtr<IErreur> e;
  TBaseXiKVO* b = this->FBaseXiKVO;
  A.Ident = ANet.Ident;
  A.NumeroCours = this->IdentEnNumero(b->FCours, ANet.IdentCours, true, e);
  A.NumeroEtiquetteCours = this->IdentEnNumero(b->FEtiquetteCours, ANet.IdentEtiquetteCours, true, e);
  A.Semaine = ANet.Semaine;
  return e;
}

template class TNetRelationCoursEtiquette_Base<TypeNetRelationCoursEtiquette>;
template class TNetRelationCoursEtiquette_Base<TypeNetRelationCoursEtiquetteKVOAvant1500>;

IPtr<IErreur> TNetRelationCoursEtiquette::SerialiserArticle(const TypeRelationCoursEtiquette& A,
                                                            TypeNetRelationCoursEtiquette& N, TypeNetCommande,
                                                            uint32_t) {
  IPtr<IErreur> e;
  N.Ident = A.Ident;
  N.IdentCours = NumeroEnIdent(FBaseXiKVO->FCours, A.NumeroCours, true, e);
  N.IdentEtiquetteCours = NumeroEnIdent(FBaseXiKVO->FEtiquetteCours, A.NumeroEtiquetteCours, true, e);
  N.Semaine = A.Semaine;
  return e;
}

namespace {

const TypeLecteurNetXiKVO cLecteursRelationCoursEtiquette[] = {
    {{14, 0, 99, 0}, &CreerNetXi<TNetRelationCoursEtiquetteKVOAvant1500>},
};

}  // namespace

std::span<const TypeLecteurNetXiKVO> TInstanciateurRelationCoursEtiquette::Lecteurs() {
  return cLecteursRelationCoursEtiquette;
}

TNetXi* TInstanciateurRelationCoursEtiquette::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(
      ANetBase,
      ChoisirLecteurKVO(cLecteursRelationCoursEtiquette, &CreerNetXi<TNetRelationCoursEtiquette>, ANetBase),
      &TXiRelationCoursEtiquette::StaticClass(), QStringLiteral("RELATIONCOURSETIQUETTE"));
}

}  // namespace kvo
