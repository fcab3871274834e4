#include "app/base/OptionsWrapper.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "app/base/DialoguesUtilisateur.h"
#include "app/base/OptionsKVO.h"
#include "core/objects/EncodageSetOf.h"
#include "core/objects/OptionsLibrairies.h"
#include "core/objects/SauvegardeurXML.h"
#include "core/rtl/DateTime.h"
#include "core/rtl/DocumentXML.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

using enum TypeTypeProp;

// The leaves of a bag in its order, each with its full key.
std::vector<TProprietes::TypeCoupleEnumere> Feuilles(const TProprietes* AProps) {
  std::vector<TProprietes::TypeCoupleEnumere> feuilles;
  Owned<TProprietes::TEnumerateurProprietes> e(Create<TProprietes::TEnumerateurProprietes>(AProps, QString()));
  while (e->MoveNext()) feuilles.push_back(e->GetCurrent());
  return feuilles;
}

const char* const cTypesTexte[] = {"Integer", "Cardinal", "Int64", "Extended", "STRING",
                                   "Boolean", "Proprietes", "Set", "Blob", "TDateTime"};

}  // namespace

TOptionsWrapper::TOptionsWrapper(QString ANomOptions)
    : FNomOptions(std::move(ANomOptions)),
      FValeurOptions(Create<TProprietes>()),
      FValeursParDefaut(Create<TProprietes>()) {}

void TOptionsWrapper::Enregistrer(const QString& APathProp, const TypeValeurProp& AVal, const TypeValeurProp& ADefaut,
                                  const QString& ADescr, const QString& AType, const QStringList& ANoms) {
  FValeurOptions->Affecter(APathProp, AVal);
  FValeursParDefaut->Affecter(APathProp, ADefaut);
  FAutresInfos.insert(APathProp.toLower(), TAutreInfo{ADescr, AType, ANoms});
}

bool TOptionsWrapper::Lire(const QString& APathProp, TypeTypeProp AType, TypeValeurProp& AVal) const {
  // A value of another kind (a hand-edited file) leaves the variable as it is.
  try {
    return FValeurOptions->Chercher(APathProp, AVal) && AVal.TypeProp == AType;
  } catch (const EExceptionPropriete&) {
    return false;
  }
}

void TOptionsWrapper::Bind(const QString& APathProp, int32_t& AVal, TypeModeLiaison AMode, const QString& ADescr,
                           int32_t AValDef) {
  BindEntier(APathProp, AVal, AMode, ADescr, AValDef, QString(), {});
}

void TOptionsWrapper::BindEntier(const QString& APathProp, int32_t& AVal, TypeModeLiaison AMode, const QString& ADescr,
                                 int32_t AValDef, const QString& AType, const QStringList& ANoms) {
  TypeValeurProp v;
  if (AMode == TypeModeLiaison::mlInitWrapper)
    Enregistrer(APathProp, TypeValeurProp::DepuisInteger(AVal), TypeValeurProp::DepuisInteger(AValDef), ADescr, AType,
                ANoms);
  else if (Lire(APathProp, tvInteger, v))
    AVal = v.VInteger;
}

void TOptionsWrapper::Bind(const QString& APathProp, uint32_t& AVal, TypeModeLiaison AMode, const QString& ADescr,
                           uint32_t AValDef) {
  TypeValeurProp v;
  if (AMode == TypeModeLiaison::mlInitWrapper)
    Enregistrer(APathProp, TypeValeurProp::DepuisCardinal(AVal), TypeValeurProp::DepuisCardinal(AValDef), ADescr);
  else if (Lire(APathProp, tvCardinal, v))
    AVal = v.VCardinal;
}

void TOptionsWrapper::Bind(const QString& APathProp, int64_t& AVal, TypeModeLiaison AMode, const QString& ADescr,
                           int64_t AValDef) {
  TypeValeurProp v;
  if (AMode == TypeModeLiaison::mlInitWrapper)
    Enregistrer(APathProp, TypeValeurProp::DepuisInt64(AVal), TypeValeurProp::DepuisInt64(AValDef), ADescr);
  else if (Lire(APathProp, tvInt64, v))
    AVal = v.VInt64;
}

