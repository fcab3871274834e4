#include "app/base/PileDAppel.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <pthread.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "core/containers/GestionAssertions.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

const QString SautDeLigne = QStringLiteral("\r\n");

// ------------------------------------------------------------ symbol tables

struct TSymbole {
  uint64_t Adresse;
  QByteArray Nom;
};

// The function symbols of one module file, sorted by address; relative to the
// module's load address unless the file is a fixed-address executable.
struct TSymbolesModule {
  std::vector<TSymbole> Symboles;
  bool AdressesAbsolues = false;
};

template <class T>
bool LireStruct(const QByteArray& AOctets, uint64_t APosition, T& AResultat) {
  if (APosition > uint64_t(AOctets.size()) || uint64_t(AOctets.size()) - APosition < sizeof(T)) return false;
  std::memcpy(&AResultat, AOctets.constData() + APosition, sizeof(T));
  return true;
}

void LireTable(const QByteArray& AOctets, const Elf64_Ehdr& AEntete, uint32_t ATypeTable, TSymbolesModule& AModule) {
  for (uint16_t i = 0; i < AEntete.e_shnum; ++i) {
    Elf64_Shdr table;
    if (!LireStruct(AOctets, AEntete.e_shoff + uint64_t(i) * AEntete.e_shentsize, table) || table.sh_type != ATypeTable)
      continue;
    Elf64_Shdr chaines;
    if (!LireStruct(AOctets, AEntete.e_shoff + uint64_t(table.sh_link) * AEntete.e_shentsize, chaines)) continue;
    const uint64_t n = table.sh_entsize ? table.sh_size / table.sh_entsize : 0;
    for (uint64_t k = 0; k < n; ++k) {
      Elf64_Sym s;
      if (!LireStruct(AOctets, table.sh_offset + k * table.sh_entsize, s)) break;
      if (ELF64_ST_TYPE(s.st_info) != STT_FUNC || s.st_value == 0 || s.st_name >= chaines.sh_size) continue;
      const uint64_t debut = chaines.sh_offset + s.st_name;
      if (debut >= uint64_t(AOctets.size())) continue;
      const char* nom = AOctets.constData() + debut;
      const size_t longueur = strnlen(nom, size_t(uint64_t(AOctets.size()) - debut));
      AModule.Symboles.push_back({s.st_value, QByteArray(nom, qsizetype(longueur))});
    }
  }
}

std::unique_ptr<TSymbolesModule> LireSymboles(const QString& AFichier) {
  auto module = std::make_unique<TSymbolesModule>();
  QFile f(AFichier);
  if (!f.open(QIODevice::ReadOnly)) return module;
  const QByteArray octets = f.readAll();
  Elf64_Ehdr entete;
  if (!LireStruct(octets, 0, entete) || std::memcmp(entete.e_ident, ELFMAG, SELFMAG) != 0 ||
      entete.e_ident[EI_CLASS] != ELFCLASS64)
    return module;
  module->AdressesAbsolues = entete.e_type == ET_EXEC;
  LireTable(octets, entete, SHT_SYMTAB, *module);
  if (module->Symboles.empty()) LireTable(octets, entete, SHT_DYNSYM, *module);
  std::sort(module->Symboles.begin(), module->Symboles.end(),
            [](const TSymbole& a, const TSymbole& b) { return a.Adresse < b.Adresse; });
  return module;
}

std::mutex GVerrouModules;
std::map<QString, std::unique_ptr<TSymbolesModule>>* GModules = nullptr;

const TSymbolesModule& SymbolesDe(const QString& AFichier) {
  if (!GModules) {
    GModules = new std::map<QString, std::unique_ptr<TSymbolesModule>>();
    TClasseFinalisable::AjouterClasse(&TListeInfoDebug::StaticClass());
  }
  std::unique_ptr<TSymbolesModule>& m = (*GModules)[AFichier];
  if (!m) m = LireSymboles(AFichier);
  return *m;
}

// ------------------------------------------------------------ names

QString Demangler(const QByteArray& ANom) {
  int statut = 0;
  char* clair = abi::__cxa_demangle(ANom.constData(), nullptr, nullptr, &statut);
  if (statut != 0 || !clair) return QString::fromLatin1(ANom);
  QString r = QString::fromUtf8(clair);
  std::free(clair);
  return r;
}

