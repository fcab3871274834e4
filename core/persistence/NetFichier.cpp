#include "core/persistence/NetFichier.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "core/containers/CompresseurZip.h"
#include "core/objects/BinaryFormatter.h"
#include "core/objects/Progression.h"
#include "core/rtl/Finally.h"
#include "core/rtl/Format.h"
#include "core/rtl/LittleEndian.h"
#include "core/persistence/CommandeModification.h"
#include "core/persistence/CompactageNetBase.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/FichierReseau.h"
#include "core/persistence/FichierVerrouille.h"
#include "core/persistence/NetBase.h"
#include "core/persistence/NetControleBase.h"
#include "core/persistence/NetDonnee.h"
#include "core/persistence/OrdreReseau.h"
#include "core/persistence/SqueletteNetFichier.h"

namespace kvo {

namespace {

// The error carried by a persistence exception, else one with its text.
IPtr<IErreur> ErreurDe(const EExceptionNet& AException) {
  IPtr<IErreur> e = Supports<IErreur>(const_cast<EExceptionNet&>(AException).GetResultat());
  return e ? e : TErreur::Creer(AException.Message());
}

QString ChangerExtension(const QString& ANom, const QString& AExtension) {
  const int barre = ANom.lastIndexOf('/');
  const int point = ANom.lastIndexOf('.');
  return (point > barre ? ANom.left(point) : ANom) + AExtension;
}

QString TexteVersion(const TypeVersion& AVersion) {
  return Format("%u.%u.%u.%u", {AVersion.NoVersion, AVersion.NoSousVersion, AVersion.NoRelease, AVersion.NoSousRelease});
}

// Whether the bytes from ADebut to the end of the reader's stream are the
// beginning of one command record cut short: a part of the marker, or the
// marker and a size (whole or not) running past the end, with no other
// marker after it (a record damaged before others is no cut record).
bool EstEnregistrementCommandeCoupe(TNetDatabaseFormatter* ALecteur, int64_t ADebut) {
  TStream* flux = ALecteur->GetStream();
  Owned<TMemoryStream> m(Create<TMemoryStream>());
  {
    TNetFormatterClass classe = ALecteur->Classe();
    Owned<TNetFormatter> f(classe->CreerDepuisStream(m.get(), classe->GetEncodageFichier()));
    if (f->WriteString(QStringLiteral("CMD")) < 0) return false;
  }
  const QByteArray marqueur = m->Bytes();
  flux->SetPosition(ADebut);
  const QByteArray reste = flux->ReadBytes(flux->Restant());
  if (reste.size() < marqueur.size()) return marqueur.startsWith(reste);
  if (!reste.startsWith(marqueur)) return false;
  if (reste.size() < marqueur.size() + 4) return true;
  const int32_t taille = GetLE<int32_t>(reinterpret_cast<const uint8_t*>(reste.constData() + marqueur.size()));
  return taille >= 0 && int64_t(taille) > int64_t(reste.size()) - marqueur.size() - 4 &&
         reste.indexOf(marqueur, marqueur.size()) < 0;
}

}  // namespace

// --- serialisation context

TObject* TContexteSerialisationNetBase::GetObjetConnu(const QString& ANom) {
  if (FNetBase) {
    if (TCustomNetDonnee* d = FNetBase->GetNetDonnee(ANom)) return d;
  } else if (FNetFichier) {
    for (int32_t i = 0; i < FNetFichier->GetNombreDonnees(); ++i)
      if (FNetFichier->GetNetDonnee(i)->NomDonnee() == ANom) return FNetFichier->GetNetDonnee(i);
  }
  return inherited::GetObjetConnu(ANom);
}

// --- the file

TNetFichier::TNetFichier(TNetBase* ANetBase, QString ASuffixe, TClass AFormatterClass)
    : TObjetInterfacable(false),
      FSuffixe(std::move(ASuffixe)),
      FFormatterClass(AFormatterClass),
      FNetBase(ANetBase),
      FContexteSerialisation(Create<TContexteSerialisationNetBase>(ANetBase, this)) {
  FNetDonnees.reserve(100);
}

void TNetFichier::BeforeDestruction() {
  inherited::BeforeDestruction();
  if (FNetBase) FNetBase->NotifierDestructionNetFichier(this);
}

TNetFichier::~TNetFichier() {
  for (TCustomNetDonnee* d : FNetDonnees)
    d->OnDelete().Remove(TMethod<void(TCustomNetDonnee*)>(this, &TNetFichier::EnleverNetDonnee));
  if (FNetFormatterLecture) FNetFormatterLecture->Free();
  if (FNetFormatterEcriture) FNetFormatterEcriture->Free();
  if (FFichier) FFichier->Free();
}

void TNetFichier::SetSuffixe(const QString& ASuffixe) {
  FSuffixe = ASuffixe;
  if (!FNomFichier.isEmpty()) FNomFichier = ChangerExtension(FNomFichier, FSuffixe);
}

IPtr<IErreur> TNetFichier::SetNomFichier(const QString& ANomFichier, bool AAffecterSuffixe) {
  if (ANomFichier.isEmpty()) return nullptr;
  if (AAffecterSuffixe) {
    const QString extension = QFileInfo(ANomFichier).suffix();
    if (!extension.isEmpty() && ANomFichier.lastIndexOf('.') > ANomFichier.lastIndexOf('/')) FSuffixe = "." + extension;
  }
  FNomFichier = ChangerExtension(ANomFichier, FSuffixe);
  return nullptr;
}

bool TNetFichier::LeFichierExiste() const { return !FNomFichier.isEmpty() && QFileInfo::exists(FNomFichier); }

bool TNetFichier::SupprimerFichier() {
  if (!LeFichierExiste()) return true;
  if (FFichier && FFichier->FichierVerrouille()) {
    const bool ok = FFichier->FichierVerrouille()->Supprimer();
    if (ok) FermerFichier();
    return ok;
  }
  return SupprimerFichierVerrouille(FNomFichier);
}

void TNetFichier::AjouterNetDonnee(TCustomNetDonnee* ANetDonnee) {
  if (!ANetDonnee) return;
  FNetDonnees.push_back(ANetDonnee);
  ANetDonnee->OnDelete().Add(TMethod<void(TCustomNetDonnee*)>(this, &TNetFichier::EnleverNetDonnee));
}

void TNetFichier::EnleverNetDonnee(TCustomNetDonnee* ANetDonnee) {
  std::erase(FNetDonnees, ANetDonnee);
}

TCustomNetDonnee* TNetFichier::GetNetDonnee(int32_t AIndice) const {
  return AIndice >= 0 && AIndice < GetNombreDonnees() ? FNetDonnees[size_t(AIndice)] : nullptr;
}

void TNetFichier::SetVersionCreation(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease,
                                     uint32_t ASousRelease) {
  FVersionCreation.NoVersion = AVersion;
  FVersionCreation.NoSousVersion = ASousVersion;
  FVersionCreation.NoRelease = ARelease;
  FVersionCreation.NoSousRelease = ASousRelease;
}

bool TNetFichier::EstFichierControle() const {
  return FNetBase && static_cast<const TNetFichier*>(FNetBase->ControleBase()) == this;
}

bool TNetFichier::EstALire() const {
  if (!FNetBase) return true;
  const TypeVersion& v = FNetBase->Version();
  if (FNetDonnees.empty() || EstFichierControle()) return !TypeVersion::PlusAncienneQue(v, FVersionCreation, 3);
  for (TCustomNetDonnee* d : FNetDonnees)
    if (!TypeVersion::PlusAncienneQue(v, d->VersionCreation(), 3)) return true;
  return false;
}

// --- partial sending

void TNetFichier::SetEnvoiPartiel(bool AValeur) {
  if (AValeur == FEnvoiPartiel) return;
  FEnvoiPartiel = AValeur;
  if (AValeur)
    ActiverEnvoiPartielDonnees();
  else
    DesactiverEnvoiPartielDonnees();
}

void TNetFichier::ActiverEnvoiPartielDonnees() {
  for (TCustomNetDonnee* d : FNetDonnees) d->SetEnvoiPartiel(true);
}

void TNetFichier::DesactiverEnvoiPartielDonnees() {
  for (TCustomNetDonnee* d : FNetDonnees) d->SetEnvoiPartiel(false);
}

// --- the open file

TStream* TNetFichier::Flux() const { return FFichier ? FFichier->Stream() : nullptr; }

void TNetFichier::SetFlux(TStream* AFlux) {
  FermerFichier();
  if (AFlux) FFichier = Create<TFichierReseau>(AFlux, false, FFormatterClass);
}

void TNetFichier::AdopterFichier(TFichierReseau* AFichier) {
  if (AFichier == FFichier) return;
  FermerFichier();
  FFichier = AFichier;
}

TFichierReseau* TNetFichier::LacherFichier() {
  TFichierReseau* f = FFichier;
  FFichier = nullptr;
  return f;
}

bool TNetFichier::IsValidHandleFichier() const { return FFichier && FFichier->IsValidHandleFichier(); }

void TNetFichier::VerifierValiditeFichierOuvert(bool ATentativeCorrection) {
  // A stream in memory has no handle to lose.
  if (FFichier && (!FFichier->SurFichierDisque() || FFichier->IsValidHandleFichier())) return;
  if (!ATentativeCorrection) throw EExceptionEcritureFichier(QStringLiteral("Fichier ouvert invalide"));
  FermerFichier();
  const TypeModeOuvertureFichier mode =
      FNetBase ? FNetBase->ModeOuvertureFichier() : TypeModeOuvertureFichier::GOF_LectureEcriture;
  if (IPtr<IErreur> e = OuvrirFichier(mode, false)) {
    IPtr<IErreur> arbre;
    AjouterSousErreur(e.get(), arbre, QStringLiteral("RéOuverture fichier impossible"));
    throw EExceptionEcritureFichier(IPtr<IResultat>(arbre));
  }
}

IPtr<IErreur> TNetFichier::OuvrirFichier(TypeModeOuvertureFichier AModeOuverture, bool AAttendreOuverture) {
  if (FFichier) return nullptr;
  if (!LeFichierExiste()) return TErreur::Creer(Format("Le fichier %s n'existe pas", {FNomFichier}));
  try {
    FFichier = Create<TFichierReseau>(FNomFichier, AModeOuverture, FFormatterClass, false, false, AAttendreOuverture);
  } catch (...) {
    // Whatever refused the opening, the caller is told the same way.
    FFichier = nullptr;
    return TErreur::Creer(Format("Impossible d'ouvrir le fichier %s", {FNomFichier}));
  }
  return nullptr;
}

IPtr<IErreur> TNetFichier::CreerFichier(TypeModeOuvertureFichier AModeOuverture) {
  FermerFichier();
  FFichier = Create<TFichierReseau>(FNomFichier, AModeOuverture, FFormatterClass, true, true, false);
  return nullptr;
}

bool TNetFichier::FichierCree() const { return FFichier && FFichier->FichierCree(); }

void TNetFichier::FermerFichier() {
  if (FFichier) FFichier->Free();
  FFichier = nullptr;
}

void TNetFichier::Flush() {
  FNecessiteFlush = false;
  if (FFichier) FFichier->Flush();
}

int32_t TNetFichier::GetTailleFichier() const {
  int64_t taille = 0;
  if (FFichier) {
    taille = FFichier->Stream()->Size() + FFichier->Formatter()->GetTaillePreambule() +
             FFichier->Formatter()->GetTailleConclusion();
  } else if (LeFichierExiste()) {
    taille = QFileInfo(FNomFichier).size();
  }
  return int32_t(taille);
}

int32_t TNetFichier::GetTailleEntete() const {
  TNetFormatterClass classe = FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterEcriture() : nullptr;
  if (!classe) return 0;
  Owned<TMemoryStream> vide(Create<TMemoryStream>());
  Owned<TNetFormatter> f(classe->CreerDepuisStream(vide.get(), classe->GetEncodageFichier()));
  return f->GetTailleEnteteFichier();
}

// --- copies

QString TNetFichier::CibleCopie(const QString& ANomCopie, bool AForcerSuffixe) const {
  return AForcerSuffixe ? ChangerExtension(ANomCopie, FSuffixe) : ANomCopie;
}

IPtr<IErreur> TNetFichier::CopierFichierPossible(const QString& ANomCopie, bool AForcerSuffixe) {
  const QString cible = CibleCopie(ANomCopie, AForcerSuffixe);
  if (!QFileInfo::exists(cible)) return nullptr;
  // Held exclusively for an instant, never truncated: a target that would
  // be refused is found out without losing it.
  Owned<TFichierVerrouille> f(Create<TFichierVerrouille>(cible));
  if (f->Ouvrir(TypeModeOuvertureFichier::GOF_LectureEcritureExclusive, 0)) return nullptr;
  return TErreur::Creer(Format("Impossible de copier le fichier %s en %s", {FNomFichier, cible}));
}

IPtr<IErreur> TNetFichier::CopierFichier(const QString& ANomCopie, bool ACopieOS, bool AForcerSuffixe) {
  const QString cible = CibleCopie(ANomCopie, AForcerSuffixe);
  bool ok = false;
  try {
    if (LeFichierExiste() && ACopieOS) {
      ok = CopierFichierVerrouille(FNomFichier, cible);
    } else if (!ACopieOS && FFichier) {
      // Through our own descriptor: works while we hold the file
      // exclusively. An existing target is replaced whole, a new one removed
      // again when the copy fails.
      Owned<TFichierReseau> copie(Create<TFichierReseau>(FFichier, cible,
                                                         TypeModeOuvertureFichier::GOF_LectureEcritureExclusive,
                                                         true, true, false));
      try {
        copie->Flush();
      } catch (...) {
        if (copie->FichierCree()) copie->FichierVerrouille()->Supprimer();
        throw;
      }
      ok = true;
    }
  } catch (...) {
    // Any failure is the copy's failure; an existing target was not touched.
    ok = false;
  }
  if (ok) return nullptr;
  return TErreur::Creer(Format("Impossible de copier le fichier %s en %s", {FNomFichier, cible}));
}

void TNetFichier::SerialiserFichier(IFormatter* AFormatter) {
  const bool ouvertIci = !FFichier;
  if (ouvertIci) {
    if (IPtr<IErreur> e = OuvrirFichier(TypeModeOuvertureFichier::GOF_LectureSeule, true))
      throw EExceptionLectureFichier(e->GetStrMessage());
  }
  auto fin = Finally([&] {
    if (ouvertIci) FermerFichier();
  });
  IPtr<IBinaryFormatter> binaire = As<IBinaryFormatter>(IPtr<IFormatter>(AFormatter));
  if (binaire->WriteStream(FFichier->Stream()) < 0) throw EExceptionEcritureFichier(MessageRtl(TMessageRtl::ErreurEcritureFlux));
}

bool TNetFichier::ZipperFichier(TCompresseurZip* AZipper) {
  if (!LeFichierExiste() || !FFichier) return false;
  FFichier->Stream()->SetPosition(0);
  AZipper->AjouterFichierDepuisStream(FNomFichier, FFichier->Stream(), true);
  return true;
}

// --- formatters

TNetFormatter* TNetFichier::CreerNetFormatter(TNetFormatterClass AClasse) {
  TNetFormatter* f = AClasse->CreerDepuisStream(FFichier->Stream(), AClasse->GetEncodageFichier());
  f->SetContexte(FContexteSerialisation.get());
  f->SetNomFichier(FNomFichier);
  if (auto* db = dynamic_cast<TNetDatabaseFormatter*>(f)) {
    TypeVersion version;
    if (FNetBase) FNetBase->GetVersionEcriture(version);
    db->SetFichier(FNomFichier, version, GetNombreDonnees());
    if (IPtr<INetFichierParametres> p = Supports<INetFichierParametres>(static_cast<IEnvoiPartiel*>(this))) {
      INetFichierParametres* parametres = p.get();
      db->SetParametres(
          [parametres](TNetDatabaseFormatter* AFormatter) {
            IPtr<IErreur> e;
            parametres->EcrireParametres(AFormatter, e);
            return e;
          },
          [parametres](TNetDatabaseFormatter* AFormatter) {
            IPtr<IErreur> e;
            parametres->LireParametres(AFormatter, e);
            return e;
          });
    }
    // The header read gives the base its version before the settings are read.
    if (FNetBase)
      db->SetSurEnteteLu([this](const TypeEnteteNetFichier& AEntete) { PrendreVersionLue(AEntete.VersionBase); });
  } else {
    TNetFormatter::TAppelsBase appels;
    if (FNetBase) {
      appels.VersionLue = [this](const TypeVersion& AVersion) { PrendreVersionLue(AVersion); };
      appels.NetDonnee = [this](const QString& ANom) { return FNetBase->GetNetDonnee(ANom); };
    }
    if (IPtr<INetFichierParametres> p = Supports<INetFichierParametres>(static_cast<IEnvoiPartiel*>(this))) {
      INetFichierParametres* parametres = p.get();
      appels.LireParametres = [parametres](IFormatter* AFormatter) {
        IPtr<IErreur> e;
        parametres->LireParametres(AFormatter, e);
        return e;
      };
    }
    f->SetAppelsBase(std::move(appels));
  }
  return f;
}

void TNetFichier::PrendreVersionLue(const TypeVersion& AVersion) {
  FNetBase->SetVersion(AVersion, true);
  if (FNetBase->EtatsBase().Contient(TypeEtatBase::ebEnChargementDepuisStream)) FNetBase->OuvrirBase();
}

IPtr<IErreur> TNetFichier::OuvrirSurImage(TStream* AImage, TFichierReseau*& AMisDeCote) {
  AMisDeCote = FFichier;
  FFichier = Create<TFichierReseau>(AImage, false, FFormatterClass);
  return nullptr;
}

void TNetFichier::RestaurerApresImage(TFichierReseau* AMisDeCote) {
  if (FFichier) FFichier->Free();
  FFichier = AMisDeCote;
}

// --- reading

IPtr<IErreur> TNetFichier::LireEnteteEtParametres() {
  IPtr<IErreur> e;
  FNetFormatterLecture->LireEnteteFichier(e);
  return e;
}

IPtr<IErreur> TNetFichier::LireDonnees(QStringList& AListeDonneesLues, IProgression* AProgression) {
  IPtr<IErreur> arbre;
  const QString parent = QStringLiteral("Erreur de lecture donnees");
  TNetFormatter* lecteur = FNetFormatterLecture;
  if (!lecteur) return nullptr;
  // A reader of another layout reads each unit itself.
  auto* db = dynamic_cast<TNetDatabaseFormatter*>(lecteur);
  try {
    while (lecteur->NetDonneeSuivante()) {
      TCustomNetDonnee* lue = nullptr;
      IPtr<IErreur> e;
      TypeEnteteNetDonnee entete;
      try {
        if (!db)
          lue = lecteur->LireNetDonneeSuivante(e);
        else
          db->LireNetDonnee(
              entete,
              [&](const TypeEnteteNetDonnee& AEntete, IFormatter* AFormatter) {
                lue = FNetBase ? FNetBase->GetNetDonnee(AEntete.NomDonnee) : nullptr;
                // A file without a base knows only its own units.
                if (!FNetBase)
                  for (TCustomNetDonnee* d : FNetDonnees)
                    if (d->NomDonnee() == AEntete.NomDonnee) lue = d;
                if (!lue) return false;
                lue->DeserialiserTout(AFormatter, TFSComplet::Instance());
                return true;
              },
              e);
      } catch (const EExceptionAbandonLecture&) {
        throw;
      } catch (const EExceptionNet& ex) {
        // A failure that says nothing is given the unit and the place.
        if (!TexteDuResultat(ErreurDe(ex).get()).isEmpty()) throw;
        throw EExceptionLectureFichier(Format("Erreur de lecture de la netdonnee %s à la position %d",
                                              {entete.NomDonnee, lecteur->GetStream()->Position()}));
      }
      if (lue) AListeDonneesLues.append(lue->NomDonnee());
      AjouterSousErreur(e.get(), arbre, parent);
      if (AProgression) AProgression->Progresser();
    }
  } catch (const EExceptionAbandonLecture& ex) {
    AjouterSousErreur(ErreurDe(ex).get(), arbre, parent);
    throw;
  } catch (const EExceptionNet& ex) {
    AjouterSousErreur(ErreurDe(ex).get(), arbre, parent);
    throw EExceptionLectureFichier(IPtr<IResultat>(arbre));
  } catch (const Exception& ex) {
    AjouterSousErreur(TErreur::Creer(ex.Message()).get(), arbre, parent);
    throw EExceptionLectureFichier(IPtr<IResultat>(arbre));
  }
  return arbre;
}

IPtr<IErreur> TNetFichier::LireCommandes() {
  FDebutCommandeCoupee = -1;
  IPtr<IErreur> arbre;
  const QString parent = Format("%s : Erreur de lecture", {FNomFichier});
  auto* db = dynamic_cast<TNetDatabaseFormatter*>(FNetFormatterLecture);
  if (!db) return nullptr;
  TStream* flux = db->GetStream();
  const TFormatSerialisation format = db->Classe()->GetFormatCommandes();
  bool premiere = true;
  try {
    // Bytes at the end that make no whole record: the beginning of one cut
    // short by a stop during its append is set aside for Lire; anything else
    // is a damaged file.
    auto finIncomplete = [&](int64_t ADebut) {
      if (EstEnregistrementCommandeCoupe(db, ADebut))
        FDebutCommandeCoupee = ADebut;
      else
        AjouterSousErreur(TErreur::Creer(Format("LireCommande %s : Erreur chargement", {FNomFichier})).get(), arbre,
                          parent);
      flux->SetPosition(flux->Size());
    };
    for (;;) {
      const int64_t debut = flux->Position();
      if (!db->CommandeSuivante()) {
        if (flux->Restant() > 0) finIncomplete(debut);
        break;
      }
      if (premiere && FNetBase) {
        TypeVersion ecriture;
        FNetBase->GetVersionEcriture(ecriture);
        if (TypeVersion::PlusAncienneQue(FNetBase->Version(), ecriture, 3))
          throw EExceptionLectureCommandesSurConversion(QString());
      }
      premiere = false;
      // A record whose size runs past the end: the commands before it stand.
      int32_t taille = 0;
      if (db->ReadLongInt(taille) < 0 || taille < 0 || taille > flux->Restant()) {
        finIncomplete(debut);
        break;
      }
      flux->SetPosition(debut);
      TCommandeModification* c = LireEnregistrementCommande(db, format, FNomFichier);
      auto liberer = Finally([c] { c->Free(); });
      IPtr<IResultat> resultat;
      c->Executer(&TComportementLocal::StaticClass(), 0, resultat);
      // A command that failed on replay left the base without its change:
      // the caller must hear of it like any other read error.
      if (IPtr<IErreur> erreur = Supports<IErreur>(resultat)) AjouterSousErreur(erreur.get(), arbre, parent);
    }
  } catch (const EExceptionLectureCommandesSurConversion&) {
    throw;
  } catch (const EExceptionNet& ex) {
    AjouterSousErreur(ErreurDe(ex).get(), arbre, parent);
    throw EExceptionLectureFichier(IPtr<IResultat>(arbre));
  } catch (const Exception& ex) {
    AjouterSousErreur(TErreur::Creer(ex.Message()).get(), arbre, parent);
    throw EExceptionLectureFichier(IPtr<IResultat>(arbre));
  }
  return arbre;
}

IPtr<IErreur> TNetFichier::RetirerCommandeCoupee(TFichierReseau* AFichier, const TMemoryStream& AImage) {
  using enum TypeModeOuvertureFichier;
  const int64_t debut = std::exchange(FDebutCommandeCoupee, -1);
  const IPtr<IErreur> erreur = TErreur::Creer(Format("LireCommande %s : Erreur chargement", {FNomFichier}));
  TFichierVerrouille* v = AFichier ? AFichier->FichierVerrouille() : nullptr;
  // Held for reading only, the file may be another program's append in
  // progress: it is not ours to cut, and the base stays read-only.
  if (!v || (v->Mode() != GOF_LectureEcriture && v->Mode() != GOF_LectureEcritureExclusive)) return erreur;
  // The record never was part of the base: the file goes back to its last
  // whole record, kept first as it was, while nobody else has it open.
  const TypeModeOuvertureFichier mode = v->Mode();
  if (!v->ChangerMode(GOF_LectureEcritureExclusive)) return erreur;
  auto retablir = Finally([&] { v->ChangerMode(mode); });
  QString sauvegarde;
  if (!TCompactageNetBase::EcrireSauvegarde(FNomFichier, AImage, &sauvegarde)) return erreur;
  if (!v->Tronquer(debut) || ::fsync(v->Handle()) != 0) return erreur;
  return CreerAvertissement(Format("LireCommande %s : dernière commande incomplète retirée (fichier d'origine conservé sous %s)",
                                   {FNomFichier, sauvegarde}));
}

IPtr<IErreur> TNetFichier::LireParametresSeulement() {
  if (!FFichier) throw EExceptionLectureFichier(Format("TNetFichier.Lire : Erreur de lecture %s", {FNomFichier}));
  TNetFormatterClass classe = FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterLecture(this) : nullptr;
  if (!classe) throw EExceptionFormatFichierInconnu(QStringLiteral("TNetFichier.Lire : Format de fichier inconnu"));
  FFichier->Stream()->SetPosition(0);
  FNetFormatterLecture = CreerNetFormatter(classe);
  auto fin = Finally([&] {
    FNetFormatterLecture->Free();
    FNetFormatterLecture = nullptr;
  });
  return LireEnteteEtParametres();
}

void TNetFichier::Lire(IFormatter* AFormatter, QStringList& AListeDonneesLues, IPtr<IErreur>& AErreur,
                       IProgression* AProgression) {
  AErreur = nullptr;
  if (!EstALire()) {
    AErreur = TErreur::Creer(Format("Le fichier %s n'est pas à lire dans la version %s",
                                    {FNomFichier, TexteVersion(FNetBase->Version())}));
    return;
  }
  const QString parent = Format("TNetFichier.Lire : Erreur de lecture %s", {FNomFichier});
  if (!AFormatter && !FFichier) throw EExceptionLectureFichier(parent);
  // The whole file is taken into memory at once: every step reads the image.
  Owned<TMemoryStream> image(Create<TMemoryStream>());
  if (AFormatter) {
    IPtr<IBinaryFormatter> binaire = As<IBinaryFormatter>(IPtr<IFormatter>(AFormatter));
    if (binaire->ReadStream(image.get()) < 0) throw EExceptionLectureFichier(parent);
    if (image->Size() == 0) return;
  } else {
    TStream* flux = FFichier->Stream();
    const int64_t taille = flux->Size();
    flux->SetPosition(0);
    try {
      if (taille > 0 && image->CopyFrom(*flux, taille) != taille) throw EExceptionLectureFichier(parent);
    } catch (const EStreamError&) {
      throw EExceptionLectureFichier(parent);
    }
  }
  image->SetPosition(0);
  const bool depuisStream = FNetBase && FNetBase->EtatsBase().Contient(TypeEtatBase::ebEnChargementDepuisStream);
  TFichierReseau* misDeCote = nullptr;
  OuvrirSurImage(image.get(), misDeCote);
  auto fin = Finally([&] {
    if (FNetBase) FNetBase->SetTranslateurNomNetDonnee(nullptr);
    if (FNetFormatterLecture) FNetFormatterLecture->Free();
    FNetFormatterLecture = nullptr;
    RestaurerApresImage(misDeCote);
  });
  IPtr<IErreur> arbre;
  auto attacher = [&](IPtr<IErreur> AErreurEtape) { AjouterSousErreur(AErreurEtape.get(), arbre, parent); };
  try {
    attacher(AvantLecture());
    TNetFormatterClass classe = FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterLecture(this) : nullptr;
    if (!classe) throw EExceptionFormatFichierInconnu(QStringLiteral("TNetFichier.Lire : Format de fichier inconnu"));
    if (depuisStream && EstFichierControle()) FNetBase->SetProduitLu(classe->GetProduitVarnholt());
    FNetFormatterLecture = CreerNetFormatter(classe);
    if (FNetBase && !depuisStream) FNetBase->SetTranslateurNomNetDonnee(FNetFormatterLecture);
    attacher(LireEnteteEtParametres());
    if (AProgression && depuisStream && EstFichierControle())
      AProgression->SetValeurMax(FNetBase->NbNetFichiers() + FNetBase->NbNetTables());
    attacher(LireDonnees(AListeDonneesLues, AProgression));
    attacher(LireCommandes());
    attacher(ApresLecture());
    // Read from the file itself: the cut record can go from it.
    if (FDebutCommandeCoupee >= 0) attacher(RetirerCommandeCoupee(AFormatter ? nullptr : misDeCote, *image));
  } catch (const EExceptionLectureCommandesSurConversion&) {
    throw;
  } catch (const EExceptionAbandonLecture&) {
    throw;
  } catch (const EExceptionFichierManquant&) {
    throw;
  } catch (const EExceptionFormatFichierInconnu& e) {
    attacher(ErreurDe(e));
    throw EExceptionFormatFichierInconnu(IPtr<IResultat>(arbre));
  } catch (const EExceptionNet& e) {
    attacher(ErreurDe(e));
    throw EExceptionLectureFichier(IPtr<IResultat>(arbre));
  } catch (const Exception& e) {
    attacher(TErreur::Creer(e.Message()));
    throw EExceptionLectureFichier(IPtr<IResultat>(arbre));
  }
  AErreur = arbre;
}

// --- writing

IPtr<IErreur> TNetFichier::EcrireEnteteEtParametres() {
  IPtr<IErreur> e;
  FNetFormatterEcriture->EcrireEnteteFichier(e);
  return e;
}

IPtr<IErreur> TNetFichier::EcrireDonnees(IProgression* AProgression) {
  IPtr<IErreur> arbre;
  const QString parent = Format("%s : Erreur d'écriture", {FNomFichier});
  auto* db = dynamic_cast<TNetDatabaseFormatter*>(FNetFormatterEcriture);
  try {
    for (TCustomNetDonnee* d : std::vector<TCustomNetDonnee*>(FNetDonnees)) {
      if (db) {
        IPtr<IErreur> e;
        db->EcrireNetDonnee(
            d->NomDonnee(), d->ClassName(),
            [d](IFormatter* AFormatter) { d->SerialiserTout(AFormatter, TFSComplet::Instance()); }, e);
        AjouterSousErreur(e.get(), arbre, parent);
      }
      if (AProgression) AProgression->Progresser();
    }
  } catch (const EExceptionNet& ex) {
    AjouterSousErreur(ErreurDe(ex).get(), arbre, parent);
    throw EExceptionEcritureFichier(IPtr<IResultat>(arbre));
  } catch (const Exception& ex) {
    AjouterSousErreur(TErreur::Creer(ex.Message()).get(), arbre, parent);
    throw EExceptionEcritureFichier(IPtr<IResultat>(arbre));
  }
  return arbre;
}

void TNetFichier::Ecrire(IFormatter* AFormatter, IProgression* AProgression, IPtr<IErreur>& AErreur,
                         bool ATentativeCorrection) {
  AErreur = nullptr;
  if (!AFormatter && !FFichier) VerifierValiditeFichierOuvert(true);
  (void)ATentativeCorrection;
  const QString parent = Format("TNetFichier.Ecrire : Erreur sur écriture %s", {FNomFichier});
  Owned<TMemoryStream> image(Create<TMemoryStream>());
  TFichierReseau* misDeCote = nullptr;
  OuvrirSurImage(image.get(), misDeCote);
  IPtr<IErreur> arbre;
  auto attacher = [&](IPtr<IErreur> AErreurEtape) { AjouterSousErreur(AErreurEtape.get(), arbre, parent); };
  {
    auto fin = Finally([&] {
      if (FNetFormatterEcriture) FNetFormatterEcriture->Free();
      FNetFormatterEcriture = nullptr;
      RestaurerApresImage(misDeCote);
    });
    attacher(AvantEcriture());
    TNetFormatterClass classe = FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterEcriture() : nullptr;
    if (!classe) {
      attacher(TErreur::Creer(QStringLiteral("TNetFichier.Ecrire : Aucune classe d'écriture trouvée")));
      AErreur = arbre;
      return;
    }
    FNetFormatterEcriture = CreerNetFormatter(classe);
    image->SetPosition(0);
    attacher(EcrireEnteteEtParametres());
    attacher(EcrireDonnees(AProgression));
    attacher(ApresEcriture());
    image->SetPosition(0);
    if (AFormatter) {
      IPtr<IBinaryFormatter> binaire = As<IBinaryFormatter>(IPtr<IFormatter>(AFormatter));
      if (binaire->WriteStream(image.get()) < 0)
        throw EExceptionEcritureFichier(MessageRtl(TMessageRtl::ErreurEcritureFlux));
    } else {
      // Never rewrite the only copy in place: the new image goes to a new
      // file that replaces the old one whole, under the same lock.
      misDeCote->RemplacerContenu(*image);
    }
  }
  if (!AFormatter && EstFichierControle()) Flush();
  AErreur = arbre;
}

void TNetFichier::EcrireCommandes(const std::vector<TCommandeModification*>& ACommandes, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!FFichier)
    throw EExceptionEcritureFichier(Format("TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s", {FNomFichier}));
  auto marquer = Finally([&] { FNecessiteFlush = true; });
  // Every record is built in memory first, so that the file receives them
  // all in one copy after its last byte: earlier bytes are never touched,
  // and a copy cut short leaves a last record that readers detect.
  Owned<TMemoryStream> tampon(Create<TMemoryStream>());
  TNetFormatterClass classe = FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterEcriture() : nullptr;
  const TFormatSerialisation format = classe ? classe->GetFormatCommandes() : TFSFichierCommandes::Instance();
  const TEncodage encodage = classe ? classe->GetEncodageFichier() : TEncodage::UTF8();
  try {
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(tampon.get(), false, true, encodage));
    f->SetContexte(FContexteSerialisation.get());
    for (TCommandeModification* c : ACommandes) EcrireEnregistrementCommande(f.get(), c, format);
  } catch (const Exception& e) {
    throw EExceptionEcritureCommande(e.Message());
  }
  TStream* flux = FFichier->Stream();
  const int64_t tailleAvant = flux->Size();
  // A copy cut short (a full disk) leaves the part already written: the file
  // goes back to its size before the append, under the lock held for
  // writing, so that it never keeps a torn record.
  auto annuler = [&] {
    try {
      if (TFichierVerrouille* v = FFichier->FichierVerrouille())
        v->Tronquer(tailleAvant);
      else
        flux->SetSize(tailleAvant);
    } catch (...) {
    }
  };
  try {
    flux->Seek(0, TSeekOrigin::soEnd);
    tampon->SetPosition(0);
    if (tampon->Size() > 0 && flux->CopyFrom(*tampon, tampon->Size()) != tampon->Size())
      throw EExceptionEcritureFichier(
          Format("TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s", {FNomFichier}));
  } catch (const EExceptionEcritureFichier&) {
    annuler();
    throw;
  } catch (const EStreamError& e) {
    annuler();
    throw EExceptionEcritureFichier(e.Message());
  } catch (...) {
    annuler();
    throw EExceptionEcritureFichier();
  }
}

