#include "data/stored/NetParametresBaseTavrin.h"

#include "core/rtl/Strings.h"
#include "core/rtl/Transtypage.h"
#include "data/objects/BaseXiTav.h"

namespace kvo {

namespace {

// The stored base, once its database object passed the class test: the test
// runs before the inherited constructor binds the block to its twin, so a
// refused twin leaves the block as it was.
TNetBase* BaseAvecBaseXiTav(TNetBase* ANetBase) {
  if (ANetBase) ClasseAs<TBaseXiTav>(ANetBase->BaseXi());
  return ANetBase;
}

}  // namespace

TNetParametresBaseTavrin::TNetParametresBaseTavrin(TNetBase* ANetBase, QString ANom, TParametresBase* AParametresBase)
    : TNetParametresBase(BaseAvecBaseXiTav(ANetBase), std::move(ANom), AParametresBase),
      FBaseXiTav(ANetBase ? static_cast<TBaseXiTav*>(ANetBase->BaseXi()) : nullptr) {}

void TNetParametresBaseTavrin::Lire(IFormatter* AFormatter) {
  QString nom;
  int32_t lu = -1;
  try {
    lu = AFormatter->ReadString(nom);
  } catch (const EStreamError&) {
    lu = -1;
  }
  if (lu >= 0 && FNetBase && FNetBase->ProduitLu() == TypeProduitVarnholt::PVH_QUIRANE &&
      TypeVersion::PlusAncienneQueTableau(FNetBase->VersionLue(), {12, 0, 0, 0}) && nom == QStringLiteral("TPS"))
    nom = QStringLiteral("ANNEE");
  if (lu < 0 || !SameText(nom, FNom))
    throw EExceptionLectureFichier(QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
}

namespace {

template <class F>
void LireOuErreur(F&& ALire) {
  int32_t lu = -1;
  try {
    lu = ALire();
  } catch (const EStreamError&) {
    lu = -1;
  }
  if (lu < 0) throw EExceptionLectureFichier();
}

}  // namespace

uint32_t TNetParametresBaseTavrin::LireCardinal(IFormatter* AFormatter) {
  uint32_t v = 0;
  LireOuErreur([&] { return AFormatter->ReadCardinal(v); });
  return v;
}

bool TNetParametresBaseTavrin::LireBooleen(IFormatter* AFormatter) {
  bool v = false;
  LireOuErreur([&] { return AFormatter->ReadBool(v); });
  return v;
}

double TNetParametresBaseTavrin::LireDouble(IFormatter* AFormatter) {
  double v = 0;
  LireOuErreur([&] { return AFormatter->ReadDouble(v); });
  return v;
}

int32_t TNetParametresBaseTavrin::LireEntier(IFormatter* AFormatter) {
  int32_t v = 0;
  LireOuErreur([&] { return AFormatter->ReadInteger(v); });
  return v;
}

QString TNetParametresBaseTavrin::LireChaine(IFormatter* AFormatter) {
  QString v;
  LireOuErreur([&] { return AFormatter->ReadString(v); });
  return v;
}

TDateTime TNetParametresBaseTavrin::LireDateHeure(IFormatter* AFormatter) {
  TDateTime v;
  LireOuErreur([&] { return AFormatter->ReadTDateTime(v); });
  return v;
}

uint8_t TNetParametresBaseTavrin::LireOctet(IFormatter* AFormatter) {
  uint8_t v = 0;
  LireOuErreur([&] { return AFormatter->ReadByte(v); });
  return v;
}

int8_t TNetParametresBaseTavrin::LireShortInt(IFormatter* AFormatter) {
  int8_t v = 0;
  LireOuErreur([&] { return AFormatter->ReadShortInt(v); });
  return v;
}

int64_t TNetParametresBaseTavrin::LireInt64(IFormatter* AFormatter) {
  int64_t v = 0;
  LireOuErreur([&] { return AFormatter->ReadInt64(v); });
  return v;
}

}  // namespace kvo
