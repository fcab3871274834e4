#pragma once
// A loopback HTTPS server for the download tests: listens on 127.0.0.1 only,
// on a port the system gives, with a self-signed certificate made at start
// (written to a PEM file for the client to trust). It answers GET and POST
// requests from a table of paths (keeping the last body posted to each); a
// body may be cut short to play a broken transfer, or held back to play a
// slow server. Every wait is bounded; the destructor stops it.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <atomic>
#include <mutex>
#include <thread>

class TServeurHttpsTest {
 public:
  struct TReponse {
    int Statut = 200;
    QByteArray Corps;
    bool Tronquee = false;  // announces the whole length, sends half and closes
    int DelaiMs = 0;        // waits that long (or until the server stops) before answering
  };

  explicit TServeurHttpsTest(const QString& AFichierCertificat);
  ~TServeurHttpsTest();
  bool Demarre() const { return FPort != 0; }
  QString Url(const QString& AChemin = QString()) const;
  void Definir(const QString& AChemin, const TReponse& AReponse);
  int NombreRequetes(const QString& AChemin);
  QByteArray DernierCorps(const QString& AChemin);

 private:
  void Boucle();
  void Servir(int ADescripteur);

  void* FContexte = nullptr;  // SSL_CTX
  int FEcoute = -1;
  int FPort = 0;
  std::atomic<bool> FArret{false};
  std::mutex FVerrou;
  QHash<QString, TReponse> FReponses;
  QHash<QString, int> FRequetes;
  QHash<QString, QByteArray> FCorps;
  std::thread FFil;
};
