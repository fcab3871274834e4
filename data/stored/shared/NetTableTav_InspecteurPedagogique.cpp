#include "data/stored/shared/NetTableTav_InspecteurPedagogique.h"

#include "app/users/ConversionIdentNumero.h"

namespace kvo {

void TypeNetInspecteurPedagogique::Lire(IFormatter* AFormatter, TypeNetInspecteurPedagogique& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.IdentCivilite);
  CodecNetTav::Lire(AFormatter, ANet.Nom);
  CodecNetTav::Lire(AFormatter, ANet.Prenom);
  CodecNetTav::Lire(AFormatter, ANet.IdentAuthentifiant);
  CodecNetTav::Lire(AFormatter, ANet.IdentAuthentifiantCAS);
  CodecNetTav::Lire(AFormatter, ANet.IdentCoordonnees);
}

void TypeNetInspecteurPedagogique::Ecrire(IFormatter* AFormatter, const TypeNetInspecteurPedagogique& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentCivilite);
  CodecNetTav::Ecrire(AFormatter, ANet.Nom);
  CodecNetTav::Ecrire(AFormatter, ANet.Prenom);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentAuthentifiant);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentAuthentifiantCAS);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentCoordonnees);
}

IPtr<IErreur> TNetInspecteurPedagogique::DeserialiserArticle(const TypeNetInspecteurPedagogique& ANet,
                                                             TypeInspecteurPedagogique& AArticle, TypeNetCommande) {
  IPtr<IErreur> erreur;
  TBaseXiTav* b = BaseXiTav();
  TXiClientServeur_* appelante = b ? b->FInspecteurPedagogique : nullptr;
  TXiClientServeur_* authentifiants = b ? b->FAuthentifiant : nullptr;
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroCivilite =
      IdentEnNumeroAvecErreur(b ? b->FCivilite : nullptr, ANet.IdentCivilite, false, 0, false, erreur, appelante);
  AArticle.Nom = ANet.Nom;
  AArticle.Prenom = ANet.Prenom;
  AArticle.NumeroAuthentifiant =
      IdentEnNumeroAvecErreur(authentifiants, ANet.IdentAuthentifiant, true, 0, false, erreur, appelante);
  AArticle.NumeroAuthentifiantCAS =
      IdentEnNumeroAvecErreur(authentifiants, ANet.IdentAuthentifiantCAS, false, 0, false, erreur, appelante);
  AArticle.NumeroCoordonnees =
      IdentEnNumeroAvecErreur(b ? b->FCoordonnees : nullptr, ANet.IdentCoordonnees, false, 0, false, erreur, appelante);
  return erreur;
}

IPtr<IErreur> TNetInspecteurPedagogique::SerialiserArticle(const TypeInspecteurPedagogique& AArticle,
                                                           TypeNetInspecteurPedagogique& ANet, TypeNetCommande,
                                                           uint32_t) {
  IPtr<IErreur> erreur;
  TBaseXiTav* b = BaseXiTav();
  TXiClientServeur_* appelante = b ? b->FInspecteurPedagogique : nullptr;
  TXiClientServeur_* authentifiants = b ? b->FAuthentifiant : nullptr;
  ANet.Ident = AArticle.Ident;
  ANet.IdentCivilite =
      NumeroEnIdentAvecErreur(b ? b->FCivilite : nullptr, AArticle.NumeroCivilite, false, 0, false, erreur, appelante);
  ANet.Nom = AArticle.Nom;
  ANet.Prenom = AArticle.Prenom;
  ANet.IdentAuthentifiant =
      NumeroEnIdentAvecErreur(authentifiants, AArticle.NumeroAuthentifiant, true, 0, false, erreur, appelante);
  ANet.IdentAuthentifiantCAS =
      NumeroEnIdentAvecErreur(authentifiants, AArticle.NumeroAuthentifiantCAS, false, 0, false, erreur, appelante);
  ANet.IdentCoordonnees = NumeroEnIdentAvecErreur(b ? b->FCoordonnees : nullptr, AArticle.NumeroCoordonnees, false, 0,
                                                  false, erreur, appelante);
  return erreur;
}

TNetXi* TInstanciateurInspecteurPedagogique::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, &CreerNetXi<TNetInspecteurPedagogique>,
                             &TXiInspecteurPedagogique::StaticClass(), QStringLiteral("INSPECTEURPEDAGOGIQUE"));
}

}  // namespace kvo
