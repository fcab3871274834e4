#pragma once
// The sent SMS (common level): the gateway's identifier (unique), sending
// date, target and recipient, model and text, and the state the gateway
// reports (status code, error, cost).
#include <QString>
#include <cstdint>
#include <vector>

#include "core/rtl/DateTime.h"
#include "data/shared/TableCP_SMSType.h"

namespace kvo {

struct TypeSMSEnvoye {
  uint32_t Ident;
  QString WQSMID;
  TDateTime DateEnvoi;
  int32_t _GenreCible;
  QString NomCible;
  QString NomClasseCible;
  uint32_t NumeroCible;
  int32_t _GenreDestinataire;
  QString NomDestinataire;
  QString TelDestinataire;
  uint32_t NumeroDestinataire;
  QString LibelleSMSType;
  uint32_t NumeroSMSType;
  QString Texte;
  int32_t CodeStatut;
  QString Erreur;
  double Cout;
  TypeProduitMessage ProduitEnvoyeur;
  bool EstExtrait;
};
KVO_ARTICLE(TableCP_SMSEnvoye, TypeSMSEnvoye, KVO_FIELD(Ident), KVO_FIELD(WQSMID), KVO_FIELD(DateEnvoi),
            KVO_FIELD(_GenreCible), KVO_FIELD(NomCible), KVO_FIELD(NomClasseCible), KVO_FIELD(NumeroCible),
            KVO_FIELD(_GenreDestinataire), KVO_FIELD(NomDestinataire), KVO_FIELD(TelDestinataire),
            KVO_FIELD(NumeroDestinataire), KVO_FIELD(LibelleSMSType), KVO_FIELD(NumeroSMSType), KVO_FIELD(Texte),
            KVO_FIELD(CodeStatut), KVO_FIELD(Erreur), KVO_FIELD(Cout), KVO_FIELD(ProduitEnvoyeur), KVO_FIELD(EstExtrait))

class TXiSMSEnvoye_Base : public TXiClientServeur<TypeSMSEnvoye> {
  KVO_CLASS(TXiSMSEnvoye_Base, TXiClientServeur<TypeSMSEnvoye>)

 public:
  explicit TXiSMSEnvoye_Base(TXiSMSType* ATableSMSType) : FTableSMSType(ATableSMSType) {
    FIndexParWQSMID = CreerIndex(true, {"WQSMID"}, 2);
    FIndexParDateEnvoi = CreerIndex(false, {"DateEnvoi"}, 3);
    FIndexParCodeStatutEtErreur = CreerIndex(false, {"CodeStatut", "Erreur"}, 4);
    FIndexParGenreDestinataireEtDateEnvoi = CreerIndex(false, {"_GenreDestinataire", "DateEnvoi"}, 5);
    FIndexParGenreDestinataireEtDestinataire = CreerIndex(false, {"_GenreDestinataire", "NumeroDestinataire"}, 6);
    FIndexParProduitEnvoyeurEtDateEnvoi = CreerIndex(false, {"ProduitEnvoyeur", "DateEnvoi"}, 7);
  }
  void InitialiserReferencement() override {
    inherited::InitialiserReferencement();
    DeclarerReference("NumeroSMSType", FTableSMSType, true);
  }

  TIndexComparaison<TypeSMSEnvoye>* IndexParWQSMID() const { return FIndexParWQSMID; }
  TIndexComparaison<TypeSMSEnvoye>* IndexParDateEnvoi() const { return FIndexParDateEnvoi; }
  TIndexComparaison<TypeSMSEnvoye>* IndexParCodeStatutEtErreur() const { return FIndexParCodeStatutEtErreur; }
  TIndexComparaison<TypeSMSEnvoye>* IndexParGenreDestinataireEtDateEnvoi() const {
    return FIndexParGenreDestinataireEtDateEnvoi;
  }
  TIndexComparaison<TypeSMSEnvoye>* IndexParGenreDestinataireEtDestinataire() const {
    return FIndexParGenreDestinataireEtDestinataire;
  }
  TIndexComparaison<TypeSMSEnvoye>* IndexParProduitEnvoyeurEtDateEnvoi() const {
    return FIndexParProduitEnvoyeurEtDateEnvoi;
  }
  uint32_t NumeroArticleDeWQSMID(const QString& AWQSMID) {
    TypeSMSEnvoye m{};
    m.WQSMID = AWQSMID;
    return FIndexParWQSMID->TrouverNumero(m);
  }
  std::vector<uint32_t> NumerosArticlesDeSMSTypeNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypeSMSEnvoye::NumeroSMSType, ANumero);
  }

 protected:
  ~TXiSMSEnvoye_Base() override = default;
  TXiSMSType* FTableSMSType;  // not owned
  TIndexComparaison<TypeSMSEnvoye>* FIndexParWQSMID;
  TIndexComparaison<TypeSMSEnvoye>* FIndexParDateEnvoi;
  TIndexComparaison<TypeSMSEnvoye>* FIndexParCodeStatutEtErreur;
  TIndexComparaison<TypeSMSEnvoye>* FIndexParGenreDestinataireEtDateEnvoi;
  TIndexComparaison<TypeSMSEnvoye>* FIndexParGenreDestinataireEtDestinataire;
  TIndexComparaison<TypeSMSEnvoye>* FIndexParProduitEnvoyeurEtDateEnvoi;
};

class TXiSMSEnvoye : public TXiSMSEnvoye_Base {
  KVO_CLASS(TXiSMSEnvoye, TXiSMSEnvoye_Base)

 public:
  using TXiSMSEnvoye_Base::TXiSMSEnvoye_Base;
  static TXiSMSEnvoye* CreerTableIndexee(TXiSMSType* ATableSMSType) { return Create<TXiSMSEnvoye>(ATableSMSType); }

  // The SMS whose state the gateway has not settled (CodeStatut not 0).
  std::vector<uint32_t> NumerosArticlesNonRecus() {
    return NumerosParcoursCreation(this, [](const TypeSMSEnvoye& A) { return A.CodeStatut != 0; });
  }
  std::vector<uint32_t> NumerosArticlesDestinataireNumero(uint32_t ANumeroDestinataire, int32_t A_GenreDestinataire) {
    return NumerosParcoursCreation(this, [&](const TypeSMSEnvoye& A) {
      return A.NumeroDestinataire == ANumeroDestinataire && A._GenreDestinataire == A_GenreDestinataire;
    });
  }

 protected:
  ~TXiSMSEnvoye() override = default;
};

}  // namespace kvo
