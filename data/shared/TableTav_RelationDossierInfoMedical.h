#pragma once
// Which medical information applies to which medical record, with a
// reminder date: one relation per record and item; neither a record nor an
// item can go while a relation names it.
#include <cstdint>
#include <vector>

#include "core/rtl/DateTime.h"
#include "data/shared/TableTav_DossierMedical.h"
#include "data/shared/TableTav_InfoMedicale.h"

namespace kvo {

struct TypeRelationDossierInfoMedical {
  uint32_t Ident;
  uint32_t NumeroDossierMedical;
  uint32_t NumeroInfoMedicale;
  TDateTime DateRappel;
};
KVO_ARTICLE(TableTav_RelationDossierInfoMedical, TypeRelationDossierInfoMedical, KVO_FIELD(Ident),
            KVO_FIELD(NumeroDossierMedical), KVO_FIELD(NumeroInfoMedicale), KVO_FIELD(DateRappel))

class TXiRelationDossierInfoMedical_Base : public TXiClientServeur<TypeRelationDossierInfoMedical> {
  KVO_CLASS(TXiRelationDossierInfoMedical_Base, TXiClientServeur<TypeRelationDossierInfoMedical>)

 public:
  using T = TypeRelationDossierInfoMedical;
  TXiRelationDossierInfoMedical_Base(TXiDossierMedical* ATableDossierMedical, TXiInfoMedicale* ATableInfoMedicale)
      : FTableDossierMedical(ATableDossierMedical), FTableInfoMedicale(ATableInfoMedicale) {
    FIndexParDossierEtInfo = CreerIndex(true, {"NumeroDossierMedical", "NumeroInfoMedicale"}, 2);
    FIndexParInfoEtDossier = CreerIndex(false, {"NumeroInfoMedicale", "NumeroDossierMedical"}, 3);
  }
  void InitialiserReferencement() override {
    inherited::InitialiserReferencement();
    DeclarerReference("NumeroDossierMedical", FTableDossierMedical, false);
    DeclarerReference("NumeroInfoMedicale", FTableInfoMedicale, false);
  }
  TIndexComparaison<T>* IndexParDossierEtInfo() const { return FIndexParDossierEtInfo; }
  TIndexComparaison<T>* IndexParInfoEtDossier() const { return FIndexParInfoEtDossier; }

  uint32_t NumeroArticleDeDossierEtInfo(uint32_t ANumeroDossierMedical, uint32_t ANumeroInfoMedicale) {
    return FIndexParDossierEtInfo->TrouverNumero(T{0, ANumeroDossierMedical, ANumeroInfoMedicale, {}});
  }
  // The relations of a record by ascending item, of an item by ascending record.
  std::vector<uint32_t> NumerosArticlesDeDossierMedicalNumero(uint32_t ANumero) {
    return FIndexParDossierEtInfo->TrouverNumeros(T{0, ANumero, 0, {}}, 1);
  }
  std::vector<uint32_t> NumerosArticlesDInfoMedicaleNumero(uint32_t ANumero) {
    return FIndexParInfoEtDossier->TrouverNumeros(T{0, 0, ANumero, {}}, 1);
  }
  // The items of a record, the records of an item, ascending.
  std::vector<uint32_t> NumerosInfosMedicalesDeDossierMedicalNumero(uint32_t ANumero) {
    return AutresCotes(FIndexParDossierEtInfo, T{0, ANumero, 0, {}}, &T::NumeroDossierMedical, &T::NumeroInfoMedicale);
  }
  std::vector<uint32_t> NumerosDossiersMedicalsDInfoMedicaleNumero(uint32_t ANumero) {
    return AutresCotes(FIndexParInfoEtDossier, T{0, 0, ANumero, {}}, &T::NumeroInfoMedicale, &T::NumeroDossierMedical);
  }

 protected:
  ~TXiRelationDossierInfoMedical_Base() override = default;
  TXiDossierMedical* FTableDossierMedical;
  TXiInfoMedicale* FTableInfoMedicale;
  TIndexComparaison<T>* FIndexParDossierEtInfo;
  TIndexComparaison<T>* FIndexParInfoEtDossier;

 private:
  // The other side of each relation from a key on the first field.
  static std::vector<uint32_t> AutresCotes(TIndexComparaison<T>* AIndex, const T& AMasque, uint32_t T::*AChampCle,
                                           uint32_t T::*AChampAutre) {
    std::vector<uint32_t> r;
    for (TypeIter<T> it = AIndex->InitSearch(AMasque, 1); it.Suivant();) {
      const T& rel = it.FArticle.Contenu();
      if (rel.*AChampCle != AMasque.*AChampCle) break;
      r.push_back(rel.*AChampAutre);
    }
    return r;
  }
};

class TXiRelationDossierInfoMedical : public TXiRelationDossierInfoMedical_Base {
  KVO_CLASS(TXiRelationDossierInfoMedical, TXiRelationDossierInfoMedical_Base)

 public:
  using TXiRelationDossierInfoMedical_Base::TXiRelationDossierInfoMedical_Base;
  static TXiRelationDossierInfoMedical* CreerTableIndexee(TXiDossierMedical* ATableDossierMedical,
                                                          TXiInfoMedicale* ATableInfoMedicale) {
    return Create<TXiRelationDossierInfoMedical>(ATableDossierMedical, ATableInfoMedicale);
  }

 protected:
  ~TXiRelationDossierInfoMedical() override = default;
};

}  // namespace kvo
