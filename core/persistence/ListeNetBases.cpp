#include "core/persistence/ListeNetBases.h"

#include "core/rtl/Exceptions.h"
#include "core/rtl/Finally.h"
#include "core/persistence/NetBase.h"

namespace kvo {

namespace {
// Position just after the folder part of a file name (0 when there is none).
qsizetype DebutNomFichier(const QString& ANom) {
  const qsizetype p = std::max(ANom.lastIndexOf(u'/'), ANom.lastIndexOf(u'\\'));
  return p + 1;
}
QString NomSansRepertoire(const QString& ANom) { return ANom.mid(DebutNomFichier(ANom)); }
QString Repertoire(const QString& ANom) { return ANom.left(DebutNomFichier(ANom)); }
QString SansExtension(const QString& ANomFichier) {
  const qsizetype p = ANomFichier.lastIndexOf(u'.');
  return p < 0 ? ANomFichier : ANomFichier.left(p);
}
}  // namespace

TListeNetBases::TListeNetBases() : FPublisher(Create<TPublisherListeBases>()) {}

TListeNetBases::~TListeNetBases() { Vider(); }

QStringList TListeNetBases::EvenementListeBases(TypeEvenementListeBase AEvenement) {
  return QStringList{EnumTraits<TypeEvenementListeBase>::Nom(AEvenement)};
}

bool TListeNetBases::QuelEvenementListeBases(const QString& AMorceauEvt, TypeEvenementListeBase& AEvenement) {
  return EnumTraits<TypeEvenementListeBase>::DepuisNom(AMorceauEvt, AEvenement);
}

TNetBase* TListeNetBases::GetNetBase(uint32_t ANumero, TCustomInstanciateurBase* AInstanciateurBase) {
  if (ANumero > cNumeroNetBaseMax) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  if (FCouplesBases.size() <= ANumero) FCouplesBases.resize(std::size_t(ANumero) + 1);
  if (FCouplesBases[ANumero].NetBase || !AInstanciateurBase) return FCouplesBases[ANumero].NetBase;

  TypeCoupleBaseXiNetBase couple;
  try {
    AInstanciateurBase->InstancierBase(ANumero, couple);
  } catch (...) {
    // Whatever was built before the failure would otherwise be lost.
    LibererCouple(couple);
    throw;
  }
  if (!couple.NetBase) {
    LibererCouple(couple);
    return nullptr;
  }
  FCouplesBases[ANumero] = couple;
  couple.NetBase->AffecterBaseXi(couple.BaseXi);
  if (FMajGlobalesTablesXi) FMajGlobalesTablesXi->MettreAJourGlobales(ANumero, couple.BaseXi);
  // Subscribers get a copy: the array may grow under them.
  FPublisher->Notifier(EvenementListeBases(TypeEvenementListeBase::ELB_AjoutCreation), &couple);
  return NetBaseDe(ANumero);
}

TBaseXi* TListeNetBases::GetBaseXi(uint32_t ANumero) const {
  return ANumero < FCouplesBases.size() ? FCouplesBases[ANumero].BaseXi : nullptr;
}

void TListeNetBases::LibererCouple(TypeCoupleBaseXiNetBase& ACouple) {
  TNetBase* netBase = std::exchange(ACouple.NetBase, nullptr);
  TBaseXi* baseXi = std::exchange(ACouple.BaseXi, nullptr);
  if (netBase) netBase->Free();
  if (baseXi) baseXi->Free();
}

void TListeNetBases::FreeNetBase(uint32_t ANumero) {
  if (!NetBaseAssignee(ANumero)) return;
  if (FMajGlobalesTablesXi) FMajGlobalesTablesXi->MettreAJourGlobales(ANumero, nullptr);
  TypeCoupleBaseXiNetBase couple = FCouplesBases[ANumero];
  FPublisher->Notifier(EvenementListeBases(TypeEvenementListeBase::ELB_Suppression), &couple);
  // A subscriber may have freed it meanwhile.
  if (ANumero >= FCouplesBases.size() || FCouplesBases[ANumero].NetBase != couple.NetBase) return;
  FCouplesBases[ANumero] = TypeCoupleBaseXiNetBase{};
  couple.NetBase->AffecterBaseXi(nullptr);
  LibererCouple(couple);
}

int32_t TListeNetBases::RangNetBase(const TNetBase* ANetBase) const {
  if (!ANetBase) return -1;
  for (std::size_t i = 0; i < FCouplesBases.size(); ++i)
    if (FCouplesBases[i].NetBase == ANetBase) return int32_t(i);
  return -1;
}

bool TListeNetBases::NetBaseChargee(uint32_t ANumero) const {
  TNetBase* b = NetBaseDe(ANumero);
  return b && b->GetEstChargee();
}

bool TListeNetBases::NetBaseModifiee(uint32_t ANumero) const {
  TNetBase* b = NetBaseDe(ANumero);
  return b && b->GetEstModifiee();
}

QString TListeNetBases::NomFichierNetBase(uint32_t ANumero) const {
  return NetBaseChargee(ANumero) ? NomSansRepertoire(NetBaseDe(ANumero)->NomBase()) : QString();
}

QString TListeNetBases::RepertoireNetBase(uint32_t ANumero) const {
  return NetBaseChargee(ANumero) ? Repertoire(NetBaseDe(ANumero)->NomBase()) : QString();
}

uint32_t TListeNetBases::RangLibre() const {
  for (std::size_t i = 0; i < FCouplesBases.size(); ++i)
    if (!FCouplesBases[i].NetBase) return uint32_t(i);
  return uint32_t(FCouplesBases.size());
}

void TListeNetBases::Vider() {
  std::vector<TypeCoupleBaseXiNetBase> couples;
  couples.swap(FCouplesBases);
  for (TypeCoupleBaseXiNetBase& c : couples) {
    if (c.NetBase) c.NetBase->AffecterBaseXi(nullptr);
    LibererCouple(c);
  }
}

TNetBase* TListeNetBases::NetBasePubliee() const {
  return FInstanciateurBase ? FInstanciateurBase->NetBasePubliee() : nullptr;
}

// --- the singleton

namespace {
TListeNetBases* GListeNetBases = nullptr;
}

TListeNetBases* TSingletonListeNetBases::Liste() {
  if (!GListeNetBases) {
    GListeNetBases = Create<TListeNetBases>();
    TClasseFinalisable::AjouterClasse(&StaticClass());
  }
  return GListeNetBases;
}

void TSingletonListeNetBases::FinaliserClasse() {
  if (TListeNetBases* l = std::exchange(GListeNetBases, nullptr)) l->Free();
}

// --- accessors

TListeNetBases* ListeNetBases() { return TSingletonListeNetBases::Liste(); }
TNetBase* NetBaseDeNumero(uint32_t ANumero) { return ListeNetBases()->GetNetBase(ANumero); }
TNetBase* NetBaseCourante() { return NetBaseDeNumero(RangBaseCourante()); }
TBaseXi* BaseXiDeNumero(uint32_t ANumero) { return ListeNetBases()->GetBaseXi(ANumero); }
void LibererNetBase(uint32_t ANumero) { ListeNetBases()->FreeNetBase(ANumero); }
int32_t RangDeNetBase(const TNetBase* ANetBase) { return ListeNetBases()->RangNetBase(ANetBase); }
bool ExisteNetBaseDeNumero(uint32_t ANumero) { return ListeNetBases()->NetBaseAssignee(ANumero); }
bool NetBaseChargeeDeNumero(uint32_t ANumero) { return ListeNetBases()->NetBaseChargee(ANumero); }
uint32_t RangLibreNetBase() { return ListeNetBases()->RangLibre(); }

namespace {
QString NomBase(uint32_t ANumero) {
  TListeNetBases* l = ListeNetBases();
  if (!l->NetBaseAssignee(ANumero)) return QString();
  // Assigned: reading it builds nothing.
  return l->GetNetBase(ANumero, nullptr)->NomBase();
}
}  // namespace

QString NomBaseDeNumero(uint32_t ANumero) { return NomBase(ANumero); }
QString NomFichierBaseDeNumero(uint32_t ANumero) { return NomSansRepertoire(NomBase(ANumero)); }
QString NomBaseSansExtensionDeNumero(uint32_t ANumero) { return SansExtension(NomSansRepertoire(NomBase(ANumero))); }
QString RepertoireBaseDeNumero(uint32_t ANumero) { return Repertoire(NomBase(ANumero)); }
bool SessionBaseModifiee(uint32_t ANumero) { return ListeNetBases()->NetBaseModifiee(ANumero); }

}  // namespace kvo
