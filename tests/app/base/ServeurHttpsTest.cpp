#include "ServeurHttpsTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <chrono>

namespace {

bool AjouterExtension(X509* ACertificat, int ANid, const char* AValeur) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, ACertificat, ACertificat, nullptr, nullptr, 0);
  X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, ANid, AValeur);
  if (!e) return false;
  const bool ok = X509_add_ext(ACertificat, e, -1) == 1;
  X509_EXTENSION_free(e);
  return ok;
}

}  // namespace

TServeurHttpsTest::TServeurHttpsTest(const QString& AFichierCertificat) {
  EVP_PKEY* cle = EVP_EC_gen("P-256");
  X509* certificat = X509_new();
  bool ok = cle && certificat;
  if (ok) {
    X509_set_version(certificat, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificat), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificat), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificat), 3600);
    X509_set_pubkey(certificat, cle);
    X509_NAME* nom = X509_get_subject_name(certificat);
    X509_NAME_add_entry_by_txt(nom, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificat, nom);
    ok = AjouterExtension(certificat, NID_basic_constraints, "critical,CA:TRUE") &&
         AjouterExtension(certificat, NID_subject_alt_name, "IP:127.0.0.1") &&
         X509_sign(certificat, cle, EVP_sha256()) > 0;
  }
  if (ok) {
    BIO* b = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(b, certificat);
    char* donnees = nullptr;
    const long n = BIO_get_mem_data(b, &donnees);
    QFile f(AFichierCertificat);
    ok = f.open(QIODevice::WriteOnly) && f.write(donnees, n) == n;
    BIO_free(b);
  }
  SSL_CTX* ctx = ok ? SSL_CTX_new(TLS_server_method()) : nullptr;
  if (ctx && SSL_CTX_use_certificate(ctx, certificat) == 1 && SSL_CTX_use_PrivateKey(ctx, cle) == 1) {
    FContexte = ctx;
  } else if (ctx) {
    SSL_CTX_free(ctx);
  }
  X509_free(certificat);
  EVP_PKEY_free(cle);
  if (!FContexte) return;

  FEcoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // 127.0.0.1 only
  adresse.sin_port = 0;
  socklen_t longueur = sizeof adresse;
  if (FEcoute < 0 || ::bind(FEcoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 ||
      ::listen(FEcoute, 8) != 0 || ::getsockname(FEcoute, reinterpret_cast<sockaddr*>(&adresse), &longueur) != 0)
    return;
  FPort = ntohs(adresse.sin_port);
  FFil = std::thread([this] { Boucle(); });
}

TServeurHttpsTest::~TServeurHttpsTest() {
  FArret = true;
  if (FFil.joinable()) FFil.join();
  if (FEcoute >= 0) ::close(FEcoute);
  if (FContexte) SSL_CTX_free(static_cast<SSL_CTX*>(FContexte));
}

QString TServeurHttpsTest::Url(const QString& AChemin) const {
  return QStringLiteral("https://127.0.0.1:%1/").arg(FPort) + AChemin;
}

void TServeurHttpsTest::Definir(const QString& AChemin, const TReponse& AReponse) {
  std::lock_guard verrou(FVerrou);
  FReponses.insert(u'/' + AChemin, AReponse);
}

int TServeurHttpsTest::NombreRequetes(const QString& AChemin) {
  std::lock_guard verrou(FVerrou);
  return FRequetes.value(u'/' + AChemin);
}

QByteArray TServeurHttpsTest::DernierCorps(const QString& AChemin) {
  std::lock_guard verrou(FVerrou);
  return FCorps.value(u'/' + AChemin);
}

void TServeurHttpsTest::Boucle() {
  // A client that gives up (an untrusted certificate) closes first: writing
  // to it must fail, not end the test program.
  sigset_t sigpipe;
  sigemptyset(&sigpipe);
  sigaddset(&sigpipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &sigpipe, nullptr);
  const auto fin = std::chrono::steady_clock::now() + std::chrono::minutes(2);  // never beyond
  while (!FArret && std::chrono::steady_clock::now() < fin) {
    pollfd p{FEcoute, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    const int d = ::accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
    if (d < 0) continue;
    timeval delai{5, 0};
    ::setsockopt(d, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
    ::setsockopt(d, SOL_SOCKET, SO_SNDTIMEO, &delai, sizeof delai);
    Servir(d);
    ::close(d);
  }
}

void TServeurHttpsTest::Servir(int ADescripteur) {
  SSL* ssl = SSL_new(static_cast<SSL_CTX*>(FContexte));
  SSL_set_fd(ssl, ADescripteur);
  if (SSL_accept(ssl) == 1) {
    QByteArray requete;
    char tampon[4096];
    while (!requete.contains("\r\n\r\n") && requete.size() < 65536) {
      const int n = SSL_read(ssl, tampon, sizeof tampon);
      if (n <= 0) break;
      requete.append(tampon, n);
    }
    // a posted body: as many bytes as announced (bounded)
    const int finEntetes = int(requete.indexOf("\r\n\r\n"));
    qsizetype attendu = 0;
    for (const QByteArray& ligne : requete.left(finEntetes).split('\n'))
      if (ligne.toLower().startsWith("content-length:")) attendu = ligne.mid(15).trimmed().toLongLong();
    attendu = std::min<qsizetype>(attendu, 1 << 20);
    QByteArray corps = finEntetes >= 0 ? requete.mid(finEntetes + 4) : QByteArray();
    while (corps.size() < attendu) {
      const int n = SSL_read(ssl, tampon, sizeof tampon);
      if (n <= 0) break;
      corps.append(tampon, n);
    }
    const QList<QByteArray> premiere = requete.left(requete.indexOf("\r\n")).split(' ');
    const QString chemin = premiere.size() >= 2 ? QString::fromUtf8(premiere[1]) : QString();
    TReponse r;
    bool connu;
    {
      std::lock_guard verrou(FVerrou);
      FRequetes[chemin] += 1;
      FCorps[chemin] = corps;
      connu = FReponses.contains(chemin);
      if (connu) r = FReponses.value(chemin);
    }
    if (!connu) r = TReponse{404, "absent", false};
    const auto finDelai = std::chrono::steady_clock::now() + std::chrono::milliseconds(r.DelaiMs);
    while (!FArret && std::chrono::steady_clock::now() < finDelai)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    QByteArray reponse = "HTTP/1.1 " + QByteArray::number(r.Statut) + " X\r\nContent-Length: " +
                         QByteArray::number(r.Corps.size()) + "\r\nConnection: close\r\n\r\n";
    reponse += r.Tronquee ? r.Corps.left(r.Corps.size() / 2) : r.Corps;
    SSL_write(ssl, reponse.constData(), int(reponse.size()));
    SSL_shutdown(ssl);
  }
  SSL_free(ssl);
}
