#pragma once
// Writes language modules for the tests with Qt's resource compiler:
// resources by name ("CHAINES", "DFM/Aide") into a binary resource file.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>

inline bool EcrireModuleLangue(const QString& AFichier, const QList<QPair<QString, QByteArray>>& ARessources) {
  const QString dossier = AFichier + QStringLiteral(".src");
  QDir().mkpath(dossier);
  QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource>\n";
  int i = 0;
  for (const auto& [nom, contenu] : ARessources) {
    const QString source = dossier + QStringLiteral("/r%1").arg(i++);
    QFile f(source);
    if (!f.open(QIODevice::WriteOnly) || f.write(contenu) != contenu.size()) return false;
    qrc += "<file alias=\"" + nom.toUtf8() + "\">" + QFileInfo(source).fileName().toUtf8() + "</file>\n";
  }
  qrc += "</qresource></RCC>\n";
  QFile q(dossier + QStringLiteral("/module.qrc"));
  if (!q.open(QIODevice::WriteOnly) || q.write(qrc) != qrc.size()) return false;
  q.close();
  QProcess rcc;
  rcc.start(QStringLiteral(KVO_RCC), {QStringLiteral("--binary"), QStringLiteral("--no-compress"),
                                       QStringLiteral("-o"), AFichier, q.fileName()});
  return rcc.waitForFinished(30000) && rcc.exitStatus() == QProcess::NormalExit && rcc.exitCode() == 0;
}

inline QByteArray Chaines(const QByteArray& AEntrees) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<chaines>\r\n" + AEntrees + "</chaines>\r\n";
}
