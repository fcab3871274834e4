#include "data/objects/RequetesAuthentifiant.h"

#include <algorithm>

#include "app/users/CustomCodage.h"
#include "core/objects/MethodesChaine.h"
#include "core/rtl/Strings.h"
#include "data/shared/FamilleTablesTav.h"

namespace kvo {

namespace {

using G = TypeGenreAuthentifiant;
using C = TypeGenreConnexion;

bool Contient(const TCardinalDynArray& ANumeros, uint32_t ANumero) {
  return ANumero != 0 && std::find(ANumeros.begin(), ANumeros.end(), ANumero) != ANumeros.end();
}

// Upper case, without "-", "_", "," and "'".
QString Nettoyer(const QString& ATexte) {
  QString r = AnsiUpperCase(ATexte);
  TMethodesChaine::EnleverCaracteres(r, QStringLiteral("-_,'"));
  return r;
}

// Random decimal digits 0 to 8 until the text has ALongueur characters.
void CompleterParChiffres(QString& ATexte, uint32_t ALongueur) {
  while (uint32_t(ATexte.size()) < ALongueur) ATexte += QChar(u'0' + TCustomCodage::TirageUniforme(9));
}

TypeLoginCrypte Login(const QString& ATexte) {
  TypeLoginCrypte l;
  EncoderLoginCrypte(l, ATexte);
  return l;
}

TypeLoginCrypte LoginVide() { return Login(QString()); }

}  // namespace

TRequetesAuthentifiant::TRequetesAuthentifiant(TXiAuthentifiant* AXiAuthentifiant,
                                               TXiInspecteurPedagogique* AXiInspecteurPedagogique,
                                               TXiResponsable* AXiResponsable, TXiProfesseur* AXiProfesseur,
                                               TXiPersonnel* AXiPersonnel)
    : FXiAuthentifiant(AXiAuthentifiant),
      FXiInspecteurPedagogique(AXiInspecteurPedagogique),
      FXiPersonnel(AXiPersonnel),
      FXiResponsable(AXiResponsable),
      FXiProfesseur(AXiProfesseur) {}

// ------------------------------------------------------------------ holders

TCardinalDynArray TRequetesAuthentifiant::ProfesseursDe(TypeGenreAuthentifiant AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case G::GAut_Tavrin: return FXiProfesseur->NumerosArticlesDAuthentifiantNumero(ANumero);
    case G::GAut_ENT: return FXiProfesseur->NumerosArticlesDAuthentifiantENTNumero(ANumero);
    case G::GAut_CAS: return FXiProfesseur->NumerosArticlesDAuthentifiantCASNumero(ANumero);
    case G::GAut_Ostrel: return FXiProfesseur->NumerosArticlesDAuthentifiantOstrelNumero(ANumero);
  }
  return {};
}

TCardinalDynArray TRequetesAuthentifiant::PersonnelsDe(TypeGenreAuthentifiant AGenre, uint32_t ANumero) {
  if (AGenre == G::GAut_Tavrin) return FXiPersonnel->NumerosArticlesDAuthentifiantNumero(ANumero);
  if (AGenre == G::GAut_CAS) return FXiPersonnel->NumerosArticlesDAuthentifiantCASNumero(ANumero);
  return {};
}

TCardinalDynArray TRequetesAuthentifiant::ResponsablesDe(TypeGenreAuthentifiant AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case G::GAut_Tavrin: return FXiResponsable->NumerosArticlesDAuthentifiantNumero(ANumero);
    case G::GAut_ENT: return FXiResponsable->NumerosArticlesDAuthentifiantENTNumero(ANumero);
    case G::GAut_CAS: return FXiResponsable->NumerosArticlesDAuthentifiantCASNumero(ANumero);
    case G::GAut_Ostrel: return {};
  }
  return {};
}

