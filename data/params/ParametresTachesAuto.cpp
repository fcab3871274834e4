#include "data/params/ParametresTachesAuto.h"

#include <QStandardPaths>

#include "app/base/VHPath.h"
#include "core/objects/MethodesValeurs.h"
#include "core/objects/Traduction.h"

namespace kvo {

namespace {

using M = TypeMethodeParametresTachesAuto;

const QString kCS = QStringLiteral("CS");

bool DatesDifferentes(TDateTime A, TDateTime B) { return TMethodesDateTime::Comparer(A, B, 0, nullptr) != 0; }

// The announcement carries "CS" as a value, never as an address, so a
// subscriber may keep it.
void* ArgumentCS(bool ASurParametresClientServeur) {
  return ASurParametresClientServeur ? reinterpret_cast<void*>(uintptr_t(1)) : nullptr;
}

QString RepertoireDonneesUtilisateur() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
  return TPath::IncludeTrailingPathDelimiter(base);
}

QString SansCheminProgramme(uint32_t, bool) { return QString(); }

TParametresTachesAuto::TypeCheminProgrammeDeLaVersion& CheminProgrammeDeLaVersion() {
  static TParametresTachesAuto::TypeCheminProgrammeDeLaVersion lecture = &SansCheminProgramme;
  return lecture;
}

QString RepertoireDeLaVersion(uint32_t AVersion, bool ASurParametresClientServeur, const QString& ACleSousRepertoire) {
  const QString programme = CheminProgrammeDeLaVersion()(AVersion, ASurParametresClientServeur);
  if (programme.isEmpty()) return QString();
  return TPath::IncludeTrailingPathDelimiter(programme) + TraduireCle(ACleSousRepertoire);
}

}  // namespace

const QString& TParametresTachesAuto::NomNotificationExportQuirane() {
  static const QString nom = QStringLiteral("PEXPORTWQ");
  return nom;
}
const QString& TParametresTachesAuto::NomNotificationSauvegarde() {
  static const QString nom = QStringLiteral("PSAUVEGARDE");
  return nom;
}
const QString& TParametresTachesAuto::NomNotificationCompteurSauvegarde() {
  static const QString nom = QStringLiteral("PCPTRSAUVEGARDE");
  return nom;
}
const QString& TParametresTachesAuto::NomNotificationArchivage() {
  static const QString nom = QStringLiteral("PARCHIVAGE");
  return nom;
}
const QString& TParametresTachesAuto::NomNotificationExportSocleEnt() {
  static const QString nom = QStringLiteral("PSEEXPORT");
  return nom;
}

QString TParametresTachesAuto::RepertoireSauvegardeParDefaut() {
  return RepertoireDonneesUtilisateur() + TraduireCle(QStringLiteral("WinSauvegardeDefautDir"));
}

QString TParametresTachesAuto::RepertoireArchivageParDefaut() {
  return RepertoireDonneesUtilisateur() + TraduireCle(QStringLiteral("WinArchivageEtSauvegardeDefautDir"));
}

QString TParametresTachesAuto::RepertoireSauvegardeParDefautDeLaVersion(uint32_t AVersion,
                                                                        bool ASurParametresClientServeur) {
  return RepertoireDeLaVersion(AVersion, ASurParametresClientServeur, QStringLiteral("WinSauvegardeDefautDir"));
}

QString TParametresTachesAuto::RepertoireArchivageParDefautDeLaVersion(uint32_t AVersion,
                                                                       bool ASurParametresClientServeur) {
  return RepertoireDeLaVersion(AVersion, ASurParametresClientServeur,
                               QStringLiteral("WinArchivageEtSauvegardeDefautDir"));
}

TParametresTachesAuto::TypeCheminProgrammeDeLaVersion TParametresTachesAuto::DefinirCheminProgrammeDeLaVersion(
    TypeCheminProgrammeDeLaVersion ALecture) {
  TypeCheminProgrammeDeLaVersion avant = CheminProgrammeDeLaVersion();
  CheminProgrammeDeLaVersion() = ALecture ? ALecture : &SansCheminProgramme;
  return avant == &SansCheminProgramme ? nullptr : avant;
}

