#pragma once
// The subject families (meta-subjects) that group subjects for display and
// sorting. Thirty are built in, known by their origin, and can be neither
// modified nor deleted.
#include <QString>
#include <cstdint>

#include "core/rtl/Types.h"
#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationMetaMatiere, uint8_t, OCMM_Utilisateur, OCMM_Pre_Francais, OCMM_Pre_Mathematiques, OCMM_Pre_LV1, OCMM_Pre_SVT, OCMM_Pre_PhysiqueChimie, OCMM_Pre_EPS, OCMM_Pre_ArtsPlastiques, OCMM_Pre_EducationMusicale, OCMM_Pre_Technologie, OCMM_Pre_LV2, OCMM_Pre_Latin, OCMM_Pre_Grec, OCMM_Pre_LangueRegionale, OCMM_Pre_HistoireGeographie, OCMM_Pre_EducationCivique, OCMM_Pre_SciencesPhysiques, OCMM_Pre_VieSocialeEtPprofessionnelle, OCMM_Pre_EducationArtistique, OCMM_Pre_HistGeoEdCivique, OCMM_Pre_EconomieFamillialeEtSociale, OCMM_Pre_EducationSocioCulturelle, OCMM_Pre_SciencesBiologiques, OCMM_Pre_SectTechnAgricTert, OCMM_Pre_DecouvProfession6H, OCMM_Pre_DecouvProfession3H, OCMM_Pre_VieScolaire, OCMM_Pre_B2I, OCMM_Pre_NiveauA2EnLangueEtrangere, OCMM_Pre_NiveauA2EnLangueRegionale, OCMM_Pre_HistoireDesArts)

struct TypeMetaMatiere {
  uint32_t Ident;
  TypeOrigineCreationMetaMatiere OrigineCreation;
  Type_ChaineCourte30 Libelle;
  Type_ChaineCourte50 LibelleLong;
  TColor CouleurMeta;
  uint32_t Ordre;
  bool EstAffichee;
};
KVO_ARTICLE(TableTav_MetaMatiere, TypeMetaMatiere, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation), KVO_FIELD(Libelle),
            KVO_FIELD(LibelleLong), KVO_FIELD(CouleurMeta), KVO_FIELD(Ordre), KVO_FIELD(EstAffichee))
extern template class TXiClientServeur<TypeMetaMatiere>;

// The label and long label of a built-in family; empty for the user's origin.
struct TypeLibellesMetaMatiere {
  const char* Libelle;
  const char* LibelleLong;
};
TypeLibellesMetaMatiere LibellesMetaMatierePredefinie(TypeOrigineCreationMetaMatiere AOrigineCreation);

using TXiMetaMatiere_Ancetre = TXiTableAOrigineCreation<TypeMetaMatiere, TypeOrigineCreationMetaMatiere>;

// Index 2 (label, unique) and the origin index, numbered 4 here, come from
// the family of tables; index 3 orders by display order then label.
class TXiMetaMatiere_Base : public TXiMetaMatiere_Ancetre {
  KVO_CLASS(TXiMetaMatiere_Base, TXiMetaMatiere_Ancetre)

 public:
  TXiMetaMatiere_Base();

  TIndexComparaison<TypeMetaMatiere>* FIndexParOrdreEtLibelle;

 protected:
  ~TXiMetaMatiere_Base() override = default;
};

class TXiMetaMatiere : public TXiMetaMatiere_Base {
  KVO_CLASS(TXiMetaMatiere, TXiMetaMatiere_Base)

 public:
  static TXiMetaMatiere* CreerTableIndexee() { return Create<TXiMetaMatiere>(); }

  // True only for an existing family of the user's origin.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override { return EstModifiable(ANumero); }
  void InitialiserArticle(TypeMetaMatiere& AArticle) override;
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeMetaMatiere& AValeur) override {
    return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationMetaMatiere::OCMM_Pre_Francais,
                                  TypeOrigineCreationMetaMatiere::OCMM_Pre_HistoireDesArts);
  }
  // With AAuxAccentsPre only the first family at or after the label's ASCII
  // form counts, when its label equals ALibelle ignoring case and accents.
  uint32_t TrouverNumeroDeLibelle(const QString& ALibelle, bool AAuxAccentsPre);

 protected:
  ~TXiMetaMatiere() override = default;
};

}  // namespace kvo