TCardinalDynArray TRequetesAuthentifiant::InspecteursDe(TypeGenreAuthentifiant AGenre, uint32_t ANumero) {
  if (AGenre == G::GAut_Tavrin) return FXiInspecteurPedagogique->NumerosArticlesDAuthentifiantNumero(ANumero);
  if (AGenre == G::GAut_CAS) return FXiInspecteurPedagogique->NumerosArticlesDAuthentifiantCASNumero(ANumero);
  return {};
}

// ------------------------------------------------------------------ credentials of a person

TypeAuthentifiant TRequetesAuthentifiant::AuthentifiantOuDefaut(uint32_t ANumeroAuthentifiant,
                                                                TypeGenreAuthentifiant AGenre,
                                                                TypeGenreConnexion AConnexion) {
  if (ANumeroAuthentifiant != 0)
    if (const TypeAuthentifiant* a = FXiAuthentifiant->Contenu(ANumeroAuthentifiant)) return *a;
  TypeAuthentifiant a = FXiAuthentifiant->NouvelArticle();
  a.GenreAuthentifiant = AGenre;
  a.GenreConnexion = AConnexion;
  return a;
}

#define KVO_AUTHENTIFIANT_DE(Methode, Table, Type, Champ, Genre, Connexion)             \
  TypeAuthentifiant TRequetesAuthentifiant::Methode(uint32_t ANumero) {                 \
    const Type* p = ANumero ? Table->Contenu(ANumero) : nullptr;                        \
    return AuthentifiantOuDefaut(p ? p->Champ : 0, G::Genre, C::Connexion);             \
  }
KVO_AUTHENTIFIANT_DE(GetAuthentifiantDeResponsable, FXiResponsable, TypeResponsable, NumeroAuthentifiant, GAut_Tavrin,
                     GConnex_Resp)
KVO_AUTHENTIFIANT_DE(GetAuthentifiantENTDeResponsable, FXiResponsable, TypeResponsable, NumeroAuthentifiantENT,
                     GAut_ENT, GConnex_Resp)
KVO_AUTHENTIFIANT_DE(GetAuthentifiantDInspecteur, FXiInspecteurPedagogique, TypeInspecteurPedagogique,
                     NumeroAuthentifiant, GAut_Tavrin, GConnex_Academie)
KVO_AUTHENTIFIANT_DE(GetAuthentifiantCASDInspecteur, FXiInspecteurPedagogique, TypeInspecteurPedagogique,
                     NumeroAuthentifiantCAS, GAut_CAS, GConnex_Academie)
KVO_AUTHENTIFIANT_DE(GetAuthentifiantDePersonnel, FXiPersonnel, TypePersonnel, NumeroAuthentifiant, GAut_Tavrin,
                     GConnex_Academie)
KVO_AUTHENTIFIANT_DE(GetAuthentifiantCASDePersonnel, FXiPersonnel, TypePersonnel, NumeroAuthentifiantCAS, GAut_CAS,
                     GConnex_Academie)
KVO_AUTHENTIFIANT_DE(GetAuthentifiantDeProfesseurNumero, FXiProfesseur, TypeProfesseur, NumeroAuthentifiant,
                     GAut_Tavrin, GConnex_PersonnelProfs)
KVO_AUTHENTIFIANT_DE(GetAuthentifiantENTDeProfesseurNumero, FXiProfesseur, TypeProfesseur, NumeroAuthentifiantENT,
                     GAut_ENT, GConnex_PersonnelProfs)
KVO_AUTHENTIFIANT_DE(GetAuthentifiantOstrelDeProfesseurNumero, FXiProfesseur, TypeProfesseur,
                     NumeroAuthentifiantOstrel, GAut_Ostrel, GConnex_PersonnelProfs)
#undef KVO_AUTHENTIFIANT_DE

// ------------------------------------------------------------------ passwords