void TParametresTachesAuto::Initialiser() {
  FSauvegardeAutomatiqueMONOPOSTE = ParametresParDefaultSauvegarde();
  FSauvegardeAutomatiqueSERVEUR = ParametresParDefaultSauvegarde();
  FArchivageAutomatiqueMONOPOSTE = ParametresParDefaultArchivage();
  FArchivageAutomatiqueSERVEUR = ParametresParDefaultArchivage();
  FExportAutoQuiraneMONOPOSTE = ParametresParDefaultExportQuirane();
  FExportAutoQuiraneCLIENTSERVEUR = ParametresParDefaultExportQuirane();
  FExportAutoSocleEntMONOPOSTE = ParametresParDefaultExportSocleEnt();
  FExportAutoSocleEntCLIENTSERVEUR = ParametresParDefaultExportSocleEnt();
}

template <class F>
void TParametresTachesAuto::EnvoyerEtNotifier(TypeMethodeParametresTachesAuto AMethode,
                                              bool ASurParametresClientServeur, const QString& ANom, F&& AValeurs) {
  if (!GestionLocale()) {
    TCustomParametres parametres;
    parametres.push_back(MakeBoolean(ASurParametresClientServeur, kCS));
    AValeurs(parametres);
    NetModifier(int32_t(AMethode), parametres, false);
  }
  NotifierModification(ANom, ArgumentCS(ASurParametresClientServeur));
}

bool TParametresTachesAuto::ExportsEgaux(const TypeExportAutoQuirane& A, const TypeExportAutoQuirane& B) {
  return A.Activer == B.Activer && A.TypeModif == B.TypeModif && A.ExportOnSave == B.ExportOnSave &&
         A.ExportPourTousEtabs == B.ExportPourTousEtabs && A.HeureExport == B.HeureExport &&
         A.HeureFixe == B.HeureFixe && TypeDuree::Comparer(A.PeriodeExport, B.PeriodeExport) == 0;
}

void TParametresTachesAuto::AjouterClesExport(TCustomParametres& p, const TypeExportAutoQuirane& v,
                                              const TypeExportAutoQuirane& avant) {
  if (v.Activer != avant.Activer) p.push_back(MakeBoolean(v.Activer, QStringLiteral("AC")));
  if (v.TypeModif != avant.TypeModif)
    p.push_back(MakeCardinal(TMethodesModificationsExportAutoWQ::EnsembleEnCardinal(v.TypeModif), QStringLiteral("MO")));
  if (v.ExportOnSave != avant.ExportOnSave) p.push_back(MakeBoolean(v.ExportOnSave, QStringLiteral("ON")));
  if (v.ExportPourTousEtabs != avant.ExportPourTousEtabs)
    p.push_back(MakeBoolean(v.ExportPourTousEtabs, QStringLiteral("TE")));
  if (v.HeureExport != avant.HeureExport) p.push_back(MakeCardinal(v.HeureExport, QStringLiteral("HE")));
  if (v.HeureFixe != avant.HeureFixe) p.push_back(MakeBoolean(v.HeureFixe, QStringLiteral("HF")));
  if (TypeDuree::Comparer(v.PeriodeExport, avant.PeriodeExport) != 0)
    p.push_back(MakeReel(v.PeriodeExport.EnReel(), QStringLiteral("PE")));
}

void TParametresTachesAuto::LireClesExport(const TDictionnaireParametres& p, TypeExportAutoQuirane& v) {
  bool b;
  uint32_t c;
  double r;
  if (p.TryGetBoolean(QStringLiteral("AC"), b)) v.Activer = b;
  if (p.TryGetCardinal(QStringLiteral("MO"), c)) v.TypeModif = TMethodesModificationsExportAutoWQ::CardinalEnEnsemble(c);
  if (p.TryGetBoolean(QStringLiteral("ON"), b)) v.ExportOnSave = b;
  if (p.TryGetBoolean(QStringLiteral("TE"), b)) v.ExportPourTousEtabs = b;
  if (p.TryGetCardinal(QStringLiteral("HE"), c)) v.HeureExport = c;
  if (p.TryGetBoolean(QStringLiteral("HF"), b)) v.HeureFixe = b;
  if (p.TryGetReal(QStringLiteral("PE"), r)) v.PeriodeExport = TypeDuree(r);
}

