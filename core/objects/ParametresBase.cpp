#include "core/objects/ParametresBase.h"

#include "core/rtl/Finally.h"

namespace kvo {

void TParametresBase::AfterConstruction() {
  inherited::AfterConstruction();
  TSingletonMetaInfo::EntrerSectionCritique();
  auto fin = Finally([] { TSingletonMetaInfo::SortirSectionCritique(); });
  DeclarerMetaInfoParametres();
}

void TParametresBase::DeclarerMetaInfoParametres() const {
  TParametreBooleen::StaticClass().DeclarerMetaInfoClasse();
  TParametreInteger::StaticClass().DeclarerMetaInfoClasse();
  TParametreCardinal::StaticClass().DeclarerMetaInfoClasse();
  TParametreString::StaticClass().DeclarerMetaInfoClasse();
  TParametreReal::StaticClass().DeclarerMetaInfoClasse();
  TParametreDateTime::StaticClass().DeclarerMetaInfoClasse();
  TParametreInt64::StaticClass().DeclarerMetaInfoClasse();
  TParametreDomaine::StaticClass().DeclarerMetaInfoClasse();
}

void TParametresBase::CheckInitTransaction() {
  if (FPersistanceParametresBase) FPersistanceParametresBase->CheckInitTransaction();
}

bool TParametresBase::GestionLocale() {
  return !FPersistanceParametresBase || FPersistanceParametresBase->GestionLocale();
}

void TParametresBase::NetModifier(int32_t AIdentifiantMethode, const TCustomParametres& AParametres,
                                  bool AForcerEcriture) {
  if (FPersistanceParametresBase) FPersistanceParametresBase->NetModifier(AIdentifiantMethode, AParametres, AForcerEcriture);
}

void TParametresBase::AddParametre(TCustomParametres& AParametres, int32_t& ACompte, TCustomParametre* AParametre) {
  if (ACompte < 0 || std::size_t(ACompte) >= AParametres.size())
    throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  AParametres[std::size_t(ACompte)] = AParametre;
  ++ACompte;
}

TCustomParametre* TParametresBase::MakeBoolean(bool AValeur, const QString& ANom) {
  return CreerParametre<TParametreBooleen>(AValeur, ANom);
}
TCustomParametre* TParametresBase::MakeInteger(int32_t AValeur, const QString& ANom) {
  return CreerParametre<TParametreInteger>(AValeur, ANom);
}
TCustomParametre* TParametresBase::MakeCardinal(uint32_t AValeur, const QString& ANom) {
  return CreerParametre<TParametreCardinal>(AValeur, ANom);
}
TCustomParametre* TParametresBase::MakeChaine(const QString& AValeur, const QString& ANom) {
  return CreerParametre<TParametreString>(AValeur, ANom);
}
TCustomParametre* TParametresBase::MakeReel(double AValeur, const QString& ANom) {
  return CreerParametre<TParametreReal>(AValeur, ANom);
}
TCustomParametre* TParametresBase::MakeDateTime(TDateTime AValeur, const QString& ANom) {
  return CreerParametre<TParametreDateTime>(AValeur, ANom);
}
TCustomParametre* TParametresBase::MakeInt64(int64_t AValeur, const QString& ANom) {
  return CreerParametre<TParametreInt64>(AValeur, ANom);
}
TCustomParametre* TParametresBase::MakeDomaine(const TypeDomaine& AValeur, const QString& ANom) {
  return CreerParametre<TParametreDomaine>(AValeur, ANom);
}

void TParametresBase::NotifierModification(const QString& ANomAbonnement, void* AArg) {
  if (FPublisher) FPublisher->NotifierParametreBase(this, TypeOperation::cNotifApresModification, ANomAbonnement, AArg);
}

bool TParametresBase::AbonnerModification(bool AAbonner, const TypeCallbackNotification& ACallback,
                                          const QString& ANomAbonnement) {
  return FPublisher && FPublisher->GestionAbonnementParametreBase(AAbonner, ACallback, this, ANomAbonnement,
                                                                   TypeOperation::cNotifApresModification);
}

}  // namespace kvo
