#include "data/shared/TableCP_FichierExterne.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "app/base/VHPath.h"
#include "core/rtl/Md5.h"
#include "core/rtl/Strings.h"
#include "data/shared/ConfigurationFichierExterne.h"

namespace kvo {

namespace {

using enum TypeCompteRenduActionFichierExterne;

int OuvertureParDefaut(int ADossier, const char* ANom, int AOptions) { return ::openat(ADossier, ANom, AOptions); }
TOuvertureFichierExterne GOuverture = &OuvertureParDefaut;

// A descriptor closed with its holder.
struct TDescripteur {
  int Fd = -1;
  TDescripteur() = default;
  explicit TDescripteur(int AFd) : Fd(AFd) {}
  TDescripteur(const TDescripteur&) = delete;
  TDescripteur& operator=(const TDescripteur&) = delete;
  TDescripteur& operator=(TDescripteur&& AAutre) noexcept {
    std::swap(Fd, AAutre.Fd);
    return *this;
  }
  ~TDescripteur() {
    if (Fd >= 0) ::close(Fd);
  }
};

enum class TEtatFichier { Absent, Present, NonOuvrable };

// The components of a relative path that CheminRelatifSur accepts ("." and
// empty ones dropped).
QStringList Composants(const QString& ACheminRelatif) {
  QStringList r;
  for (const QString& c : ACheminRelatif.split(u'/', Qt::SkipEmptyParts))
    if (c != QStringLiteral(".")) r << c;
  return r;
}

// Opens the regular file at ACheminRelatif under ARacine, walking each folder
// without following symbolic links. Absent covers a missing root or file, a
// link, and anything that is not a regular file; NonOuvrable a regular file
// that exists but cannot be opened. With AOuvrir false only the regular
// file's size is read (AFichier stays closed).
TEtatFichier AccederFichier(const QString& ARacine, const QString& ACheminRelatif, bool AOuvrir, TDescripteur& AFichier,
                            int64_t& ATaille) {
  ATaille = 0;
  if (ARacine.isEmpty() || !TXiFichierExterne::CheminRelatifSur(ACheminRelatif)) return TEtatFichier::Absent;
  const QStringList composants = Composants(ACheminRelatif);
  if (composants.isEmpty()) return TEtatFichier::Absent;
  TDescripteur dossier(::open(QFile::encodeName(ARacine).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dossier.Fd < 0) return TEtatFichier::Absent;
  for (qsizetype i = 0; i + 1 < composants.size(); ++i) {
    TDescripteur sous(::openat(dossier.Fd, QFile::encodeName(composants[i]).constData(),
                               O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (sous.Fd < 0) return TEtatFichier::Absent;
    dossier = std::move(sous);
  }
  const QByteArray nom = QFile::encodeName(composants.last());
  struct stat etat {};
  if (::fstatat(dossier.Fd, nom.constData(), &etat, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(etat.st_mode))
    return TEtatFichier::Absent;
  ATaille = int64_t(etat.st_size);
  if (!AOuvrir) return TEtatFichier::Present;
  // O_NONBLOCK: should the entry become a FIFO meanwhile, opening it does not wait.
  TDescripteur fichier(GOuverture(dossier.Fd, nom.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (fichier.Fd < 0) return errno == ENOENT || errno == ELOOP ? TEtatFichier::Absent : TEtatFichier::NonOuvrable;
  if (::fstat(fichier.Fd, &etat) != 0 || !S_ISREG(etat.st_mode)) return TEtatFichier::Absent;
  ATaille = int64_t(etat.st_size);
  AFichier = std::move(fichier);
  return TEtatFichier::Present;
}

// Reads ATaille bytes exactly; false on a read error or a short file.
bool LireExactement(int AFd, TMemoryStream& AFlux, int64_t ATaille) {
  AFlux.SetSize(ATaille);
  uint8_t* p = AFlux.Memory();
  int64_t lus = 0;
  while (lus < ATaille) {
    const ssize_t n = ::read(AFd, p + lus, std::size_t(std::min<int64_t>(ATaille - lus, 1 << 20)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    lus += n;
  }
  return true;
}

// The digest of the open file's first ATaille bytes; empty on a read error.
QString Md5Descripteur(int AFd, int64_t ATaille) {
  TCalculMd5 md5;
  std::vector<char> bloc(102400);
  int64_t lus = 0;
  while (lus < ATaille) {
    const ssize_t n = ::read(AFd, bloc.data(), std::size_t(std::min<int64_t>(ATaille - lus, int64_t(bloc.size()))));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return {};
    md5.Ajouter(bloc.data(), std::size_t(n));
    lus += n;
  }
  return md5.ResultatHexa();
}

// The folder scan: regular files only, links neither followed nor counted,
// a folder that cannot be listed adds nothing.
void Scanner(const std::filesystem::path& ADossier, const EnsembleString& AListe, const QString& ARacine,
             EnsembleString& AResultat) {
  namespace fs = std::filesystem;
  std::error_code erreur;
  fs::directory_iterator it(ADossier, erreur);
  if (erreur) return;
  EnsembleString trouves;
  std::vector<fs::path> sousDossiers;
  for (; it != fs::directory_iterator(); it.increment(erreur)) {
    if (erreur) return;
    const fs::file_status etat = it->symlink_status(erreur);
    if (erreur) continue;
    if (fs::is_directory(etat)) {
      sousDossiers.push_back(it->path());
    } else if (fs::is_regular_file(etat)) {
      const QString relatif = TXiFichierExterne::MakeCheminRelatif(
          QDir::cleanPath(QString::fromStdString(it->path().string())), ARacine);
      if (!relatif.isEmpty() && AListe.Contains(relatif)) trouves.Add(relatif);
    }
  }
  AResultat.Union(trouves);
  for (const fs::path& p : sousDossiers) Scanner(p, AListe, ARacine, AResultat);
}

}  // namespace

TOuvertureFichierExterne DefinirOuvertureFichierExterne(TOuvertureFichierExterne AOuverture) {
  TOuvertureFichierExterne ancienne = GOuverture;
  GOuverture = AOuverture ? AOuverture : &OuvertureParDefaut;
  return ancienne;
}

// --- configuration

IPtr<IConfigurationFichierExterne> TXiFichierExterne::GetConfiguration() {
  if (!FConfiguration && FInstanciateurConfiguration) FConfiguration = FInstanciateurConfiguration->Instancier();
  return FConfiguration;
}

void TXiFichierExterne::ResetConfiguration(const QString& ANomBase) {
  FConfiguration = nullptr;
  if (IPtr<IConfigurationFichierExterne> c = GetConfiguration()) c->Initialiser(ANomBase);
}

TAssociationCardinalObjet* TXiFichierExterne::GetAssociationGenreInformations() {
  IPtr<IConfigurationFichierExterne> c = GetConfiguration();
  return c ? c->GetAssociationGenreInformations() : nullptr;
}

QString TXiFichierExterne::GetRacineRepertoireTransaction() {
  IPtr<IConfigurationFichierExterne> c = GetConfiguration();
  auto* configuration = dynamic_cast<TConfigurationFichierExterne*>(c.get());
  return configuration ? configuration->RacineRepertoireTransaction() : QString();
}

TInfosGenreFichierExterne* TXiFichierExterne::Infos(uint32_t AGenre) {
  IPtr<IConfigurationFichierExterne> c = GetConfiguration();
  return c ? c->InfosGenre(AGenre) : nullptr;
}

QString TXiFichierExterne::GetRepertoireRacinePourGenre(uint32_t AGenre) {
  TInfosGenreFichierExterne* i = Infos(AGenre);
  return i ? i->RepertoireRacine() : QString();
}

QString TXiFichierExterne::GetRepertoireRacinePrincipalPourGenre(uint32_t AGenre) {
  TInfosGenreFichierExterne* i = Infos(AGenre);
  return i ? i->RepertoireRacinePrincipal() : QString();
}

QString TXiFichierExterne::GetSousRepertoireGenrePourGenre(uint32_t AGenre) {
  TInfosGenreFichierExterne* i = Infos(AGenre);
  return i ? i->SousRepertoireGenre() : QString();
}

ListeCardinal TXiFichierExterne::GetListeGenreFichiersExternes(TypeOptionGenreFichierExterne AOption) {
  ListeCardinal r;
  TAssociationCardinalObjet* a = GetAssociationGenreInformations();
  if (!a) return r;
  uint32_t genre = 0;
  for (bool encore = a->PremiereCle(genre); encore; encore = a->CleSuivante(genre)) {
    auto* infos = static_cast<TInfosGenreFichierExterne*>(a->GetValeur(genre));
    if (infos && infos->Options().Contient(AOption)) r.Add(genre);
  }
  return r;
}

bool TXiFichierExterne::ExisteFichiersExternesASynchroniser() {
  return GetListeGenreFichiersExternes(TypeOptionGenreFichierExterne::OGFEX_ASynchroniser).Count() > 0;
}

bool TXiFichierExterne::EstUnFichierExterneASynchroniser(uint32_t ANumero) {
  const TypeFichierExterne* f = Contenu(ANumero);
  if (!f) return false;
  TInfosGenreFichierExterne* i = Infos(f->Genre);
  return i && i->Options().Contient(TypeOptionGenreFichierExterne::OGFEX_ASynchroniser);
}

// --- lookups and paths

bool TXiFichierExterne::FichierExisteDejaEnBase(uint32_t AGenre, const QString& ACheminRelatif) {
  TypeFichierExterne m = NouvelArticle();
  m.Genre = AGenre;
  m.CheminRelatif = ACheminRelatif;
  return FIndexParGenreEtCheminRelatif->TrouverNumero(m) != 0;
}

bool TXiFichierExterne::FichierExisteDejaEnBase(uint32_t AGenre, const QString& ACheminRelatif,
                                                uint32_t& ANumeroFichier) {
  ANumeroFichier = 0;
  if (!FichierExisteDejaEnBase(AGenre, ACheminRelatif)) return false;
  TypeFichierExterne m{};
  m.Genre = AGenre;
  m.CheminRelatif = ACheminRelatif;
  TypeIter<TypeFichierExterne> it = FIndexParGenreEtCheminRelatif->InitSearch(m);
  if (it.Suivant() && it.FArticle.Contenu().Genre == AGenre && it.FArticle.Contenu().CheminRelatif == ACheminRelatif)
    ANumeroFichier = it.Numero();
  return ANumeroFichier != 0;
}

QString TXiFichierExterne::NomFichier(uint32_t ANumero) const {
  const TypeFichierExterne* f = Contenu(ANumero);
  if (!f) return {};
  const qsizetype p = f->CheminRelatif.lastIndexOf(u'/');
  return p < 0 ? f->CheminRelatif : f->CheminRelatif.mid(p + 1);
}

uint32_t TXiFichierExterne::Rang(uint32_t ANumero) {
  return Contenu(ANumero) ? FIndexParGenreEtCheminRelatif->RangDuNumero(ANumero) : 0;
}

bool TXiFichierExterne::CheminRelatifSur(const QString& ACheminRelatif) {
  if (Trim(ACheminRelatif).isEmpty() || ACheminRelatif.contains(QChar(0))) return false;
  if (ACheminRelatif.startsWith(u'/')) return false;
  for (const QString& c : ACheminRelatif.split(u'/'))
    if (c == QStringLiteral("..")) return false;
  return true;
}

QString TXiFichierExterne::CheminComplet(uint32_t ANumero) {
  const TypeFichierExterne* f = Contenu(ANumero);
  if (!f || !CheminRelatifSur(f->CheminRelatif)) return {};
  const QString racine = GetRepertoireRacinePourGenre(f->Genre);
  if (racine.isEmpty()) return {};
  const QString racinePleine = TPath::GetFullPath(racine);
  const QString chemin = TPath::Make(racinePleine, f->CheminRelatif, true);
  // A second guard: the joined path lies under the kind's root.
  return MakeCheminRelatif(chemin, racinePleine).isEmpty() ? QString() : chemin;
}

QString TXiFichierExterne::CheminRelatif(uint32_t ANumero, bool AAvecRepertoireGenre) {
  const TypeFichierExterne* f = Contenu(ANumero);
  if (!f) return {};
  if (!AAvecRepertoireGenre) return f->CheminRelatif;
  if (!CheminRelatifSur(f->CheminRelatif)) return {};
  return TPath::Make(GetSousRepertoireGenrePourGenre(f->Genre), f->CheminRelatif);
}

QString TXiFichierExterne::MakeCheminRelatif(const QString& ACheminComplet, const QString& ACheminRacine) {
  if (ACheminRacine.isEmpty()) return {};
  const QString racine = TPath::IncludeTrailingPathDelimiter(ACheminRacine);
  if (!ACheminComplet.startsWith(racine)) return {};
  return ACheminComplet.mid(racine.size());
}

int64_t TXiFichierExterne::TailleFichier(uint32_t ANumero) const {
  const TypeFichierExterne* f = Contenu(ANumero);
  return f ? f->Taille : 0;
}

int64_t TXiFichierExterne::TailleFichierSurDisque(uint32_t ANumero) {
  const TypeFichierExterne* f = Contenu(ANumero);
  if (!f) return 0;
  TDescripteur fichier;
  int64_t taille = 0;
  return AccederFichier(GetRepertoireRacinePourGenre(f->Genre), f->CheminRelatif, false, fichier, taille) ==
                 TEtatFichier::Present
             ? taille
             : 0;
}

ListeCardinal TXiFichierExterne::GetListeFichiersExternesDuGenre(uint32_t AGenre) {
  ListeCardinal r;
  TypeFichierExterne m{};
  m.Genre = AGenre;
  for (TypeIter<TypeFichierExterne> it = FIndexParGenreEtCheminRelatif->InitSearch(m); it.Suivant();) {
    if (it.FArticle.Contenu().Genre != AGenre) break;
    r.Add(it.Numero());
  }
  return r;
}

bool TXiFichierExterne::LeFichierPhysiqueExterneAEteModifie(uint32_t ANumero,
                                                            const TypeFichierExterne& ANouveauContenu) const {
  const TypeFichierExterne* f = Contenu(ANumero);
  if (!f) return true;
  if (ANouveauContenu.Taille == f->Taille && ANouveauContenu.Checksum == f->Checksum) return false;
  return ANouveauContenu.Taille > 0 && !ANouveauContenu.Checksum.isEmpty();
}

bool TXiFichierExterne::LeFichierPhysiqueExterneAEteRenomme(uint32_t ANumero,
                                                            const TypeFichierExterne& ANouveauContenu) const {
  const TypeFichierExterne* f = Contenu(ANumero);
  return f && AnsiCompareText(f->CheminRelatif, ANouveauContenu.CheminRelatif) != 0;
}

// --- the files

TFluxSerialisable* TXiFichierExterne::GetStream(uint32_t ANumero) {
  const TypeFichierExterne* p = Contenu(ANumero);
  if (!p) TResultatFichierExterne::RaiseException(CRFEX_ArticleInexistant);
  const TypeFichierExterne f = *p;
  TDescripteur fichier;
  int64_t taille = 0;
  switch (AccederFichier(GetRepertoireRacinePourGenre(f.Genre), f.CheminRelatif, true, fichier, taille)) {
    case TEtatFichier::Absent: TResultatFichierExterne::RaiseException(CRFEX_FichierInexistant);
    case TEtatFichier::NonOuvrable: TResultatFichierExterne::RaiseException(CRFEX_FichierVerrouille);
    case TEtatFichier::Present: break;
  }
  // The size first: a file longer or shorter than recorded is never read.
  if (taille != f.Taille || f.Taille < 0) TResultatFichierExterne::RaiseException(CRFEX_FichierDesynchroniseBase);
  Owned<TFluxSerialisable> flux;
  try {
    flux.reset(Create<TFluxSerialisable>());
    if (!LireExactement(fichier.Fd, *flux, f.Taille)) TResultatFichierExterne::RaiseException(CRFEX_ErreurCopieFlux);
  } catch (const EResultat&) {
    throw;
  } catch (...) {
    TResultatFichierExterne::RaiseException(CRFEX_ErreurCopieFlux);
  }
  flux->SetPosition(0);
  if (Md5Hexa(QByteArray::fromRawData(reinterpret_cast<const char*>(flux->Memory()), qsizetype(f.Taille))) !=
      f.Checksum)
    TResultatFichierExterne::RaiseException(CRFEX_FichierDesynchroniseBase);
  return flux.release();
}

bool TXiFichierExterne::FichierSynchroneBase(uint32_t ANumero, bool& ASynchrone) {
  ASynchrone = false;
  const TypeFichierExterne* p = Contenu(ANumero);
  if (!p) return false;
  const TypeFichierExterne f = *p;
  TDescripteur fichier;
  int64_t taille = 0;
  switch (AccederFichier(GetRepertoireRacinePourGenre(f.Genre), f.CheminRelatif, true, fichier, taille)) {
    case TEtatFichier::Absent: return true;
    case TEtatFichier::NonOuvrable: return false;
    case TEtatFichier::Present: break;
  }
  if (taille != f.Taille) return true;
  const QString md5 = Md5Descripteur(fichier.Fd, taille);
  if (md5.isEmpty()) return false;
  ASynchrone = md5 == f.Checksum;
  return true;
}

EnsembleString TXiFichierExterne::GetListeFichiersPhysiquesExistantsEnBase(const EnsembleString& AListeFichiersBase,
                                                                           const QString& ARepertoireRacineBase,
                                                                           const QString& ARepertoireRecherche) {
  EnsembleString r;
  const QString recherche = ARepertoireRecherche.isEmpty() ? ARepertoireRacineBase : ARepertoireRecherche;
  if (recherche.isEmpty() || AListeFichiersBase.Count() == 0) return r;
  Scanner(std::filesystem::path(TPath::GetFullPath(recherche).toStdString()), AListeFichiersBase,
          TPath::GetFullPath(ARepertoireRacineBase), r);
  return r;
}

std::vector<uint32_t> TXiFichierExterne::GetListeFichiersExternesObsoletesDuGenre(uint32_t AGenre) {
  const ListeCardinal l = GetListeFichiersExternesDuGenre(AGenre);
  EnsembleString s;
  for (uint32_t n : l) s.Add(CheminRelatif(n, false));
  std::vector<uint32_t> r;
  if (s.Count() == 0) return r;
  const QString racine = GetRepertoireRacinePourGenre(AGenre);
  const EnsembleString presents = GetListeFichiersPhysiquesExistantsEnBase(s, racine, racine);
  for (uint32_t n : l)
    if (!presents.Contains(CheminRelatif(n, false))) r.push_back(n);
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace kvo