TypeMotDePasseCrypte TRequetesAuthentifiant::MotDePasseSuivantMasqueDAuthentifiant(
    const TypeAuthentifiant& AAuthentifiant) {
  if (!AAuthentifiant.MasquerMDP) return AAuthentifiant.MotDePasse;
  TypeMotDePasseCrypte m;
  EncoderMotDePasseCrypte(m, QStringLiteral("*****"));
  return m;
}

uint32_t TRequetesAuthentifiant::TailleloginMinDeGenre(TypeGenreAuthentifiant AGenreAuthentifiant) {
  return AGenreAuthentifiant == G::GAut_ENT ? 16 : 5;
}

TypeMotDePasseCrypte TRequetesAuthentifiant::MotdePasseAleatoire(uint32_t ATailleMotdePasse) {
  QString clair = TCustomCodage::GetRandomString(int32_t(ATailleMotdePasse), true, false, true);
  TypeMotDePasseCrypte m;
  EncoderMotDePasseCrypte(m, clair);
  EffacerTexte(clair);
  return m;
}

TypeMotDePasseCrypte TRequetesAuthentifiant::InitialisationMotDePasseSiVide(const TypeMotDePasseCrypte& AMotDePasse) {
  QString clair = DecoderMotDePasseCrypte(AMotDePasse);
  const bool vide = clair.isEmpty();
  EffacerTexte(clair);
  return vide ? InitialisationMotDePasse() : AMotDePasse;
}

TypeMotDePasseCrypte TRequetesAuthentifiant::MotdePasseInitialDeGenre(TypeGenreAuthentifiant AGenreAuthentifiant) {
  if (AGenreAuthentifiant == G::GAut_Tavrin) return MotdePasseAleatoire(6);
  TypeMotDePasseCrypte m;
  EncoderMotDePasseCrypte(m, QString());
  return m;
}

// ------------------------------------------------------------------ used logins

bool TRequetesAuthentifiant::LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(
    TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginCrypte& ALogin, bool& AEstProfesseur,
    uint32_t& ANumeroTrouve, bool APersonneAIgnorerEstProf, uint32_t ANumeroAIgnorer) {
  ANumeroTrouve = 0;
  const uint32_t c = FXiAuthentifiant->NumeroArticleDeLoginGenreConnexionEtGenreAuth(
      ALogin, C::GConnex_PersonnelProfs, AGenreAuthentifiant);
  if (c == 0) return false;
  const TCardinalDynArray profs = ProfesseursDe(AGenreAuthentifiant, c);
  const TCardinalDynArray personnels = PersonnelsDe(AGenreAuthentifiant, c);
  if (Contient(APersonneAIgnorerEstProf ? profs : personnels, ANumeroAIgnorer)) return false;
  if (!profs.empty()) {
    AEstProfesseur = true;
    ANumeroTrouve = profs.front();
  } else if (!personnels.empty()) {
    AEstProfesseur = false;
    ANumeroTrouve = personnels.front();
  }
  return true;
}

bool TRequetesAuthentifiant::Utilise(TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre,
                                     const TypeLoginCrypte& ALogin, uint32_t AAIgnorer, uint32_t& ATrouve,
                                     TCardinalDynArray (TRequetesAuthentifiant::*ATitulaires)(TypeGenreAuthentifiant,
                                                                                              uint32_t)) {
  ATrouve = 0;
  const uint32_t c = FXiAuthentifiant->NumeroArticleDeLoginGenreConnexionEtGenreAuth(ALogin, AConnexion, AGenre);
  if (c == 0) return false;
  const TCardinalDynArray titulaires = (this->*ATitulaires)(AGenre, c);
  if (Contient(titulaires, AAIgnorer)) return false;
  if (!titulaires.empty()) ATrouve = titulaires.front();
  return true;
}

