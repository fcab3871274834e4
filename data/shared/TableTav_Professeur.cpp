#include "data/shared/TableTav_Professeur.h"

#include "core/rtl/Strings.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

template class TXiClientServeur<TypeProfesseur>;

const TTypeInfo* KvoTypeInfo(const TypeTableauTentativeConnexionCompte*) {
  static const TTypeInfo info = [] {
    TTypeInfo t;
    t.Kind = TTypeKind::tkArray;
    t.Name = "TypeTableauTentativeConnexionCompte";
    t.Size = sizeof(TypeTableauTentativeConnexionCompte);
    t.ElemType = TypeInfo<uint16_t>();
    t.MinValue = 0;
    t.MaxValue = 10;
    return t;
  }();
  return &info;
}

TXiProfesseur_Base::TXiProfesseur_Base(
    TXiAuthentifiant* ATableAuthentifiant, TXiAutorisationProfesseur* ATableAutorisationProfesseur,
    TXiCivilite* ATableCivilite, TXiContraintesProfesseur* ATableContraintesProfesseur,
    TXiCoordonnees* ATableCoordonnees, TXiDiscipline* ATableDiscipline, TXiEtablissement* ATableEtablissement,
    TXiFonctionProf* ATableFonctionProf, TXiGrade* ATableGrade, TXiInspecteurPedagogique* ATableInspecteurPedagogique,
    TXiMatiere* ATableMatiere, TXiModaliteAffectation* ATableModaliteAffectation,
    TXiModaliteService* ATableModaliteService, TXiNatureSupport* ATableNatureSupport, TXiStatut* ATableStatut)
    : FTableAuthentifiant(ATableAuthentifiant),
      FTableAutorisationProfesseur(ATableAutorisationProfesseur),
      FTableCivilite(ATableCivilite),
      FTableContraintesProfesseur(ATableContraintesProfesseur),
      FTableCoordonnees(ATableCoordonnees),
      FTableDiscipline(ATableDiscipline),
      FTableEtablissement(ATableEtablissement),
      FTableFonctionProf(ATableFonctionProf),
      FTableGrade(ATableGrade),
      FTableInspecteurPedagogique(ATableInspecteurPedagogique),
      FTableMatiere(ATableMatiere),
      FTableModaliteAffectation(ATableModaliteAffectation),
      FTableModaliteService(ATableModaliteService),
      FTableNatureSupport(ATableNatureSupport),
      FTableStatut(ATableStatut) {
  FIndexParNomEtPrenom = CreerIndex(true, {"Nom", "Prenom"}, 2);
  FIndexParExtraitNomEtPrenom = CreerIndex(false, {"!EstExtrait", "Nom", "Prenom"}, 3);
  FIndexParDureeRestante = CreerIndex(false, {"DureeRestante"}, 4);
  FIndexParNom = CreerIndex(false, {"Nom"}, 5);
  FIndexParNUMEN = CreerIndex(false, {"NUMEN"}, 6);
}

void TXiProfesseur_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference(QStringLiteral("NumeroAuthentifiant"), FTableAuthentifiant, false);
  DeclarerReference(QStringLiteral("NumeroAuthentifiantCAS"), FTableAuthentifiant, true);
  DeclarerReference(QStringLiteral("NumeroAuthentifiantENT"), FTableAuthentifiant, false);
  DeclarerReference(QStringLiteral("NumeroAuthentifiantOstrel"), FTableAuthentifiant, false);
  DeclarerReference(QStringLiteral("NumeroAutorisation"), FTableAutorisationProfesseur, false);
  DeclarerReference(QStringLiteral("NumeroCivilite"), FTableCivilite, true);
  DeclarerReference(QStringLiteral("NumeroContraintes"), FTableContraintesProfesseur, false);
  DeclarerReference(QStringLiteral("NumeroCoordonnees"), FTableCoordonnees, true);
  DeclarerReference(QStringLiteral("NumeroDiscipline"), FTableDiscipline, true);
  DeclarerReference(QStringLiteral("NumeroDisciplineRecrut"), FTableDiscipline, true);
  DeclarerReference(QStringLiteral("NumeroEtablissementVS"), FTableEtablissement, true);
  DeclarerReference(QStringLiteral("NumeroFonctionProf"), FTableFonctionProf, true);
  DeclarerReference(QStringLiteral("NumeroGrade"), FTableGrade, true);
  DeclarerReference(QStringLiteral("NumeroInspecteur"), FTableInspecteurPedagogique, true);
  DeclarerReference(QStringLiteral("NumeroMatierePref"), FTableMatiere, false);
  DeclarerReference(QStringLiteral("NumeroModaliteAffectation"), FTableModaliteAffectation, true);
  DeclarerReference(QStringLiteral("NumeroModaliteService"), FTableModaliteService, true);
  DeclarerReference(QStringLiteral("NumeroNatureSupport"), FTableNatureSupport, true);
  DeclarerReference(QStringLiteral("NumeroStatut"), FTableStatut, false);
}