void TOptionsWrapper::Bind(const QString& APathProp, long double& AVal, TypeModeLiaison AMode, const QString& ADescr,
                           long double AValDef) {
  TypeValeurProp v;
  if (AMode == TypeModeLiaison::mlInitWrapper)
    Enregistrer(APathProp, TypeValeurProp::DepuisExtended(AVal), TypeValeurProp::DepuisExtended(AValDef), ADescr);
  else if (Lire(APathProp, tvExtended, v))
    AVal = v.VExtended;
}

void TOptionsWrapper::Bind(const QString& APathProp, double& AVal, TypeModeLiaison AMode, const QString& ADescr,
                           double AValDef) {
  long double l = AVal;
  Bind(APathProp, l, AMode, ADescr, (long double)AValDef);
  if (AMode == TypeModeLiaison::mlValidWrapper) AVal = double(l);
}

void TOptionsWrapper::Bind(const QString& APathProp, QString& AVal, TypeModeLiaison AMode, const QString& ADescr,
                           const QString& AValDef) {
  TypeValeurProp v;
  if (AMode == TypeModeLiaison::mlInitWrapper)
    Enregistrer(APathProp, TypeValeurProp::DepuisChaine(AVal), TypeValeurProp::DepuisChaine(AValDef), ADescr);
  else if (Lire(APathProp, tvString, v))
    AVal = v.EnChaine();
}

void TOptionsWrapper::Bind(const QString& APathProp, bool& AVal, TypeModeLiaison AMode, const QString& ADescr,
                           bool AValDef) {
  TypeValeurProp v;
  if (AMode == TypeModeLiaison::mlInitWrapper)
    Enregistrer(APathProp, TypeValeurProp::DepuisBooleen(AVal), TypeValeurProp::DepuisBooleen(AValDef), ADescr);
  else if (Lire(APathProp, tvBoolean, v))
    AVal = v.VBoolean;
}

void TOptionsWrapper::BindOctets(const QString& APathProp, uint8_t* AOctets, int ATaille, TypeModeLiaison AMode,
                                 const QString& ADescr, const uint8_t* ADefaut, const QString& AType,
                                 const QStringList& ANoms) {
  if (AMode == TypeModeLiaison::mlInitWrapper) {
    FValeurOptions->AffecterSet(APathProp, std::span<const uint8_t>(AOctets, size_t(ATaille)));
    FValeursParDefaut->AffecterSet(APathProp, std::span<const uint8_t>(ADefaut, size_t(ATaille)));
    FAutresInfos.insert(APathProp.toLower(), TAutreInfo{ADescr, AType, ANoms});
    return;
  }
  TypeValeurProp v;
  if (!Lire(APathProp, tvSet, v)) return;
  // Members beyond the type's are not taken.
  for (int i = 0; i < ATaille; ++i) {
    uint8_t octet = v.VSet.Octets[size_t(i)];
    for (int bit = 0; bit < 8; ++bit)
      if (i * 8 + bit >= ANoms.size()) octet &= uint8_t(~(1u << bit));
    AOctets[i] = octet;
  }
}

void TOptionsWrapper::AddSubTree(const QString& ANomClef) {
  for (TProprietes* p : {FValeurOptions.get(), FValeursParDefaut.get()})
    if (!p->ProprieteExiste(ANomClef)) p->Ajouter(ANomClef, TypeValeurProp::DepuisProprietes(Create<TProprietes>()));
}

void TOptionsWrapper::Vider() {
  FValeurOptions->Vider();
  FValeursParDefaut->Vider();
  FAutresInfos.clear();
}

void TOptionsWrapper::Initialiser() {
  Vider();
  BindOptions(TypeModeLiaison::mlInitWrapper);
}

void TOptionsWrapper::Valider() { BindOptions(TypeModeLiaison::mlValidWrapper); }

int32_t TOptionsWrapper::GetNbOptions() const { return int32_t(Feuilles(FValeurOptions.get()).size()); }