bool TRequetesAuthentifiant::LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(
    TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginCrypte& ALogin, uint32_t ANumeroResponsableAIgnorer,
    uint32_t& ANumeroResponsableTrouve) {
  if (AGenreAuthentifiant != G::GAut_ENT)
    return Utilise(C::GConnex_Resp, AGenreAuthentifiant, ALogin, ANumeroResponsableAIgnorer, ANumeroResponsableTrouve,
                   &TRequetesAuthentifiant::ResponsablesDe);
  // ENT logins of guardians live among the credentials of teachers and staff.
  ANumeroResponsableTrouve = 0;
  std::vector<uint32_t> credentials;
  TypeAuthentifiant m{};
  m.GenreAuthentifiant = G::GAut_ENT;
  m.GenreConnexion = C::GConnex_PersonnelProfs;
  for (TypeIter<TypeAuthentifiant> it = FXiAuthentifiant->IndexParGenreAuthEtGenreConnexion()->InitSearch(m, 2);
       it.Suivant();) {
    const TypeAuthentifiant& a = it.FArticle.Contenu();
    if (a.GenreAuthentifiant != G::GAut_ENT || a.GenreConnexion != C::GConnex_PersonnelProfs) break;
    credentials.push_back(it.Numero());
  }
  for (uint32_t n : credentials) {
    const TypeAuthentifiant* a = FXiAuthentifiant->Contenu(n);
    if (!a) continue;
    const TCardinalDynArray responsables = FXiResponsable->NumerosArticlesDAuthentifiantENTNumero(n);
    const bool meme = OrdreLoginsCryptes(a->Login, ALogin) == 0;
    if (!responsables.empty()) {
      if (!Contient(responsables, ANumeroResponsableAIgnorer) && meme) {
        ANumeroResponsableTrouve = responsables.front();
        return true;
      }
    } else if (meme) {
      return true;
    }
  }
  return false;
}

bool TRequetesAuthentifiant::LoginPourGenreAuthentifiantEstDejaUtilisePourConnexionAcademie(
    TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginCrypte& ALogin, uint32_t ANumeroInspecteurAIgnorer,
    uint32_t& ANumeroInspecteurTrouve) {
  return Utilise(C::GConnex_Academie, AGenreAuthentifiant, ALogin, ANumeroInspecteurAIgnorer, ANumeroInspecteurTrouve,
                 &TRequetesAuthentifiant::InspecteursDe);
}

bool TRequetesAuthentifiant::LoginDeGenreLibrePourLeProfesseurNumero(TypeGenreAuthentifiant AGenreAuthentifiant,
                                                                     const TypeLoginCrypte& ALogin,
                                                                     uint32_t ANumeroProfesseur) {
  bool prof = false;
  uint32_t trouve = 0;
  return !LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(AGenreAuthentifiant, ALogin, prof, trouve,
                                                                             true, ANumeroProfesseur);
}

uint32_t TRequetesAuthentifiant::NumeroProfesseurDeLogin(const TypeLoginCrypte& ALogin, bool ARecupererMotdePasse,
                                                         TypeMotDePasseCrypte& AMotDePasse) {
  EncoderMotDePasseCrypte(AMotDePasse, QString());
  bool prof = false;
  uint32_t trouve = 0;
  if (!LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(G::GAut_Tavrin, ALogin, prof, trouve, true,
                                                                          0) ||
      !prof || trouve == 0)
    return 0;
  if (ARecupererMotdePasse) AMotDePasse = GetMotDePasseDeProfesseurNumero(trouve);
  return trouve;
}

namespace {
template <class F>
uint32_t ProfesseurDeLogin(F&& ATest) {
  bool prof = false;
  uint32_t trouve = 0;
  return ATest(prof, trouve) && prof ? trouve : 0;
}
}  // namespace

uint32_t TRequetesAuthentifiant::NumeroProfesseurDeLoginENT(const TypeLoginCrypte& ALogin) {
  return ProfesseurDeLogin([&](bool& p, uint32_t& t) {
    return LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(G::GAut_ENT, ALogin, p, t, true, 0);
  });
}

