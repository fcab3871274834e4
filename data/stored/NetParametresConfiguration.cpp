#include "data/stored/NetParametresConfiguration.h"

namespace kvo {

TNetParametresConfiguration::TNetParametresConfiguration(TNetBase* ANetBase,
                                                         TParametresConfiguration* AParametresConfiguration)
    : TNetParametresBaseKVO(ANetBase, NomParametresConfiguration(), AParametresConfiguration),
      FParametresConfiguration(AParametresConfiguration) {}

void TNetParametresConfiguration::Ecrire(IFormatter* AFormatter) {
  inherited::Ecrire(AFormatter);
  const TParametresConfiguration& p = *FParametresConfiguration;
  AFormatter->WriteBool(p.FGestionParEleves);
  AFormatter->WriteCardinal(uint32_t(p.FGenreAffichageRessourceEleve));
  AFormatter->WriteInteger(p.FRangRessourceEleve);
  AFormatter->WriteBool(p.FAfficherSequences);
  AFormatter->WriteBool(p.FDisciplineProfesseurAffichee);
  AFormatter->WriteString(p.FCommentaireBase);
  AFormatter->WriteBool(p.FDeclencherAlerteImpression);
  AFormatter->WriteInteger(p.FLimiteAlerteImpression);
}

void TNetParametresConfiguration::Lire(IFormatter* AFormatter) {
  inherited::Lire(AFormatter);
  const bool gestionParEleves = LireBooleen(AFormatter);
  const uint32_t genre = LireCardinal(AFormatter);
  const int32_t rang = LireEntier(AFormatter);
  const bool afficherSequences = LireBooleen(AFormatter);
  const bool discipline = LireBooleen(AFormatter);
  const QString commentaire = LireChaine(AFormatter);
  const bool alerte = LireBooleen(AFormatter);
  const int32_t limite = LireEntier(AFormatter);
  if (genre > uint32_t(EnumTraits<TypeGenreAffichageRessourceEleve>::High))
    throw EExceptionLectureFichier(
        QStringLiteral("Genre d'affichage des élèves inconnu : %1 (décalage ?)").arg(genre));
  TParametresConfiguration& p = *FParametresConfiguration;
  p.SetGestionParEleves(gestionParEleves);
  p.SetGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve(genre), rang);
  p.SetAfficherSequences(afficherSequences);
  p.SetDisciplineProfesseurAffichee(discipline);
  p.SetCommentaireBase(commentaire);
  p.SetDeclencherAlerteImpression(alerte);
  p.SetLimiteAlerteImpression(limite);
}

}  // namespace kvo
