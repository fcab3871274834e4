#include "app/services/ProxyAutoServiceInvocable.h"

#include <set>

#include "core/rtl/Finally.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

using enum TypeModeParametre;

// A function result comes back in the register unless it is a record, set
// or array over 4 bytes, an interface or a type that needs finalisation.
bool ResultatDansRegistre(const TTypeParametre* AType) {
  switch (AType->Genre) {
    case TTypeKind::tkRecord:
    case TTypeKind::tkSet:
    case TTypeKind::tkArray:
      if (AType->Taille > 4) return false;
      break;
    case TTypeKind::tkInterface: return false;
    default: break;
  }
  return !AType->Gere;
}

TypeModesParametre ModesDuFlag(TypeFlagParametre AFlag, const TTypeParametre* AType) {
  switch (AFlag) {
    case TypeFlagParametre::fpValeur: return {mpEntrant};
    case TypeFlagParametre::fpAdresse: return {mpEntrant, mpSortant};
    case TypeFlagParametre::fpVar: return {mpEntrant, mpSortant, mpParReference};
    case TypeFlagParametre::fpConst:
      return AType->Taille > 4 ? TypeModesParametre{mpEntrant, mpParReference} : TypeModesParametre{mpEntrant};
    case TypeFlagParametre::fpOut: return {mpSortant, mpParReference};
  }
  return {};
}

// One parameter: name, serialiser, modes, offset; ATaillePile grows by what
// it takes of the argument area.
void DecrireParametre(TInfoParametreServiceInvocable* AInfo, const QString& ANom, TypeFlagParametre AFlag,
                      const TTypeParametre* AType, bool AResultatRegistre, int32_t& ATaillePile) {
  AInfo->FNom = ANom;
  AInfo->FNomComplet = ANom;
  AInfo->FSerialisateur = CreerSerialiseur(AType, ANom);
  if (AResultatRegistre) {
    AInfo->FModes = {mpSortant};
    AInfo->FOffset = 0;
    return;
  }
  AInfo->FModes = ModesDuFlag(AFlag, AType);
  AInfo->FOffset = ATaillePile + 8;
  ATaillePile += AInfo->FModes.Contient(mpParReference) ? 4 : (AType->Taille + 3) & ~3;
}

// Classes met as parameter types, each once.
void NoterClasses(const TTypeParametre* AType, std::set<TClass>& AClasses) {
  if (!AType) return;
  if (AType->Genre == TTypeKind::tkClass && AType->Classe) AClasses.insert(AType->Classe);
  NoterClasses(AType->Element, AClasses);
}

}  // namespace

void DecrireMethode(TInfoMethodeServiceInvocable* AMethode, const TDeclMethode& ADeclaration) {
  AMethode->FNom = QString::fromLatin1(ADeclaration.Nom);
  AMethode->FAutorisationsSpeciales = ADeclaration.AutorisationsSpeciales;
  AMethode->FResultatDansEax = false;
  TListeInfoParametresServiceInvocable* parametres = AMethode->Parametres();
  parametres->SetNombre(ADeclaration.NombreParametres + (ADeclaration.Resultat ? 1 : 0) + (ADeclaration.SafeCall ? 1 : 0));
  int32_t pile = 0;
  int32_t i = 0;
  if (ADeclaration.SafeCall) {
    AMethode->FResultatDansEax = true;
    TInfoParametreServiceInvocable* h = parametres->Info(i++);
    h->FNom = h->FNomComplet = QStringLiteral("HResult");
    h->FModes = {mpSortant};
    h->FOffset = 0;
    h->FSerialisateur = TSerialisateurParametreRaw::Creer(4);
  } else if (ADeclaration.Resultat) {
    AMethode->FResultatDansEax = ResultatDansRegistre(ADeclaration.Resultat);
    DecrireParametre(parametres->Info(i++), QStringLiteral("Result"), TypeFlagParametre::fpOut, ADeclaration.Resultat,
                     AMethode->FResultatDansEax, pile);
  }
  AMethode->FTaillePile = uint16_t(pile);
  AMethode->NoterParametreInterface();
  pile = AMethode->FTaillePile;
  for (int32_t j = 0; j < ADeclaration.NombreParametres; ++j) {
    const TDeclParametre& p = ADeclaration.Parametres[j];
    DecrireParametre(parametres->Info(i++), QString::fromLatin1(p.Nom), p.Flag, p.Type, false, pile);
  }
  if (ADeclaration.SafeCall && ADeclaration.Resultat)
    DecrireParametre(parametres->Info(i++), QStringLiteral("Result"), TypeFlagParametre::fpOut, ADeclaration.Resultat,
                     false, pile);
  AMethode->FTaillePile = uint16_t(pile);
}

