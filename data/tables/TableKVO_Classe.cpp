#include "data/tables/TableKVO_Classe.h"

#include "core/containers/EnsembleCardinal.h"

namespace kvo {

template class TXiClientServeur<TypeClasse>;
template class TXiClientServeur<TypeRelationClasseMatiere>;
template class TXiClientServeur<TypeRelationClasseMEF>;

using C = TypeClasse;

TXiClasse_Base::TXiClasse_Base(TXiCalendrier* ATableCalendrier, TXiContraintesClasse* ATableContraintesClasse,
                               TXiDivisionVUV* ATableDivisionVUV, TXiEtablissementBase* ATableEtablissementBase,
                               TXiNiveau* ATableNiveau, TXiProfesseur* ATableProfesseur)
    : FTableCalendrier(ATableCalendrier),
      FTableContraintesClasse(ATableContraintesClasse),
      FTableDivisionVUV(ATableDivisionVUV),
      FTableEtablissementBase(ATableEtablissementBase),
      FTableNiveau(ATableNiveau),
      FTableProfesseur(ATableProfesseur) {
  FIndexParNom = CreerIndex(true, {"Nom"}, 2);
  FIndexParExtraitEtNom = CreerIndex(false, {"!EstExtraite", "Nom"}, 3);
  FIndexParDivisionVUV = CreerIndex(false, {"NumeroDivisionVUV"}, 4);
}

void TXiClasse_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference(QStringLiteral("NumeroCalendrier"), FTableCalendrier, true);
  DeclarerReference(QStringLiteral("NumeroContraintes"), FTableContraintesClasse, false);
  DeclarerReference(QStringLiteral("NumeroDivisionVUV"), FTableDivisionVUV, true);
  DeclarerReference(QStringLiteral("NumeroEtablissement"), FTableEtablissementBase, false);
  DeclarerReference(QStringLiteral("NumeroNiveau"), FTableNiveau, true);
  DeclarerReference(QStringLiteral("NumeroProfPrincipal"), FTableProfesseur, false);
  DeclarerReference(QStringLiteral("NumeroProfPrincipal2"), FTableProfesseur, false);
}

uint32_t TXiClasse_Base::NumeroArticleDeNom(const Type_ChaineCourte16& ANom) {
  return NumeroParCle(FIndexParNom, Valeur(&C::Nom, ANom));
}
TCardinalDynArray TXiClasse_Base::NumerosArticlesDeDivisionVUVNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParDivisionVUV, Valeur(&C::NumeroDivisionVUV, ANumero));
}
TCardinalDynArray TXiClasse_Base::NumerosArticlesDeCalendrierNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&C::NumeroCalendrier, ANumero));
}
TCardinalDynArray TXiClasse_Base::NumerosArticlesDeContraintesNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&C::NumeroContraintes, ANumero));
}
TCardinalDynArray TXiClasse_Base::NumerosArticlesDEtablissementNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&C::NumeroEtablissement, ANumero));
}
TCardinalDynArray TXiClasse_Base::NumerosArticlesDeNiveauNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&C::NumeroNiveau, ANumero));
}
TCardinalDynArray TXiClasse_Base::NumerosArticlesDeProfPrincipalNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&C::NumeroProfPrincipal, ANumero));
}
TCardinalDynArray TXiClasse_Base::NumerosArticlesDeProfPrincipal2Numero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&C::NumeroProfPrincipal2, ANumero));
}

void TXiClasse::Assign(TXiClasse* ASource) {
  const auto numeros = CopierArticles(*this, *ASource);
  FNumeroArticleVide = NumeroCopie(numeros, ASource->FNumeroArticleVide);
}

void TXiClasse::Vider() {
  inherited::Vider();
  FNumeroArticleVide = 0;
}

void TXiClasse::InitialiserArticle(TypeClasse& AClasse) {
  inherited::InitialiserArticle(AClasse);
  AClasse.NumeroCalendrier = 0;
  AClasse.NumeroNiveau = 0;
  AClasse.NumeroDivisionVUV = 0;
  AClasse.NumeroContraintes = 0;
  const uint32_t vide = FTableProfesseur ? FTableProfesseur->NumeroArticleVide() : 0;
  AClasse.NumeroProfPrincipal = vide;
  AClasse.NumeroProfPrincipal2 = vide;
  AClasse.NumeroEtablissement = FTableEtablissementBase ? FTableEtablissementBase->NumeroPrincipal() : 0;
  AClasse.Couleur = cCouleurNouvelleClasse;
}

TCardinalDynArray TXiClasse::NumerosClassesDontProfNumeroEstPrincipal(uint32_t ANumeroProf) {
  return NumerosParcoursCreation(this, [ANumeroProf](const TypeClasse& A) {
    return A.NumeroProfPrincipal == ANumeroProf || A.NumeroProfPrincipal2 == ANumeroProf;
  });
}

