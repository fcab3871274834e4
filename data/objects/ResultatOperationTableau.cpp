#include "data/objects/ResultatOperationTableau.h"

#include "app/services/SerialisateursParametres.h"
#include "core/objects/MetaInfo.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/NetXi.h"

namespace kvo {

TResultatOperationTableau::TResultatOperationTableau(bool ADetacher)
    : TResultat(ADetacher),
      FEchecs(Create<TArrayOfNumero>(true, false)),
      FAnnulations(Create<TArrayOfNumero>(true, false)) {}

bool TResultatOperationTableau::GetEstUneErreur() { return FEchecs->GetNombreElements() > 0; }

bool TResultatOperationTableau::GetEstAnnulation() {
  if (FNombreSucces > 0 || FAnnulations->GetNombreElements() == 0) return false;
  for (int32_t i = 0; i < FEchecs->GetNombreElements(); ++i) {
    bool annule = false;
    for (int32_t j = 0; j < FAnnulations->GetNombreElements() && !annule; ++j)
      annule = FAnnulations->GetElement(j) == FEchecs->GetElement(i);
    if (!annule) return false;
  }
  return true;
}

bool TResultatOperationTableau::GererResultat(IPtr<IResultat> AResultat, uint32_t ANumero,
                                              TypeOptionOperationTableau AOption) {
  if (!AResultat) {
    DeclarerSucces(ANumero);
    return true;
  }
  Add(AResultat.get());
  const bool erreur = AResultat->GetEstUneErreur();
  const bool annulation = AResultat->GetEstAnnulation();
  if (!erreur && !annulation) {
    DeclarerSucces(ANumero);
    return true;
  }
  if (annulation) DeclarerAnnulation(ANumero);
  if (erreur) {
    DeclarerEchec(ANumero);
    if (AOption == TypeOptionOperationTableau::OOT_AnnulerSiErreur) DeclencherException();
  }
  return false;
}

bool TResultatOperationTableau::GererException(const Exception& AException, uint32_t ANumero,
                                               TypeOptionOperationTableau AOption) {
  IPtr<IResultat> resultat;
  if (const auto* e = dynamic_cast<const EResultat*>(&AException)) resultat = const_cast<EResultat*>(e)->GetResultat();
  if (!resultat) resultat = TErreur::Creer(AException.Message());
  GererResultat(resultat, ANumero, AOption);
  return true;
}

bool TResultatOperationTableau::Renseigner(IPtr<IResultat>& AResultat, TypeOptionOperationTableau AOption) {
  AResultat = nullptr;
  if (AOption != TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces && NombreFils() == 0) return false;
  AResultat = static_cast<IResultat*>(static_cast<IResultatOperationTableau*>(this));
  return true;
}

namespace {

void Ecrire(int32_t ACompte) {
  if (ACompte < 0) throw EExceptionEcritureFichier();
}

void Lu(int32_t ALu) {
  if (ALu < 0) throw EExceptionLectureFichier();
}

void EcrireNumeros(IFormatter* AFormatter, TXiClientServeur_* ATable, TArrayOfNumero* ANumeros) {
  Ecrire(AFormatter->WriteInteger(ANumeros->GetNombreElements()));
  for (int32_t i = 0; i < ANumeros->GetNombreElements(); ++i) {
    const uint32_t n = ANumeros->GetElement(i);
    Ecrire(AFormatter->WriteCardinal(ATable ? ATable->NumeroEnIdentEx(n) : n));
  }
}

void LireNumeros(IFormatter* AFormatter, TXiClientServeur_* ATable, TArrayOfNumero* ANumeros) {
  int32_t n = 0;
  Lu(AFormatter->ReadInteger(n));
  TStream* flux = AFormatter->GetStream();
  if (n < 0 || (flux && int64_t(n) * 4 > flux->Restant()))
    throw EExceptionLectureFichier(QStringLiteral("Nombre d'articles incorrect (décalage ?)"));
  ANumeros->SetNombreElements(0);
  ANumeros->SetTaille(n);
  for (int32_t i = 0; i < n; ++i) {
    uint32_t ident = 0;
    Lu(AFormatter->ReadCardinal(ident));
    uint32_t numero = ident;
    if (ATable) {
      try {
        numero = ATable->IdentEnNumeroEx(ident);
      } catch (const EExceptionArticleInexistant&) {
        throw EExceptionLectureFichier(
            QStringLiteral("Article d'ident %1 inexistant dans %2").arg(ident).arg(ATable->ClassName()));
      }
    }
    ANumeros->AjouterElement(numero);
  }
}

}  // namespace

void TResultatOperationTableau::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  Ecrire(AFormatter->WriteString(NomTableStockee(FTableXi)));
  Ecrire(AFormatter->WriteInteger(FNombreSucces));
  EcrireNumeros(AFormatter, FTableXi, FEchecs.get());
  EcrireNumeros(AFormatter, FTableXi, FAnnulations.get());
}

void TResultatOperationTableau::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  QString nom;
  Lu(AFormatter->ReadString(nom));
  FTableXi = nullptr;
  if (!nom.isEmpty()) {
    FTableXi = TableStockeeDuContexte(AFormatter, nom);
    if (!FTableXi) throw EExceptionLectureFichier(QStringLiteral("Table stockée %1 introuvable").arg(nom));
  }
  Lu(AFormatter->ReadInteger(FNombreSucces));
  LireNumeros(AFormatter, FTableXi, FEchecs.get());
  LireNumeros(AFormatter, FTableXi, FAnnulations.get());
}

std::vector<uint32_t> NumerosEnEchecDuResultat(IResultat* AResultat) {
  std::vector<uint32_t> numeros;
  if (!AResultat) return numeros;
  IPtr<IResultatOperationTableau> r = Supports<IResultatOperationTableau>(AResultat);
  if (!r) return numeros;
  TArrayOfNumero* echecs = r->GetEchecs();
  numeros.reserve(size_t(echecs->GetNombreElements()));
  for (int32_t i = 0; i < echecs->GetNombreElements(); ++i) numeros.push_back(echecs->GetElement(i));
  return numeros;
}

void InitialiserModule_ResultatOperationTableau() { DeclarerMetaInfoClasse(&TResultatOperationTableau::StaticClass()); }

}  // namespace kvo