IPtr<IErreur> TNetFichier::EcrireParametresBases() {
  IPtr<IErreur> arbre;
  const QString parent = QStringLiteral("Erreur lors de la réécriture des paramètres");
  TNetFormatterClass classe = FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterEcriture() : nullptr;
  if (!FFichier || !classe) return nullptr;
  TStream* flux = FFichier->Stream();
  const int64_t position = flux->Position();
  auto restaurer = Finally([&] {
    if (FFichier) FFichier->Stream()->SetPosition(std::min(position, FFichier->Stream()->Size()));
  });
  int32_t ancienneTaille = 0;
  int64_t finAncienne = 0;
  {
    Owned<TNetFormatter> lecteur(CreerNetFormatter(classe));
    if (auto* db = dynamic_cast<TNetDatabaseFormatter*>(lecteur.get())) {
      ancienneTaille = db->LireTailleParametres();
      finAncienne = (classe->GestionEnteteNetBase() ? TailleEnteteNetFichier + 4 : TailleEnteteNetFichier) + 13 +
                    ancienneTaille;
    }
  }
  // The new head is built in memory; the file is then replaced whole, the
  // bytes after the settings taken from the current file.
  Owned<TMemoryStream> image(Create<TMemoryStream>());
  TFichierReseau* misDeCote = nullptr;
  OuvrirSurImage(image.get(), misDeCote);
  int32_t nouvelleTaille = 0;
  {
    auto fin = Finally([&] { RestaurerApresImage(misDeCote); });
    Owned<TNetFormatter> f(CreerNetFormatter(classe));
    IPtr<IErreur> e;
    f->EcrireEnteteFichier(e);
    AjouterSousErreur(e.get(), arbre, parent);
    if (auto* db = dynamic_cast<TNetDatabaseFormatter*>(f.get())) nouvelleTaille = db->LireTailleParametres();
  }
  if (ancienneTaille == 0 || ancienneTaille != nouvelleTaille || finAncienne > flux->Size()) {
    IPtr<IErreur> e;
    Ecrire(nullptr, nullptr, e, true);
    AjouterSousErreur(e.get(), arbre, parent);
  } else {
    flux->SetPosition(finAncienne);
    image->Seek(0, TSeekOrigin::soEnd);
    if (flux->Size() > finAncienne) image->CopyFrom(*flux, flux->Size() - finAncienne);
    FFichier->RemplacerContenu(*image);
  }
  Flush();
  return arbre;
}

