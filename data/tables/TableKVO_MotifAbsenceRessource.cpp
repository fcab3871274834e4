#include "data/tables/TableKVO_MotifAbsenceRessource.h"

#include "core/rtl/Format.h"

namespace kvo {

template class TXiClientServeur<TypeMotifAbsenceRessource>;

using M = TypeMotifAbsenceRessource;

TXiMotifAbsenceRessource_Base::TXiMotifAbsenceRessource_Base() { FIndexParLibelle = Index(2); }

uint32_t TXiMotifAbsenceRessource_Base::NumeroArticleDeLibelle(const Type_ChaineCourte25& ALibelle) {
  return NumeroParCle(FIndexParLibelle, Valeur(&M::Libelle, ALibelle));
}

void TXiMotifAbsenceRessource::AffecterMotifStandard(TypeMotifAbsenceParDefaut AFlag, uint32_t ANumero) {
  if (!EnumTraits<TypeMotifAbsenceParDefaut>::EstValide(Ord(AFlag))) return;
  // A pending level takes its image now, so that a rollback gives the numbers back.
  ConcretiserTransaction();
  FMotifsStandard[AFlag] = ANumero;
}

uint32_t TXiMotifAbsenceRessource::NumeroMotifStandard(TypeMotifAbsenceParDefaut AFlag) const {
  return EnumTraits<TypeMotifAbsenceParDefaut>::EstValide(Ord(AFlag)) ? FMotifsStandard[AFlag] : 0;
}

bool TXiMotifAbsenceRessource::EstUnMotifStandard(uint32_t ANumero) const {
  const M* m = Contenu(ANumero);
  return m && m->GenreDefaut != TypeMotifAbsenceParDefaut::madAucun;
}

TypeStatutMotif TXiMotifAbsenceRessource::StatutMotif(uint32_t ANumero, TypeGenreRessource AGenreRessource) const {
  const M* m = Contenu(ANumero);
  if (!m || !EnumTraits<TypeGenreRessource>::EstValide(Ord(AGenreRessource))) return TypeStatutMotif::SMAucun;
  return m->StatutMotif[AGenreRessource];
}

void TXiMotifAbsenceRessource::Assign(TXiMotifAbsenceRessource* ASource) {
  const auto numeros = CopierArticles(*this, *ASource);
  for (std::size_t i = 0; i < FMotifsStandard.Elements.size(); ++i)
    FMotifsStandard.Elements[i] = NumeroCopie(numeros, ASource->FMotifsStandard.Elements[i]);
}

void TXiMotifAbsenceRessource::Vider() {
  inherited::Vider();
  FMotifsStandard = {};
}

void TXiMotifAbsenceRessource::SauverImage(TypeImageXi& AImage) const {
  inherited::SauverImage(AImage);
  AImage.FEtatTable.assign(FMotifsStandard.Elements.begin(), FMotifsStandard.Elements.end());
}

void TXiMotifAbsenceRessource::RestaurerImage(const TypeImageXi& AImage) {
  inherited::RestaurerImage(AImage);
  FMotifsStandard = {};
  for (std::size_t i = 0; i < AImage.FEtatTable.size() && i < FMotifsStandard.Elements.size(); ++i)
    FMotifsStandard.Elements[i] = AImage.FEtatTable[i];
}

// --- the built-in reasons

namespace {
using enum TypeMotifAbsenceParDefaut;
using enum TypeStatutMotif;
constexpr std::array<TypeStatutMotif, 5> cPersonnel{Personnel, SMAucun, SMAucun, SMAucun, SMAucun};
constexpr std::array<TypeStatutMotif, 5> cAdministratif{Administratif, SMAucun, SMAucun, SMAucun, SMAucun};
constexpr std::array<TypeStatutMotif, 5> cSortie{Accompagnateur, AbsEleve, AbsEleve, AbsEleve, SMAucun};
}  // namespace

const std::array<TypeMotifAbsenceStd, 15> cMotifsAbsenceStd = {{
    {madMaladie, "Maladie", 255, 255, 0, cPersonnel},
    {madGardeEnfant, "Garde d'enfant", 255, 0, 0, cPersonnel},
    {madEvenementFamilial, "Evènement familial", 128, 128, 255, cPersonnel},
    {madConvenancePersonnel, "Convenance personnelle", 0, 0, 255, cPersonnel},
    {madExamens, "Examens", 0, 255, 64, cPersonnel},
    {madAutres, "Autres", 255, 128, 255, cPersonnel},
    {madFormationEtConcours, "Formations et concours", 0, 255, 255, cAdministratif},
    {madSyndicat, "Syndicat", 64, 128, 128, cAdministratif},
    {madFunctionsElectives, "Fonctions électives", 255, 128, 0, cAdministratif},
    {madReunionsInternes, "Réunions internes", 128, 128, 0, cAdministratif},
    {madSortiePedagogique, "Sortie pédagogique", 128, 0, 128, cSortie},
    {madActiviteSportive, "Activité sportive", 0, 128, 128, cSortie},
    {madActiviteCulturelle, "Activité culturelle", 166, 202, 240, cSortie},
    {madMetierama, "Métiérama", 128, 0, 0, cSortie},
    {madStage, "Stage", 255, 0, 255, {SMAucun, AbsEleve, AbsEleve, AbsEleve, SMAucun}},
}};

TypeMotifAbsenceRessource ArticleMotifAbsenceStd(const TypeMotifAbsenceStd& AModele) {
  M m{};
  m.CouleurMotif = CouleurRVB(AModele.Rouge, AModele.Vert, AModele.Bleu);
  for (std::size_t i = 0; i < AModele.Statuts.size(); ++i) m.StatutMotif.Elements[i] = AModele.Statuts[i];
  const QString cle = EnumTraits<TypeMotifAbsenceParDefaut>::Nom(AModele.GenreDefaut);
  m.Libelle = TexteTraduisible(Format("TableKVO_MotifAbsenceRessource_%s", {cle}).toLatin1().constData(),
                               AModele.Libelle);
  m.GenreDefaut = AModele.GenreDefaut;
  return m;
}

}  // namespace kvo