IPtr<IInterface> TProxyAutoServiceInvocable::ChargerDepuisDeclaration(const TDeclarationService& ADeclaration) {
  SetNomService(QString::fromLatin1(ADeclaration.Nom));
  FService = ADeclaration.Guid;
  SetNombreMethodes(ADeclaration.NombreMethodes + 3);
  const struct {
    const char* Nom;
    uint16_t Taille;
  } racine[] = {{"QueryInterface", 12}, {"_AddRef", 4}, {"_Release", 4}};
  for (int32_t i = 0; i < 3; ++i) {
    TInfoMethodeServiceInvocable* m = InfoMethode(i);
    m->FNom = QString::fromLatin1(racine[i].Nom);
    m->FTaillePile = racine[i].Taille;
    m->Parametres()->SetNombre(0);
  }
  std::set<TClass> classes;
  for (int32_t k = 0; k < ADeclaration.NombreMethodes; ++k) {
    const TDeclMethode& d = *ADeclaration.Methodes[k];
    DecrireMethode(InfoMethode(k + 3), d);
    NoterClasses(d.Resultat, classes);
    for (int32_t j = 0; j < d.NombreParametres; ++j) NoterClasses(d.Parametres[j].Type, classes);
  }
  IPtr<IInterface> resultat = ConstruireConcentrateur();
  // Objects of these classes may come back from a stream by name.
  TSingletonMetaInfo::EntrerSectionCritique();
  auto fin = Finally([] { TSingletonMetaInfo::SortirSectionCritique(); });
  for (TClass c : classes)
    if (c->InheritsFrom(TObjetSerialisable::StaticClass())) DeclarerMetaInfoClasse(c);
  return resultat;
}

TInfoParametreServiceInvocable* TProxyAutoServiceInvocable::Parametre(const QString& ANomMethode,
                                                                      const QString& AChemin) const {
  TInfoMethodeServiceInvocable* m = InfoMethodeDeNom(ANomMethode);
  if (!m) throw Exception(Format(QStringLiteral("Méthode %s inconnue du service %s"), {ANomMethode, NomService()}));
  TInfoParametreServiceInvocable* p = m->Parametres()->InfoDeNom(AChemin);
  if (!p) throw Exception(Format(QStringLiteral("Paramètre %s inconnu de la méthode %s"), {AChemin, ANomMethode}));
  return p;
}

void TProxyAutoServiceInvocable::DeclarerParametreNumeroArticle(const QString& ANomMethode, const QString& AChemin,
                                                                TXiClientServeur_* ATable) {
  // Found before the serialiser is made: a wrong path leaves nothing behind.
  TInfoParametreServiceInvocable* p = Parametre(ANomMethode, AChemin);
  p->FSerialisateur = TSerialisateurNumeroArticle::Creer(ATable);
}

void TProxyAutoServiceInvocable::DeclarerParametreNumeroEtGenreArticle(const QString& ANomMethode,
                                                                       const QString& AChemin,
                                                                       const QString& ACheminGenre,
                                                                       std::vector<TXiClientServeur_*> ATables) {
  TInfoParametreServiceInvocable* p = Parametre(ANomMethode, AChemin);
  TInfoParametreServiceInvocable* genre = Parametre(ANomMethode, ACheminGenre);
  p->FSerialisateur = TSerialisateurNumeroEtGenreArticle::Creer(genre, std::move(ATables));
}

void InitialiserModule_ProxyAutoServiceInvocable() {
  DeclarerMetaInfoClasse(&TProxyAutoServiceInvocable::StaticClass());
}

}  // namespace kvo
