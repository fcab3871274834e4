#pragma once
// Resource strings: texts compiled into the program under a name and an
// identifier (65535 for the first of the list, then downwards), answered by
// the translation dictionary, which reads the listing of every name with its
// identifier and built-in text (the "DRC" resource written by the build).
//
//   throw EConvertError(Format(ChaineRessource(TChaineRessource::EntiteSgml_SEntiteInconnue), {entite}));
#include <QString>
#include <cstdint>

namespace kvo {

enum class TChaineRessource : int32_t {
#define KVO_CHAINE(Nom, Texte) Nom,
#include "app/base/ChainesRessources.def"
#undef KVO_CHAINE
};

inline constexpr int32_t IdPremiereChaineRessource = 65535;

int32_t NombreChainesRessources();
inline int32_t IdChaineRessource(TChaineRessource AChaine) { return IdPremiereChaineRessource - int32_t(AChaine); }
// The name and built-in text as compiled (the program's own string table).
QString NomChaineRessource(TChaineRessource AChaine);
QString TexteIntegreChaineRessource(TChaineRessource AChaine);
// The built-in text of an identifier of the list; empty when it is none.
QString TexteIntegreDeIdentifiant(int32_t AIdRessource);

// The text of a resource string: the translation dictionary's answer for its
// identifier and the main module when a dictionary is installed; the built-in
// text when none is, when it has no text for it, or while the dictionary is
// being built (a resource string asked for by the code that builds it).
QString ChaineRessource(TChaineRessource AChaine);

// The dictionary's lookup by resource identity; nil uninstalls it.
using TTraducteurRessource = QString (*)(int32_t AIdRessource, uint32_t AModule);
void InstallerTraducteurRessource(TTraducteurRessource ATraducteur);

}  // namespace kvo
