// Writes the program's resource-string listing ("DRC") from the list of
// resource strings: a "#define <name> <identifier>" line per string,
// identifiers from 65535 down in list order, then the string table with the
// built-in texts, in Windows-1252 with CR LF line ends.
//   GenererDRC <ChainesRessources.def> <DRC>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <cstdio>

namespace {

// Windows-1252: Latin-1 but for 0x80-0x9F.
char VersCp1252(char32_t c) {
  static const char16_t k80[32] = {0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                   0x2039, 0x0152, 0x8D, 0x017D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                   0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178};
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
  for (int i = 0; i < 32; ++i)
    if (k80[i] == c) return char(0x80 + i);
  return '?';
}

QByteArray Cp1252(const QString& ATexte) {
  QByteArray r;
  for (char32_t c : ATexte.toUcs4()) r += VersCp1252(c);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: GenererDRC <liste.def> <DRC>\n");
    return 2;
  }
  QFile liste(QString::fromLocal8Bit(argv[1]));
  if (!liste.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "GenererDRC: %s illisible\n", argv[1]);
    return 1;
  }
  const QRegularExpression ligne(QStringLiteral("^KVO_CHAINE\\((\\w+),\\s*\"(.*)\"\\)\\s*$"));
  QList<QPair<QString, QString>> chaines;
  int numero = 0;
  for (const QByteArray& brute : liste.readAll().split('\n')) {
    ++numero;
    const QString texte = QString::fromUtf8(brute).trimmed();
    if (texte.isEmpty() || texte.startsWith(QStringLiteral("//"))) continue;
    const QRegularExpressionMatch m = ligne.match(texte);
    if (!m.hasMatch()) {
      std::fprintf(stderr, "%s:%d: ligne incorrecte\n", argv[1], numero);
      return 1;
    }
    chaines.append({m.captured(1), m.captured(2)});
  }
  QByteArray drc = "/* Listing of the program's resource strings, written by the build. */\r\n";
  for (int i = 0; i < chaines.size(); ++i)
    drc += "#define " + chaines[i].first.toLatin1() + ' ' + QByteArray::number(65535 - i) + "\r\n";
  drc += "STRINGTABLE\r\nBEGIN\r\n";
  for (const auto& [nom, texte] : chaines) drc += '\t' + nom.toLatin1() + ",\t\"" + Cp1252(texte) + "\"\r\n";
  drc += "END\r\n/* end of listing */\r\n";
  QFile sortie(QString::fromLocal8Bit(argv[2]));
  if (!sortie.open(QIODevice::WriteOnly) || sortie.write(drc) != drc.size()) {
    std::fprintf(stderr, "GenererDRC: %s ne peut pas être écrit\n", argv[2]);
    return 1;
  }
  return 0;
}
