#include "data/stored/NetTableKVO_RelationCoursSubstitut.h"

namespace kvo {

void TypeNetRelationCoursSubstitut::Decoder(const uint8_t* A, TypeNetRelationCoursSubstitut& N, IPtr<IErreur>&) {
  N.Ident = GetLE<uint32_t>(A);
  N.IdentCoursNormal = GetLE<uint32_t>(A + 4);
  N.IdentCoursSubstitut = GetLE<uint32_t>(A + 8);
  N.Domaine = TypeDomaine::DepuisMot(GetLE<uint64_t>(A + 12));
}

void TypeNetRelationCoursSubstitut::Encoder(const TypeNetRelationCoursSubstitut& N, uint8_t* A) {
  PutLE<uint32_t>(A, N.Ident);
  PutLE<uint32_t>(A + 4, N.IdentCoursNormal);
  PutLE<uint32_t>(A + 8, N.IdentCoursSubstitut);
  PutLE<uint64_t>(A + 12, N.Domaine.EnMot());
}

void TypeNetRelationCoursSubstitutKVOAvant1500::Decoder(const uint8_t* A, TypeNetRelationCoursSubstitutKVOAvant1500& N,
                                                        IPtr<IErreur>&) {
  N.Ident = GetLE<uint32_t>(A);
  N.IdentCoursNormal = GetLE<uint32_t>(A + 4);
  N.IdentCoursSubstitut = GetLE<uint32_t>(A + 8);
  N.Domaine = DomaineHebdomadaireNet(A + 12);
}

// A deletion being replayed needs nothing of the record.
template <class R>
IPtr<IErreur> TNetRelationCoursSubstitut_Base<R>::DeserialiserArticle(const R& ANet, TypeRelationCoursSubstitut& A,
                                                                      TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  IPtr<IErreur> e;
  TXiCours* cours = this->FBaseXiKVO->FCours;
  A.Ident = ANet.Ident;
  A.Domaine = ANet.Domaine;
  A.NumeroCoursNormal = this->IdentEnNumero(cours, ANet.IdentCoursNormal, true, e);
  A.NumeroCoursSubstitut = this->IdentEnNumero(cours, ANet.IdentCoursSubstitut, true, e);
  return e;
}

template class TNetRelationCoursSubstitut_Base<TypeNetRelationCoursSubstitut>;
template class TNetRelationCoursSubstitut_Base<TypeNetRelationCoursSubstitutKVOAvant1500>;

IPtr<IErreur> TNetRelationCoursSubstitut::SerialiserArticle(const TypeRelationCoursSubstitut& A,
                                                            TypeNetRelationCoursSubstitut& N, TypeNetCommande,
                                                            uint32_t) {
  IPtr<IErreur> e;
  TXiCours* cours = FBaseXiKVO->FCours;
  N.Ident = A.Ident;
  N.IdentCoursNormal = NumeroEnIdent(cours, A.NumeroCoursNormal, true, e);
  N.IdentCoursSubstitut = NumeroEnIdent(cours, A.NumeroCoursSubstitut, true, e);
  N.Domaine = A.Domaine;
  return e;
}

namespace {

const TypeLecteurNetXiKVO cLecteursRelationCoursSubstitut[] = {
    {{14, 0, 99, 0}, &CreerNetXi<TNetRelationCoursSubstitutKVOAvant1500>},
};

}  // namespace

std::span<const TypeLecteurNetXiKVO> TInstanciateurRelationCoursSubstitut::Lecteurs() {
  return cLecteursRelationCoursSubstitut;
}

TNetXi* TInstanciateurRelationCoursSubstitut::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(
      ANetBase,
      ChoisirLecteurKVO(cLecteursRelationCoursSubstitut, &CreerNetXi<TNetRelationCoursSubstitut>, ANetBase),
      &TXiRelationCoursSubstitut::StaticClass(), QStringLiteral("RELATIONCOURSSUBSTITUT"));
}

}  // namespace kvo