QString TOptionsWrapper::Cle(int32_t ANumero, TypeValeurProp* AValeur) const {
  const auto feuilles = Feuilles(FValeurOptions.get());
  if (ANumero < 0 || size_t(ANumero) >= feuilles.size()) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  if (AValeur) *AValeur = feuilles[size_t(ANumero)].ValeurProp;
  return feuilles[size_t(ANumero)].PathProp;
}

QString TOptionsWrapper::CleOptionNumero(int32_t ANumero) const { return Cle(ANumero, nullptr); }

QString TOptionsWrapper::DescriptionOptionNumero(int32_t ANumero) const {
  return FAutresInfos.value(Cle(ANumero, nullptr).toLower()).Description;
}

QString TOptionsWrapper::TypeOptionNumero(int32_t ANumero) const {
  TypeValeurProp v;
  const QString cle = Cle(ANumero, &v);
  const QString type = FAutresInfos.value(cle.toLower()).StrDuType;
  return type.isEmpty() ? QString::fromLatin1(cTypesTexte[int(v.TypeProp)]) : type;
}

QString TOptionsWrapper::ValeurOptionNumero(int32_t ANumero) const {
  TypeValeurProp v;
  const QStringList noms = FAutresInfos.value(Cle(ANumero, &v).toLower()).ListeEnum;
  switch (v.TypeProp) {
    case tvInteger:
      return v.VInteger >= 0 && v.VInteger < noms.size() && !noms[v.VInteger].isEmpty() ? noms[v.VInteger]
                                                                                         : QString::number(v.VInteger);
    case tvCardinal: return QString::number(v.VCardinal);
    case tvInt64: return QString::number(v.VInt64);
    case tvExtended: return FloatToStr(v.VExtended);
    case tvString: return v.EnChaine();
    case tvBoolean: return v.VBoolean ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case tvProprietes: return QStringLiteral("...");
    case tvSet: {
      if (noms.isEmpty()) {
        QString texte;
        TEncodageSetOf::EncoderSetOfEnCHaine(texte, v.VSet);
        return texte;
      }
      QStringList membres;
      for (uint8_t m : v.VSet) membres << (m < noms.size() && !noms[m].isEmpty() ? noms[m] : QString::number(m));
      return QStringLiteral("[") + membres.join(QStringLiteral(", ")) + QStringLiteral("]");
    }
    case tvBlob: return QStringLiteral("Blob");
    case tvTDateTime: return DateToStr(v.VTDateTime);
  }
  return QString();
}

bool TOptionsWrapper::EstValeurParDefautOptionNumero(int32_t ANumero) const {
  TypeValeurProp v, d;
  const QString cle = Cle(ANumero, &v);
  if (!FValeursParDefaut->Chercher(cle, d)) return false;
  if (v.TypeProp == tvSet) return d.TypeProp == tvSet && v.VSet == d.VSet;
  return TypeValeurProp::Egal(v, d);
}

bool TOptionsWrapper::EditerOptionNumero(int32_t ANumero) {
  TypeValeurProp v;
  const QString cle = Cle(ANumero, &v);
  if (v.TypeProp == tvBoolean) {
    FValeurOptions->Affecter(cle, TypeValeurProp::DepuisBooleen(!v.VBoolean));
    return true;
  }
  if (!FOptionSaisiesDiverses) return true;
  const QString titre = Format(QStringLiteral("Modification de %s (%s)"), {cle, TypeOptionNumero(ANumero)});
  if (FOptionSaisiesDiverses->SaisirUneValeurPropriete(v, titre, FAutresInfos.value(cle.toLower()).ListeEnum)) {
    if (v.TypeProp == tvSet)
      FValeurOptions->AffecterSet(cle, std::span<const uint8_t>(v.VSet.Octets.data(), v.VSet.Octets.size()));
    else
      FValeurOptions->Affecter(cle, v);
  }
  return true;
}

bool TOptionsWrapper::AffecterValeurParDefautAOptionNumero(int32_t ANumero) {
  const QString cle = Cle(ANumero, nullptr);
  TypeValeurProp d;
  if (!FValeursParDefaut->Chercher(cle, d)) return true;
  if (d.TypeProp == tvSet)
    FValeurOptions->AffecterSet(cle, std::span<const uint8_t>(d.VSet.Octets.data(), d.VSet.Octets.size()));
  else
    FValeurOptions->Affecter(cle, d);
  return true;
}

