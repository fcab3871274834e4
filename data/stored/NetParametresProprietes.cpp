#include "data/stored/NetParametresProprietes.h"

#include <QFileInfo>
#include <atomic>

#include "app/base/ChainesRessources.h"

namespace kvo {

namespace {

std::atomic<TCalculCarteIdentite> GCalculCarteIdentite{nullptr};

[[noreturn]] void ErreurNumeroMode() {
  throw Exception(ChaineRessource(TChaineRessource::NetParametresProprietes_SNumeroModeInexistant));
}

IPtr<IBinaryFormatter> Binaire(IFormatter* AFormatter) { return As<IBinaryFormatter>(IPtr<IFormatter>(AFormatter)); }

int64_t LireInt64(IFormatter* AFormatter) {
  int64_t v = 0;
  int32_t lu = -1;
  try {
    lu = AFormatter->ReadInt64(v);
  } catch (const EStreamError&) {
    lu = -1;
  }
  if (lu < 0) throw EExceptionLectureFichier();
  return v;
}

}  // namespace

TCalculCarteIdentite DefinirCalculCarteIdentite(TCalculCarteIdentite ACalcul) { return GCalculCarteIdentite.exchange(ACalcul); }

TNetParametresProprietes::TNetParametresProprietes(TNetBase* ANetBase, TParametresProprietes* AParametresProprietes)
    : TNetParametresBaseKVO(ANetBase, QStringLiteral("PROP"), AParametresProprietes),
      FParametresProprietes(AParametresProprietes) {}

void TNetParametresProprietes::EcrireMotDePasse(IFormatter* AFormatter, int32_t ANumero) {
  if (ANumero != 1 && ANumero != 2) ErreurNumeroMode();
  const TypeMotDePasseCrypte& mdp =
      ANumero == 1 ? FParametresProprietes->FMotDePasseConsult1 : FParametresProprietes->FMotDePasseConsult2;
  Binaire(AFormatter)->WriteBuffer(mdp.data(), int32_t(mdp.size()));
}

void TNetParametresProprietes::LireMotDePasse(IFormatter* AFormatter, int32_t ANumero) {
  if (ANumero != 1 && ANumero != 2) ErreurNumeroMode();
  IPtr<IBinaryFormatter> binaire = Binaire(AFormatter);
  TypeMotDePasseCrypte mdp{};
  int32_t lu = -1;
  try {
    lu = binaire->ReadBuffer(mdp.data(), int32_t(mdp.size()));
  } catch (const EStreamError&) {
    lu = -1;
  }
  if (lu < 0) throw EExceptionLectureFichier();
  FParametresProprietes->SetMotDePasseConsult(mdp, ANumero);
}

void TNetParametresProprietes::EcrireFonctionnalites(IFormatter* AFormatter, TypeModeFonctionnalites AMode) {
  if (!EnumTraits<TypeModeFonctionnalites>::EstValide(int64_t(AMode))) ErreurNumeroMode();
  const TypeFonctionnalitesConsult& f = FParametresProprietes->FonctionnalitesConsultation(AMode);
  for (bool b : {f.FStructuresTRMD, f.FConseils, f.FAutoriserModifImp, f.FServices, f.FAvecVSProf, f.FAbsences,
                 f.FAvecMotifAbsProf, f.FAvecOngletProf, f.FAvecRencontre})
    AFormatter->WriteBool(b);
  AFormatter->WriteCardinal(f.FNbSemainesAvant);
  AFormatter->WriteCardinal(f.FNbSemainesApres);
  for (bool b : {f.FImpression, f.FDonneesPersonnellesProf, f.FDonneesPersonnellesEleve, f.FAccesCourrierSMS,
                 f.FAvecBilanKVO})
    AFormatter->WriteBool(b);
}

void TNetParametresProprietes::LireFonctionnalites(IFormatter* AFormatter, TypeModeFonctionnalites AMode) {
  if (!EnumTraits<TypeModeFonctionnalites>::EstValide(int64_t(AMode))) ErreurNumeroMode();
  TypeFonctionnalitesConsult f;
  for (bool* b : {&f.FStructuresTRMD, &f.FConseils, &f.FAutoriserModifImp, &f.FServices, &f.FAvecVSProf,
                  &f.FAbsences, &f.FAvecMotifAbsProf, &f.FAvecOngletProf, &f.FAvecRencontre})
    *b = LireBooleen(AFormatter);
  f.FNbSemainesAvant = LireCardinal(AFormatter);
  f.FNbSemainesApres = LireCardinal(AFormatter);
  for (bool* b : {&f.FImpression, &f.FDonneesPersonnellesProf, &f.FDonneesPersonnellesEleve, &f.FAccesCourrierSMS,
                  &f.FAvecBilanKVO})
    *b = LireBooleen(AFormatter);
  FParametresProprietes->SetParametresFonctionnalitesConsult(AMode, f);
}

void TNetParametresProprietes::Ecrire(IFormatter* AFormatter) {
  inherited::Ecrire(AFormatter);
  TParametresProprietes* p = FParametresProprietes;
  // Reserved: a Boolean and two date-times.
  AFormatter->WriteBool(false);
  AFormatter->WriteTDateTime(TDateTime());
  AFormatter->WriteTDateTime(TDateTime());
  EcrireMotDePasse(AFormatter, 1);
  EcrireMotDePasse(AFormatter, 2);
  EcrireCanary(AFormatter);
  EcrireFonctionnalites(AFormatter, TypeModeFonctionnalites::cPourMode1);
  EcrireFonctionnalites(AFormatter, TypeModeFonctionnalites::cPourMode2);
  EcrireCanary(AFormatter);
  // Reserved: a Boolean, five Cardinals, eight Booleans.
  AFormatter->WriteBool(false);
  for (int i = 0; i < 5; ++i) AFormatter->WriteCardinal(0u);
  for (int i = 0; i < 8; ++i) AFormatter->WriteBool(false);
  AFormatter->WriteString(p->FFichierRacineHTML);
  EcrireCanary(AFormatter);
  AFormatter->WriteDouble(p->FValeurSeuilDEP);
  AFormatter->WriteTDateTime(p->FDateMAJSMS);
  EcrireCanary(AFormatter);
  AFormatter->WriteBool(p->FParamsVerrouSemaines.FClotureAutomatique);
  AFormatter->WriteInt64(int64_t(p->FParamsVerrouSemaines.FDomaineVerrouillage.EnMot()));
  // The card of the base as it is now, whatever was read.
  if (TCalculCarteIdentite calcul = GCalculCarteIdentite.load())
    p->SetCarteIdentite(calcul(BaseXiKVO(), FNetBase ? QFileInfo(FNetBase->NomBase()).completeBaseName() : QString()));
  AFormatter->WriteString(p->FCarteIdentite);
  EcrireCanary(AFormatter);
  // Reserved: a Boolean, a string, a Boolean, then twice a string and an Integer.
  AFormatter->WriteBool(false);
  AFormatter->WriteString(QString());
  AFormatter->WriteBool(false);
  for (int i = 0; i < 2; ++i) {
    AFormatter->WriteString(QString());
    AFormatter->WriteInteger(0);
  }
  EcrireCanary(AFormatter);
}

void TNetParametresProprietes::Lire(IFormatter* AFormatter) {
  inherited::Lire(AFormatter);
  TParametresProprietes* p = FParametresProprietes;
  LireBooleen(AFormatter);
  LireDateHeure(AFormatter);
  LireDateHeure(AFormatter);
  LireMotDePasse(AFormatter, 1);
  LireMotDePasse(AFormatter, 2);
  LireCanary(AFormatter);
  LireFonctionnalites(AFormatter, TypeModeFonctionnalites::cPourMode1);
  LireFonctionnalites(AFormatter, TypeModeFonctionnalites::cPourMode2);
  LireCanary(AFormatter);
  LireBooleen(AFormatter);
  for (int i = 0; i < 5; ++i) LireCardinal(AFormatter);
  for (int i = 0; i < 8; ++i) LireBooleen(AFormatter);
  p->SetFichierRacineHTML(LireChaine(AFormatter));
  LireCanary(AFormatter);
  p->SetValeurSeuilDEP(LireDouble(AFormatter));
  p->SetDateMAJSMS(LireDateHeure(AFormatter));
  LireCanary(AFormatter);
  TypeParametresVerrouSemaines v;
  v.FClotureAutomatique = LireBooleen(AFormatter);
  v.FDomaineVerrouillage = TypeDomaine::DepuisMot(uint64_t(LireInt64(AFormatter)));
  p->SetParamsVerrouSemaines(v);
  if (TypeVersion::PlusAncienneQueNumeros(p->FVersion, 16, 0, 2, 0, 3)) {
    p->SetCarteIdentite(QString());
    return;
  }
  p->SetCarteIdentite(LireChaine(AFormatter));
  LireCanary(AFormatter);
  LireBooleen(AFormatter);
  LireChaine(AFormatter);
  LireBooleen(AFormatter);
  for (int i = 0; i < 2; ++i) {
    LireChaine(AFormatter);
    LireEntier(AFormatter);
  }
  LireCanary(AFormatter);
}

}  // namespace kvo
