#include "data/stored/NetTableKVO_RelationCoursRessource.h"

#include "app/users/ConversionIdentNumero.h"

namespace kvo {

// --- records

static_assert(TypeNetRelationCoursRessourceKVOAvant16_0_3::cTaille == 67 + 1 &&
              TypeNetRelationCoursRessource::cTaille == 68 + 4 &&
              TypeNetRelationCoursRessourceKVOAvant1500::cTaille == 52 + 1 + 3);

void TypeNetRelationCoursRessourceKVOAvant16_0_3::Decoder(const uint8_t* A,
                                                          TypeNetRelationCoursRessourceKVOAvant16_0_3& N,
                                                          IPtr<IErreur>& E) {
  N.Ident = GetLE<uint32_t>(A);
  N.IdentCours = GetLE<uint32_t>(A + 4);
  N.IdentRessource = GetLE<uint32_t>(A + 8);
  N.GenreRessource = A[12];
  N.NomGroupe = CodecNetTav::LireLarge(A + 13, cCapaciteNomGroupe, E, "NomGroupe");
  N.DomaineRelation = TypeDomaine::DepuisMot(GetLE<uint64_t>(A + 47));
  N.IdentAlternance = GetLE<uint32_t>(A + 55);
  N.IdentPonderation = GetLE<uint32_t>(A + 59);
  N.IdentMatiere = GetLE<uint32_t>(A + 63);
  N.RessourceObligatoire = A[67] != 0;
}

void TypeNetRelationCoursRessource::Decoder(const uint8_t* A, TypeNetRelationCoursRessource& N, IPtr<IErreur>& E) {
  TypeNetRelationCoursRessourceKVOAvant16_0_3::Decoder(A, N, E);
  N.IdentProfesseurProprietaire = GetLE<uint32_t>(A + 68);
}

void TypeNetRelationCoursRessource::Encoder(const TypeNetRelationCoursRessource& N, uint8_t* A) {
  PutLE<uint32_t>(A, N.Ident);
  PutLE<uint32_t>(A + 4, N.IdentCours);
  PutLE<uint32_t>(A + 8, N.IdentRessource);
  A[12] = N.GenreRessource;
  CodecNetTav::EcrireLarge(A + 13, cCapaciteNomGroupe, N.NomGroupe);
  PutLE<uint64_t>(A + 47, N.DomaineRelation.EnMot());
  PutLE<uint32_t>(A + 55, N.IdentAlternance);
  PutLE<uint32_t>(A + 59, N.IdentPonderation);
  PutLE<uint32_t>(A + 63, N.IdentMatiere);
  A[67] = N.RessourceObligatoire ? 1 : 0;
  PutLE<uint32_t>(A + 68, N.IdentProfesseurProprietaire);
}

void TypeNetRelationCoursRessourceKVOAvant1500::Decoder(const uint8_t* A, TypeNetRelationCoursRessourceKVOAvant1500& N,
                                                        IPtr<IErreur>& E) {
  N.Ident = GetLE<uint32_t>(A);
  N.IdentCours = GetLE<uint32_t>(A + 4);
  N.IdentRessource = GetLE<uint32_t>(A + 8);
  N.GenreRessource = A[12];
  N.NomGroupe = CodecNetTav::LireCompte8(A + 13, cCapaciteNomGroupe, E, "NomGroupe");
  N.DomaineRelation = DomaineHebdomadaireNet(A + 30);
  N.IdentAlternance = GetLE<uint32_t>(A + 40);
  N.IdentPonderation = GetLE<uint32_t>(A + 44);
  N.IdentMatiere = GetLE<uint32_t>(A + 48);
  N.RessourceObligatoire = A[52] != 0;
}

// --- conversions

namespace {

// Every layout but the owner teacher, in this order: the course, the kind
// (a kind beyond the five looks no table up), the resource, the
// alternation, the weighting, the subject.
void ConvertirLu(TNetXiKVO* ANetXi, const TypeNetRelationCoursRessourceKVOAvant16_0_3& N,
                 TypeRelationCoursRessource& A, IPtr<IErreur>& E) {
  TBaseXiKVO* b = ANetXi->BaseXiKVO();
  A.Ident = N.Ident;
  A.GenreRessource = TypeGenreRessource(N.GenreRessource);
  A.NomGroupe = Type_ChaineCourte16(N.NomGroupe);
  A.DomaineRelation = N.DomaineRelation;
  A.RessourceObligatoire = N.RessourceObligatoire;
  A.NumeroCours = ANetXi->IdentEnNumero(b->FCours, N.IdentCours, true, E);
  if (N.GenreRessource > uint8_t(EnumTraits<TypeGenreRessource>::High)) {
    ANetXi->AjouterAvertissementDeserialisation(E, QStringLiteral("Relation cours ressource : genre invalide"));
    A.NumeroRessource = 0;
  } else {
    A.NumeroRessource = ANetXi->IdentRessourceEnNumero(A.GenreRessource, N.IdentRessource, true, E);
  }
  A.NumeroAlternance = ANetXi->IdentEnNumero(b->FAlternance, N.IdentAlternance, true, E);
  A.NumeroPonderation = ANetXi->IdentEnNumero(b->FPonderation, N.IdentPonderation, false, E);
  A.NumeroMatiere = ANetXi->IdentEnNumero(b->FMatiere, N.IdentMatiere, true, E);
}

}  // namespace

// An owner teacher no teacher has is read as none, silently.
IPtr<IErreur> TNetRelationCoursRessource::DeserialiserArticle(const TypeNetRelationCoursRessource& ANet,
                                                              TypeRelationCoursRessource& AArticle, TypeNetCommande) {
  IPtr<IErreur> e;
  ConvertirLu(this, ANet, AArticle, e);
  AArticle.NumeroProfesseurProprietaire =
      ConvertirIdentEnNumero(FBaseXiKVO->FProfesseur, ANet.IdentProfesseurProprietaire, false, 0, true, e, FXi);
  return e;
}

IPtr<IErreur> TNetRelationCoursRessource::SerialiserArticle(const TypeRelationCoursRessource& A,
                                                            TypeNetRelationCoursRessource& N, TypeNetCommande,
                                                            uint32_t) {
  IPtr<IErreur> e;
  TBaseXiKVO* b = FBaseXiKVO;
  N.Ident = A.Ident;
  N.GenreRessource = uint8_t(A.GenreRessource);
  N.NomGroupe = A.NomGroupe.EnChaine();
  N.DomaineRelation = A.DomaineRelation;
  N.RessourceObligatoire = A.RessourceObligatoire;
  N.IdentCours = NumeroEnIdent(b->FCours, A.NumeroCours, true, e);
  N.IdentRessource = NumeroRessourceEnIdent(A.GenreRessource, A.NumeroRessource, true, e);
  N.IdentAlternance = NumeroEnIdent(b->FAlternance, A.NumeroAlternance, true, e);
  N.IdentPonderation = NumeroEnIdent(b->FPonderation, A.NumeroPonderation, false, e);
  N.IdentMatiere = NumeroEnIdent(b->FMatiere, A.NumeroMatiere, true, e);
  N.IdentProfesseurProprietaire = NumeroEnIdent(b->FProfesseur, A.NumeroProfesseurProprietaire, false, e);
  return e;
}

template <class R>
IPtr<IErreur> TNetRelationCoursRessourceAncien<R>::DeserialiserArticle(const R& ANet,
                                                                       TypeRelationCoursRessource& AArticle,
                                                                       TypeNetCommande) {
  IPtr<IErreur> e;
  ConvertirLu(this, ANet, AArticle, e);
  AArticle.NumeroProfesseurProprietaire = 0;
  return e;
}

template class TNetRelationCoursRessourceAncien<TypeNetRelationCoursRessourceKVOAvant16_0_3>;
template class TNetRelationCoursRessourceAncien<TypeNetRelationCoursRessourceKVOAvant1500>;

// --- instantiator

namespace {

const TypeLecteurNetXiKVO cLecteursRelationCoursRessource[] = {
    {{14, 0, 99, 0}, &CreerNetXi<TNetRelationCoursRessourceKVOAvant1500>},
    {{16, 0, 3}, &CreerNetXi<TNetRelationCoursRessourceKVOAvant16_0_3>},
};

}  // namespace

std::span<const TypeLecteurNetXiKVO> TInstanciateurRelationCoursRessource::Lecteurs() {
  return cLecteursRelationCoursRessource;
}

TNetXi* TInstanciateurRelationCoursRessource::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(
      ANetBase,
      ChoisirLecteurKVO(cLecteursRelationCoursRessource, &CreerNetXi<TNetRelationCoursRessource>, ANetBase),
      &TXiRelationCoursRessource::StaticClass(), QStringLiteral("RELATIONCOURSRESSOURCE"));
}

}  // namespace kvo
