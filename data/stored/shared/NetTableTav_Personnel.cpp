#include "data/stored/shared/NetTableTav_Personnel.h"

#include "app/users/ConversionIdentNumero.h"

namespace kvo {

namespace {

// The formatter's scalar reads and writes that fail raise the bare file errors.
void Lu(int32_t AResultat) {
  if (AResultat < 0) throw EExceptionLectureFichier();
}
void Ecrit(int32_t AResultat) {
  if (AResultat < 0) throw EExceptionEcritureFichier();
}

}  // namespace

void TypeNetPersonnel::Lire(IFormatter* AFormatter, TypeNetPersonnel& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::LireEnum(AFormatter, ANet.OrigineCreation);
  CodecNetTav::Lire(AFormatter, ANet.IdentCivilite);
  CodecNetTav::Lire(AFormatter, ANet.Nom);
  CodecNetTav::Lire(AFormatter, ANet.Prenom);
  CodecNetTav::Lire(AFormatter, ANet.IdentFonction);
  CodecNetTav::Lire(AFormatter, ANet.IdentAuthentifiant);
  CodecNetTav::Lire(AFormatter, ANet.IdentAuthentifiantCAS);
  CodecNetTav::Lire(AFormatter, ANet.IdentCoordonnees);
  CodecNetTav::Lire(AFormatter, ANet.IdentAutorisation);
  Lu(AFormatter->ReadBool(ANet.AutoriseSanction));
  Lu(AFormatter->ReadBool(ANet.PresidentConseil));
}

void TypeNetPersonnel::Ecrire(IFormatter* AFormatter, const TypeNetPersonnel& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::EcrireEnum(AFormatter, ANet.OrigineCreation);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentCivilite);
  CodecNetTav::Ecrire(AFormatter, ANet.Nom);
  CodecNetTav::Ecrire(AFormatter, ANet.Prenom);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentFonction);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentAuthentifiant);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentAuthentifiantCAS);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentCoordonnees);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentAutorisation);
  Ecrit(AFormatter->WriteBool(ANet.AutoriseSanction));
  Ecrit(AFormatter->WriteBool(ANet.PresidentConseil));
}

namespace {

// The six references in their conversion order: the referenced table, the
// stored and the in-memory field, and whether the reference is mandatory.
struct TypeReferencePersonnel {
  TXiClientServeur_* (*Table)(TBaseXiTav*);
  uint32_t TypeNetPersonnel::*Ident;
  uint32_t TypePersonnel::*Numero;
  bool Obligatoire;
};

const TypeReferencePersonnel cReferencesPersonnel[] = {
    {[](TBaseXiTav* B) -> TXiClientServeur_* { return B->FCivilite; }, &TypeNetPersonnel::IdentCivilite,
     &TypePersonnel::NumeroCivilite, false},
    {[](TBaseXiTav* B) -> TXiClientServeur_* { return B->FFonctionPersonnel; }, &TypeNetPersonnel::IdentFonction,
     &TypePersonnel::NumeroFonction, false},
    {[](TBaseXiTav* B) -> TXiClientServeur_* { return B->FAuthentifiant; }, &TypeNetPersonnel::IdentAuthentifiant,
     &TypePersonnel::NumeroAuthentifiant, true},
    {[](TBaseXiTav* B) -> TXiClientServeur_* { return B->FAuthentifiant; }, &TypeNetPersonnel::IdentAuthentifiantCAS,
     &TypePersonnel::NumeroAuthentifiantCAS, false},
    {[](TBaseXiTav* B) -> TXiClientServeur_* { return B->FCoordonnees; }, &TypeNetPersonnel::IdentCoordonnees,
     &TypePersonnel::NumeroCoordonnees, false},
    {[](TBaseXiTav* B) -> TXiClientServeur_* { return B->FAutorisationPersonnel; },
     &TypeNetPersonnel::IdentAutorisation, &TypePersonnel::NumeroAutorisation, false},
};

}  // namespace

IPtr<IErreur> TNetPersonnel::DeserialiserArticle(const TypeNetPersonnel& ANet, TypePersonnel& AArticle,
                                                 TypeNetCommande) {
  IPtr<IErreur> erreur;
  AArticle.Ident = ANet.Ident;
  AArticle.OrigineCreation = ANet.OrigineCreation;
  AArticle.Nom = ANet.Nom;
  AArticle.Prenom = ANet.Prenom;
  AArticle.AutoriseSanction = ANet.AutoriseSanction;
  AArticle.PresidentConseil = ANet.PresidentConseil;
  TBaseXiTav* b = BaseXiTav();
  for (const TypeReferencePersonnel& r : cReferencesPersonnel)
    AArticle.*r.Numero = IdentEnNumeroAvecErreur(b ? r.Table(b) : nullptr, ANet.*r.Ident, r.Obligatoire, 0, false,
                                                 erreur, b ? b->FPersonnel : nullptr);
  return erreur;
}

IPtr<IErreur> TNetPersonnel::SerialiserArticle(const TypePersonnel& AArticle, TypeNetPersonnel& ANet, TypeNetCommande,
                                               uint32_t) {
  IPtr<IErreur> erreur;
  ANet.Ident = AArticle.Ident;
  ANet.OrigineCreation = AArticle.OrigineCreation;
  ANet.Nom = AArticle.Nom;
  ANet.Prenom = AArticle.Prenom;
  ANet.AutoriseSanction = AArticle.AutoriseSanction;
  ANet.PresidentConseil = AArticle.PresidentConseil;
  TBaseXiTav* b = BaseXiTav();
  for (const TypeReferencePersonnel& r : cReferencesPersonnel)
    ANet.*r.Ident = NumeroEnIdentAvecErreur(b ? r.Table(b) : nullptr, AArticle.*r.Numero, r.Obligatoire, 0, false,
                                            erreur, b ? b->FPersonnel : nullptr);
  return erreur;
}

TNetXi* TInstanciateurPersonnel::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, &CreerNetXi<TNetPersonnel>, &TXiPersonnel::StaticClass(),
                             QStringLiteral("PERSONNEL"));
}

}  // namespace kvo
