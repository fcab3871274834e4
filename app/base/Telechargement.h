#pragma once
// Downloads over HTTPS only, the server's certificate verified against the
// system's authorities (or the file given by DefinirAutoritesCertification),
// never redirected, bounded in time and in size. A local path or a file://
// URL is read from the disk instead.
//
//   QByteArray texte;  QString erreur;
//   if (!TelechargerTexte("https://maj.exemple.fr/Francais.rcc.md5", texte, 1024, erreur)) ...
//   TelechargerFichier("https://maj.exemple.fr/Francais.rcc", fichierTemporaire, erreur);
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

class QFileDevice;

namespace kvo {

// The whole content, refused beyond ATailleMax bytes.
bool TelechargerTexte(const QString& AUrl, QByteArray& AContenu, int64_t ATailleMax, QString& AErreur);
// Written to an open file; refused beyond kTailleMaxTelechargement bytes.
bool TelechargerFichier(const QString& AUrl, QFileDevice& ACible, QString& AErreur);

inline constexpr int64_t kTailleMaxTelechargement = 256LL * 1024 * 1024;

// A POST over HTTPS (same checks as the downloads): the body with its
// headers; the answer refused beyond TailleMax bytes; Arreter, when set, is
// asked during the transfer and a true answer aborts it.
struct TRequeteHttps {
  QByteArray Corps;
  QList<QByteArray> Entetes;  // "Name: value"
  int64_t TailleMax = 0;
  std::function<bool()> Arreter;
  QString FichierAutorites;  // empty: those of DefinirAutoritesCertification
};
bool EnvoyerRequeteHttps(const QString& AUrl, const TRequeteHttps& ARequete, QByteArray& AReponse, QString& AErreur);

// The authorities that certify servers, in a PEM file (empty: the system's).
void DefinirAutoritesCertification(const QString& AFichierPem);
// The longest a download may take, in seconds (60 unless set).
void DefinirDelaiTelechargement(int ASecondes);

}  // namespace kvo