void TParametresTachesAuto::SetExportationQuirane(bool ASurParametresClientServeur,
                                                  const TypeExportAutoQuirane& AValeur) {
  TypeExportAutoQuirane& courant =
      ASurParametresClientServeur ? FExportAutoQuiraneCLIENTSERVEUR : FExportAutoQuiraneMONOPOSTE;
  if (ExportsEgaux(AValeur, courant)) return;
  const TypeExportAutoQuirane avant = courant;
  CheckInitTransaction();
  courant = AValeur;
  EnvoyerEtNotifier(M::ExportationQuirane, ASurParametresClientServeur, NomNotificationExportQuirane(),
                    [&](TCustomParametres& p) { AjouterClesExport(p, AValeur, avant); });
}

void TParametresTachesAuto::SetExportationSocleEnt(bool ASurParametresClientServeur,
                                                   const TypeExportAutoSocleEnt& AValeur) {
  TypeExportAutoSocleEnt& courant =
      ASurParametresClientServeur ? FExportAutoSocleEntCLIENTSERVEUR : FExportAutoSocleEntMONOPOSTE;
  if (ExportsEgaux(AValeur, courant) && AValeur.SocleEntPartenaire == courant.SocleEntPartenaire) return;
  const TypeExportAutoSocleEnt avant = courant;
  CheckInitTransaction();
  courant = AValeur;
  EnvoyerEtNotifier(M::ExportationSocleEnt, ASurParametresClientServeur, NomNotificationExportSocleEnt(),
                    [&](TCustomParametres& p) {
                      AjouterClesExport(p, AValeur, avant);
                      if (AValeur.SocleEntPartenaire != avant.SocleEntPartenaire)
                        p.push_back(MakeCardinal(uint32_t(AValeur.SocleEntPartenaire), QStringLiteral("PN")));
                    });
}

void TParametresTachesAuto::SetSauvegarde(bool ASurParametresClientServeur, const TypeParametresSauvegarde& AValeur) {
  TypeParametresSauvegarde& courant =
      ASurParametresClientServeur ? FSauvegardeAutomatiqueSERVEUR : FSauvegardeAutomatiqueMONOPOSTE;
  const bool active = AValeur.SauvegardeActive != courant.SauvegardeActive;
  const bool frequence = AValeur.FrequenceSauvegarde != courant.FrequenceSauvegarde;
  const bool repertoire = AValeur.RepertoireSauvegarde != courant.RepertoireSauvegarde;
  const bool compteur = AValeur.CompteurDerniereSauvegarde != courant.CompteurDerniereSauvegarde;
  const bool date = DatesDifferentes(AValeur.DateDerniereSauvegarde, courant.DateDerniereSauvegarde);
  if (!active && !frequence && !repertoire && !compteur && !date) return;
  CheckInitTransaction();
  courant = AValeur;
  EnvoyerEtNotifier(M::Sauvegarde, ASurParametresClientServeur, NomNotificationSauvegarde(), [&](TCustomParametres& p) {
    if (active) p.push_back(MakeBoolean(AValeur.SauvegardeActive, QStringLiteral("AC")));
    if (frequence) p.push_back(MakeInteger(AValeur.FrequenceSauvegarde, QStringLiteral("FR")));
    if (repertoire) p.push_back(MakeChaine(AValeur.RepertoireSauvegarde, QStringLiteral("RE")));
    if (compteur) p.push_back(MakeInteger(AValeur.CompteurDerniereSauvegarde, QStringLiteral("CD")));
    if (date) p.push_back(MakeDateTime(AValeur.DateDerniereSauvegarde, QStringLiteral("DD")));
  });
}

void TParametresTachesAuto::SetSauvegardeCompteur(bool ASurParametresClientServeur,
                                                  int32_t ACompteurDerniereSauvegarde) {
  TypeParametresSauvegarde& courant =
      ASurParametresClientServeur ? FSauvegardeAutomatiqueSERVEUR : FSauvegardeAutomatiqueMONOPOSTE;
  if (ACompteurDerniereSauvegarde == courant.CompteurDerniereSauvegarde) return;
  CheckInitTransaction();
  courant.CompteurDerniereSauvegarde = ACompteurDerniereSauvegarde;
  EnvoyerEtNotifier(M::SauvegardeCompteur, ASurParametresClientServeur, NomNotificationCompteurSauvegarde(),
                    [&](TCustomParametres& p) {
                      p.push_back(MakeInteger(ACompteurDerniereSauvegarde, QStringLiteral("CD")));
                    });
}