uint32_t TRequetesAuthentifiant::NumeroProfesseurDeLoginCAS(const TypeLoginCrypte& ALogin) {
  return ProfesseurDeLogin([&](bool& p, uint32_t& t) {
    return LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(G::GAut_CAS, ALogin, p, t, true, 0);
  });
}

uint32_t TRequetesAuthentifiant::NumeroResponsableDeLogin(const TypeLoginCrypte& ALogin) {
  uint32_t trouve = 0;
  return LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(G::GAut_Tavrin, ALogin, 0, trouve) ? trouve : 0;
}

uint32_t TRequetesAuthentifiant::NumeroResponsableDeLoginENT(const TypeLoginCrypte& ALogin) {
  uint32_t trouve = 0;
  return LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(G::GAut_ENT, ALogin, 0, trouve) ? trouve : 0;
}

uint32_t TRequetesAuthentifiant::NumeroInspecteurDeLogin(const TypeLoginCrypte& ALogin) {
  uint32_t trouve = 0;
  return LoginPourGenreAuthentifiantEstDejaUtilisePourConnexionAcademie(G::GAut_Tavrin, ALogin, 0, trouve) ? trouve : 0;
}

// ------------------------------------------------------------------ from a credential to its person

bool TRequetesAuthentifiant::TrouverProfOuPersonnelDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                                  uint32_t& ANumeroPersonne, bool& AProfesseur) {
  ANumeroPersonne = 0;
  const TypeAuthentifiant* a = ANumeroAuthentifiant ? FXiAuthentifiant->Contenu(ANumeroAuthentifiant) : nullptr;
  if (!a || a->GenreConnexion != C::GConnex_PersonnelProfs) return false;
  const TCardinalDynArray profs = ProfesseursDe(a->GenreAuthentifiant, ANumeroAuthentifiant);
  const TCardinalDynArray personnels = PersonnelsDe(a->GenreAuthentifiant, ANumeroAuthentifiant);
  if (profs.size() + personnels.size() != 1) return false;
  AProfesseur = !profs.empty();
  ANumeroPersonne = AProfesseur ? profs.front() : personnels.front();
  return true;
}

namespace {
bool SeulTitulaire(const TCardinalDynArray& ATitulaires, uint32_t& ANumero) {
  ANumero = ATitulaires.size() == 1 ? ATitulaires.front() : 0;
  return ATitulaires.size() == 1;
}
}  // namespace

bool TRequetesAuthentifiant::TrouverInspecteurDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                             uint32_t& ANumeroInspecteur) {
  ANumeroInspecteur = 0;
  const TypeAuthentifiant* a = ANumeroAuthentifiant ? FXiAuthentifiant->Contenu(ANumeroAuthentifiant) : nullptr;
  if (!a || a->GenreConnexion != C::GConnex_Academie) return false;
  return SeulTitulaire(InspecteursDe(a->GenreAuthentifiant, ANumeroAuthentifiant), ANumeroInspecteur);
}

bool TRequetesAuthentifiant::TrouverPersonnelDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                            uint32_t& ANumeroPersonnel) {
  ANumeroPersonnel = 0;
  const TypeAuthentifiant* a = ANumeroAuthentifiant ? FXiAuthentifiant->Contenu(ANumeroAuthentifiant) : nullptr;
  if (!a || a->GenreConnexion != C::GConnex_Academie) return false;
  return SeulTitulaire(PersonnelsDe(a->GenreAuthentifiant, ANumeroAuthentifiant), ANumeroPersonnel);
}

bool TRequetesAuthentifiant::TrouverResponsableDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                              uint32_t& ANumeroResponsable) {
  ANumeroResponsable = 0;
  const TypeAuthentifiant* a = ANumeroAuthentifiant ? FXiAuthentifiant->Contenu(ANumeroAuthentifiant) : nullptr;
  if (!a || a->GenreConnexion != C::GConnex_Resp) return false;
  const TCardinalDynArray r = ResponsablesDe(a->GenreAuthentifiant, ANumeroAuthentifiant);
  if (r.empty()) return false;
  ANumeroResponsable = r.front();
  return true;
}

