#include "data/params/ParametresProprietes.h"

#include "core/objects/I_InformationApplication.h"
#include "core/objects/MethodesCalendrier.h"
#include "data/objects/UtilitaireTelephone.h"

namespace kvo {

namespace {

using M = TypeMethodeParametresProprietes;
using F = TypeFonctionnalitesConsult;

// The features' value names, in field order, with their fields.
struct TypeCleBooleen {
  const char* Nom;
  bool F::*Champ;
};
struct TypeCleCardinal {
  const char* Nom;
  uint32_t F::*Champ;
};
constexpr TypeCleBooleen cClesBooleens[] = {
    {"StructuresTRMD", &F::FStructuresTRMD},
    {"Conseils", &F::FConseils},
    {"AutModifImp", &F::FAutoriserModifImp},
    {"Services", &F::FServices},
    {"AvecVSProf", &F::FAvecVSProf},
    {"Absences", &F::FAbsences},
    {"AvecMotifAbsProf", &F::FAvecMotifAbsProf},
    {"AvecOngletProf", &F::FAvecOngletProf},
    {"AvecRencontre", &F::FAvecRencontre},
    {"Impression", &F::FImpression},
    {"DonneesPersoProf", &F::FDonneesPersonnellesProf},
    {"DonneesPersoEleve", &F::FDonneesPersonnellesEleve},
    {"AccesCourrierSMS", &F::FAccesCourrierSMS},
    {"AvecBilanKVO", &F::FAvecBilanKVO},
};
constexpr TypeCleCardinal cClesCardinaux[] = {
    {"NbSemainesAvant", &F::FNbSemainesAvant},
    {"NbSemainesApres", &F::FNbSemainesApres},
};

const QString cCleClotureAuto = QStringLiteral("ClotureAuto");
const QString cCleDomaineVerrou = QStringLiteral("DomaineVerrou");

// Every Boolean of a record set to AValeur.
F ToutesLesFonctionnalites(bool AValeur) {
  F f;
  for (const TypeCleBooleen& c : cClesBooleens) f.*c.Champ = AValeur;
  return f;
}

}  // namespace

void InitialiserParamsVerrouSemaines(TypeParametresVerrouSemaines& AParams) {
  AParams.FDomaineVerrouillage = TypeDomaine();
  AParams.FClotureAutomatique = false;
}

TypeFonctionnalitesConsult FonctionnalitesConsultStandard() {
  F f = ToutesLesFonctionnalites(true);
  f.FAccesCourrierSMS = false;
  f.FNbSemainesAvant = 0;
  f.FNbSemainesApres = 1;
  return f;
}

TypeFonctionnalitesConsult FonctionnalitesConsultCompletes() {
  F f = ToutesLesFonctionnalites(true);
  f.FNbSemainesAvant = 52;
  f.FNbSemainesApres = 52;
  return f;
}

void CalculerSemainesCloturees(TypeDomaine& ADomaine, TDateTime ADerniereDate, TDateTime APremiereDate,
                               TDateTime ADateDebutPremiereSemaine) {
  ADomaine = TypeDomaine();
  const TDateTime aujourdhui = Date();
  if (aujourdhui < APremiereDate) return;
  const TDateTime jour = aujourdhui > ADerniereDate ? ADerniereDate : aujourdhui;
  const int semaine = TMethodesCalendrier::NumeroSemaine(jour, ADateDebutPremiereSemaine, false);
  if (semaine >= 2) ADomaine.InclureIntervalle(1, semaine - 1);
}

// --- TParametresProprietes

template <class Fn>
void TParametresProprietes::Envoyer(TypeMethodeParametresProprietes AMethode, Fn&& AValeurs) {
  if (GestionLocale()) return;
  TCustomParametres parametres;
  AValeurs(parametres);
  NetModifier(int32_t(AMethode), parametres, false);
}

void TParametresProprietes::Initialiser() {
  SetParametreVersionDefaut();
  EncoderMotDePasseCrypte(FMotDePasseConsult1, QString());
  EncoderMotDePasseCrypte(FMotDePasseConsult2, QString());
  FFichierRacineHTML.clear();
  FValeurSeuilDEP = 1.0 / 12.0;
  FDateMAJSMS = TDateTime();
  InitialiserParamsVerrouSemaines(FParamsVerrouSemaines);
  FCarteIdentite.clear();
  SetInitialiserModesConsultationParDefaut();
}

void TParametresProprietes::SetParametreVersionDefaut() {
  FVersion = TypeVersion();
  if (IPtr<IInformationApplication> i = GetInformationApplication()) FVersion = i->GetVersion();
}

void TParametresProprietes::SetInitialiserModesConsultationParDefaut() {
  const TypeFonctionnalites& produit = Fonctionnalites();
  F mode1 = ToutesLesFonctionnalites(true);
  mode1.FAbsences = produit.GestionAbsences;
  mode1.FAvecMotifAbsProf = produit.GestionAbsences;
  mode1.FAvecOngletProf = produit.GestionAbsences;
  mode1.FConseils = produit.GestionConseils;
  mode1.FAccesCourrierSMS = false;
  mode1.FNbSemainesAvant = 0;
  mode1.FNbSemainesApres = 1;
  F mode2 = ToutesLesFonctionnalites(false);
  mode2.FNbSemainesAvant = 0;
  mode2.FNbSemainesApres = 1;
  SetParametresFonctionnalitesConsult(TypeModeFonctionnalites::cPourMode1, mode1);
  SetParametresFonctionnalitesConsult(TypeModeFonctionnalites::cPourMode2, mode2);
}

void TParametresProprietes::SetMotDePasseConsult(const TypeMotDePasseCrypte& AMdp, int32_t ANumero) {
  if (ANumero != 1 && ANumero != 2) return;
  TypeMotDePasseCrypte& mdp = ANumero == 1 ? FMotDePasseConsult1 : FMotDePasseConsult2;
  if (AMdp == mdp) return;
  CheckInitTransaction();
  mdp = AMdp;
  Envoyer(ANumero == 1 ? M::MotDePasseConsult1 : M::MotDePasseConsult2, [&](TCustomParametres& p) {
    TCustomParametre* texte = MakeChaine(MotDePasseCrypteEnHexa(AMdp));
    texte->SetSensible(true);
    p.push_back(texte);
  });
}

const TypeFonctionnalitesConsult& TParametresProprietes::FonctionnalitesConsultation(
    TypeModeFonctionnalites AMode) const {
  switch (AMode) {
    case TypeModeFonctionnalites::cPourMode1: return FFonctionnalitesConsultationMode1;
    case TypeModeFonctionnalites::cPourMode2: return FFonctionnalitesConsultationMode2;
  }
  throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
}

void TParametresProprietes::SetParametresFonctionnalitesConsult(TypeModeFonctionnalites AMode, const F& AValeur) {
  F* mode = nullptr;
  M methode = M::FonctionnalitesConsultMode1;
  switch (AMode) {
    case TypeModeFonctionnalites::cPourMode1: mode = &FFonctionnalitesConsultationMode1; break;
    case TypeModeFonctionnalites::cPourMode2:
      mode = &FFonctionnalitesConsultationMode2;
      methode = M::FonctionnalitesConsultMode2;
      break;
  }
  if (!mode || *mode == AValeur) return;
  const F avant = *mode;
  CheckInitTransaction();
  *mode = AValeur;
  Envoyer(methode, [&](TCustomParametres& p) {
    // In field order: the nine first Booleans, the two counts, the five last.
    for (std::size_t i = 0; i < std::size(cClesBooleens); ++i) {
      if (i == 9)
        for (const TypeCleCardinal& c : cClesCardinaux)
          if (avant.*c.Champ != AValeur.*c.Champ)
            p.push_back(MakeCardinal(AValeur.*c.Champ, QString::fromLatin1(c.Nom)));
      const TypeCleBooleen& c = cClesBooleens[i];
      if (avant.*c.Champ != AValeur.*c.Champ) p.push_back(MakeBoolean(AValeur.*c.Champ, QString::fromLatin1(c.Nom)));
    }
  });
}

void TParametresProprietes::SetFichierRacineHTML(const QString& AValeur) {
  if (AValeur == FFichierRacineHTML) return;
  CheckInitTransaction();
  FFichierRacineHTML = AValeur;
  Envoyer(M::FichierRacineHTML, [&](TCustomParametres& p) { p.push_back(MakeChaine(AValeur)); });
}

void TParametresProprietes::SetValeurSeuilDEP(double AValeur) {
  if (AValeur == FValeurSeuilDEP) return;
  CheckInitTransaction();
  FValeurSeuilDEP = AValeur;
  Envoyer(M::ValeurSeuilDEP, [&](TCustomParametres& p) { p.push_back(MakeReel(AValeur)); });
}

void TParametresProprietes::SetDateMAJSMS(TDateTime AValeur) {
  if (AValeur == FDateMAJSMS) return;
  CheckInitTransaction();
  FDateMAJSMS = AValeur;
  Envoyer(M::DateMAJSMS, [&](TCustomParametres& p) { p.push_back(MakeDateTime(AValeur)); });
}

void TParametresProprietes::SetParamsVerrouSemaines(const TypeParametresVerrouSemaines& AValeur) {
  const TypeParametresVerrouSemaines avant = FParamsVerrouSemaines;
  const bool cloture = avant.FClotureAutomatique != AValeur.FClotureAutomatique;
  // TypeDomaine compares weeks 1 to 52 only.
  const bool domaine = !(avant.FDomaineVerrouillage == AValeur.FDomaineVerrouillage);
  if (!cloture && !domaine) return;
  CheckInitTransaction();
  FParamsVerrouSemaines = AValeur;
  Envoyer(M::ParamsVerrouSemaines, [&](TCustomParametres& p) {
    if (cloture) p.push_back(MakeBoolean(AValeur.FClotureAutomatique, cCleClotureAuto));
    if (domaine) p.push_back(MakeDomaine(AValeur.FDomaineVerrouillage, cCleDomaineVerrou));
  });
}

void TParametresProprietes::SetCarteIdentite(const QString& AValeur) {
  if (AValeur != FCarteIdentite) FCarteIdentite = AValeur;
}

void TParametresProprietes::Set_MAJSemainesClotureesSiClotureAutomatique() {
  if (!FParamsVerrouSemaines.FClotureAutomatique || !FParametresAnnee) return;
  TypeDomaine closes;
  CalculerSemainesCloturees(closes, FParametresAnnee->FDerniereDate, FParametresAnnee->FPremiereDate,
                            FParametresAnnee->FDateDebutPremiereSemaine);
  TypeParametresVerrouSemaines v = FParamsVerrouSemaines;
  v.FDomaineVerrouillage = TypeDomaine::DepuisSemaines((v.FDomaineVerrouillage + closes).Semaines());
  SetParamsVerrouSemaines(v);
}

void TParametresProprietes::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                        TDictionnaireParametres* AParametres) {
  if (!AParametres) return;
  const TDictionnaireParametres& p = *AParametres;
  const QString sansNom;
  switch (AIdentifiantMethode) {
    case int32_t(M::MotDePasseConsult1):
    case int32_t(M::MotDePasseConsult2): {
      TypeMotDePasseCrypte mdp;
      MotDePasseCrypteDepuisHexa(p.GetChaine(sansNom), mdp);
      SetMotDePasseConsult(mdp, AIdentifiantMethode == int32_t(M::MotDePasseConsult1) ? 1 : 2);
      break;
    }
    case int32_t(M::FonctionnalitesConsultMode1):
    case int32_t(M::FonctionnalitesConsultMode2): {
      const TypeModeFonctionnalites mode = AIdentifiantMethode == int32_t(M::FonctionnalitesConsultMode1)
                                               ? TypeModeFonctionnalites::cPourMode1
                                               : TypeModeFonctionnalites::cPourMode2;
      F f = FonctionnalitesConsultation(mode);
      for (const TypeCleBooleen& c : cClesBooleens) p.TryGetBoolean(QString::fromLatin1(c.Nom), f.*c.Champ);
      for (const TypeCleCardinal& c : cClesCardinaux) p.TryGetCardinal(QString::fromLatin1(c.Nom), f.*c.Champ);
      SetParametresFonctionnalitesConsult(mode, f);
      break;
    }
    case int32_t(M::FichierRacineHTML): SetFichierRacineHTML(p.GetChaine(sansNom)); break;
    case int32_t(M::ValeurSeuilDEP): SetValeurSeuilDEP(p.GetReal(sansNom)); break;
    case int32_t(M::DateMAJSMS): SetDateMAJSMS(p.GetDateTime(sansNom)); break;
    case int32_t(M::ParamsVerrouSemaines): {
      TypeParametresVerrouSemaines v = FParamsVerrouSemaines;
      p.TryGetBoolean(cCleClotureAuto, v.FClotureAutomatique);
      p.TryGetDomaine(cCleDomaineVerrou, v.FDomaineVerrouillage);
      SetParamsVerrouSemaines(v);
      break;
    }
    case int32_t(M::CarteIdentite): SetCarteIdentite(p.GetChaine(sansNom)); break;
    default: break;
  }
}

}  // namespace kvo