void TParametresTachesAuto::SetArchivage(bool ASurParametresClientServeur, const TypeArchivageAutomatique& AValeur) {
  TypeArchivageAutomatique& courant =
      ASurParametresClientServeur ? FArchivageAutomatiqueSERVEUR : FArchivageAutomatiqueMONOPOSTE;
  const bool activation = AValeur.Activation != courant.Activation;
  const bool options = AValeur.OptionsArchivage != courant.OptionsArchivage;
  const bool heure = AValeur.HeureArchivage != courant.HeureArchivage;
  const bool repertoire = AValeur.Repertoire != courant.Repertoire;
  const bool nombre = AValeur.NombreMax != courant.NombreMax;
  if (!activation && !options && !heure && !repertoire && !nombre) return;
  CheckInitTransaction();
  courant = AValeur;
  EnvoyerEtNotifier(M::Archivage, ASurParametresClientServeur, NomNotificationArchivage(), [&](TCustomParametres& p) {
    if (activation) p.push_back(MakeBoolean(AValeur.Activation, QStringLiteral("AC")));
    if (options)
      p.push_back(MakeCardinal(TMethodesOptionsArchivage::EnsembleEnCardinal(AValeur.OptionsArchivage),
                               QStringLiteral("OA")));
    if (heure) p.push_back(MakeCardinal(AValeur.HeureArchivage, QStringLiteral("HA")));
    if (repertoire) p.push_back(MakeChaine(AValeur.Repertoire, QStringLiteral("RE")));
    if (nombre) p.push_back(MakeCardinal(AValeur.NombreMax, QStringLiteral("MX")));
  });
}

void TParametresTachesAuto::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                       TDictionnaireParametres* AParametres) {
  if (!AParametres) return;
  const TDictionnaireParametres& p = *AParametres;
  bool b;
  int32_t i;
  uint32_t c;
  QString s;
  switch (AIdentifiantMethode) {
    case int32_t(M::ExportationQuirane): {
      const bool cs = p.GetBoolean(kCS);
      TypeExportAutoQuirane v = ExportQuirane(cs);
      LireClesExport(p, v);
      SetExportationQuirane(cs, v);
      break;
    }
    case int32_t(M::Sauvegarde): {
      const bool cs = p.GetBoolean(kCS);
      TypeParametresSauvegarde v = Sauvegarde(cs);
      if (p.TryGetBoolean(QStringLiteral("AC"), b)) v.SauvegardeActive = b;
      if (p.TryGetInteger(QStringLiteral("FR"), i)) v.FrequenceSauvegarde = i;
      if (p.TryGetChaine(QStringLiteral("RE"), s)) v.RepertoireSauvegarde = s;
      if (p.TryGetInteger(QStringLiteral("CD"), i)) v.CompteurDerniereSauvegarde = i;
      TDateTime d;
      if (p.TryGetDateTime(QStringLiteral("DD"), d)) v.DateDerniereSauvegarde = d;
      SetSauvegarde(cs, v);
      break;
    }
    case int32_t(M::SauvegardeCompteur): {
      const bool cs = p.GetBoolean(kCS);
      SetSauvegardeCompteur(cs, p.GetInteger(QStringLiteral("CD")));
      break;
    }
    case int32_t(M::Archivage): {
      const bool cs = p.GetBoolean(kCS);
      TypeArchivageAutomatique v = Archivage(cs);
      if (p.TryGetBoolean(QStringLiteral("AC"), b)) v.Activation = b;
      if (p.TryGetCardinal(QStringLiteral("OA"), c)) v.OptionsArchivage = TMethodesOptionsArchivage::CardinalEnEnsemble(c);
      if (p.TryGetCardinal(QStringLiteral("HA"), c)) v.HeureArchivage = c;
      if (p.TryGetChaine(QStringLiteral("RE"), s)) v.Repertoire = s;
      if (p.TryGetCardinal(QStringLiteral("MX"), c)) v.NombreMax = c;
      SetArchivage(cs, v);
      break;
    }
    case int32_t(M::ExportationSocleEnt): {
      const bool cs = p.GetBoolean(kCS);
      TypeExportAutoSocleEnt v = ExportSocleEnt(cs);
      LireClesExport(p, v);
      if (p.TryGetCardinal(QStringLiteral("PN"), c)) v.SocleEntPartenaire = PartenaireSocleEntDepuisNumero(c);
      SetExportationSocleEnt(cs, v);
      break;
    }
    default: break;  // an identifier of another version of the block
  }
}

}  // namespace kvo
