#include "data/stored/NetParametresCalculateur.h"

#include "core/persistence/ExceptionsNet.h"

namespace kvo {

TNetParametresCalculateur::TNetParametresCalculateur(TNetBase* ANetBase,
                                                     TParametresCalculateur* AParametresCalculateur)
    : TNetParametresBaseKVO(ANetBase, NomParametresCalculateur(), AParametresCalculateur),
      FParametresCalculateur(AParametresCalculateur) {}

void TNetParametresCalculateur::Ecrire(IFormatter* AFormatter) {
  inherited::Ecrire(AFormatter);
  const TParametresCalculateur& c = *FParametresCalculateur;
  for (TypeGenreOption g : ToutesLesValeurs<TypeGenreOption>{}) AFormatter->WriteInteger(c.FOptionsCalcul[g]);
  for (const TypeBornesMultiCalcul& b : c.FOptionsMultiCalcul) {
    AFormatter->WriteInteger(b.Debut);
    AFormatter->WriteInteger(b.Fin);
    AFormatter->WriteInteger(b.Pas);
  }
  AFormatter->WriteBool(c.FRegrouperAutourDemiPension);
  AFormatter->WriteCardinal(TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(c.FOptionsCalculQuinzaines));
  AFormatter->WriteCardinal(c.FInfosPoids.LimiteMax);
  AFormatter->WriteCardinal(c.FInfosPoids.LimiteMatin);
  AFormatter->WriteCardinal(c.FInfosPoids.LimiteJournee);
  AFormatter->WriteCardinal(c.FInfosPoids.LimiteApMidi);
  AFormatter->WriteCardinal(TMethodesJoursSemaine::EnsembleEnCardinal(c.FJourneesAIgnorer));
  AFormatter->WriteBool(c.FRepartitionServicesDP);
  AFormatter->WriteCardinal(TMethodesRegroupementRencontre::EnsembleEnCardinal(c.FRegroupementRencontres));
  AFormatter->WriteCardinal(c.FMaxContraintesParRessource);
  for (const TypeAssouplissement& a : c.FAssouplissements.Elements) {
    AFormatter->WriteBool(a.Actif);
    AFormatter->WriteByte(a.NbViolations);
    AFormatter->WriteShortInt(a.Seuil1);
    AFormatter->WriteShortInt(a.Seuil2);
  }
  AFormatter->WriteInt64(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(c.FIndispANePasAppliquer));
  AFormatter->WriteBool(c.FViolationsActives);
  AFormatter->WriteBool(c.FEtalerCoursSurSemaine);
  AFormatter->WriteBool(c.FAutoriserDepassementSeuils);
  for (const TypeListePrioOptim& liste : c.FPrioritesOptimisation.Elements)
    for (TypeChoixOptim choix : liste) AFormatter->WriteByte(uint8_t(choix));
}

void TNetParametresCalculateur::Lire(IFormatter* AFormatter) {
  inherited::Lire(AFormatter);
  TypeOptions options{};
  for (TypeGenreOption g : ToutesLesValeurs<TypeGenreOption>{}) options[g] = LireEntier(AFormatter);
  TypeOptionsMultiCalcul multi{};
  for (TypeBornesMultiCalcul& b : multi) {
    b.Debut = LireEntier(AFormatter);
    b.Fin = LireEntier(AFormatter);
    b.Pas = LireEntier(AFormatter);
  }
  const bool regrouper = LireBooleen(AFormatter);
  const TypeOptionsCalculQuinzaines quinzaines =
      TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(LireCardinal(AFormatter));
  TypeInfosPoids poids;
  poids.LimiteMax = LireCardinal(AFormatter);
  poids.LimiteMatin = LireCardinal(AFormatter);
  poids.LimiteJournee = LireCardinal(AFormatter);
  poids.LimiteApMidi = LireCardinal(AFormatter);
  const TypeJoursSemaine jours = TMethodesJoursSemaine::CardinalEnEnsemble(LireCardinal(AFormatter));
  const bool repartition = LireBooleen(AFormatter);
  const TypeRegroupementRencontre rencontres =
      TMethodesRegroupementRencontre::CardinalEnEnsemble(LireCardinal(AFormatter));
  const uint32_t maxContraintes = LireCardinal(AFormatter);
  TypeTableauAssouplissements assouplissements{};
  for (TypeAssouplissement& a : assouplissements.Elements) {
    a.Actif = LireBooleen(AFormatter);
    a.NbViolations = LireOctet(AFormatter);
    a.Seuil1 = LireShortInt(AFormatter);
    a.Seuil2 = LireShortInt(AFormatter);
  }
  const TypeDiagnostics diagnostics = TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(LireInt64(AFormatter));
  const bool violations = LireBooleen(AFormatter);
  const bool etaler = LireBooleen(AFormatter);
  const bool depassement = LireBooleen(AFormatter);
  TypePrioritesOptimisation priorites{};
  for (TypeListePrioOptim& liste : priorites.Elements)
    for (TypeChoixOptim& choix : liste) {
      const uint8_t octet = LireOctet(AFormatter);
      if (octet > uint8_t(EnumTraits<TypeChoixOptim>::High))
        throw EExceptionLectureFichier(QStringLiteral("Priorité d'optimisation incorrecte (décalage ?)"));
      choix = TypeChoixOptim(octet);
    }

  TParametresCalculateur& c = *FParametresCalculateur;
  c.SetOptionsCalcul(options);
  c.SetOptionsMultiCalcul(multi);
  c.SetRegrouperAutourDemiPension(regrouper);
  c.SetOptionsCalculQuinzaines(quinzaines);
  c.SetInfosPoids(poids);
  c.SetJourneesAIgnorer(jours);
  c.SetRepartitionServicesDP(repartition);
  c.SetRegroupementRencontres(rencontres);
  c.SetMaxContraintesParRessource(maxContraintes);
  for (TypeGenreAssouplissement g : ToutesLesValeurs<TypeGenreAssouplissement>{})
    c.SetAssouplissement(g, assouplissements[g]);
  c.SetIndispANePasAppliquer(diagnostics);
  c.SetViolationsActives(violations);
  c.SetEtalerCoursSurSemaine_Optim(etaler);
  c.SetAutoriserDepassementSeuils(depassement);
  for (TypeTypeOptim g : ToutesLesValeurs<TypeTypeOptim>{}) c.SetPrioritesOptimisation(g, priorites[g]);
}

}  // namespace kvo