// "kvo::TClasse::Methode(int) const" -> ("kvo::TClasse", "Methode").
void Decouper(const QString& ANom, QString& AUnite, QString& ARoutine) {
  QString nom = ANom;
  // The parameter list: the last bracket group, after any trailing qualifiers.
  qsizetype fin = nom.lastIndexOf(u')');
  if (fin >= 0) {
    int profondeur = 0;
    for (qsizetype i = fin; i >= 0; --i) {
      if (nom[i] == u')') ++profondeur;
      if (nom[i] == u'(' && --profondeur == 0) {
        if (i > 0) nom.truncate(i);
        break;
      }
    }
  }
  qsizetype separation = -1;
  int profondeur = 0;
  for (qsizetype i = 0; i + 1 < nom.size(); ++i) {
    const QChar c = nom[i];
    if (c == u'<' || c == u'(' || c == u'{' || c == u'[') ++profondeur;
    if (c == u'>' || c == u')' || c == u'}' || c == u']') --profondeur;
    if (profondeur == 0 && c == u':' && nom[i + 1] == u':') separation = i;
  }
  if (separation < 0) {
    AUnite.clear();
    ARoutine = nom;
  } else {
    AUnite = nom.left(separation);
    ARoutine = nom.mid(separation + 2);
  }
}

// ------------------------------------------------------------ stack bounds

[[gnu::noinline]] uintptr_t PointeurDePile() {
#if defined(__x86_64__)
  uintptr_t sp;
  asm volatile("mov %%rsp, %0" : "=r"(sp));
  return sp;
#else
  return reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
#endif
}

uintptr_t BaseDePile() {
  pthread_attr_t attributs;
  if (pthread_getattr_np(pthread_self(), &attributs) != 0) return 0;
  void* adresse = nullptr;
  size_t taille = 0;
  pthread_attr_getstack(&attributs, &adresse, &taille);
  pthread_attr_destroy(&attributs);
  return reinterpret_cast<uintptr_t>(adresse) + taille;
}

// The stack holds the sanitizers' guard zones: read it word by word, uninstrumented.
[[gnu::no_sanitize_address]] void CopierPile(uintptr_t ADebut, uintptr_t AFin, std::vector<uintptr_t>& ADestination) {
  ADestination.reserve((AFin - ADebut) / sizeof(uintptr_t));
  for (uintptr_t a = ADebut; a + sizeof(uintptr_t) <= AFin; a += sizeof(uintptr_t)) {
    const uintptr_t mot = *reinterpret_cast<const volatile uintptr_t*>(a);
    ADestination.push_back(mot);
  }
}

QString Hexa(uintptr_t AValeur) { return Format("%p", {reinterpret_cast<void*>(AValeur)}); }

TDialogueArretDebug GDialogueArretDebug = nullptr;

}  // namespace

// ---------------------------------------------------------------- resolution

bool TListeInfoDebug::GetLocationInfo(uintptr_t AAddr, TypeInfoPosition& AInfo) {
  AInfo = TypeInfoPosition();
  Dl_info dl{};
  if (!AAddr || !dladdr(reinterpret_cast<void*>(AAddr), &dl) || !dl.dli_fname) return false;
  AInfo.DebugInfo = QString::fromLocal8Bit(dl.dli_fname);
  if (AInfo.DebugInfo.isEmpty() || !QFileInfo::exists(AInfo.DebugInfo)) AInfo.DebugInfo = QStringLiteral("/proc/self/exe");
  QByteArray nom;
  uint64_t adresseSymbole = 0;
  {
    std::lock_guard verrou(GVerrouModules);
    const TSymbolesModule& module = SymbolesDe(AInfo.DebugInfo);
    const uint64_t relative = module.AdressesAbsolues ? AAddr : AAddr - reinterpret_cast<uintptr_t>(dl.dli_fbase);
    auto it = std::upper_bound(module.Symboles.begin(), module.Symboles.end(), relative,
                               [](uint64_t a, const TSymbole& s) { return a < s.Adresse; });
    if (it != module.Symboles.begin()) {
      --it;
      nom = it->Nom;
      adresseSymbole = it->Adresse;
      AInfo.OffsetFromProcName = int32_t(relative - adresseSymbole);
    }
  }
  if (nom.isEmpty() && dl.dli_sname) {
    nom = dl.dli_sname;
    AInfo.OffsetFromProcName = int32_t(AAddr - reinterpret_cast<uintptr_t>(dl.dli_saddr));
  }
  if (nom.isEmpty()) return false;
  AInfo.Address = AAddr;
  Decouper(Demangler(nom), AInfo.UnitName, AInfo.ProcedureName);
  return true;
}

void TListeInfoDebug::FinaliserClasse() {
  std::lock_guard verrou(GVerrouModules);
  delete GModules;
  GModules = nullptr;
}

// ---------------------------------------------------------------- formatting

