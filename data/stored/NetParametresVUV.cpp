#include "data/stored/NetParametresVUV.h"

namespace kvo {

TNetParametresVUV::TNetParametresVUV(TNetBase* ANetBase, TParametresVUV* AParametresVUV)
    : TNetParametresBaseKVO(ANetBase, NomParametresVUV(), AParametresVUV), FParametresVUV(AParametresVUV) {}

void TNetParametresVUV::Ecrire(IFormatter* AFormatter) {
  inherited::Ecrire(AFormatter);
  const TParametresVUV& p = *FParametresVUV;
  AFormatter->WriteBool(p.FConformiteMEFSDepuisVUV);
  AFormatter->WriteCardinal(p.FNumeroServiceGEPAGenerer);
  AFormatter->WriteBool(p.FBaseCreeeAPartirDePROECO);
  AFormatter->WriteCardinal(uint32_t(p.FVersionImportVUV));
}

void TNetParametresVUV::Lire(IFormatter* AFormatter) {
  inherited::Lire(AFormatter);
  const bool conformite = LireBooleen(AFormatter);
  const uint32_t service = LireCardinal(AFormatter);
  const bool proeco = LireBooleen(AFormatter);
  const uint32_t version = LireCardinal(AFormatter);
  if (version > uint32_t(EnumTraits<TypeVersionImportVUV>::High))
    throw EExceptionLectureFichier(QStringLiteral("Version d'import VUV inconnue : %1 (décalage ?)").arg(version));
  TParametresVUV& p = *FParametresVUV;
  p.SetConformiteMEFSDepuisVUV(conformite);
  p.SetNumeroServiceGEPAGenerer(service);
  p.SetBaseCreeeAPartirDePROECO(proeco);
  p.SetVersionImportVUV(TypeVersionImportVUV(version));
}

}  // namespace kvo
