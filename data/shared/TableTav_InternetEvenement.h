#pragma once
// The events of the web space's agenda.
#include <QString>
#include <cstdint>

#include "core/rtl/DateTime.h"
#include "core/rtl/Set.h"
#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

KVO_ENUM(TypeGenreInternetEvenement, uint8_t, GIE_Autres, GIE_ConseilDeClasse)
KVO_ENUM(TypeGenreInternetPublic, uint8_t, InternetPublic_Classe, InternetPublic_Groupe, InternetPublic_Professeur,
         InternetPublic_Parent, InternetPublic_Eleve, InternetPublic_MaitreDeStage, InternetPublic_Inspecteur,
         InternetPublic_Personnel)
using TypeListeInternetPublics = TSet<TypeGenreInternetPublic>;
static_assert(sizeof(TypeListeInternetPublics) == 1);

struct TypeInternetEvenement {
  uint32_t Ident;
  Type_ChaineCourte50 Titre;
  TDateTime DateDeDebut;
  TDateTime DateDeFin;
  TDateTime HeureDeDebut;
  TDateTime HeureDeFin;
  bool SansHoraire;
  TColor Couleur;
  Type_ChaineCourte255 Commentaire;
  bool Publie;
  TypeGenreInternetEvenement Genre;
  uint32_t IdentKVOSession;
  TypeListeInternetPublics ListePublics;
};
KVO_ARTICLE(TableTav_InternetEvenement, TypeInternetEvenement, KVO_FIELD(Ident), KVO_FIELD(Titre),
            KVO_FIELD(DateDeDebut), KVO_FIELD(DateDeFin), KVO_FIELD(HeureDeDebut), KVO_FIELD(HeureDeFin),
            KVO_FIELD(SansHoraire), KVO_FIELD(Couleur), KVO_FIELD(Commentaire), KVO_FIELD(Publie), KVO_FIELD(Genre),
            KVO_FIELD(IdentKVOSession), KVO_FIELD(ListePublics))

class TXiInternetEvenement_Base : public TXiClientServeur<TypeInternetEvenement> {
  KVO_CLASS(TXiInternetEvenement_Base, TXiClientServeur<TypeInternetEvenement>)

 public:
  TXiInternetEvenement_Base() {
    FIndexParDateDeDebut = CreerIndex(false, {"DateDeDebut"}, 2);
    FIndexParGenreEtDateDeDebut = CreerIndex(false, {"Genre", "DateDeDebut"}, 3);
  }

  TIndexComparaison<TypeInternetEvenement>* IndexParDateDeDebut() const { return FIndexParDateDeDebut; }
  TIndexComparaison<TypeInternetEvenement>* IndexParGenreEtDateDeDebut() const { return FIndexParGenreEtDateDeDebut; }

 protected:
  ~TXiInternetEvenement_Base() override = default;
  TIndexComparaison<TypeInternetEvenement>* FIndexParDateDeDebut;
  TIndexComparaison<TypeInternetEvenement>* FIndexParGenreEtDateDeDebut;
};

class TXiInternetEvenement : public TXiInternetEvenement_Base {
  KVO_CLASS(TXiInternetEvenement, TXiInternetEvenement_Base)

 public:
  static TXiInternetEvenement* CreerTableIndexee() { return Create<TXiInternetEvenement>(); }

  void InitialiserArticle(TypeInternetEvenement& AArticle) override {
    inherited::InitialiserArticle(AArticle);
    AArticle.Genre = TypeGenreInternetEvenement::GIE_Autres;
    AArticle.IdentKVOSession = 0;
  }
  // Red 255, green 160, blue 172.
  static TColor GetCouleurConseilDeClasseParDefaut() { return TColor(0xACA0FF); }
  static QString GetTitreConseilDeClasseParDefaut() {
    return TexteTraduisible("TableTav_InternetEvenement_ConseilDeClasse", "Conseil de classe");
  }

 protected:
  ~TXiInternetEvenement() override = default;
};

}  // namespace kvo
