#include "data/shared/TableTav_Niveau.h"

#include "core/objects/ComparerLibelle.h"
#include "core/rtl/Strings.h"

namespace kvo {

template class TXiClientServeur<TypeNiveau>;

int32_t ComparaisonAffichage(const TypeNiveau& A, const TypeNiveau& B, int32_t ANiveau) {
  const bool utilisateurA = A.OrigineCreation == TypeOrigineCreationNiveau::OCN_Utilisateur;
  const bool utilisateurB = B.OrigineCreation == TypeOrigineCreationNiveau::OCN_Utilisateur;
  if (utilisateurA != utilisateurB) return utilisateurA ? 1 : -1;
  if (A.OrigineCreation != B.OrigineCreation) return A.OrigineCreation < B.OrigineCreation ? -1 : 1;
  int32_t r;
  ComparerLibelleSansCasse(A.Libelle, B.Libelle, r);
  return r;
}

TXiNiveau::TXiNiveau() {
  FIndexAffichage = CreerIndex(false, std::function<int32_t(const TypeNiveau&, const TypeNiveau&, int32_t)>(
                                          &ComparaisonAffichage),
                               4);
}

void TXiNiveau::Assign(TXiNiveau* ASource) {
  const auto numeros = CopierArticles(*this, *ASource);
  for (std::size_t i = 0; i < FNiveauxParDefaut.size(); ++i)
    FNiveauxParDefaut[i] = NumeroCopie(numeros, ASource->FNiveauxParDefaut[i]);
}

void TXiNiveau::Vider() {
  inherited::Vider();
  FNiveauxParDefaut.fill(0);
}

bool TXiNiveau::EstSupprimable(uint32_t ANumero) {
  const TypeNiveau* n = Contenu(ANumero);
  return n && ModeIndexationOrigineCreation(*n) != TypeModeIndexation::modeUnique;
}

void TXiNiveau::InitialiserArticle(TypeNiveau& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = TypeOrigineCreationNiveau::OCN_Utilisateur;
}

uint32_t TXiNiveau::GetNumeroNiveauDeLibelle(const QString& ALibelle) {
  if (ALibelle.isEmpty()) return 0;
  TypeNiveau m{};
  m.Libelle = ALibelle;
  return FIndexParLibelle->TrouverNumero(m, 1);
}

bool TXiNiveau::EstParmi(uint32_t ANumero, std::initializer_list<const char*> ALibelles) {
  if (ANumero == 0 || !Existe(ANumero)) return false;
  for (const char* l : ALibelles)
    if (GetNumeroNiveauDeLibelle(QString::fromLatin1(l)) == ANumero) return true;
  return false;
}

bool TXiNiveau::EstUnNiveauCollege(uint32_t ANumero) { return EstParmi(ANumero, {"6EME", "5EME", "4EME", "3EME"}); }

bool TXiNiveau::EstUnNiveauLycee(uint32_t ANumero) { return EstParmi(ANumero, {"2NDE", "1ERE", "TERMINALE"}); }

void TXiNiveau::AjouterNiveauPredefini(uint8_t ARang, uint32_t ANumero) {
  if (ARang >= 1 && ARang <= FNiveauxParDefaut.size()) FNiveauxParDefaut[ARang - 1] = ANumero;
}

uint32_t TXiNiveau::GetNiveauPredefiniDeRang(uint8_t ARang) const {
  return ARang >= 1 && ARang <= FNiveauxParDefaut.size() ? FNiveauxParDefaut[ARang - 1] : 0;
}

uint8_t TXiNiveau::RangNiveauPredefini(uint32_t ANumeroNiveau) const {
  // 0 is no level: an unrecorded rank does not hold it
  if (ANumeroNiveau == 0) return 0;
  for (std::size_t i = 0; i < FNiveauxParDefaut.size(); ++i)
    if (FNiveauxParDefaut[i] == ANumeroNiveau) return uint8_t(i + 1);
  return 0;
}

uint32_t TXiNiveau::GetNiveauPourNom(const QString& ANom) const {
  if (ANom.isEmpty()) return 0;
  switch (ANom[0].unicode()) {
    case u'6': return GetNiveauPredefiniDeRang(1);
    case u'5': return GetNiveauPredefiniDeRang(2);
    case u'4': return GetNiveauPredefiniDeRang(3);
    case u'3': return GetNiveauPredefiniDeRang(4);
    case u'2': return GetNiveauPredefiniDeRang(5);
    case u'1': return GetNiveauPredefiniDeRang(6);
    case u'T':
    case u't': return GetNiveauPredefiniDeRang(7);
    default: return UpperCase(ANom.left(3)) == QLatin1String("SEC") ? GetNiveauPredefiniDeRang(5) : 0;
  }
}

}  // namespace kvo
