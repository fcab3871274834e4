#include "data/stored/shared/NetTableTav_ConstanteVUV.h"

#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

static_assert(TypeNetConstanteVUV::Taille == TypeNetConstanteVUV::OffsetSequenceEtDuree + 8 * cNombreSequencesEtDurees);

IPtr<IErreur> TypeNetConstanteVUV::Deserialiser(const QByteArray& ANet, TypeConstanteVUV& AArticle, TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetConstanteVUV);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.NombreSemainesAnnuelles = l.Cardinal(OffsetNombreSemainesAnnuelles);
  AArticle.DebutSequenceRepas = l.Cardinal(OffsetDebutSequenceRepas);
  AArticle.DureeSequenceRepas = l.Cardinal(OffsetDureeSequenceRepas);
  for (int i = 0; i < cNombreSequencesEtDurees; ++i) {
    AArticle.SequenceEtDuree[size_t(i)].HeureDebut = l.Cardinal(OffsetSequenceEtDuree + 8 * i);
    AArticle.SequenceEtDuree[size_t(i)].Duree = l.Cardinal(OffsetSequenceEtDuree + 8 * i + 4);
  }
  return l.Erreur();
}

void TypeNetConstanteVUV::Serialiser(const TypeConstanteVUV& AArticle, QByteArray& ANet, TypeNetCommande) {
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.Cardinal(OffsetNombreSemainesAnnuelles, AArticle.NombreSemainesAnnuelles);
  e.Cardinal(OffsetDebutSequenceRepas, AArticle.DebutSequenceRepas);
  e.Cardinal(OffsetDureeSequenceRepas, AArticle.DureeSequenceRepas);
  for (int i = 0; i < cNombreSequencesEtDurees; ++i) {
    e.Cardinal(OffsetSequenceEtDuree + 8 * i, AArticle.SequenceEtDuree[size_t(i)].HeureDebut);
    e.Cardinal(OffsetSequenceEtDuree + 8 * i + 4, AArticle.SequenceEtDuree[size_t(i)].Duree);
  }
  ANet = e.Octets();
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursConstanteVUV[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetConstanteGEPKVOAvant1500>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurConstanteVUV::Lecteurs() { return cLecteursConstanteVUV; }

TNetXi* TInstanciateurConstanteVUV::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursConstanteVUV, &CreerNetXi<TNetConstanteVUV>, ANetBase),
                             &TXiConstanteVUV::StaticClass(), QStringLiteral("CONSTANTEGEP"));
}

}  // namespace kvo
