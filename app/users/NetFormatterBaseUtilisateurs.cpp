#include "app/users/NetFormatterBaseUtilisateurs.h"

#include "core/objects/ObjetSerialisable.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/rtl/Strings.h"

namespace kvo {

void TNetFormatterBaseUtilisateurs::LireEnteteFichier(IPtr<IErreur>& AErreur) {
  inherited::LireEnteteFichier(AErreur);
  if (!AnsiSameText(EnteteNetFichier().VersionBase.NomApplication.EnChaine(),
                    VersionEcriture().NomApplication.EnChaine()))
    throw EExceptionLectureStream(QString("Fichier profils avec mauvais nom de produit"));
}

int32_t TNetFormatterBaseUtilisateursAncienne::InfosVersionFichier(TypeVersion& AVersion,
                                                                   TypeProduitVarnholt& AProduit) {
  AProduit = Classe()->GetProduitVarnholt();
  AVersion = {};
  AVersion.NoVersion = 1;
  return 1;
}

void InitialiserModule_NetFormatterBaseUtilisateurs() {
  DeclarerMetaInfoClasse(&TNetFormatterBaseUtilisateurs::StaticClass());
  DeclarerMetaInfoClasse(&TNetFormatterBaseUtilisateursAncienne::StaticClass());
}

}  // namespace kvo
