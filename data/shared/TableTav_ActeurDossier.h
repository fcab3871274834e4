#pragma once
// The kinds of actor of a pupil's record, a name each (unique, case
// ignored). Three example actors are ordinary articles that the stored
// table creates when it finds the table empty.
#include <QString>
#include <array>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_OrigineCreationActeurDossier.h"

namespace kvo {

struct TypeActeurDossier {
  uint32_t Ident;
  TypeOrigineCreationActeurDossier OrigineCreation;
  QString Nom;
};
KVO_ARTICLE(TableTav_ActeurDossier, TypeActeurDossier, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation), KVO_FIELD(Nom))

class TXiActeurDossier_Base : public TXiClientServeur<TypeActeurDossier> {
  KVO_CLASS(TXiActeurDossier_Base, TXiClientServeur<TypeActeurDossier>)

 public:
  TXiActeurDossier_Base() {
    FIndexParNom = CreerIndex(true, {"Nom"}, 2);
    FIndexParOrigineCreationSaufUtilisateur =
        CreerIndexNonUniforme({"OrigineCreation"}, 3, &TXiActeurDossier_Base::ModeIndexOrigineCreation);
  }
  TIndexComparaison<TypeActeurDossier>* IndexParNom() const { return FIndexParNom; }
  TIndexComparaison<TypeActeurDossier>* IndexParOrigineCreationSaufUtilisateur() const {
    return FIndexParOrigineCreationSaufUtilisateur;
  }
  uint32_t NumeroArticleDeNom(const QString& ANom) {
    TypeActeurDossier m{};
    m.Nom = ANom;
    return FIndexParNom->TrouverNumero(m);
  }
  // 0 unless the origin's mode is modeUnique.
  uint32_t NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationActeurDossier AOrigineCreation) {
    TypeActeurDossier m{};
    m.OrigineCreation = AOrigineCreation;
    if (ModeIndexOrigineCreation(m) != TypeModeIndexation::modeUnique) return 0;
    return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(m);
  }
  virtual TypeModeIndexation ModeIndexOrigineCreation(const TypeActeurDossier& AValeur) = 0;

 protected:
  ~TXiActeurDossier_Base() override = default;
  TIndexComparaison<TypeActeurDossier>* FIndexParNom;
  TIndexComparaison<TypeActeurDossier>* FIndexParOrigineCreationSaufUtilisateur;
};

class TXiActeurDossier : public TXiActeurDossier_Base {
  KVO_CLASS(TXiActeurDossier, TXiActeurDossier_Base)

 public:
  static TXiActeurDossier* CreerTableIndexee() { return Create<TXiActeurDossier>(); }
  void InitialiserArticle(TypeActeurDossier& AArticle) override {
    inherited::InitialiserArticle(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationActeurDossier::OCAD_Utilisateur;
  }
  // The three example origins unique, the others not indexed.
  TypeModeIndexation ModeIndexOrigineCreation(const TypeActeurDossier& AValeur) override {
    return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationActeurDossier::OCAD_Expl_LEleve,
                                  TypeOrigineCreationActeurDossier::OCAD_Expl_UnAutreEleve);
  }
  // Without AAuxAccentsPre, the name index on its first field (case
  // ignored); with it, the family's search from the ASCII form.
  uint32_t TrouverNumeroDeNom(const QString& ANom, bool AAuxAccentsPre) {
    TypeActeurDossier m{};
    if (!AAuxAccentsPre) {
      m.Nom = ANom;
      return FIndexParNom->TrouverNumero(m, 1);
    }
    m.Nom = CleAscii7(ANom);
    return TrouverPremierSansCasseNiAccents(FIndexParNom, m, ANom, [](const TypeActeurDossier& A) { return A.Nom; });
  }

  // The example actors, in the order the stored table ensures them.
  struct TypeActeurExemple {
    TypeOrigineCreationActeurDossier OrigineCreation;
    QString Nom;
  };
  static std::array<TypeActeurExemple, 3> ActeursExemples() {
    using enum TypeOrigineCreationActeurDossier;
    return {{{OCAD_Expl_LEleve, TexteTraduisible("TableTav_ActeurDossier_LEleve", "L'élève")},
             {OCAD_Expl_UnProfesseur, TexteTraduisible("TableTav_ActeurDossier_UnProfesseur", "Un professeur")},
             {OCAD_Expl_UnAutreEleve, TexteTraduisible("TableTav_ActeurDossier_UnAutreEleve", "Un autre élève")}}};
  }

 protected:
  ~TXiActeurDossier() override = default;
};

}  // namespace kvo
