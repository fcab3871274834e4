#include "data/shared/TableTav_EtiquetteCours.h"

#include "core/rtl/Format.h"

namespace kvo {

// --- TXiEtiquetteCours_Base

TXiEtiquetteCours_Base::TXiEtiquetteCours_Base() {
  FIndexParRaison = CreerIndex(true, {"Raison"}, 2);
  FIndexParOrigineCreationSaufUtilisateur =
      CreerIndexNonUniforme({"OrigineCreation"}, 3, &TXiEtiquetteCours_Base::ModeIndexOrigineCreation);
}

uint32_t TXiEtiquetteCours_Base::NumeroArticleDeRaison(const QString& ARaison) {
  TypeEtiquetteCours m{};
  m.Raison = ARaison;
  return FIndexParRaison->TrouverNumero(m);
}

uint32_t TXiEtiquetteCours_Base::NumeroArticleDOrigineCreationSaufUtilisateur(
    TypeOrigineCreationEtiquetteCours AOrigineCreation) {
  TypeEtiquetteCours m{};
  m.OrigineCreation = AOrigineCreation;
  if (ModeIndexOrigineCreation(m) != TypeModeIndexation::modeUnique) return 0;
  return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(m);
}

// --- TXiEtiquetteCours

uint32_t TXiEtiquetteCours::NumeroEtiquetteStdDOrigine(TypeOrigineCreationEtiquetteCours AOrigineCreation) {
  TypeEtiquetteCours m{};
  m.OrigineCreation = AOrigineCreation;
  return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(m, 1);
}

uint32_t TXiEtiquetteCours::TrouverNumeroDeRaison(const QString& ARaison, bool AAuxAccentsPre) {
  if (!AAuxAccentsPre) return NumeroArticleDeRaison(ARaison);
  TypeEtiquetteCours m{};
  m.Raison = CleAscii7(ARaison);
  return TrouverPremierSansCasseNiAccents(FIndexParRaison, m, ARaison,
                                          [](const TypeEtiquetteCours& A) { return A.Raison; });
}

void TXiEtiquetteCours::AjouterPreExistants(uint32_t ANumero) {
  // A pending level takes its image now, so that a rollback gives the set back.
  ConcretiserTransaction();
  inherited::AjouterPreExistants(ANumero);
}

std::vector<uint32_t> TXiEtiquetteCours::NumerosEtiquettesStandards() {
  std::vector<uint32_t> r;
  for (TypeIter<TypeEtiquetteCours> it = FIndexParOrigineCreationSaufUtilisateur->FromStart(); it.Suivant();)
    r.push_back(it.Numero());
  return r;
}

TypeOrigineCreationEtiquetteCours TXiEtiquetteCours::OrigineCreationStandardDeStatutMotif(TypeStatutMotif AStatutMotif) {
  using enum TypeOrigineCreationEtiquetteCours;
  switch (AStatutMotif) {
    case TypeStatutMotif::Administratif: return OCEC_Pre_AbsProfMotifAdmn;
    case TypeStatutMotif::Personnel: return OCEC_Pre_AbsProfMotifPerso;
    case TypeStatutMotif::Accompagnateur: return OCEC_Pre_AbsProfMotifAcc;
    case TypeStatutMotif::AbsEleve: return OCEC_Pre_AbsenceClasse;
    default: return OCEC_Pre_ATraiter;
  }
}

QString TXiEtiquetteCours::GetLibelle(uint32_t ANumeroEtiquette, TypeGenreRessource AGenrePourLibelle) const {
  const TypeEtiquetteCours* e = Contenu(ANumeroEtiquette);
  return e && EnumTraits<TypeGenreRessource>::EstValide(Ord(AGenrePourLibelle)) ? e->Libelles[AGenrePourLibelle]
                                                                                  : QString();
}

QString TXiEtiquetteCours::GetRaison(uint32_t ANumeroEtiquette) const {
  const TypeEtiquetteCours* e = Contenu(ANumeroEtiquette);
  return e ? e->Raison : QString();
}

QString TXiEtiquetteCours::GetCode(uint32_t ANumeroEtiquette) const {
  const TypeEtiquetteCours* e = Contenu(ANumeroEtiquette);
  return e ? e->Code : QString();
}

QString TXiEtiquetteCours::GetLibelleStd(TypeOrigineCreationEtiquetteCours AOrigineCreation,
                                         TypeGenreRessource AGenrePourLibelle) {
  if (AOrigineCreation == TypeOrigineCreationEtiquetteCours::OCEC_Utilisateur) return {};
  return GetLibelle(NumeroEtiquetteStdDOrigine(AOrigineCreation), AGenrePourLibelle);
}

QString TXiEtiquetteCours::GetRaisonStd(TypeOrigineCreationEtiquetteCours AOrigineCreation) {
  if (AOrigineCreation == TypeOrigineCreationEtiquetteCours::OCEC_Utilisateur) return {};
  return GetRaison(NumeroEtiquetteStdDOrigine(AOrigineCreation));
}

QString TXiEtiquetteCours::GetCodeStd(TypeOrigineCreationEtiquetteCours AOrigineCreation) {
  if (AOrigineCreation == TypeOrigineCreationEtiquetteCours::OCEC_Utilisateur) return {};
  return Get(NumeroEtiquetteStdDOrigine(AOrigineCreation)).Code;
}

void TXiEtiquetteCours::InitialiserArticle(TypeEtiquetteCours& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = TypeOrigineCreationEtiquetteCours::OCEC_Utilisateur;
}

TypeModeIndexation TXiEtiquetteCours::ModeIndexOrigineCreation(const TypeEtiquetteCours& AValeur) {
  return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationEtiquetteCours::OCEC_Pre_AbsProfMotifAdmn,
                                TypeOrigineCreationEtiquetteCours::OCEC_Pre_ReservationSalle);
}

