#include "core/persistence/SqueletteNetFichier.h"

namespace kvo {

namespace {

void Avancer(IFormatter* AFormatter, uint64_t ATaille) {
  TStream* flux = AFormatter->GetStream();
  flux->SetPosition(flux->Position() + int64_t(ATaille));
}

}  // namespace

TSqueletteNetFichier::~TSqueletteNetFichier() noexcept {
  for (TElementSquelette* e : FElementsSquelette) e->Free();
}

int32_t TSqueletteNetFichier::GetNombreNetDonnees() const {
  int32_t n = 0;
  for (TElementSquelette* e : FElementsSquelette)
    if (e->Genre() == TypeGenreElementSquelette::GES_NetDonnee) ++n;
  return n;
}

void TConstructeurSquelette::GererEnteteFichier(const TypeEnteteNetFichier& AEnteteFichier,
                                                bool AGestionEnteteNetBase, const TypeEnteteNetBase& AEnteteNetBase) {
  FSquelette->FEnteteNetFichier = AEnteteFichier;
  FSquelette->FGestionEnteteNetBase = AGestionEnteteNetBase;
  FSquelette->FEnteteNetBase = AEnteteNetBase;
}

void TConstructeurSquelette::GererParametresBase(IFormatter* AFormatter, uint64_t ADebut, uint64_t ATailleEntete,
                                                 uint64_t ATaille) {
  FSquelette->AjouterElement(Create<TElementSquelette>(QStringLiteral("PARAMETRES"),
                                                       TypeGenreElementSquelette::GES_ParametresBase, ADebut,
                                                       ATaille + ATailleEntete));
  Avancer(AFormatter, ATaille);
}

void TConstructeurSquelette::GererNetDonnee(IFormatter* AFormatter, const QString& ANomDonnee,
                                            uint64_t APositionEntete, uint64_t ATailleEntete,
                                            uint64_t ATailleNetDonnee) {
  FSquelette->AjouterElement(Create<TElementSquelette>(ANomDonnee, TypeGenreElementSquelette::GES_NetDonnee,
                                                       FPositionSignature,
                                                       APositionEntete + ATailleEntete + ATailleNetDonnee -
                                                           FPositionSignature));
  Avancer(AFormatter, ATailleNetDonnee);
}

void TConstructeurSquelette::GererCommande(IFormatter* AFormatter, uint64_t APositionEntete, uint64_t ATailleEntete,
                                           uint64_t ATailleCommande) {
  const uint64_t taille = APositionEntete + ATailleEntete + ATailleCommande - FPositionSignature;
  if (!FElementCommandes) {
    FElementCommandes = Create<TElementSquelette>(QStringLiteral("COMMANDES"), TypeGenreElementSquelette::GES_Commandes,
                                                  FPositionSignature, taille);
    FSquelette->AjouterElement(FElementCommandes);
  } else {
    FElementCommandes->AjouterTaille(taille);
  }
  Avancer(AFormatter, ATailleCommande);
}

}  // namespace kvo