// ------------------------------------------------------------------ logins

TypeLoginCrypte TRequetesAuthentifiant::CalculerLogin(const QString& ANom, const QString& APrenom,
                                                      TypeModeCalculLogin AMode, TypeGenreAuthentifiant AGenre,
                                                      const TEstUtilise& AEstUtilise) {
  const uint32_t minimum = TailleloginMinDeGenre(AGenre);
  if (AMode == TypeModeCalculLogin::MCL_Aleatoire) {
    TypeLoginCrypte l;
    for (int i = 0; i < 1000; ++i) {
      l = Login(TCustomCodage::GetRandomString(int32_t(minimum), true, false, AGenre == G::GAut_ENT));
      if (!AEstUtilise(l)) break;
    }
    return l;
  }
  const QString nom = Nettoyer(ANom), prenom = Nettoyer(APrenom);
  QString texte;
  if (AMode == TypeModeCalculLogin::MCL_Nom) {
    if (uint32_t(nom.size()) < minimum) {
      texte = nom + prenom.left(qsizetype(minimum) - nom.size());
      CompleterParChiffres(texte, minimum);
    } else {
      texte = nom;
    }
  } else {
    texte = nom.left(3) + prenom.left(2);
    CompleterParChiffres(texte, minimum);
  }
  texte = VersAscii7(texte);
  TypeLoginCrypte l = Login(texte);
  for (int i = 1; i <= 1000 && AEstUtilise(l); ++i) l = Login(texte + QString::number(i));
  return l;
}

TypeLoginCrypte TRequetesAuthentifiant::LoginInitialDeGenreResponsable(const QString& ANom, const QString& APrenom,
                                                                       TypeGenreAuthentifiant AGenreAuthentifiant) {
  auto utilise = [this, AGenreAuthentifiant](const TypeLoginCrypte& L) {
    uint32_t t = 0;
    return LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(AGenreAuthentifiant, L, 0, t);
  };
  if (AGenreAuthentifiant == G::GAut_Tavrin)
    return CalculerLogin(ANom, APrenom, TypeModeCalculLogin::MCL_Nom, AGenreAuthentifiant, utilise);
  if (AGenreAuthentifiant == G::GAut_ENT)
    return CalculerLogin(ANom, APrenom, TypeModeCalculLogin::MCL_Aleatoire, AGenreAuthentifiant, utilise);
  return LoginVide();
}

TypeLoginCrypte TRequetesAuthentifiant::LoginInitialDeGenreInspecteur(const QString& ANom, const QString& APrenom,
                                                                      TypeGenreAuthentifiant AGenreAuthentifiant) {
  if (AGenreAuthentifiant != G::GAut_Tavrin) return LoginVide();
  return CalculerLogin(ANom, APrenom, TypeModeCalculLogin::MCL_Nom, AGenreAuthentifiant,
                       [this, AGenreAuthentifiant](const TypeLoginCrypte& L) {
                         uint32_t t = 0;
                         return LoginPourGenreAuthentifiantEstDejaUtilisePourConnexionAcademie(AGenreAuthentifiant, L,
                                                                                               0, t);
                       });
}

TypeLoginCrypte TRequetesAuthentifiant::LoginInitialDeGenrePersonnel(const QString& ANom, const QString& APrenom,
                                                                     TypeGenreAuthentifiant AGenreAuthentifiant) {
  if (AGenreAuthentifiant != G::GAut_Tavrin) return LoginVide();
  return CalculerLogin(ANom, APrenom, TypeModeCalculLogin::MCL_Nom, AGenreAuthentifiant,
                       [this, AGenreAuthentifiant](const TypeLoginCrypte& L) {
                         bool p = false;
                         uint32_t t = 0;
                         return LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(
                             AGenreAuthentifiant, L, p, t, false, 0);
                       });
}