QString FormaterAppel(uintptr_t AAdresse, const TypeInfoPosition* AInfo, const QString& AFormat,
                      const QString& AModule) {
  const QString adresse = Format("[%p]", {reinterpret_cast<void*>(AAdresse)});
  const bool complet = AFormat.isEmpty();
  const bool simple = AFormat == QStringLiteral("simple");
  const QString module = complet ? Format(" {%-12s}", {AModule}) : QString();
  const bool resolu = AInfo && (!AInfo->UnitName.isEmpty() || !AInfo->ProcedureName.isEmpty());
  if (!resolu) return adresse + module;
  if (!complet && !simple) return QString();
  if (AInfo->LineNumber > 0) {
    if (simple) return Format("%s.%s (ligne %u)", {AInfo->UnitName, AInfo->ProcedureName, AInfo->LineNumber});
    return adresse + module +
           Format(" %s.%s (Line %u, \"%s\")%s", {AInfo->UnitName, AInfo->ProcedureName, AInfo->LineNumber,
                                                AInfo->SourceName, ""});
  }
  if (AInfo->UnitName.isEmpty()) return simple ? QString() : adresse + module + Format(" %s%s", {AInfo->ProcedureName, ""});
  if (simple) return Format("%s.%s", {AInfo->UnitName, AInfo->ProcedureName});
  return adresse + module + Format(" %s.%s%s", {AInfo->UnitName, AInfo->ProcedureName, ""});
}

// ---------------------------------------------------------------- capture

TPileDAppel::TPileDAppel(int32_t ANombreAppelsAIgnorer) : TObjectList(true) {
  FRegistreEsp = PointeurDePile();
  FRegistreEbp = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  const uintptr_t base = BaseDePile();
  if (base > FRegistreEsp) CopierPile(FRegistreEsp, base, FPileBinaire);

  void* adresses[256];
  const int n = backtrace(adresses, 256);
  // Frame 0 is this constructor.
  const int premier = 1 + std::max(0, ANombreAppelsAIgnorer);
  uint32_t niveau = 1;
  for (int i = premier; i < n; ++i) {
    // A return address follows its call instruction: step back into it.
    const uintptr_t retour = reinterpret_cast<uintptr_t>(adresses[i]);
    Add(Create<TAppel>(retour ? retour - 1 : 0, niveau++));
  }
}

QString TPileDAppel::StrPileBinaire() const {
  QString r = QStringLiteral("Registre ESP : ") + Hexa(FRegistreEsp) + SautDeLigne + QStringLiteral("Registre EBP : ") +
              Hexa(FRegistreEbp) + SautDeLigne + QStringLiteral("Pile :") + SautDeLigne;
  for (size_t i = FPileBinaire.size(); i-- > 0;) {
    const uintptr_t adresse = FRegistreEsp + i * sizeof(uintptr_t);
    r += QStringLiteral("     [") + Hexa(adresse) + QStringLiteral("] ") + Hexa(FPileBinaire[i]) + SautDeLigne;
  }
  return r;
}

QString TPileDAppel::StrPileDAppel(int32_t AProfondeurMax, const QString& AFormat, const QString& ASeparateur,
                                   bool AAvecPileBinaire) const {
  const QString separateur = ASeparateur.isEmpty() ? SautDeLigne : ASeparateur;
  QString r;
  if (AAvecPileBinaire) r = StrPileBinaire() + SautDeLigne;
  const int32_t n = AProfondeurMax > 0 ? std::min(AProfondeurMax, Count()) : Count();
  for (int32_t i = 0; i < n; ++i) {
    const uintptr_t adresse = Appel(i)->FCallerAdr;
    TypeInfoPosition info;
    QString texte;
    try {
      const bool resolu = TListeInfoDebug::GetLocationInfo(adresse, info);
      texte = FormaterAppel(adresse, resolu ? &info : nullptr, AFormat, QFileInfo(info.DebugInfo).fileName());
    } catch (...) {
      texte = FormaterAppel(adresse, nullptr, AFormat, QString());
    }
    r += texte + separateur;
  }
  return r;
}

QString TPileDAppel::StrPileDAppelSimple(int32_t AProfondeurMax, const QString& ASeparateur,
                                         bool AAvecPileBinaire) const {
  return StrPileDAppel(AProfondeurMax, QStringLiteral("simple"), ASeparateur, AAvecPileBinaire);
}

// ---------------------------------------------------------------- ArretDebug

TDialogueArretDebug DefinirDialogueArretDebug(TDialogueArretDebug ADialogue) {
  return std::exchange(GDialogueArretDebug, ADialogue);
}

void ArretDebug(const QString& AMessage, bool AActif, int32_t AProfondeur) {
  const TPlateformeDebogage plateforme = PlateformeDebogageSysteme();
  if (!AActif || !plateforme.DebogueurPresent()) return;
  Owned<TPileDAppel> pile(Create<TPileDAppel>(1));
  const QString texte = AMessage + SautDeLigne + SautDeLigne + pile->StrPileDAppelSimple(AProfondeur, QString(), false) +
                        SautDeLigne +
                        QStringLiteral("Cliquez sur OK pour mettre un point d'arrêt ou Annuler pour continuer.");
  if (!GDialogueArretDebug) {
    std::fprintf(stderr, "%s\n", texte.toLocal8Bit().constData());
    return;
  }
  if (GDialogueArretDebug(QStringLiteral("DEBUG"), texte)) plateforme.PointArret();
}

}  // namespace kvo
