#include "data/shared/TableTav_MetaMatiere.h"

#include "core/rtl/Strings.h"

namespace kvo {

template class TXiClientServeur<TypeMetaMatiere>;

TypeLibellesMetaMatiere LibellesMetaMatierePredefinie(TypeOrigineCreationMetaMatiere AOrigineCreation) {
  static constexpr TypeLibellesMetaMatiere libelles[] = {
      {"", ""},
      {"FRANCAIS", "FRANCAIS"},
      {"MATHEMATIQUES", "MATHEMATIQUES"},
      {"LV1", "PREMIERE LANGUE VIVANTE"},
      {"SVT", "SCIENCES DE LA VIE ET DE LA TERRE"},
      {"PHYSIQUE-CHIMIE", "PHYSIQUE-CHIMIE"},
      {"EPS", "EDUCATION PHYSIQUE ET SPORTIVE"},
      {"ARTS PLASTIQUES", "ARTS PLASTIQUES"},
      {"EDUCATION MUSICALE", "EDUCATION MUSICALE"},
      {"TECHNOLOGIE", "TECHNOLOGIE"},
      {"LV2", "DEUXIEME LANGUE VIVANTE"},
      {"LATIN", "OPTION FACULTATIVE"},
      {"GREC", "OPTION FACULTATIVE"},
      {"LANGUE REGIONALE", "OPTION FACULTATIVE"},
      {"HISTOIRE-GEOGRAPHIE", "HISTOIRE-GEOGRAPHIE"},
      {"EDUCATION CIVIQUE", "EDUCATION CIVIQUE"},
      {"SCIENCES PHYSIQUES", "SCIENCES PHYSIQUES"},
      {"PREVENTION SANTE ENVIRONNEMENT", "PREVENTION SANTE ENVIRONNEMENT"},
      {"EDUCATION ARTISTIQUE", "EDUCATION ARTISTIQUE"},
      {"HIST-GEO-ED.CIVIQUE", "HISTOIRE GEOGRAPHIE - EDUCATION CIVIQUE"},
      {"ECONOMIE FAMILIALE ET SOCIALE", "ECONOMIE FAMILIALE ET SOCIALE"},
      {"EDUCATION SOCIO-CULTURELLE", "EDUCATION SOCIO-CULTURELLE"},
      {"SCIENCES BIOLOGIQUES", "SCIENCES BIOLOGIQUES"},
      {"SECT.TECHN.AGRIC.TERT.", "SECTEURS TECHNIQUES, AGRICOLES, ACTIV. TERTIAIRES"},
      {"DECOUV. PROFESSION. 6H", "DECOUVERTE PROFESSIONNELLE 6H"},
      {"DECOUV. PROFESSION. 3H", "OPTION FACULTATIVE"},
      {"VIE SCOLAIRE", "VIE SCOLAIRE"},
      {"B2I", "B2I"},
      {"NIVEAU A2 EN LANGUE ETRANGERE", "NIVEAU A2 EN LANGUE"},
      {"NIVEAU A2 EN LANGUE REGIONALE", "NIVEAU A2 EN LANGUE REGIONALE"},
      {"HISTOIRE DES ARTS", "OPTION FACULTATIVE"},
  };
  const auto o = std::size_t(AOrigineCreation);
  return o < std::size(libelles) ? libelles[o] : libelles[0];
}

TXiMetaMatiere_Base::TXiMetaMatiere_Base() : TXiMetaMatiere_Ancetre(4) {
  FIndexParOrdreEtLibelle = CreerIndex(false, {"Ordre", "Libelle"}, 3);
}

bool TXiMetaMatiere::EstModifiable(uint32_t ANumero) {
  const TypeMetaMatiere* m = Contenu(ANumero);
  return m && m->OrigineCreation == TypeOrigineCreationMetaMatiere::OCMM_Utilisateur;
}

void TXiMetaMatiere::InitialiserArticle(TypeMetaMatiere& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.Ordre = 0xFFFFFFFFu;
  AArticle.EstAffichee = true;
  AArticle.OrigineCreation = TypeOrigineCreationMetaMatiere::OCMM_Utilisateur;
  AArticle.CouleurMeta = TColor(0x0000FFFF);
}

uint32_t TXiMetaMatiere::TrouverNumeroDeLibelle(const QString& ALibelle, bool AAuxAccentsPre) {
  TypeMetaMatiere m{};
  if (!AAuxAccentsPre) {
    m.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumero(m, 1);
  }
  m.Libelle = VersAscii7(ALibelle);
  TypeIter<TypeMetaMatiere> it = FIndexParLibelle->InitSearch(m);
  if (!it.Suivant()) return 0;
  return ComparerChainesSansCasseNiAccents(Trim(it.FArticle.Contenu().Libelle), Trim(ALibelle)) == 0 ? it.Numero() : 0;
}

}  // namespace kvo