TypeLoginCrypte TRequetesAuthentifiant::LoginInitialDeGenreProfesseur(const QString& ANom, const QString& APrenom,
                                                                      TypeGenreAuthentifiant AGenreAuthentifiant,
                                                                      uint32_t ANumeroProfesseur) {
  switch (AGenreAuthentifiant) {
    case G::GAut_Tavrin:
      return LoginSelonModeDeGenreProfesseur(ANom, APrenom, TypeModeCalculLogin::MCL_Nom, AGenreAuthentifiant,
                                             ANumeroProfesseur);
    case G::GAut_ENT:
      return LoginSelonModeDeGenreProfesseur(ANom, APrenom, TypeModeCalculLogin::MCL_Aleatoire, AGenreAuthentifiant,
                                             ANumeroProfesseur);
    case G::GAut_Ostrel:
      return LoginSelonModeDeGenreProfesseur(ANom, QString(), TypeModeCalculLogin::MCL_Nom, AGenreAuthentifiant,
                                             ANumeroProfesseur);
    case G::GAut_CAS: break;
  }
  return LoginVide();
}

void TRequetesAuthentifiant::InitialisationLoginDeGenreResponsableSiVide(const QString& ANom, const QString& APrenom,
                                                                         TypeGenreAuthentifiant AGenreAuthentifiant,
                                                                         TypeLoginCrypte& ALogin) {
  QString clair = DecoderLoginCrypte(ALogin);
  const bool vide = clair.isEmpty();
  EffacerTexte(clair);
  if (vide) ALogin = LoginInitialDeGenreResponsable(ANom, APrenom, AGenreAuthentifiant);
}

TypeLoginCrypte TRequetesAuthentifiant::LoginSelonModeDeGenreResponsableNumero(
    uint32_t ANumero, TypeModeCalculLogin AModeCalculLogin, TypeGenreAuthentifiant AGenreAuthentifiant) {
  const TypeResponsable* r = ANumero ? FXiResponsable->Contenu(ANumero) : nullptr;
  if (!r) return LoginVide();
  return CalculerLogin(r->Nom, r->Prenoms, AModeCalculLogin, AGenreAuthentifiant,
                       [this, AGenreAuthentifiant, ANumero](const TypeLoginCrypte& L) {
                         uint32_t t = 0;
                         return LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(AGenreAuthentifiant, L,
                                                                                               ANumero, t);
                       });
}

TypeLoginCrypte TRequetesAuthentifiant::LoginSelonModeDeGenreInspecteurNumero(
    uint32_t ANumero, TypeModeCalculLogin AModeCalculLogin, TypeGenreAuthentifiant AGenreAuthentifiant) {
  const TypeInspecteurPedagogique* i = ANumero ? FXiInspecteurPedagogique->Contenu(ANumero) : nullptr;
  if (!i) return LoginVide();
  return CalculerLogin(i->Nom, i->Prenom, AModeCalculLogin, AGenreAuthentifiant,
                       [this, AGenreAuthentifiant, ANumero](const TypeLoginCrypte& L) {
                         uint32_t t = 0;
                         return LoginPourGenreAuthentifiantEstDejaUtilisePourConnexionAcademie(AGenreAuthentifiant, L,
                                                                                               ANumero, t);
                       });
}

TypeLoginCrypte TRequetesAuthentifiant::LoginSelonModeDeGenrePersonnelNumero(
    uint32_t ANumero, TypeModeCalculLogin AModeCalculLogin, TypeGenreAuthentifiant AGenreAuthentifiant) {
  const TypePersonnel* p = ANumero ? FXiPersonnel->Contenu(ANumero) : nullptr;
  if (!p) return LoginVide();
  // The staff member's number is ignored among the inspectors, as the academy test knows only them.
  return CalculerLogin(p->Nom, p->Prenom, AModeCalculLogin, AGenreAuthentifiant,
                       [this, AGenreAuthentifiant, ANumero](const TypeLoginCrypte& L) {
                         uint32_t t = 0;
                         return LoginPourGenreAuthentifiantEstDejaUtilisePourConnexionAcademie(AGenreAuthentifiant, L,
                                                                                               ANumero, t);
                       });
}

