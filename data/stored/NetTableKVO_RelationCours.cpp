#include "data/stored/NetTableKVO_RelationCours.h"

namespace kvo {

void TypeNetRelationCoursChamps::Decoder(const uint8_t* A, TypeNetRelationCoursChamps& N, IPtr<IErreur>&) {
  N.Ident = GetLE<uint32_t>(A);
  N.IdentCoursPere = GetLE<uint32_t>(A + 4);
  N.IdentCoursFils = GetLE<uint32_t>(A + 8);
}

void TypeNetRelationCours::Encoder(const TypeNetRelationCours& N, uint8_t* A) {
  PutLE<uint32_t>(A, N.Ident);
  PutLE<uint32_t>(A + 4, N.IdentCoursPere);
  PutLE<uint32_t>(A + 8, N.IdentCoursFils);
}

template <class R>
IPtr<IErreur> TNetRelationCours_Base<R>::DeserialiserArticle(const R& ANet, TypeRelationCours& AArticle,
                                                             TypeNetCommande) {
  IPtr<IErreur> e;
  TXiCours* cours = this->FBaseXiKVO->FCours;
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroCoursPere = this->IdentEnNumero(cours, ANet.IdentCoursPere, true, e);
  AArticle.NumeroCoursFils = this->IdentEnNumero(cours, ANet.IdentCoursFils, true, e);
  return e;
}

template <class R>
void TNetRelationCours_Base<R>::DonnerPereAuFils(const TypeRelationCours& ALien) {
  TXiCours* cours = this->FBaseXiKVO->FCours;
  TypeCours fils;
  if (!cours->TryGet(ALien.NumeroCoursFils, fils)) return;
  fils.NumeroCoursPere = ALien.NumeroCoursPere;
  cours->ModifierArticle(ALien.NumeroCoursFils, fils, {TypeOptionVerificationXiCS::autoriserModifReferencement});
}

template <class R>
void TNetRelationCours_Base<R>::FaireApresChargementArticle(const QByteArray&, uint32_t, IPtr<IErreur>& AErreur,
                                                            const void* AArticle) {
  AErreur = nullptr;
  DonnerPereAuFils(*static_cast<const TypeRelationCours*>(AArticle));
}

template class TNetRelationCours_Base<TypeNetRelationCours>;
template class TNetRelationCours_Base<TypeNetRelationCoursKVOAvant1500>;

IPtr<IErreur> TNetRelationCours::SerialiserArticle(const TypeRelationCours& AArticle, TypeNetRelationCours& ANet,
                                                   TypeNetCommande, uint32_t) {
  IPtr<IErreur> e;
  TXiCours* cours = FBaseXiKVO->FCours;
  ANet.Ident = AArticle.Ident;
  ANet.IdentCoursPere = NumeroEnIdent(cours, AArticle.NumeroCoursPere, true, e);
  ANet.IdentCoursFils = NumeroEnIdent(cours, AArticle.NumeroCoursFils, true, e);
  return e;
}

// A deleted link leaves the son's father as it was.
void TNetRelationCours::FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) {
  if (ACommande != TypeNetCommande::S) {
    TypeRelationCours lien;
    if (FBaseXiKVO->FRelationCours->TryGet(ANumero, lien)) DonnerPereAuFils(lien);
  }
  inherited::FaireApresNetModificationArticle(ACommande, ANumero);
}

namespace {

const TypeLecteurNetXiKVO cLecteursRelationCours[] = {
    {{14, 0, 99, 0}, &CreerNetXi<TNetRelationCoursKVOAvant1500>},
};

}  // namespace

std::span<const TypeLecteurNetXiKVO> TInstanciateurRelationCours::Lecteurs() { return cLecteursRelationCours; }

TNetXi* TInstanciateurRelationCours::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase,
                             ChoisirLecteurKVO(cLecteursRelationCours, &CreerNetXi<TNetRelationCours>, ANetBase),
                             &TXiRelationCours::StaticClass(), QStringLiteral("RELATIONCOURS"));
}

}  // namespace kvo
