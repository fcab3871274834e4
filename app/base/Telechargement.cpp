#include "app/base/Telechargement.h"

#include <curl/curl.h>
#include <signal.h>

#include <QFile>
#include <QFileDevice>
#include <QUrl>
#include <atomic>
#include <mutex>

namespace kvo {

namespace {

std::mutex gVerrou;
QString gAutorites;
std::atomic<int> gDelai{60};

QString Autorites() {
  std::lock_guard verrou(gVerrou);
  return gAutorites;
}

void InitialiserCurl() {
  static std::once_flag fait;
  std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TReception {
  QByteArray* Texte = nullptr;
  QFileDevice* Fichier = nullptr;
  int64_t Recu = 0;
  int64_t Max = 0;
  bool Trop = false;
  bool ErreurEcriture = false;
  const TRequeteHttps* Requete = nullptr;  // a POST
};

// Asked by libcurl during the transfer: a non-zero answer aborts it.
int Progression(void* AContexte, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* r = static_cast<TReception*>(AContexte);
  return r->Requete && r->Requete->Arreter && r->Requete->Arreter() ? 1 : 0;
}

size_t Recevoir(char* AOctets, size_t ATaille, size_t ANombre, void* AContexte) {
  auto* r = static_cast<TReception*>(AContexte);
  const size_t n = ATaille * ANombre;
  if (r->Recu + int64_t(n) > r->Max) {
    r->Trop = true;
    return 0;  // stops the transfer
  }
  r->Recu += int64_t(n);
  if (r->Texte) r->Texte->append(AOctets, qsizetype(n));
  else if (r->Fichier->write(AOctets, qint64(n)) != qint64(n)) {
    r->ErreurEcriture = true;
    return 0;
  }
  return n;
}

// While it lives, a write on a connection the server closed gives an error
// instead of a SIGPIPE that would end the process: the signal is blocked for
// this thread, and one that arrived meanwhile is taken out before the mask
// comes back.
class TSansSigpipe {
 public:
  TSansSigpipe() {
    sigemptyset(&FSigpipe);
    sigaddset(&FSigpipe, SIGPIPE);
    sigset_t attente;
    sigpending(&attente);
    FDejaEnAttente = sigismember(&attente, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &FSigpipe, &FAncien);
  }
  ~TSansSigpipe() {
    if (!FDejaEnAttente) {
      const timespec zero{0, 0};
      while (sigtimedwait(&FSigpipe, nullptr, &zero) == SIGPIPE) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &FAncien, nullptr);
  }
  TSansSigpipe(const TSansSigpipe&) = delete;
  TSansSigpipe& operator=(const TSansSigpipe&) = delete;

 private:
  sigset_t FSigpipe;
  sigset_t FAncien;
  bool FDejaEnAttente = false;
};

// A local source: a path, or a file:// URL.
bool EstLocal(const QString& AUrl, QString& AChemin) {
  const QUrl url(AUrl);
  if (url.isLocalFile()) {
    AChemin = url.toLocalFile();
    return true;
  }
  if (url.scheme().isEmpty() || (url.scheme().size() == 1 && AUrl.size() > 2 && AUrl[1] == u':')) {
    AChemin = AUrl;
    return true;
  }
  return false;
}

bool Transferer(const QString& AUrl, TReception& AReception, QString& AErreur) {
  QString chemin;
  if (!AReception.Requete && EstLocal(AUrl, chemin)) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
      AErreur = QStringLiteral("fichier illisible : ") + chemin;
      return false;
    }
    while (!f.atEnd()) {
      const QByteArray bloc = f.read(1 << 16);
      if (bloc.isEmpty() && f.error() != QFileDevice::NoError) {
        AErreur = f.errorString();
        return false;
      }
      if (Recevoir(const_cast<char*>(bloc.constData()), 1, size_t(bloc.size()), &AReception) != size_t(bloc.size())) {
        AErreur = AReception.Trop ? QStringLiteral("fichier trop grand") : QStringLiteral("écriture impossible");
        return false;
      }
    }
    return true;
  }
  if (QUrl(AUrl).scheme().compare(u"https", Qt::CaseInsensitive) != 0) {
    AErreur = QStringLiteral("adresse refusée (https seulement) : ") + AUrl;
    return false;
  }
  InitialiserCurl();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> c(curl_easy_init(), &curl_easy_cleanup);
  if (!c) {
    AErreur = QStringLiteral("initialisation du téléchargement impossible");
    return false;
  }
  const QByteArray url = AUrl.toUtf8();
  const TRequeteHttps* requete = AReception.Requete;
  const QByteArray autorites = QFile::encodeName(
      requete && !requete->FichierAutorites.isEmpty() ? requete->FichierAutorites : Autorites());
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> entetes(nullptr, &curl_slist_free_all);
  if (requete) {
    for (const QByteArray& e : requete->Entetes) {
      curl_slist* l = curl_slist_append(entetes.get(), e.constData());
      if (!l) {
        AErreur = QStringLiteral("initialisation du téléchargement impossible");
        return false;
      }
      (void)entetes.release();
      entetes.reset(l);
    }
    curl_easy_setopt(c.get(), CURLOPT_POST, 1L);
    curl_easy_setopt(c.get(), CURLOPT_POSTFIELDS, requete->Corps.constData());
    curl_easy_setopt(c.get(), CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(requete->Corps.size()));
    curl_easy_setopt(c.get(), CURLOPT_HTTPHEADER, entetes.get());
    curl_easy_setopt(c.get(), CURLOPT_XFERINFOFUNCTION, &Progression);
    curl_easy_setopt(c.get(), CURLOPT_XFERINFODATA, &AReception);
    curl_easy_setopt(c.get(), CURLOPT_NOPROGRESS, 0L);
  }
  char tampon[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c.get(), CURLOPT_URL, url.constData());
  curl_easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c.get(), CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c.get(), CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c.get(), CURLOPT_SSL_VERIFYHOST, 2L);
  if (!autorites.isEmpty()) curl_easy_setopt(c.get(), CURLOPT_CAINFO, autorites.constData());
  curl_easy_setopt(c.get(), CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT, long(std::max(1, gDelai.load())));
  curl_easy_setopt(c.get(), CURLOPT_TIMEOUT, long(std::max(1, gDelai.load())));
  curl_easy_setopt(c.get(), CURLOPT_MAXFILESIZE_LARGE, curl_off_t(AReception.Max));
  curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, &Recevoir);
  curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &AReception);
  curl_easy_setopt(c.get(), CURLOPT_ERRORBUFFER, tampon);
  CURLcode r;
  {
    TSansSigpipe sansSigpipe;
    r = curl_easy_perform(c.get());
  }
  if (r != CURLE_OK) {
    AErreur = QString::fromUtf8(tampon[0] ? tampon : curl_easy_strerror(r));
    return false;
  }
  return true;
}

}  // namespace

