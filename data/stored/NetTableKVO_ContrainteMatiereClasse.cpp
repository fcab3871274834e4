#include "data/stored/NetTableKVO_ContrainteMatiereClasse.h"

#include "app/users/ConversionIdentNumero.h"

namespace kvo {

namespace {

// The three references and the kind, at the same place in every layout.
void DecoderDebut(const uint8_t* AOctets, TypeContenuContrainteMatiereClasse& ANet, IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.IdentClasse = GetLE<uint32_t>(AOctets + 4);
  ANet.IdentMatiere1 = GetLE<uint32_t>(AOctets + 8);
  ANet.IdentMatiere2 = GetLE<uint32_t>(AOctets + 12);
  ANet.Incompatibilite = CodecNetTav::LireEnum8<TypeIncompatibiliteMatiereClasse>(AOctets[16], AErreur, "Incompatibilite");
}

}  // namespace

void TypeNetContrainteMatiereClasse::Decoder(const uint8_t* AOctets, TypeNetContrainteMatiereClasse& ANet,
                                             IPtr<IErreur>& AErreur) {
  DecoderDebut(AOctets, ANet, AErreur);
  ANet.MaxHeures = GetLE<uint32_t>(AOctets + 17);
  ANet.GenreSuccessionImposee =
      CodecNetTav::LireEnum8<TypeGenreSuccessionImposee>(AOctets[21], AErreur, "GenreSuccessionImposee");
}

void TypeNetContrainteMatiereClasse::Encoder(const TypeNetContrainteMatiereClasse& ANet, uint8_t* AOctets) {
  PutLE<uint32_t>(AOctets, ANet.Ident);
  PutLE<uint32_t>(AOctets + 4, ANet.IdentClasse);
  PutLE<uint32_t>(AOctets + 8, ANet.IdentMatiere1);
  PutLE<uint32_t>(AOctets + 12, ANet.IdentMatiere2);
  AOctets[16] = uint8_t(ANet.Incompatibilite);
  PutLE<uint32_t>(AOctets + 17, ANet.MaxHeures);
  AOctets[21] = uint8_t(ANet.GenreSuccessionImposee);
}

void TypeNetContrainteMatiereClasseKVOAvant1600::Decoder(const uint8_t* AOctets,
                                                         TypeNetContrainteMatiereClasseKVOAvant1600& ANet,
                                                         IPtr<IErreur>& AErreur) {
  DecoderDebut(AOctets, ANet, AErreur);
  ANet.MaxHeures = GetLE<uint32_t>(AOctets + 17);
}

void TypeNetContrainteMatiereClasseKVOAvant1500::Decoder(const uint8_t* AOctets,
                                                         TypeNetContrainteMatiereClasseKVOAvant1500& ANet,
                                                         IPtr<IErreur>& AErreur) {
  DecoderDebut(AOctets, ANet, AErreur);
  ANet.MaxHeures = GetLE<uint32_t>(AOctets + 20);
}

IPtr<IErreur> DeserialiserContrainteMatiereClasse(TNetXiKVO* ANetXi, const TypeContenuContrainteMatiereClasse& ANet,
                                                  TypeContrainteMatiereClasse& AArticle) {
  IPtr<IErreur> erreur;
  TBaseXiKVO* b = ANetXi->BaseXiKVO();
  TXiClientServeur_* xi = ANetXi->Xi();
  AArticle.Ident = ANet.Ident;
  AArticle.Incompatibilite = ANet.Incompatibilite;
  AArticle.MaxHeures = ANet.MaxHeures;
  AArticle.NumeroClasse = ConvertirIdentEnNumero(b->FClasse, ANet.IdentClasse, false, 0, false, erreur, xi);
  AArticle.NumeroMatiere1 = ConvertirIdentEnNumero(b->FMatiere, ANet.IdentMatiere1, true, 0, false, erreur, xi);
  AArticle.NumeroMatiere2 = ConvertirIdentEnNumero(b->FMatiere, ANet.IdentMatiere2, true, 0, false, erreur, xi);
  return erreur;
}

IPtr<IErreur> TNetContrainteMatiereClasse::DeserialiserArticle(const TypeNetContrainteMatiereClasse& ANet,
                                                               TypeContrainteMatiereClasse& AArticle, TypeNetCommande) {
  AArticle.GenreSuccessionImposee = ANet.GenreSuccessionImposee;
  return DeserialiserContrainteMatiereClasse(this, ANet, AArticle);
}

IPtr<IErreur> TNetContrainteMatiereClasse::SerialiserArticle(const TypeContrainteMatiereClasse& AArticle,
                                                             TypeNetContrainteMatiereClasse& ANet, TypeNetCommande,
                                                             uint32_t) {
  IPtr<IErreur> erreur;
  TBaseXiKVO* b = BaseXiKVO();
  ANet.Ident = AArticle.Ident;
  ANet.Incompatibilite = AArticle.Incompatibilite;
  ANet.MaxHeures = AArticle.MaxHeures;
  ANet.GenreSuccessionImposee = AArticle.GenreSuccessionImposee;
  ANet.IdentClasse = ConvertirNumeroEnIdent(b->FClasse, AArticle.NumeroClasse, false, 0, false, erreur, FXi);
  ANet.IdentMatiere1 = ConvertirNumeroEnIdent(b->FMatiere, AArticle.NumeroMatiere1, true, 0, false, erreur, FXi);
  ANet.IdentMatiere2 = ConvertirNumeroEnIdent(b->FMatiere, AArticle.NumeroMatiere2, true, 0, false, erreur, FXi);
  return erreur;
}

namespace {

const TypeLecteurNetXiKVO cLecteursContrainteMatiereClasse[] = {
    {{14, 0, 99, 0}, &CreerNetXi<TNetContrainteMatiereClasseKVOAvant1500>},
    {{16, 0, 0, 0}, &CreerNetXi<TNetContrainteMatiereClasseKVOAvant1600>},
};

}  // namespace

std::span<const TypeLecteurNetXiKVO> TInstanciateurContrainteMatiereClasse::Lecteurs() {
  return cLecteursContrainteMatiereClasse;
}

TNetXi* TInstanciateurContrainteMatiereClasse::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(
      ANetBase,
      ChoisirLecteurKVO(cLecteursContrainteMatiereClasse, &CreerNetXi<TNetContrainteMatiereClasse>, ANetBase),
      &TXiContrainteMatiereClasse::StaticClass(), QStringLiteral("CONTRAINTEMATIERECLASSE"));
}

}  // namespace kvo
