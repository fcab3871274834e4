#pragma once
// Files and URLs are shown to the user through one routine: only the schemes
// file, http, https and mailto are accepted, and the opening itself is done
// by an installed opener (the graphical level installs the desktop's; tests
// install a recorder). Without an opener nothing is opened.
//
//   OuvrirDocument(QUrl::fromLocalFile(copieHtml));   // false: refused or not opened
#include <QUrl>

namespace kvo {

using TOuvreurDocument = bool (*)(const QUrl& AUrl);

// False for another scheme, an empty URL, or without an opener.
bool OuvrirDocument(const QUrl& AUrl);
// Returns the opener it replaces; nil uninstalls.
TOuvreurDocument InstallerOuvreurDocument(TOuvreurDocument AOuvreur);

}  // namespace kvo
