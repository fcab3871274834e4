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
#include <QString>
#include <cstdint>

class QFileDevice;

namespace kvo {

// The whole content, refused beyond ATailleMax bytes.
bool TelechargerTexte(const QString& AUrl, QByteArray& AContenu, int64_t ATailleMax, QString& AErreur);
// Written to an open file; refused beyond kTailleMaxTelechargement bytes.
bool TelechargerFichier(const QString& AUrl, QFileDevice& ACible, QString& AErreur);

inline constexpr int64_t kTailleMaxTelechargement = 256LL * 1024 * 1024;

// The authorities that certify servers, in a PEM file (empty: the system's).
void DefinirAutoritesCertification(const QString& AFichierPem);
// The longest a download may take, in seconds (60 unless set).
void DefinirDelaiTelechargement(int ASecondes);

}  // namespace kvo