QString TOptionsWrapper::FichierSauvegarde() const {
  QString dossier = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  if (dossier.isEmpty()) dossier = QDir::homePath();
  return QDir(dossier).filePath(FNomOptions + QStringLiteral(".xml"));
}

void TOptionsWrapper::ToFile() {
  try {
    TDocumentXML doc;
    TSauvegardeurXML::EcrireXML(FValeurOptions.get(), doc.CreerRacine(QStringLiteral("Options")));
    const QString nom = FichierSauvegarde();
    QDir().mkpath(QFileInfo(nom).path());
    QFile f(nom);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(doc.EnTexte(true));
  } catch (const Exception&) {
  }
}

QString TOptionsWrapper::QuestionLectureFichier() const {
  return QStringLiteral("Voulez-vous lire le fichier xml (") + ClassName() +
         QStringLiteral(") d'options alors que le logiciel a été compilé en mode release\r\n"
                        "et que le fichier xml ne contient pas forcément les options de production ?");
}

void TOptionsWrapper::FromFile() {
  const QString nom = FichierSauvegarde();
  if (!QFileInfo(nom).isFile()) return;
  if (MessageDialogue(QuestionLectureFichier(), QString(), {TKvOMsgDlgBtn::MDBYes, TKvOMsgDlgBtn::MDBNo},
                      TKvOMsgDlgType::MDTAlerte) == mrNo)
    return;
  try {
    const TDocumentXML doc = TDocumentXML::DepuisFichier(nom);
    const TNoeudXML racine = doc.Racine();
    if (!racine || racine.Nom() != QStringLiteral("Options"))
      throw EExceptionSauvegardeurXML(QStringLiteral("Racine \"Options\" absente"));
    // Read whole before anything reaches the variables: a file that fails
    // half-way changes nothing.
    Owned<TProprietes> lues(Create<TProprietes>());
    TSauvegardeurXML::LireXML(lues.get(), racine);
    std::swap(FValeurOptions, lues);
    Valider();
  } catch (const Exception&) {
    QFile::remove(nom);
  }
}

void TOptionsWrapper::DeleteFile() { QFile::remove(FichierSauvegarde()); }

// --- the two option sets

TOptionsWrapperLibrairies::TOptionsWrapperLibrairies() : TOptionsWrapper(cNomOptionsLibrairies) {}

TAutresOptionsLibrairies& AutresOptionsLibrairies() {
  static TAutresOptionsLibrairies options;
  return options;
}

void TOptionsWrapperLibrairies::BindOptions(TypeModeLiaison AMode) {
  TOptionsLibrairies& o = OptionsLibrairies();
  TAutresOptionsLibrairies& a = AutresOptionsLibrairies();
  for (const char* g : {"assertions", "trace", "xi", "resultatbase", "serveurhttp", "reseau"})
    AddSubTree(QString::fromLatin1(g));
  Bind("debug", o.Debug, AMode, "active le mode de debug (accès aux menus + infos détaillées)", false);
  BindEnum("assertions.asm_int_3", o.AssertionsAsmInt3, AMode, "point d'arrêt automatique sur assertion fausse",
           TypeOptionAssert::cAssertStd);
  Bind("trace.actif", a.TraceActif, AMode, "activation des traces", false);
  Bind("xi.debugxi", a.XiDebugXi, AMode, "debug des xi", false);
  Bind("xi.decalagexi", a.XiDecalageXi, AMode, "décalage numéros articles des xi (désactivez pour cacher les bugs)",
       false);
  Bind("xi.verifreferencement", a.XiVerifReferencement, AMode,
       "assert sur référencements invalides (désactivez pour cacher les bugs)", false);
  Bind("xi.verifximodifie", o.XiVerifXiModifie, AMode, "vérification de non validation", false);
  Bind("xi.checkIndexes", o.XiCheckIndexes, AMode, "vérification des indexes", false);
  Bind("xi.IgnoreCheckCurrent", a.XiIgnoreCheckCurrent, AMode, "ignore interdiction usage article \"courant\"", true);
  Bind("netbase.affichageTrace", a.NetBaseAffichageTrace, AMode, "Affichage du compte rendu de la lecture et écriture",
       false);
  Bind("resultatbase.tracer", a.ResultatBaseTracer, AMode,
       "trace chaque levée d'un résultat de base dans le journal d'événements de l'environnement de développement",
       false);
  Bind("resultatbase.tracerpileappel", a.ResultatBaseTracerPileAppel, AMode,
       "trace la pile d'appels après chaque levée d'un résultat de base", false);
  Bind("resultatbase.profondeurpileappels", a.ResultatBaseProfondeurPileAppels, AMode,
       "Profondeur pile d'appels (-1 pour tracer la pile complète)", -1);
  Bind("serveurhttp.desactiverfiltrefichiers", a.ServeurHttpDesactiverFiltreFichiers, AMode,
       "Désactiver le filtrage des fichiers Http", false);
  Bind("reseau.TaillePaquetsFlux", a.ReseauTaillePaquetsFlux, AMode, "Taille des \"paquets\" lors de l'envoi de flux (en Ko)",
       uint32_t(64));
  Bind("reseau.TraceChargementBase", a.ReseauTraceChargementBase, AMode, "Trace des temps de transfert de flux",
       uint32_t(0));
}

