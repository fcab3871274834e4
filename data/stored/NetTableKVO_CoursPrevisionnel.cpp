#include "data/stored/NetTableKVO_CoursPrevisionnel.h"

#include "data/stored/shared/CodecNetTavScalaires.h"

namespace kvo {

// --- records

namespace {

IPtr<IBinaryFormatter> Binaire(IFormatter* AFormatter) { return As<IBinaryFormatter>(IPtr<IFormatter>(AFormatter)); }

constexpr int32_t cTailleIdents = 16;

}  // namespace

void TypeNetCoursPrevisionnel::Lire(IFormatter* AFormatter, TypeNetCoursPrevisionnel& ANet) {
  int32_t nombre = 0;
  CodecNetTavScalaires::Lire(AFormatter, nombre);
  const int64_t restant = AFormatter->GetStream() ? AFormatter->GetStream()->Restant() : 0;
  if (nombre < 0 || cTailleIdents + int64_t(nombre) * cTailleComposition > restant)
    throw EExceptionLectureFichier(
        Format(QStringLiteral("COURSPREVISIONNEL : nombre de compositions incorrect %d"), {nombre}));
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.IdentNiveau);
  CodecNetTav::Lire(AFormatter, ANet.IdentServicePrev);
  CodecNetTav::Lire(AFormatter, ANet.IdentAlignementPrev);
  ANet.ListeCompositions.Clear();
  IPtr<IBinaryFormatter> binaire = Binaire(AFormatter);
  for (int32_t i = 0; i < nombre; ++i) {
    TypeCompositionCoursPrev c{};
    CodecNetTav::Lire(AFormatter, c.NombreCours);
    uint8_t duree[8];
    if (binaire->ReadBuffer(duree, 8) != 8) throw EExceptionLectureFichier();
    c.DureeCours = GetLE<double>(duree);
    CodecNetTavScalaires::Lire(AFormatter, c.Quinzaine);
    CodecNetTavScalaires::Lire(AFormatter, c.Dedoublement);
    ANet.ListeCompositions.Add(c);
  }
}

void TypeNetCoursPrevisionnel::Ecrire(IFormatter* AFormatter, const TypeNetCoursPrevisionnel& ANet) {
  CodecNetTavScalaires::Ecrire(AFormatter, ANet.ListeCompositions.Count());
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentNiveau);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentServicePrev);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentAlignementPrev);
  IPtr<IBinaryFormatter> binaire = Binaire(AFormatter);
  for (const TypeCompositionCoursPrev& c : ANet.ListeCompositions) {
    CodecNetTav::Ecrire(AFormatter, c.NombreCours);
    uint8_t duree[8];
    PutLE<double>(duree, c.DureeCours.EnReel());
    if (binaire->WriteBuffer(duree, 8) != 8) throw EExceptionEcritureFichier();
    CodecNetTavScalaires::Ecrire(AFormatter, c.Quinzaine);
    CodecNetTavScalaires::Ecrire(AFormatter, c.Dedoublement);
  }
}

void TypeNetCoursPrevisionnelKVOAvant1600::Decoder(const uint8_t* A, TypeNetCoursPrevisionnelKVOAvant1600& N,
                                                   IPtr<IErreur>&) {
  N.Ident = GetLE<uint32_t>(A);
  N.IdentNiveau = GetLE<uint32_t>(A + 4);
  N.IdentServicePrev = GetLE<uint32_t>(A + 8);
  N.IdentAlignementPrev = GetLE<uint32_t>(A + 12);
  for (int32_t i = 0; i < cNombreEntrees; ++i) {
    N.TableDureeCours[size_t(i)] = GetLE<double>(A + 16 + 8 * i);
    N.TableNombreCours[size_t(i)] = GetLE<uint32_t>(A + 112 + 4 * i);
    N.TablePeriodeCours[size_t(i)] = GetLE<uint32_t>(A + 160 + 4 * i);
    N.TableGenreDureeCours[size_t(i)] = GetLE<uint32_t>(A + 208 + 4 * i);
  }
}
static_assert(TypeNetCoursPrevisionnelKVOAvant1600::cTaille == 208 + 4 * 12);

