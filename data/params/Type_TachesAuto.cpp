#include "data/params/Type_TachesAuto.h"

#include "core/persistence/ExceptionsNet.h"

namespace kvo {

TypeSocleEntPartenaire PartenaireSocleEntDepuisNumero(uint32_t ANumero) {
  if (!EnumTraits<TypeSocleEntPartenaire>::EstValide(int64_t(ANumero))) throw EExceptionLectureFichier();
  return TypeSocleEntPartenaire(ANumero);
}

TypeParametresSauvegarde ParametresParDefaultSauvegarde() {
  TypeParametresSauvegarde r;
  r.FrequenceSauvegarde = 24;
  return r;
}

TypeArchivageAutomatique ParametresParDefaultArchivage() {
  TypeArchivageAutomatique r;
  r.OptionsArchivage.Inclure(TypeOptionArchivage::oaQuotidien);
  r.HeureArchivage = 780;
  r.NombreMax = 15;
  return r;
}

TypeExportAutoQuirane ParametresParDefaultExportQuirane() {
  TypeExportAutoQuirane r;
  r.TypeModif.Inclure(TypeModificationExportAutoWQ::MEAWQ_KVO);
  r.TypeModif.Inclure(TypeModificationExportAutoWQ::MEAWQ_ABS);
  r.HeureExport = 480;
  r.HeureFixe = true;
  r.PeriodeExport = TypeDuree(1.0);
  return r;
}

TypeExportAutoSocleEnt ParametresParDefaultExportSocleEnt() {
  TypeExportAutoSocleEnt r;
  static_cast<TypeExportAutoQuirane&>(r) = ParametresParDefaultExportQuirane();
  return r;
}

}  // namespace kvo
