#include "data/stored/shared/NetTableTav_Authentifiant.h"

#include <cstring>

#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

IPtr<IErreur> TypeNetAuthentifiant::Deserialiser(const QByteArray& ANet, TypeAuthentifiant& AArticle, TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetAuthentifiant);
  const auto* octets = reinterpret_cast<const uint8_t*>(ANet.constData());
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.GenreAuthentifiant = l.Enumeration<TypeGenreAuthentifiant>(OffsetGenreAuthentifiant, "GenreAuthentifiant");
  AArticle.GenreConnexion = l.Enumeration<TypeGenreConnexion>(OffsetGenreConnexion, "GenreConnexion");
  std::memcpy(AArticle.Login.data(), octets + OffsetLogin, AArticle.Login.size());
  std::memcpy(AArticle.MotDePasse.data(), octets + OffsetMotDePasse, AArticle.MotDePasse.size());
  AArticle.MasquerMDP = l.Booleen(OffsetMasquerMDP);
  AArticle.GenreModifMDP = l.Enumeration<TypeModificationMotDePasse>(OffsetGenreModifMDP, "GenreModifMDP");
  AArticle.DateModifMDP = TDateTime(GetLE<double>(octets + OffsetDateModifMDP));
  return l.Erreur();
}

void TypeNetAuthentifiant::Serialiser(const TypeAuthentifiant& AArticle, QByteArray& ANet, TypeNetCommande) {
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.Enumeration(OffsetGenreAuthentifiant, AArticle.GenreAuthentifiant);
  e.Enumeration(OffsetGenreConnexion, AArticle.GenreConnexion);
  ANet = e.Octets();
  auto* octets = reinterpret_cast<uint8_t*>(ANet.data());
  std::memcpy(octets + OffsetLogin, AArticle.Login.data(), AArticle.Login.size());
  std::memcpy(octets + OffsetMotDePasse, AArticle.MotDePasse.data(), AArticle.MotDePasse.size());
  octets[OffsetMasquerMDP] = AArticle.MasquerMDP ? 1 : 0;
  octets[OffsetGenreModifMDP] = uint8_t(AArticle.GenreModifMDP);
  PutLE<double>(octets + OffsetDateModifMDP, AArticle.DateModifMDP.Value);
}

TNetXi* TInstanciateurAuthentifiant::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, &CreerNetXi<TNetAuthentifiant>, &TXiAuthentifiant::StaticClass(),
                                    QString::fromLatin1(cNomNetAuthentifiant), QStringLiteral(".AUTH"));
  if (net && ANetBase->ProduitLu() == TypeProduitVarnholt::PVH_QUIRANE) net->SetVersionCreation(12, 0, 0, 0);
  return net;
}

}  // namespace kvo