// --- conversions

namespace {

template <class N>
void ReferencesLues(TNetXiKVO* ANetXi, const N& ANet, TypeCoursPrevisionnel& A, IPtr<IErreur>& E) {
  TBaseXiKVO* b = ANetXi->BaseXiKVO();
  A.NumeroNiveau = ANetXi->IdentEnNumero(b->FNiveau, ANet.IdentNiveau, false, E);
  A.NumeroServicePrev = ANetXi->IdentEnNumero(b->FServicePrevisionnel, ANet.IdentServicePrev, false, E);
  A.NumeroAlignementPrev = ANetXi->IdentEnNumero(b->FAlignementPrevisionnel, ANet.IdentAlignementPrev, false, E);
}

}  // namespace

IPtr<IErreur> TNetCoursPrevisionnel::DeserialiserArticle(const TypeNetCoursPrevisionnel& ANet,
                                                         TypeCoursPrevisionnel& AArticle, TypeNetCommande) {
  IPtr<IErreur> e;
  AArticle.Ident = ANet.Ident;
  AArticle.ListeCompositions = ANet.ListeCompositions;
  ReferencesLues(this, ANet, AArticle, e);
  return e;
}

IPtr<IErreur> TNetCoursPrevisionnel::SerialiserArticle(const TypeCoursPrevisionnel& A, TypeNetCoursPrevisionnel& N,
                                                       TypeNetCommande, uint32_t) {
  IPtr<IErreur> e;
  TBaseXiKVO* b = FBaseXiKVO;
  N = TypeNetCoursPrevisionnel{};
  N.Ident = A.Ident;
  N.ListeCompositions = A.ListeCompositions;
  N.IdentNiveau = NumeroEnIdent(b->FNiveau, A.NumeroNiveau, false, e);
  N.IdentServicePrev = NumeroEnIdent(b->FServicePrevisionnel, A.NumeroServicePrev, false, e);
  N.IdentAlignementPrev = NumeroEnIdent(b->FAlignementPrevisionnel, A.NumeroAlignementPrev, false, e);
  return e;
}

template <class R>
IPtr<IErreur> TNetCoursPrevisionnelAncien<R>::DeserialiserArticle(const R& ANet, TypeCoursPrevisionnel& A,
                                                                  TypeNetCommande) {
  IPtr<IErreur> e;
  A.Ident = ANet.Ident;
  A.ListeCompositions.Clear();
  for (size_t i = 0; i < size_t(R::cNombreEntrees); ++i) {
    if (ANet.TableNombreCours[i] == 0) continue;
    A.ListeCompositions.Add({ANet.TableNombreCours[i], TypeDuree(ANet.TableDureeCours[i]),
                             ANet.TablePeriodeCours[i] == 3, ANet.TableGenreDureeCours[i] == 1});
  }
  ReferencesLues(this, ANet, A, e);
  return e;
}

template class TNetCoursPrevisionnelAncien<TypeNetCoursPrevisionnelKVOAvant1500>;
template class TNetCoursPrevisionnelAncien<TypeNetCoursPrevisionnelKVOAvant1600>;

// --- instantiator

namespace {

const TypeLecteurNetXiKVO cLecteursCoursPrevisionnel[] = {
    {{14, 0, 99, 0}, &CreerNetXi<TNetCoursPrevisionnelKVOAvant1500>},
    {{15, 0, 99, 0}, &CreerNetXi<TNetCoursPrevisionnelKVOAvant1600>},
};

}  // namespace

std::span<const TypeLecteurNetXiKVO> TInstanciateurCoursPrevisionnel::Lecteurs() {
  return cLecteursCoursPrevisionnel;
}

TNetXi* TInstanciateurCoursPrevisionnel::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(
      ANetBase, ChoisirLecteurKVO(cLecteursCoursPrevisionnel, &CreerNetXi<TNetCoursPrevisionnel>, ANetBase),
      &TXiCoursPrevisionnel::StaticClass(), QStringLiteral("COURSPREVISIONNEL"));
}

}  // namespace kvo
