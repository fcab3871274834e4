#include "data/stored/NetParametresGrille.h"

namespace kvo {

TNetParametresGrille::TNetParametresGrille(TNetBase* ANetBase, TParametresGrille* AParametresGrille)
    : TNetParametresBaseTavrin(ANetBase, NomParametresGrille(), AParametresGrille),
      FParametresGrille(AParametresGrille) {}

void TNetParametresGrille::Ecrire(IFormatter* AFormatter) {
  inherited::Ecrire(AFormatter);
  const TParametresGrille& g = *FParametresGrille;
  AFormatter->WriteCardinal(g.FSequencesParJour);
  AFormatter->WriteCardinal(g.FPlacesParSequence);
  AFormatter->WriteDouble(g.FDureeSequence.EnReel());
  AFormatter->WriteCardinal(g.FPremierJourSemaine);
  EcrireCanary(AFormatter);
  for (bool ouvre : g.FJoursOuvres) AFormatter->WriteBool(ouvre);
  EcrireCanary(AFormatter);
  AFormatter->WriteBool(g.FJourneeContinue);
  EcrireCanary(AFormatter);
  const TypeDemiPension& d = g.FDemiPension;
  AFormatter->WriteBool(d.FActivation);
  AFormatter->WriteBool(d.FActivationRepartition);
  AFormatter->WriteCardinal(d.FDebutDemiPension);
  AFormatter->WriteCardinal(d.FFinDemiPension);
  for (const TypeServiceDemiPension& s : d.FServices) {
    AFormatter->WriteCardinal(s.FDebutService);
    AFormatter->WriteCardinal(s.FFinService);
    AFormatter->WriteCardinal(s.FEffectifService);
    for (const auto& semaine : s.FRemplissage.Valeurs)
      for (uint32_t v : semaine) AFormatter->WriteCardinal(v);
    AFormatter->WriteBool(s.FServiceActif);
  }
  EcrireCanary(AFormatter);
  for (bool concerne : g.FJoursConcernesDemiPension) AFormatter->WriteBool(concerne);
  EcrireCanary(AFormatter);
  for (std::size_t i = 0; i < 2; ++i) {
    AFormatter->WriteBool(g.FInterClasse.FActive[i]);
    AFormatter->WriteCardinal(uint32_t(g.FInterClasse.FPlace[i]));
  }
  EcrireCanary(AFormatter);
  for (TypeDemiJournee demi : {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi})
    for (bool libre : g.FJoursLibres[demi]) AFormatter->WriteBool(libre);
  EcrireCanary(AFormatter);
  AFormatter->WriteBool(g.FAvecHeuresPleinesApresMidi);
  EcrireCanary(AFormatter);
  AFormatter->WriteBool(g.FGrilleImposeeparKVO);
}

void TNetParametresGrille::Lire(IFormatter* AFormatter) {
  inherited::Lire(AFormatter);
  TParametresGrille& g = *FParametresGrille;
  auto cardinal = [&] { return LireCardinal(AFormatter); };
  auto booleen = [&] { return LireBooleen(AFormatter); };
  g.SetSequencesParJour(cardinal());
  g.SetPlacesParSequence(cardinal());
  g.SetDureeSequence(TypeDuree(LireDouble(AFormatter)));
  g.SetPremierJourSemaine(cardinal());
  LireCanary(AFormatter);
  TypeJoursOuvres jours{};
  for (bool& ouvre : jours) ouvre = booleen();
  g.SetJoursOuvres(jours);
  LireCanary(AFormatter);
  g.SetJourneeContinue(booleen());
  LireCanary(AFormatter);
  const bool activation = booleen();
  const bool repartition = booleen();
  g.SetDemiPensionActivations(activation, repartition);
  const uint32_t debut = cardinal();
  const uint32_t fin = cardinal();
  g.SetDemiPensionDebutFin(debut, fin);
  for (uint32_t service = 0; service < cNombreServicesDemiPension; ++service) {
    const uint32_t debutService = cardinal();
    const uint32_t finService = cardinal();
    g.SetDemiPensionServiceDebutFin(service, debutService, finService);
    g.SetDemiPensionServiceEffectif(service, cardinal());
    TypeRemplissage remplissage;
    for (auto& semaine : remplissage.Valeurs)
      for (uint32_t& v : semaine) v = cardinal();
    g.SetDemiPensionServiceRemplissage(service, remplissage);
    g.SetDemiPensionServiceActif(service, booleen());
  }
  LireCanary(AFormatter);
  for (uint32_t jour = 0; jour <= 6; ++jour) g.SetJoursConcernesDemiPension(jour, booleen());
  LireCanary(AFormatter);
  for (uint32_t interClasse = 1; interClasse <= 2; ++interClasse) {
    g.SetInterClasseActive(interClasse, booleen());
    g.SetInterClassePlace(interClasse, uint8_t(cardinal()));
  }
  LireCanary(AFormatter);
  for (uint32_t demi = 0; demi <= 1; ++demi)
    for (uint32_t jour = 0; jour <= 6; ++jour) g.SetJoursLibres(demi, jour, booleen());
  LireCanary(AFormatter);
  g.SetAvecHeuresPleinesApresMidi(booleen());
  LireCanary(AFormatter);
  g.SetGrilleImposeeparKVO(booleen());
  g.MettreAJourLesChampsCalcules();
}

}  // namespace kvo
