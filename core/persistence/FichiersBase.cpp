#include "core/persistence/FichiersBase.h"

#include <QDir>
#include <QFileInfo>

#include "core/objects/NetFormatter.h"
#include "core/rtl/Exceptions.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

QString Extension(const QFileInfo& AInfo) {
  QString nom = AInfo.fileName();
  int point = nom.lastIndexOf('.');
  return point < 0 ? QString() : nom.mid(point);
}

QString SansExtension(const QFileInfo& AInfo) {
  QString nom = AInfo.fileName();
  int point = nom.lastIndexOf('.');
  return point < 0 ? nom : nom.left(point);
}

bool ContientSansCasse(const QStringList& AListe, const QString& AValeur) {
  return AListe.contains(AValeur, Qt::CaseInsensitive);
}

}  // namespace

QStringList TFichiersBase::ExtensionsIgnorees() {
  return {".sem", ".bak", ".tmp", ".zip", ".sav", ".ivb", ".arch", ".cfg"};
}

QString TFichiersBase::NomBaseSansExtension(const QString& ANomFichier) { return kvo::NomBaseSansExtension(ANomFichier); }

QString TFichiersBase::DossierFichiersUtilisateurs(const QString& ANomBase) {
  return NomBaseSansExtension(ANomBase) + "/UTILISATEURS";
}

QString TFichiersBase::GetNomFichierInfosUtilisateur(const QString& ANomBase, uint8_t AGenre, uint32_t AIdent) {
  return NomFichierInfosUtilisateur(ANomBase, AGenre, AIdent);
}

QString TFichiersBase::GetNomFichierImpressionUtilisateur(const QString& ANomBase, uint8_t AGenre, uint32_t AIdent) {
  return NomFichierImpressionUtilisateur(ANomBase, AGenre, AIdent);
}

TStringList* TFichiersBase::ChercherFichiersBase(const QString& ANomBase, const QStringList& AExtensions,
                                                 const QStringList* AFichiersPropres, bool AAvecFichiersUtilisateurs,
                                                 bool AExclureListees) {
  TStringList* r = Create<TStringList>();
  QFileInfo base(ANomBase);
  QString radical = SansExtension(base);
  if (AExclureListees || !AExtensions.isEmpty()) {
    QDir dossier(base.path());
    for (const QFileInfo& i : dossier.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted)) {
      if (SansExtension(i) != radical) continue;
      if (ContientSansCasse(AExtensions, Extension(i)) == AExclureListees) continue;
      if (AFichiersPropres && ContientSansCasse(*AFichiersPropres, i.absoluteFilePath())) continue;
      r->Add(i.absoluteFilePath());
    }
  }
  if (AAvecFichiersUtilisateurs) {
    QDir dossier(DossierFichiersUtilisateurs(ANomBase));
    for (const QFileInfo& i : dossier.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted))
      r->Add(i.absoluteFilePath());
  }
  return r;
}

QString TFichiersBase::NomCibleAnnexe(const QString& AFichier, const QString& AAncienneBase,
                                      const QString& ANouvelleBase) {
  QString ancien = NomBaseSansExtension(AAncienneBase);
  QString cible = AFichier;
  int p = cible.indexOf(ancien, 0, Qt::CaseSensitive);
  if (p >= 0) cible.replace(p, ancien.size(), NomBaseSansExtension(ANouvelleBase));
  return cible;
}

bool TFichiersBase::CopierFichiersEtAnnexes(const QString& AAncienneBase, const QString& ANouvelleBase,
                                            IPtr<IErreur>& AErreur, const QStringList* AAnnexes,
                                            const QStringList* AFichiersPropres) {
  AErreur = nullptr;
  auto copier = [&](const QString& ASource, const QString& ACible) {
    QDir().mkpath(QFileInfo(ACible).path());
    if (CopierFichierVerrouille(ASource, ACible)) return true;
    AErreur = TErreur::Creer(Format("Erreur de copie du fichier %s en %s", {ASource, ACible}));
    return false;
  };
  try {
    if (AFichiersPropres) {
      bool forcer = AFichiersPropres->size() > 1;
      for (const QString& f : *AFichiersPropres) {
        QString cible = forcer ? NomBaseSansExtension(ANouvelleBase) + Extension(QFileInfo(f)) : ANouvelleBase;
        if (!copier(f, cible)) return false;
      }
    }
    if (AAnnexes)
      for (const QString& f : *AAnnexes)
        if (QFileInfo::exists(f) && !copier(f, NomCibleAnnexe(f, AAncienneBase, ANouvelleBase))) return false;
  } catch (const Exception& e) {
    AErreur = TErreur::Creer(e.Message());
    return false;
  }
  return true;
}

bool TFichiersBase::CopierFichiersBase(const QString& ASource, const QString& ACible, IPtr<IErreur>& AErreur,
                                       const QStringList& AExtensions, bool AAvecFichiersUtilisateurs,
                                       bool AExclureListees, bool ADeplacer) {
  AErreur = nullptr;
  Owned<TStringList> fichiers(
      ChercherFichiersBase(ASource, AExtensions, nullptr, AAvecFichiersUtilisateurs, AExclureListees));
  QStringList noms;
  for (int i = 0; i < fichiers->Count(); ++i) noms << fichiers->Strings(i);
  if (!ADeplacer) return CopierFichiersEtAnnexes(ASource, ACible, AErreur, &noms, nullptr);
  try {
    for (const QString& f : noms) {
      QString cible = NomCibleAnnexe(f, ASource, ACible);
      QDir().mkpath(QFileInfo(cible).path());
      if (!RenommerFichierVerrouille(f, cible)) {
        AErreur = TErreur::Creer(Format("Erreur de renommage du fichier %s en %s", {f, cible}));
        return false;
      }
    }
  } catch (const Exception& e) {
    AErreur = TErreur::Creer(e.Message());
    return false;
  }
  return true;
}

bool TFichiersBase::SupprimerFichiersBase(const QString& ANomBase, const QStringList& AExtensions,
                                          bool AAvecFichiersUtilisateurs, bool AExclureListees) {
  Owned<TStringList> fichiers(
      ChercherFichiersBase(ANomBase, AExtensions, nullptr, AAvecFichiersUtilisateurs, AExclureListees));
  bool tous = true;
  for (int i = 0; i < fichiers->Count(); ++i)
    if (!SupprimerFichierVerrouille(fichiers->Strings(i))) tous = false;
  return tous;
}

}  // namespace kvo
