#pragma once
// The credentials of every login of the shared data (staff, teachers,
// guardians, pupils, tutors, inspectors): the kind of account and of
// connection, the login and password enciphered (never in clear), and how
// and when the password was last set. A login exists once per kind of
// connection and kind of account, case ignored.
#include <cstdint>

#include "core/containers/LoginCrypte.h"
#include "core/rtl/DateTime.h"
#include "data/shared/FamilleTablesTav.h"

namespace kvo {

KVO_ENUM(TypeGenreAuthentifiant, uint8_t, GAut_Tavrin, GAut_ENT, GAut_CAS, GAut_Ostrel)
KVO_ENUM(TypeGenreConnexion, uint8_t, GConnex_PersonnelProfs, GConnex_Resp, GConnex_Eleves, GConnex_MaitresStages,
         GConnex_Academie)
KVO_ENUM(TypeModificationMotDePasse, uint8_t, TMMDP_Initialisation, TMMDP_RecuperationKVO, TMMDP_Utilisateur)

struct TypeAuthentifiant {
  uint32_t Ident;
  TypeGenreAuthentifiant GenreAuthentifiant;
  TypeGenreConnexion GenreConnexion;
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasse;
  bool MasquerMDP;
  TypeModificationMotDePasse GenreModifMDP;
  TDateTime DateModifMDP;
};
KVO_ARTICLE(TableTav_Authentifiant, TypeAuthentifiant, KVO_FIELD(Ident), KVO_FIELD(GenreAuthentifiant),
            KVO_FIELD(GenreConnexion), KVO_FIELD(Login), KVO_FIELD(MotDePasse), KVO_FIELD(MasquerMDP),
            KVO_FIELD(GenreModifMDP), KVO_FIELD(DateModifMDP))

class TXiAuthentifiant_Base : public TXiClientServeur<TypeAuthentifiant> {
  KVO_CLASS(TXiAuthentifiant_Base, TXiClientServeur<TypeAuthentifiant>)

 public:
  TXiAuthentifiant_Base() {
    FIndexParLoginGenreConnexionEtGenreAuth =
        CreerIndex(true, {"Login", "GenreConnexion", "GenreAuthentifiant"}, 2);
    FIndexParGenreAuthEtGenreConnexion = CreerIndex(false, {"GenreAuthentifiant", "GenreConnexion"}, 3);
  }

  TIndexComparaison<TypeAuthentifiant>* IndexParLoginGenreConnexionEtGenreAuth() const {
    return FIndexParLoginGenreConnexionEtGenreAuth;
  }
  TIndexComparaison<TypeAuthentifiant>* IndexParGenreAuthEtGenreConnexion() const {
    return FIndexParGenreAuthEtGenreConnexion;
  }
  uint32_t NumeroArticleDeLoginGenreConnexionEtGenreAuth(const TypeLoginCrypte& ALogin,
                                                         TypeGenreConnexion AGenreConnexion,
                                                         TypeGenreAuthentifiant AGenreAuthentifiant) {
    TypeAuthentifiant m{};
    m.Login = ALogin;
    m.GenreConnexion = AGenreConnexion;
    m.GenreAuthentifiant = AGenreAuthentifiant;
    return FIndexParLoginGenreConnexionEtGenreAuth->TrouverNumero(m);
  }

 protected:
  ~TXiAuthentifiant_Base() override = default;
  TIndexComparaison<TypeAuthentifiant>* FIndexParLoginGenreConnexionEtGenreAuth;
  TIndexComparaison<TypeAuthentifiant>* FIndexParGenreAuthEtGenreConnexion;
};

class TXiAuthentifiant : public TXiAuthentifiant_Base {
  KVO_CLASS(TXiAuthentifiant, TXiAuthentifiant_Base)

 public:
  static TXiAuthentifiant* CreerTableIndexee() { return Create<TXiAuthentifiant>(); }
  // The empty login and password, shown, set at creation now.
  void InitialiserArticle(TypeAuthentifiant& AArticle) override {
    inherited::InitialiserArticle(AArticle);
    AArticle.MasquerMDP = false;
    EncoderLoginCrypte(AArticle.Login, QString());
    EncoderMotDePasseCrypte(AArticle.MotDePasse, QString());
    AArticle.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Initialisation;
    AArticle.DateModifMDP = Now();
  }
  // The number that stands for no credentials.
  static constexpr uint32_t NumeroArticleVide() { return 0; }

 protected:
  ~TXiAuthentifiant() override = default;
};

}  // namespace kvo