void TXiEtiquetteCours::SauverImage(TypeImageXi& AImage) const {
  inherited::SauverImage(AImage);
  AImage.FEtatTable.clear();
  for (uint32_t n : FArticlesPreExistants) AImage.FEtatTable.push_back(n);
}

void TXiEtiquetteCours::RestaurerImage(const TypeImageXi& AImage) {
  inherited::RestaurerImage(AImage);
  FArticlesPreExistants.Clear();
  for (uint32_t n : AImage.FEtatTable) FArticlesPreExistants.Add(n);
}

// --- the standard labels

const std::array<TypeEtiquetteStd, 16> cEtiquettesStd = {{
    {TypeOrigineCreationEtiquetteCours::OCEC_Pre_AbsProfMotifAdmn, "motif administratif", "Abs administrative",
     "Prof. absent", "Prof. absent", "AB"},
    {TypeOrigineCreationEtiquetteCours::OCEC_Pre_AbsProfMotifPerso, "motif personnel", "Abs personnelle",
     "Prof. absent", "Prof. absent", "AB"},
    {TypeOrigineCreationEtiquetteCours::OCEC_Pre_AbsProfMotifAcc, "motif accompagnateur", "Accompagnement",
     "Prof. absent", "Prof. absent", "AB"},
    {TypeOrigineCreationEtiquetteCours::OCEC_Pre_AbsenceClasse, "Absence de classe", "Classe absente", "Absente",
     "Classe absente", "AB"},
    {TypeOrigineCreationEtiquetteCours::OCEC_Pre_AnnuleParConseil, "Conseil de classe", "Conseil de classe",
     "Conseil de classe", "Conseil de classe", "CC"},
    {TypeOrigineCreationEtiquetteCours::OCEC_Pre_Annule, "Annulation de séance", "Cours annulé", "Cours annulé",
     "Cours annulé", "CA"},
    {TypeOrigineCreationEtiquetteCours::OCEC_Pre_Deplace, "Déplacement de séance", "Cours déplacé", "Cours déplacé",
     "Cours déplacé", "DP"},
    {TypeOrigineCreationEtiquetteCours::OCEC_Pre_Exceptionnel, "Création d'une séance", "Exceptionnel", "Exceptionnel",
     "Exceptionnel", "EX"},
    {TypeOrigineCreationEtiquetteCours::OCEC_Pre_Maintenu, "Maintien de séance", "Cours maintenu", "Cours maintenu",
     "Cours maintenu", "MN"},
    {TypeOrigineCreationEtiquetteCours::OCEC_Pre_Modifie, "Modification de séance", "Cours modifié", "Cours modifié",
     "Cours modifié", "MD"},
    {TypeOrigineCreationEtiquetteCours::OCEC_Pre_Permanence, "Permanence", "Permanence", "Permanence", "Permanence",
     "PM"},
    {TypeOrigineCreationEtiquetteCours::OCEC_Pre_Remplacement, "Remplacement", "Remplacement", "Remplacement",
     "Remplacement", "RP"},
    {TypeOrigineCreationEtiquetteCours::OCEC_Pre_ATraiter, "Autres", "?", "?", "?", "?"},
    {TypeOrigineCreationEtiquetteCours::OCEC_Pre_Reporte, "Reporté", "Reporté", "Reporté", "Reporté", "RT"},
    {TypeOrigineCreationEtiquetteCours::OCEC_Pre_Report, "Report", "Report", "Report", "Report", "RT"},
    {TypeOrigineCreationEtiquetteCours::OCEC_Pre_ReservationSalle, "Réservation de salle", "Réservation de salle",
     "Réservation de salle", "Réservation de salle", "RS"},
}};

TypeEtiquetteCours ArticleEtiquetteStd(const TypeEtiquetteStd& AModele) {
  // Translation keys: the unit, the origin's name and the field.
  const QString origine = EnumTraits<TypeOrigineCreationEtiquetteCours>::Nom(AModele.OrigineCreation);
  auto texte = [&origine](const char* AChamp, const char* ATexte) {
    return TexteTraduisible(Format("TableTav_EtiquetteCours_%s_%s", {origine, AChamp}).toLatin1().constData(),
                            ATexte);
  };
  TypeEtiquetteCours e{};
  e.OrigineCreation = AModele.OrigineCreation;
  e.Raison = texte("Raison", AModele.Raison);
  e.Code = texte("Code", AModele.Code);
  e.Libelles[TypeGenreRessource::Professeur] = texte("Professeur", AModele.LibelleProfesseur);
  e.Libelles[TypeGenreRessource::Classe] = texte("Classe", AModele.LibelleClasse);
  e.Libelles[TypeGenreRessource::Salle] = texte("Salle", AModele.LibelleSalle);
  return e;
}

}  // namespace kvo
