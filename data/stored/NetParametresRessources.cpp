#include "data/stored/NetParametresRessources.h"

namespace kvo {

TNetParametresRessources::TNetParametresRessources(TNetBase* ANetBase, TParametresRessources* AParametresRessources)
    : TNetParametresBaseTavrin(ANetBase, QStringLiteral("RESS"), AParametresRessources),
      FParametresRessources(AParametresRessources) {}

void TNetParametresRessources::Ecrire(IFormatter* AFormatter) {
  inherited::Ecrire(AFormatter);
  EcrireParametreNommagePartiesGenerees(AFormatter);
  EcrireCanary(AFormatter);
  EcrireParametreNommageGroupesGeneres(AFormatter);
  EcrireCanary(AFormatter);
  AFormatter->WriteDouble(FParametresRessources->FValeurQuotiteProfesseurParDefaut);
}

void TNetParametresRessources::Lire(IFormatter* AFormatter) {
  inherited::Lire(AFormatter);
  LireParametreNommagePartiesGenerees(AFormatter);
  LireCanary(AFormatter);
  LireParametreNommageGroupesGeneres(AFormatter);
  LireCanary(AFormatter);
  FParametresRessources->SetValeurQuotiteProfesseurParDefaut(LireDouble(AFormatter));
}

void TNetParametresRessources::EcrireParametreNommagePartiesGenerees(IFormatter* AFormatter) {
  const TypeNommagePartie& n = FParametresRessources->FNommagePartiesGenerees;
  AFormatter->WriteBool(n.FPrefixerAvecClasse);
  AFormatter->WriteBool(n.FPrefixerAvecMatiere);
  for (const QString* s : {&n.FPrefixeStd, &n.FPrefixeDedoublement, &n.FNomPartieFille, &n.FNomPartieGarcon,
                           &n.FNomPartie1Tiers, &n.FNomPartie2Tiers, &n.FPartitionDedoublement,
                           &n.FPartitionUnTiersDeuxTiers, &n.FPartitionGarconsFilles, &n.FPartitionArbitraire})
    AFormatter->WriteString(*s);
  AFormatter->WriteBool(n.FPrefixerPartiesDblAvecClasse);
  AFormatter->WriteString(n.FSuffixePartiesDbl);
}

void TNetParametresRessources::LireParametreNommagePartiesGenerees(IFormatter* AFormatter) {
  TypeNommagePartie n;
  n.FPrefixerAvecClasse = LireBooleen(AFormatter);
  n.FPrefixerAvecMatiere = LireBooleen(AFormatter);
  for (QString* s : {&n.FPrefixeStd, &n.FPrefixeDedoublement, &n.FNomPartieFille, &n.FNomPartieGarcon,
                     &n.FNomPartie1Tiers, &n.FNomPartie2Tiers, &n.FPartitionDedoublement,
                     &n.FPartitionUnTiersDeuxTiers, &n.FPartitionGarconsFilles, &n.FPartitionArbitraire})
    *s = LireChaine(AFormatter);
  n.FPrefixerPartiesDblAvecClasse = LireBooleen(AFormatter);
  n.FSuffixePartiesDbl = LireChaine(AFormatter);
  FParametresRessources->SetNommagePartiesGenerees(n);
}

void TNetParametresRessources::EcrireParametreNommageGroupesGeneres(IFormatter* AFormatter) {
  const TypeNommageGroupe& n = FParametresRessources->FNommageGroupesGeneres;
  for (TEnumOptionsNomGroupe e : n.PatternNom) AFormatter->WriteByte(uint8_t(e));
  AFormatter->WriteString(n.SuffixeNom);
}

void TNetParametresRessources::LireParametreNommageGroupesGeneres(IFormatter* AFormatter) {
  TypeNommageGroupe n;
  for (TEnumOptionsNomGroupe& e : n.PatternNom) {
    uint8_t octet = 0;
    int32_t lu = -1;
    try {
      lu = AFormatter->ReadByte(octet);
    } catch (const EStreamError&) {
      lu = -1;
    }
    if (lu < 0 || !EnumTraits<TEnumOptionsNomGroupe>::EstValide(octet)) throw EExceptionLectureFichier();
    e = TEnumOptionsNomGroupe(octet);
  }
  n.SuffixeNom = LireChaine(AFormatter);
  FParametresRessources->SetNommageGroupesGeneres(n);
}

}  // namespace kvo
