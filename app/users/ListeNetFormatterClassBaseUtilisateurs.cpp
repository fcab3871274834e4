#include "app/users/ListeNetFormatterClassBaseUtilisateurs.h"

#include "app/users/NetFormatterBaseUtilisateurs.h"

namespace kvo {

void TListeNetFormatterClassBaseUtilisateurs::RemplirListeFormatters() {
  FNetFormatterEcriture = &TNetFormatterBaseUtilisateurs::StaticClass();
  // The current reader first: the older one accepts everything else.
  FNetFormattersClassLecture = {&TNetFormatterBaseUtilisateurs::StaticClass(),
                                &TNetFormatterBaseUtilisateursAncienne::StaticClass()};
}

}  // namespace kvo
