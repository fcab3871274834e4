#include "data/stored/shared/NetTableTav_InternetEvenement.h"

#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

IPtr<IErreur> TypeNetInternetEvenement::Deserialiser(const QByteArray& ANet, TypeInternetEvenement& AArticle,
                                                     TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  TLecteurArticleNet l(ANet, Taille, cNomNetInternetEvenement);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Titre = l.ChaineLarge<50>(OffsetTitre, "Titre");
  AArticle.DateDeDebut = l.DateHeure(OffsetDateDeDebut);
  AArticle.DateDeFin = l.DateHeure(OffsetDateDeFin);
  AArticle.HeureDeDebut = l.DateHeure(OffsetHeureDeDebut);
  AArticle.HeureDeFin = l.DateHeure(OffsetHeureDeFin);
  AArticle.SansHoraire = l.Booleen(OffsetSansHoraire);
  AArticle.Couleur = l.Entier(OffsetCouleur);
  AArticle.Commentaire = l.ChaineLarge<255>(OffsetCommentaire, "Commentaire");
  AArticle.Publie = l.Booleen(OffsetPublie);
  AArticle.Genre = l.Enumeration<TypeGenreInternetEvenement>(OffsetGenre, "Genre");
  AArticle.IdentKVOSession = l.Cardinal(OffsetIdentKVOSession);
  // Eight audiences: every bit of the byte is one.
  AArticle.ListePublics = TypeListeInternetPublics{};
  AArticle.ListePublics.Octets[0] = l.Octet(OffsetListePublics);
  return l.Erreur();
}

void TypeNetInternetEvenement::Serialiser(const TypeInternetEvenement& AArticle, QByteArray& ANet,
                                          TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return;
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.ChaineLarge(OffsetTitre, AArticle.Titre);
  e.DateHeure(OffsetDateDeDebut, AArticle.DateDeDebut);
  e.DateHeure(OffsetDateDeFin, AArticle.DateDeFin);
  e.DateHeure(OffsetHeureDeDebut, AArticle.HeureDeDebut);
  e.DateHeure(OffsetHeureDeFin, AArticle.HeureDeFin);
  e.Booleen(OffsetSansHoraire, AArticle.SansHoraire);
  e.Entier(OffsetCouleur, AArticle.Couleur);
  e.ChaineLarge(OffsetCommentaire, AArticle.Commentaire);
  e.Booleen(OffsetPublie, AArticle.Publie);
  e.Enumeration(OffsetGenre, AArticle.Genre);
  e.Cardinal(OffsetIdentKVOSession, AArticle.IdentKVOSession);
  e.Octet(OffsetListePublics, AArticle.ListePublics.Octets[0]);
  ANet = e.Octets();
}

IPtr<IErreur> TypeNetInternetEvenementQRNAvant11_0_0::Deserialiser(const QByteArray& ANet,
                                                                   TypeInternetEvenement& AArticle,
                                                                   TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  TLecteurArticleNet l(ANet, Taille, cNomNetInternetEvenement);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Titre = l.ChaineAnsi<50>(OffsetTitre, CapaciteTitre, "Titre");
  AArticle.DateDeDebut = l.DateHeure(OffsetDateDeDebut);
  AArticle.DateDeFin = l.DateHeure(OffsetDateDeFin);
  AArticle.HeureDeDebut = l.DateHeure(OffsetHeureDeDebut);
  AArticle.HeureDeFin = l.DateHeure(OffsetHeureDeFin);
  AArticle.SansHoraire = l.Booleen(OffsetSansHoraire);
  AArticle.Couleur = l.Entier(OffsetCouleur);
  AArticle.Commentaire = l.ChaineAnsi<255>(OffsetCommentaire, 255, "Commentaire");
  AArticle.Publie = l.Booleen(OffsetPublie);
  AArticle.Genre = TypeGenreInternetEvenement::GIE_Autres;
  AArticle.IdentKVOSession = 0;
  AArticle.ListePublics = TypeListeInternetPublics::De({TypeGenreInternetPublic::InternetPublic_Parent});
  return l.Erreur();
}

namespace {
const TypeLecteurNetXi cLecteursInternetEvenement[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0, 0}, &CreerNetXi<TNetInternetEvenementQRNAvant11_0_0>},
};
}  // namespace

TNetXi* TInstanciateurInternetEvenement::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase,
                             ChoisirLecteur(cLecteursInternetEvenement, &CreerNetXi<TNetInternetEvenement>, ANetBase),
                             &TXiInternetEvenement::StaticClass(), QStringLiteral("INTERNETEVENEMENT"),
                             QStringLiteral(".IEV"));
}

}  // namespace kvo