TypeLoginCrypte TRequetesAuthentifiant::LoginSelonModeDeGenreProfesseur(const QString& ANom, const QString& APrenom,
                                                                        TypeModeCalculLogin AModeCalculLogin,
                                                                        TypeGenreAuthentifiant AGenreAuthentifiant,
                                                                        uint32_t ANumeroProfesseur) {
  return CalculerLogin(ANom, APrenom, AModeCalculLogin, AGenreAuthentifiant,
                       [this, AGenreAuthentifiant, ANumeroProfesseur](const TypeLoginCrypte& L) {
                         bool p = false;
                         uint32_t t = 0;
                         return LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(
                             AGenreAuthentifiant, L, p, t, true, ANumeroProfesseur);
                       });
}

TypeLoginCrypte TRequetesAuthentifiant::LoginSelonModeDeGenreProfesseurNumero(
    uint32_t ANumeroProfesseur, TypeModeCalculLogin AModeCalculLogin, TypeGenreAuthentifiant AGenreAuthentifiant) {
  const TypeProfesseur* p = ANumeroProfesseur ? FXiProfesseur->Contenu(ANumeroProfesseur) : nullptr;
  if (!p) return LoginVide();
  return LoginSelonModeDeGenreProfesseur(p->Nom, p->Prenom, AModeCalculLogin, AGenreAuthentifiant, ANumeroProfesseur);
}

// ------------------------------------------------------------------ display texts

namespace {
const QString cMasque = QStringLiteral("******");
}

QString TRequetesVisuAuthentifiants::StrLoginDeResponsable(const TypeAuthentifiant& AAuthentifiant, bool AAfficher) {
  return AAfficher ? DecoderLoginCrypte(AAuthentifiant.Login) : cMasque;
}
QString TRequetesVisuAuthentifiants::StrLoginDeResponsable(uint32_t ANumero, bool AAfficher) {
  return StrLoginDeResponsable(FRequetesAuthentifiant->GetAuthentifiantDeResponsable(ANumero), AAfficher);
}
QString TRequetesVisuAuthentifiants::StrLoginEnClairDeResponsable(const TypeAuthentifiant& AAuthentifiant) {
  return DecoderLoginCrypte(AAuthentifiant.Login);
}
QString TRequetesVisuAuthentifiants::StrLoginEnClairDeResponsable(uint32_t ANumero) {
  return StrLoginEnClairDeResponsable(FRequetesAuthentifiant->GetAuthentifiantDeResponsable(ANumero));
}
QString TRequetesVisuAuthentifiants::StrMotDePasseDeResponsable(const TypeAuthentifiant& AAuthentifiant,
                                                                bool AUtiliseMasque) {
  if (AUtiliseMasque && AAuthentifiant.MasquerMDP) return cMasque;
  return DecoderMotDePasseCrypte(AAuthentifiant.MotDePasse);
}
QString TRequetesVisuAuthentifiants::StrMotDePasseDeResponsable(uint32_t ANumero, bool AUtiliseMasque) {
  return StrMotDePasseDeResponsable(FRequetesAuthentifiant->GetAuthentifiantDeResponsable(ANumero), AUtiliseMasque);
}
QString TRequetesVisuAuthentifiants::StrLoginENTDeResponsable(uint32_t ANumero, bool AAfficher) {
  return AAfficher ? DecoderLoginCrypte(FRequetesAuthentifiant->GetLoginENTDeResponsable(ANumero)) : cMasque;
}
QString TRequetesVisuAuthentifiants::StrLoginENTEnClairDeResponsable(uint32_t ANumero) {
  return DecoderLoginCrypte(FRequetesAuthentifiant->GetLoginENTDeResponsable(ANumero));
}

}  // namespace kvo
