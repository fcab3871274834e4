#include "core/objects/Convertisseurs.h"

#include <QUuid>

namespace kvo {

namespace {
[[noreturn]] void LeverDoublon() { throw EListError(QStringLiteral("Doublons non autorisés")); }
[[noreturn]] void LeverIntrouvable() { throw EListError(QStringLiteral("Elément introuvable")); }

template <class J>
IPtr<J> InterfaceDe(TObject* AObjet) {
  void* intf = nullptr;
  if (AObjet && AObjet->ChercherInterface(J::IID, &intf)) return IPtr<J>::Adopter(static_cast<J*>(intf));
  return {};
}
}  // namespace

// --- TTranslateurCardinal

void TTranslateurCardinal::AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) {
  if (FDictionnaire.contains(AAncienneValeur)) LeverDoublon();
  FDictionnaire.insert(AAncienneValeur, ANouvelleValeur);
}

void TTranslateurCardinal::AffecterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) {
  FDictionnaire.insert(AAncienneValeur, ANouvelleValeur);
}

uint32_t TTranslateurCardinal::Translater(uint32_t AAncienneValeur) {
  if (AAncienneValeur == 0) return 0;
  return FDictionnaire.value(AAncienneValeur, 0);
}

// --- TDictionnaireConvertisseurs

TDictionnaireConvertisseurs::~TDictionnaireConvertisseurs() {
  for (TObject* o : std::as_const(FConvertisseurs)) o->Free();
}

void TDictionnaireConvertisseurs::AjouterTranslateur(const QString& ANom, TObject* ATranslateur) {
  if (FConvertisseurs.contains(ANom)) {
    if (ATranslateur) ATranslateur->Free();
    LeverDoublon();
  }
  FConvertisseurs.insert(ANom, ATranslateur);
  if (InterfaceDe<IConvertisseurPostLecture>(ATranslateur)) FListeConvertisseursPostLecture << ANom;
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const QString& ANom) {
  AjouterTranslateur(ANom, Create<TTranslateurCardinal>());
}

TObject* TDictionnaireConvertisseurs::Get(const QString& ANom) const { return FConvertisseurs.value(ANom, nullptr); }

TObject* TDictionnaireConvertisseurs::Chercher(const QString& ANom) const {
  auto it = FConvertisseurs.constFind(ANom);
  if (it == FConvertisseurs.constEnd()) LeverIntrouvable();
  return it.value();
}

void TDictionnaireConvertisseurs::AjouterTranslation(const QString& ANom, uint32_t AAncienneValeur,
                                                     uint32_t ANouvelleValeur) {
  if (IPtr<ITranslateurCardinal> t = InterfaceDe<ITranslateurCardinal>(Chercher(ANom)))
    t->AjouterTranslation(AAncienneValeur, ANouvelleValeur);
}

uint32_t TDictionnaireConvertisseurs::Translater(const QString& ANom, uint32_t AAncienneValeur) {
  IPtr<ITranslateurCardinal> t = InterfaceDe<ITranslateurCardinal>(Chercher(ANom));
  return t ? t->Translater(AAncienneValeur) : 0;
}

void TDictionnaireConvertisseurs::TraiterPostLecture() {
  for (const QString& nom : std::as_const(FListeConvertisseursPostLecture))
    if (IPtr<IConvertisseurPostLecture> c = InterfaceDe<IConvertisseurPostLecture>(Get(nom))) c->TraiterPostLecture();
}

// --- TVHFactoryGUID

TGUID TVHFactoryGUID::CreateTGUID() {
  const QUuid u = QUuid::createUuid();
  TGUID g;
  g.D1 = u.data1;
  g.D2 = u.data2;
  g.D3 = u.data3;
  for (int i = 0; i < 8; ++i) g.D4[std::size_t(i)] = u.data4[i];
  return g;
}

QString TVHFactoryGUID::CreateGUID() { return GUIDToString(CreateTGUID()); }

// --- TContexteSerialisation

TObject* TContexteSerialisation::GetObjetConnu(const QString& ANom) {
  auto it = FObjetsConnus.constFind(ANom);
  if (it == FObjetsConnus.constEnd()) LeverIntrouvable();
  return it.value();
}

void TContexteSerialisation::SetObjetConnu(const QString& ANom, TObject* AObjet) {
  if (AObjet)
    FObjetsConnus.insert(ANom, AObjet);
  else
    FObjetsConnus.remove(ANom);
}

IPtr<IInterface> TContexteSerialisation::GetInterfaceConnue(const QString& ANom) {
  auto it = FInterfacesConnues.constFind(ANom);
  if (it == FInterfacesConnues.constEnd()) LeverIntrouvable();
  return it.value();
}

void TContexteSerialisation::SetInterfaceConnue(const QString& ANom, IInterface* AInterface) {
  if (AInterface)
    FInterfacesConnues.insert(ANom, IPtr<IInterface>(AInterface));
  else
    FInterfacesConnues.remove(ANom);
}

}  // namespace kvo