TOptionsWrapperKVO::TOptionsWrapperKVO() : TOptionsWrapper(cNomOptionsKVO) {}

void TOptionsWrapperKVO::BindOptions(TypeModeLiaison AMode) {
  TOptionsKVO& o = OptionsKVO();
  const TOptionsKVO d;
  for (const char* g : {"trace", "affichage", "evaluateur", "placementauto", "optimisation", "multicalcul", "dev",
                        "impression", "GestionUtilisateurs", "CoursComplexes"})
    AddSubTree(QString::fromLatin1(g));
  Bind("debug", o.Debug, AMode, "active le mode de debug (accès aux menus + infos détaillées)", d.Debug);
  Bind("DebloquerQuiranePourSortie", o.DebloquerQuiranePourSortie, AMode,
       "Desactive le délai d'export ver quirane (7/7/2010)", d.DebloquerQuiranePourSortie);
  Bind("trace.actif", o.TraceActif, AMode, "activation des traces", d.TraceActif);
  Bind("affichage.numero_cours", o.AffichageNumeroCours, AMode, "affiche le numéro des cours", d.AffichageNumeroCours);
  Bind("affichage.place_cours", o.AffichagePlaceCours, AMode, "affiche le numéro de place dans la fiche cours",
       d.AffichagePlaceCours);
  Bind("affichage.plusieurs_conseils", o.AffichagePlusieursConseils, AMode,
       "(option italienne) si true, on peut créer plusieurs conseils pour une classe au sein d'une même session",
       d.AffichagePlusieursConseils);
  Bind("evaluateur.activer_surdiagnostics", o.EvaluateurActiverSurdiagnostics, AMode, "activation des surdiagnostics",
       d.EvaluateurActiverSurdiagnostics);
  Bind("evaluateur.tracer_lundi_neweval", o.EvaluateurTracerLundiNewEval, AMode,
       "tracer nouvelles évaluations lundi matin", d.EvaluateurTracerLundiNewEval);
  Bind("placementauto.timeout_placement", o.PlacementAutoTimeoutPlacement, AMode,
       "timeout placement d'un cours (en ms)", d.PlacementAutoTimeoutPlacement);
  Bind("placementauto.timeout_resoluteur", o.PlacementAutoTimeoutResoluteur, AMode,
       "timeout résoluteur intégré (en ms)", d.PlacementAutoTimeoutResoluteur);
  Bind("placementauto.passes_resoluteur", o.PlacementAutoPassesResoluteur, AMode, "nb passes résoluteur intégré",
       d.PlacementAutoPassesResoluteur);
  Bind("placementauto.delai_max_reevaluation", o.PlacementAutoDelaiMaxReevaluation, AMode,
       "délai maximum avant réévaluation", d.PlacementAutoDelaiMaxReevaluation);
  BindSet("optimisation.parametres_amelioration", o.OptimisationParametresAmelioration, AMode,
          "paramètres expérimentaux pour l'amélioration", d.OptimisationParametresAmelioration);
  Bind("optimisation.duree_max", o.OptimisationDureeMax, AMode, "durée max optimisation (en secondes)",
       d.OptimisationDureeMax);
  Bind("optimisation.periode_actualisation", o.OptimisationPeriodeActualisation, AMode,
       "période actualisation graphe (en secondes)", d.OptimisationPeriodeActualisation);
  Bind("multicalcul.limite_calculs", o.MultiCalculLimiteCalculs, AMode, "nombre max de calculs du multicalcul",
       d.MultiCalculLimiteCalculs);
  Bind("dev.breakpoint", o.DevBreakpoint, AMode, "activation des points d'arrêt", d.DevBreakpoint);
  Bind("dev.desactiver_sauvegarde_forcee", o.DevDesactiverSauvegardeForcee, AMode,
       "désactive sauvegarde forcée à l'ouverture de base", d.DevDesactiverSauvegardeForcee);
  Bind("dev.FicheCoursSurListeAbsence", o.DevFicheCoursSurListeAbsence, AMode,
       "Afficher la fiche cours sur la sélection dans la liste des absences", d.DevFicheCoursSurListeAbsence);
  Bind("dev.SansTestTop", o.DevSansTestTop, AMode, "(absence de) test du TOP des ressources pour l'evaluation des cours",
       d.DevSansTestTop);
  Bind("impression.tracecadre", o.ImpressionTraceCadre, AMode, "debug impression", d.ImpressionTraceCadre);
  Bind("impression.infos_fiche", o.ImpressionInfosFiche, AMode, "afficher parametres ouverture fiche",
       d.ImpressionInfosFiche);
  Bind("dev.AvecChoixLogin", o.DevAvecChoixLogin, AMode, "Mode login choix possible", d.DevAvecChoixLogin);
  Bind("repartitionsalles.avec_messagebox_confirmation", o.RepartitionSallesAvecMessageBoxConfirmation, AMode,
       "messages de confirmation pour debuggage fin", d.RepartitionSallesAvecMessageBoxConfirmation);
  Bind("repartitionsalles.avec_arrangement_final_salles", o.RepartitionSallesAvecArrangementFinalSalles, AMode,
       "passe finale pour occuper les prioritaires libres", d.RepartitionSallesAvecArrangementFinalSalles);
  Bind("repartitionsalles.ventiler_salles", o.RepartitionSallesVentilerSalles, AMode,
       "utiliser les salles libres de préférence (sans doute obsolète)", d.RepartitionSallesVentilerSalles);
  Bind("repartitionsalles.attirer_salles_domaine_voisin", o.RepartitionSallesAttirerSallesDomaineVoisin, AMode,
       "algo réutilisant même salle entre cours fractionnés", d.RepartitionSallesAttirerSallesDomaineVoisin);
  Bind("repartitionsalles.priorite_lot_duree_globale", o.RepartitionSallesPrioriteLotDureeGlobale, AMode,
       "traite les lots par durée * semaines au lieu de durée puis semaines", d.RepartitionSallesPrioriteLotDureeGlobale);
  Bind("GestionUtilisateurs.sans_en_monoposte", o.GestionUtilisateursSansEnMonoposte, AMode,
       "enlève profils/mdp/login en monoposte", d.GestionUtilisateursSansEnMonoposte);
  Bind("CoursComplexes.SimulerGenererGroupesDesOuvertureFiche", o.CoursComplexesSimulerGenererGroupesDesOuvertureFiche,
       AMode, "Rajouter des précisions de noms de groupes à l'ouverture de la fiche",
       d.CoursComplexesSimulerGenererGroupesDesOuvertureFiche);
  Bind("CoursComplexes.LimiteNbPartiesCompletantPartition", o.CoursComplexesLimiteNbPartiesCompletantPartition, AMode,
       "Ne pas réutiliser une partition s'il faut y créer plus de N nouvelles parties",
       d.CoursComplexesLimiteNbPartiesCompletantPartition);
}

void InitialiserModule_OptionsWrapper() {
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>();
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperKVO>();
}

}  // namespace kvo