bool TelechargerTexte(const QString& AUrl, QByteArray& AContenu, int64_t ATailleMax, QString& AErreur) {
  QByteArray texte;
  TReception r;
  r.Texte = &texte;
  r.Max = ATailleMax;
  if (!Transferer(AUrl, r, AErreur)) return false;
  AContenu = texte;
  return true;
}

bool EnvoyerRequeteHttps(const QString& AUrl, const TRequeteHttps& ARequete, QByteArray& AReponse, QString& AErreur) {
  QByteArray texte;
  TReception r;
  r.Texte = &texte;
  r.Max = ARequete.TailleMax;
  r.Requete = &ARequete;
  if (!Transferer(AUrl, r, AErreur)) return false;
  AReponse = texte;
  return true;
}

bool TelechargerFichier(const QString& AUrl, QFileDevice& ACible, QString& AErreur) {
  TReception r;
  r.Fichier = &ACible;
  r.Max = kTailleMaxTelechargement;
  if (!Transferer(AUrl, r, AErreur)) return false;
  if (!ACible.flush()) {
    AErreur = ACible.errorString();
    return false;
  }
  return true;
}

void DefinirAutoritesCertification(const QString& AFichierPem) {
  std::lock_guard verrou(gVerrou);
  gAutorites = AFichierPem;
}

void DefinirDelaiTelechargement(int ASecondes) { gDelai.store(ASecondes); }

}  // namespace kvo