uint32_t TXiProfesseur_Base::NumeroArticleDeNomEtPrenom(const Type_ChaineCourte30& ANom,
                                                        const Type_ChaineCourte16& APrenom) {
  return NumeroParCle(FIndexParNomEtPrenom, Valeur(&TypeProfesseur::Nom, ANom),
                      Valeur(&TypeProfesseur::Prenom, APrenom));
}

#define KVO_PAR_PARCOURS(Operation, Champ)                                  \
  TCardinalDynArray TXiProfesseur_Base::Operation(uint32_t ANumero) {       \
    return NumerosParParcours(this, Valeur(&TypeProfesseur::Champ, ANumero)); \
  }
KVO_PAR_PARCOURS(NumerosArticlesDAuthentifiantNumero, NumeroAuthentifiant)
KVO_PAR_PARCOURS(NumerosArticlesDAuthentifiantCASNumero, NumeroAuthentifiantCAS)
KVO_PAR_PARCOURS(NumerosArticlesDAuthentifiantENTNumero, NumeroAuthentifiantENT)
KVO_PAR_PARCOURS(NumerosArticlesDAuthentifiantOstrelNumero, NumeroAuthentifiantOstrel)
KVO_PAR_PARCOURS(NumerosArticlesDAutorisationNumero, NumeroAutorisation)
KVO_PAR_PARCOURS(NumerosArticlesDeCiviliteNumero, NumeroCivilite)
KVO_PAR_PARCOURS(NumerosArticlesDeContraintesNumero, NumeroContraintes)
KVO_PAR_PARCOURS(NumerosArticlesDeCoordonneesNumero, NumeroCoordonnees)
KVO_PAR_PARCOURS(NumerosArticlesDeDisciplineNumero, NumeroDiscipline)
KVO_PAR_PARCOURS(NumerosArticlesDeDisciplineRecrutNumero, NumeroDisciplineRecrut)
KVO_PAR_PARCOURS(NumerosArticlesDEtablissementVSNumero, NumeroEtablissementVS)
KVO_PAR_PARCOURS(NumerosArticlesDeFonctionProfNumero, NumeroFonctionProf)
KVO_PAR_PARCOURS(NumerosArticlesDeGradeNumero, NumeroGrade)
KVO_PAR_PARCOURS(NumerosArticlesDInspecteurNumero, NumeroInspecteur)
KVO_PAR_PARCOURS(NumerosArticlesDeMatierePrefNumero, NumeroMatierePref)
KVO_PAR_PARCOURS(NumerosArticlesDeModaliteAffectationNumero, NumeroModaliteAffectation)
KVO_PAR_PARCOURS(NumerosArticlesDeModaliteServiceNumero, NumeroModaliteService)
KVO_PAR_PARCOURS(NumerosArticlesDeNatureSupportNumero, NumeroNatureSupport)
KVO_PAR_PARCOURS(NumerosArticlesDeStatutNumero, NumeroStatut)
#undef KVO_PAR_PARCOURS

void TXiProfesseur::Assign(TXiProfesseur* ASource) {
  const auto numeros = CopierArticles(*this, *ASource);
  FNumeroArticleVide = NumeroCopie(numeros, ASource->FNumeroArticleVide);
  FNumeroProfesseurNonDesigne = NumeroCopie(numeros, ASource->FNumeroProfesseurNonDesigne);
}