// --- copy without some units

void SerialiserBaseSansNetDonnees(TNetBase* ABase, TNetFichier* ANetFichier, const QStringList& ANomsExclus,
                                  IFormatter* AFormatter, std::function<void(IFormatter*)> AEnRemplacement) {
  // By default a file that cannot be copied without the units is replaced
  // by the whole base.
  if (!AEnRemplacement && ABase) AEnRemplacement = [ABase](IFormatter* F) { ABase->SerialiserBase(F, false); };
  IPtr<IListeNetFormatterClass> liste = ANetFichier->ListeNetFormatterClass();
  if (!liste && ABase) liste = ABase->ListeNetFormatterClass();
  TNetFormatterClass classe = liste ? liste->GetNetFormatterLecture(ANetFichier) : nullptr;
  if (!classe) throw EExceptionFormatFichierInconnu(QStringLiteral("TNetFichier.Lire : Format de fichier inconnu"));
  if (!ANetFichier->Flux()) {
    if (AEnRemplacement) AEnRemplacement(AFormatter);
    return;
  }
  Owned<TMemoryStream> copie(Create<TMemoryStream>());
  Owned<TBinaryFormatter> formatterCopie(Create<TBinaryFormatter>(copie.get(), false, false, AFormatter->GetEncodage()));
  Owned<TNetFormatter> lecteur(classe->CreerDepuisStream(ANetFichier->Flux(), classe->GetEncodageFichier()));
  auto* db = dynamic_cast<TNetDatabaseFormatter*>(lecteur.get());
  if (!db) return;
  bool fait = false;
  try {
    Owned<TSqueletteNetFichier> squelette(db->CreerSquelette());
    if (squelette) {
      db->EcrireDepuisSquelette(squelette.get(), formatterCopie.get(), ANomsExclus);
      IPtr<IBinaryFormatter> binaire = As<IBinaryFormatter>(IPtr<IFormatter>(AFormatter));
      fait = binaire->WriteStream(copie.get()) >= 0;
    }
  } catch (...) {
    // A file that cannot be scanned is serialised whole by the fallback.
    fait = false;
  }
  if (!fait && AEnRemplacement) AEnRemplacement(AFormatter);
}

}  // namespace kvo
