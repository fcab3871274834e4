#include "data/objects/RequetesVisuNomenclatures.h"

#include <cstdint>

#include "app/base/ChainesRessources.h"
#include "core/rtl/Assertions.h"
#include "core/rtl/Format.h"

namespace kvo {

void AjouterChoix(TStringList& AListe, const QString& ATexte, uint32_t ANumero) {
  // The number travels in the object slot: a list owning its objects would free it.
  KVO_ASSERT(!AListe.OwnsObjects(), "liste de choix propriétaire de ses objets");
  AListe.AddObject(ATexte, reinterpret_cast<TObject*>(static_cast<uintptr_t>(ANumero)));
}

uint32_t NumeroDeChoix(const TStringList& AListe, int AIndex) {
  return uint32_t(reinterpret_cast<uintptr_t>(AListe.Objects(AIndex)));
}

namespace {
template <class Xi, class F>
QString Texte(Xi* ATable, uint32_t ANumero, F AChamp) {
  const auto* a = ANumero ? ATable->Contenu(ANumero) : nullptr;
  return a ? QString(AChamp(*a)) : QString();
}
}  // namespace

QString TRequetesVisuCivilite::StrNom(uint32_t ANumero) {
  return Texte(FTable, ANumero, [](const TypeCivilite& A) { return A.Nom; });
}
QString TRequetesVisuDepartement::StrLibelle(uint32_t ANumero) {
  return Texte(FTable, ANumero, [](const TypeDepartement& A) { return A.Libelle.EnChaine(); });
}
QString TRequetesVisuLienParente::StrLibelleLong(uint32_t ANumero) {
  return Texte(FTable, ANumero, [](const TypeLienParente& A) { return QString(A.LibelleLong); });
}
QString TRequetesVisuPays::StrLibelle(uint32_t ANumero) {
  return Texte(FTable, ANumero, [](const TypePays& A) { return A.Nom.EnChaine(); });
}
QString TRequetesVisuProfession::StrLibelleLong(uint32_t ANumero) {
  return Texte(FTable, ANumero, [](const TypeProfession& A) { return QString(A.LibelleLong); });
}
QString TRequetesVisuSituation::StrLibelleLong(uint32_t ANumero) {
  return Texte(FTable, ANumero, [](const TypeSituation& A) { return QString(A.LibelleLong); });
}

// ------------------------------------------------------------------ towns

QString TRequetesVisuVille::StrLibelleDeVille(uint32_t ANumeroVille) {
  return Texte(FXiVille, ANumeroVille, [](const TypeVille& A) { return A.Libelle; });
}

QString TRequetesVisuVille::StrCodeDepartementDeVille(uint32_t ANumeroVille) {
  const TypeVille* v = ANumeroVille ? FXiVille->Contenu(ANumeroVille) : nullptr;
  const TypeDepartement* d = v && v->NumeroDepartement ? FXiDepartement->Contenu(v->NumeroDepartement) : nullptr;
  return d ? d->Code.EnChaine() : QString();
}

QString TRequetesVisuVille::StrLibelleVilleEtCodeDepartement(uint32_t ANumeroVille) {
  const TypeVille* v = ANumeroVille ? FXiVille->Contenu(ANumeroVille) : nullptr;
  if (!v) return {};
  const TypeDepartement* d = v->NumeroDepartement ? FXiDepartement->Contenu(v->NumeroDepartement) : nullptr;
  if (!d) return v->Libelle;
  return Format("%s (%s)", {v->Libelle, CodeDepartementPourAffichage(d->Code)});
}

void TRequetesVisuVille::RemplirListeVilles(TStringList& AListe, bool AAvecCodeDpt, bool AAvecAucun) {
  if (AAvecAucun) AjouterChoix(AListe, ChaineRessource(TChaineRessource::RequetesVisu_SAucune), 0);
  for (TypeIter<TypeVille> it = FXiVille->IndexParLibelleEtDepartement()->FromStart(); it.Suivant();)
    AjouterChoix(AListe,
                 AAvecCodeDpt ? StrLibelleVilleEtCodeDepartement(it.Numero()) : StrLibelleDeVille(it.Numero()),
                 it.Numero());
}

// ------------------------------------------------------------------ VUV groups, profiles, families

QString TRequetesVisuGroupeVUV::StrNomGroupeVUV(uint32_t ANumeroGroupeVUV) {
  return ANumeroGroupeVUV ? FXiGroupeVUV->Get(ANumeroGroupeVUV).Nom.EnChaine() : QString();
}

QString TRequetesVisuGroupeVUV::StrANFFGroupeVUV(uint32_t ANumeroGroupeVUV) {
  return ANumeroGroupeVUV ? FXiGroupeVUV->Get(ANumeroGroupeVUV).ANFF.EnChaine() : QString();
}

QString TRequetesVisuProfils::StrLibelleAutorisationProfesseur(uint32_t ANumeroAutorisationProfesseur) {
  return Texte(FXiAutorisationProfesseur, ANumeroAutorisationProfesseur,
               [](const TypeAutorisationProfesseur& A) { return A.Libelle; });
}

void TRequetesVisuProfils::RemplirListeLibelleAutorisationProfesseur(TStringList& AListe) {
  for (TypeIter<TypeAutorisationProfesseur> it = FXiAutorisationProfesseur->FIndexParLibelle->FromStart();
       it.Suivant();)
    AjouterChoix(AListe, it.FArticle.Contenu().Libelle, it.Numero());
}

}  // namespace kvo