void TXiProfesseur::Vider() {
  inherited::Vider();
  FNumeroArticleVide = 0;
  FNumeroProfesseurNonDesigne = 0;
}

void TXiProfesseur::InitialiserArticle(TypeProfesseur& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NombreDoccurences = 1;
  AArticle.NumeroCivilite = 0;
  AArticle.NumeroDiscipline = 0;
  AArticle.QuotiteService =
      FParametresRessources ? FParametresRessources->GetValeurQuotiteProfesseurParDefaut() : TypeDuree();
  AArticle.MaxHeuresServices = TypeDuree(1.0 / 24);
  AArticle.NumeroStatut = FTableStatut ? FTableStatut->GetNumeroStatutDefinitif() : 0;
  AArticle.NumeroMatierePref = FTableMatiere ? FTableMatiere->NumeroArticleVide() : 0;
  AArticle.NumeroEtablissementVS = 0;
  AArticle.NumeroAutorisation = FTableAutorisationProfesseur ? FTableAutorisationProfesseur->NumeroProfil1() : 0;
  AArticle.NumeroContraintes = 0;
  AArticle.NumeroCoordonnees = 0;
  AArticle.NumeroAuthentifiant = 0;
  AArticle.NumeroAuthentifiantENT = 0;
  AArticle.NumeroAuthentifiantOstrel = 0;
  AArticle.NumeroAuthentifiantCAS = 0;
  AArticle.Support = TypeSupport::Principal;
  AArticle.NumeroModaliteAffectation = 0;
  AArticle.NumeroModaliteService = 0;
  AArticle.NumeroFonctionProf = 0;
  AArticle.NumeroNatureSupport = 0;
  AArticle.NumeroDisciplineRecrut = 0;
  AArticle.NumeroInspecteur = 0;
  AArticle.DestinataireInfosGenerales = true;
}

bool TXiProfesseur::EstUnGroupeDeProfs(uint32_t ANumero) const {
  const TypeProfesseur* p = Contenu(ANumero);
  return p && p->NombreDoccurences > 1;
}

TypeCoordonnees TXiProfesseur::GetCoordonnees(uint32_t ANumero) {
  const uint32_t n = Get(ANumero).NumeroCoordonnees;
  TypeCoordonnees c{};
  if (FTableCoordonnees && !(n && FTableCoordonnees->TryGet(n, c))) FTableCoordonnees->InitialiserArticle(c);
  return c;
}

uint32_t TXiProfesseur::TrouverNumeroDeNomEtPrenom(const QString& ANom, const QString& APrenom, bool AAuxAccentsPre) {
  if (!AAuxAccentsPre) return NumeroArticleDeNomEtPrenom(Type_ChaineCourte30(ANom), Type_ChaineCourte16(APrenom));
  TypeProfesseur m{};
  m.Nom = CleAscii7(ANom);
  m.Prenom = CleAscii7(APrenom);
  TypeIter<TypeProfesseur> it = FIndexParNomEtPrenom->InitSearch(m, 2);
  if (!it.Suivant()) return 0;
  const TypeProfesseur& p = it.FArticle.Contenu();
  return ComparerChainesSansCasseNiAccents(Trim(p.Nom.EnChaine()), Trim(ANom)) == 0 &&
                 ComparerChainesSansCasseNiAccents(Trim(p.Prenom.EnChaine()), Trim(APrenom)) == 0
             ? it.Numero()
             : 0;
}

bool TXiProfesseur::LeProfesseurNumeroEstUnRemplacantPotentiel(uint32_t ANumeroProfesseur) const {
  const TypeProfesseur* p = Contenu(ANumeroProfesseur);
  return p && p->RemplacantPotentiel;
}

uint32_t TXiProfesseur::NumeroMatierePrefDeProfesseurNumero(uint32_t ANumeroProfesseur) const {
  const TypeProfesseur* p = Contenu(ANumeroProfesseur);
  return p ? p->NumeroMatierePref : 0;
}

}  // namespace kvo