uint32_t TXiClasse::NumeroEtablissementDeClasseNumero(uint32_t ANumeroClasse) const {
  const TypeClasse* c = Contenu(ANumeroClasse);
  return c ? c->NumeroEtablissement : 0;
}

uint32_t TXiClasse::NumeroNiveauDeClasseNumero(uint32_t ANumeroClasse) const {
  const TypeClasse* c = Contenu(ANumeroClasse);
  return c ? c->NumeroNiveau : 0;
}

bool TXiClasse::LeProfNumeroEstProfPrincipalDeClasse(uint32_t ANumeroProf, uint32_t ANumeroClasse) const {
  const TypeClasse* c = Contenu(ANumeroClasse);
  if (!c || !FTableProfesseur || !FTableProfesseur->Existe(ANumeroProf)) return false;
  return c->NumeroProfPrincipal == ANumeroProf || c->NumeroProfPrincipal2 == ANumeroProf;
}

// --- subject weights

using RM = TypeRelationClasseMatiere;

TXiRelationClasseMatiere_Base::TXiRelationClasseMatiere_Base(TXiClasse* ATableClasse, TXiMatiere* ATableMatiere)
    : TXiRelation_Base<RM>({ATableClasse, ATableMatiere}), FTableClasse(ATableClasse), FTableMatiere(ATableMatiere) {
  FIndexParClasseEtMatiere = Index(2);
  FIndexParMatiereEtClasse = Index(3);
}

uint32_t TXiRelationClasseMatiere_Base::NumeroArticleDeClasseEtMatiere(uint32_t ANumeroClasse,
                                                                       uint32_t ANumeroMatiere) {
  return NumeroParCle(FIndexParClasseEtMatiere, Valeur(&RM::NumeroClasse, ANumeroClasse),
                      Valeur(&RM::NumeroMatiere, ANumeroMatiere));
}
TCardinalDynArray TXiRelationClasseMatiere_Base::NumerosArticlesDeClasseNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParClasseEtMatiere, Valeur(&RM::NumeroClasse, ANumero));
}
TCardinalDynArray TXiRelationClasseMatiere_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMatiereEtClasse, Valeur(&RM::NumeroMatiere, ANumero));
}
TCardinalDynArray TXiRelationClasseMatiere_Base::NumerosMatieresDeClasseNumero(uint32_t ANumero) {
  return AutreCote(FIndexParClasseEtMatiere, Valeur(&RM::NumeroClasse, ANumero), &RM::NumeroMatiere);
}
TCardinalDynArray TXiRelationClasseMatiere_Base::NumerosClassesDeMatiereNumero(uint32_t ANumero) {
  return AutreCote(FIndexParMatiereEtClasse, Valeur(&RM::NumeroMatiere, ANumero), &RM::NumeroClasse);
}

// --- MEF links

using RF = TypeRelationClasseMEF;

TXiRelationClasseMEF_Base::TXiRelationClasseMEF_Base(TXiClasse* ATableClasse, TXiMEF* ATableMEF)
    : TXiRelation_Base<RF>({ATableClasse, ATableMEF}), FTableClasse(ATableClasse), FTableMEF(ATableMEF) {
  FIndexParClasseEtMEF = Index(2);
  FIndexParMEFEtClasse = Index(3);
}

uint32_t TXiRelationClasseMEF_Base::NumeroArticleDeClasseEtMEF(uint32_t ANumeroClasse, uint32_t ANumeroMEF) {
  return NumeroParCle(FIndexParClasseEtMEF, Valeur(&RF::NumeroClasse, ANumeroClasse), Valeur(&RF::NumeroMEF, ANumeroMEF));
}
TCardinalDynArray TXiRelationClasseMEF_Base::NumerosArticlesDeClasseNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParClasseEtMEF, Valeur(&RF::NumeroClasse, ANumero));
}
TCardinalDynArray TXiRelationClasseMEF_Base::NumerosArticlesDeMEFNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMEFEtClasse, Valeur(&RF::NumeroMEF, ANumero));
}
TCardinalDynArray TXiRelationClasseMEF_Base::NumerosMEFDeClasseNumero(uint32_t ANumero) {
  return AutreCote(FIndexParClasseEtMEF, Valeur(&RF::NumeroClasse, ANumero), &RF::NumeroMEF);
}
TCardinalDynArray TXiRelationClasseMEF_Base::NumerosClassesDeMEFNumero(uint32_t ANumero) {
  return AutreCote(FIndexParMEFEtClasse, Valeur(&RF::NumeroMEF, ANumero), &RF::NumeroClasse);
}

}  // namespace kvo
