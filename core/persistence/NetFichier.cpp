#include "core/persistence/NetFichier.h"

#include "core/objects/BinaryFormatter.h"
#include "core/persistence/CommandeModification.h"
#include "core/persistence/ExceptionsNet.h"

namespace kvo {

void TNetFichier::EcrireCommandes(const std::vector<TCommandeModification*>& ACommandes, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!FFlux) throw EExceptionEcritureFichier(QStringLiteral("Fichier non ouvert"));
  // Every record is built in memory first, so the file receives all of them
  // or a short copy that is detected.
  Owned<TMemoryStream> tampon(Create<TMemoryStream>());
  try {
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(tampon.get(), false, true, TEncodage::UTF8()));
    for (TCommandeModification* c : ACommandes) EcrireEnregistrementCommande(f.get(), c, TFSFichierCommandes::Instance());
  } catch (const Exception& e) {
    throw EExceptionEcritureCommande(e.Message());
  }
  try {
    FFlux->Seek(0, TSeekOrigin::soEnd);
    tampon->SetPosition(0);
    if (FFlux->CopyFrom(*tampon, tampon->Size()) != tampon->Size()) throw EExceptionEcritureFichier();
  } catch (const EStreamError&) {
    throw EExceptionEcritureFichier();
  }
}

}  // namespace kvo
