#pragma once
// The SMS models (common level): label, text with merge fields between « and
// », category and recipient kind kept as integers, the products and screens
// that offer the model. A label is unique per recipient kind and per category.
#include <QString>
#include <cstdint>
#include <vector>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_OptionVisibiliteMessage.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationSMSType, uint8_t, OCSMST_Utilisateur, OCSMST_Pre_RespAbsenceEleve,
         OCSMST_Pre_RespAbsenceEleveOuverte, OCSMST_Pre_RespCoursManqueEleve, OCSMST_Pre_RespRetardEleve,
         OCSMST_Expl_ProfBonneRentree)

struct TypeSMSType {
  uint32_t Ident;
  int32_t _OrigineCreation;
  int32_t _GenreDestinataire;
  int32_t _Categorie;
  QString Libelle;
  QString Texte;
  bool ProposeParDefaut;
  TypeProduitsMessage ProduitsUtilisateurs;
  int32_t _OptionsVisibilite;
};
KVO_ARTICLE(TableCP_SMSType, TypeSMSType, KVO_FIELD(Ident), KVO_FIELD(_OrigineCreation), KVO_FIELD(_GenreDestinataire),
            KVO_FIELD(_Categorie), KVO_FIELD(Libelle), KVO_FIELD(Texte), KVO_FIELD(ProposeParDefaut),
            KVO_FIELD(ProduitsUtilisateurs), KVO_FIELD(_OptionsVisibilite))

class TXiSMSType_Base : public TXiClientServeur<TypeSMSType> {
  KVO_CLASS(TXiSMSType_Base, TXiClientServeur<TypeSMSType>)

 public:
  TXiSMSType_Base() {
    FIndexParDestinataireEtLibelle = CreerIndex(true, {"_GenreDestinataire", "Libelle"}, 2);
    FIndexParCategorieEtLibelle = CreerIndex(true, {"_Categorie", "Libelle"}, 3);
    FIndexParDestinataireCategorieEtLibelle = CreerIndex(false, {"_GenreDestinataire", "_Categorie", "Libelle"}, 4);
  }

  TIndexComparaison<TypeSMSType>* IndexParDestinataireEtLibelle() const { return FIndexParDestinataireEtLibelle; }
  TIndexComparaison<TypeSMSType>* IndexParCategorieEtLibelle() const { return FIndexParCategorieEtLibelle; }
  TIndexComparaison<TypeSMSType>* IndexParDestinataireCategorieEtLibelle() const {
    return FIndexParDestinataireCategorieEtLibelle;
  }
  uint32_t NumeroArticleDeDestinataireEtLibelle(int32_t A_GenreDestinataire, const QString& ALibelle) {
    TypeSMSType m{};
    m._GenreDestinataire = A_GenreDestinataire;
    m.Libelle = ALibelle;
    return FIndexParDestinataireEtLibelle->TrouverNumero(m);
  }
  uint32_t NumeroArticleDeCategorieEtLibelle(int32_t A_Categorie, const QString& ALibelle) {
    TypeSMSType m{};
    m._Categorie = A_Categorie;
    m.Libelle = ALibelle;
    return FIndexParCategorieEtLibelle->TrouverNumero(m);
  }
  // The models of that recipient kind and category, by label.
  std::vector<uint32_t> NumerosArticlesDestinataireEtCategorie(int32_t A_GenreDestinataire, int32_t A_Categorie) {
    std::vector<uint32_t> r;
    TypeSMSType m{};
    m._GenreDestinataire = A_GenreDestinataire;
    m._Categorie = A_Categorie;
    for (TypeIter<TypeSMSType> it = FIndexParDestinataireCategorieEtLibelle->InitSearch(m); it.Suivant();) {
      const TypeSMSType& s = it.FArticle.Contenu();
      if (s._GenreDestinataire != A_GenreDestinataire || s._Categorie != A_Categorie) break;
      r.push_back(it.Numero());
    }
    return r;
  }

 protected:
  ~TXiSMSType_Base() override = default;
  TIndexComparaison<TypeSMSType>* FIndexParDestinataireEtLibelle;
  TIndexComparaison<TypeSMSType>* FIndexParCategorieEtLibelle;
  TIndexComparaison<TypeSMSType>* FIndexParDestinataireCategorieEtLibelle;
};

class TXiSMSType : public TXiSMSType_Base {
  KVO_CLASS(TXiSMSType, TXiSMSType_Base)

 public:
  static TXiSMSType* CreerTableIndexee() { return Create<TXiSMSType>(); }
  // The model's flag; False for a number that is no article.
  bool EstProposeParDefaut(uint32_t ANumero) const {
    const TypeSMSType* s = Contenu(ANumero);
    return s && s->ProposeParDefaut;
  }

 protected:
  ~TXiSMSType() override = default;
};

}  // namespace kvo
