#include "data/objects/RequetesEleves.h"

#include "core/rtl/Strings.h"
#include "data/shared/FamilleTablesTav.h"

namespace kvo {

namespace {
using G = TypeGenreRessource;
using R = TypeRechercheEleveCompatible;

bool Meme(const QString& A, const QString& B) { return ComparerChainesSansCasseNiAccents(A, B) == 0; }

// The first name up to its first blank, the whole of it without one.
QString PremierMot(const QString& APrenom) {
  const int blanc = Pos(QStringLiteral(" "), APrenom);
  return blanc == 0 ? APrenom : Copy(APrenom, 1, blanc - 1);
}

// Where a walk over the names the same as ANom but for case and accents
// starts: its unaccented form, which the index places at or before every
// accented one. Ligatures are spelt out first, as the collation sorts them.
QString DebutDesMemesNoms(const QString& ANom) {
  QString nom = ANom;
  nom.replace(QChar(0x0153), QStringLiteral("oe"))
      .replace(QChar(0x0152), QStringLiteral("OE"))
      .replace(QChar(0x00E6), QStringLiteral("ae"))
      .replace(QChar(0x00C6), QStringLiteral("AE"));
  return VersAscii7(nom);
}

// The pupils counted by a two-pass search: the first one counted answers,
// and more than one makes the answer ambiguous.
struct TypeComptage {
  EnsembleCardinal Comptes;
  uint32_t Premier = 0;
  // True when the pupil was not counted yet.
  bool Compter(uint32_t ANumero) {
    if (!Comptes.Add(ANumero)) return false;
    if (Premier == 0) Premier = ANumero;
    return true;
  }
};
}  // namespace

// --- pupils, groups, teachers

TCardinalDynArray TRequetesEleves::NumerosElevesDeRessourceNumeroDuGenre(uint32_t ANumeroRessource,
                                                                         G AGenreRessource) const {
  EnsembleCardinal eleves;
  const auto ajouter = [&](G AGenre, uint32_t ANumero) {
    for (uint32_t e : FXiRelationRessourceEleve->NumerosElevesDeRessourceNumeroEtGenre(ANumero, AGenre)) eleves.Add(e);
  };
  switch (AGenreRessource) {
    case G::Classe:
    case G::PartieDivision: ajouter(AGenreRessource, ANumeroRessource); break;
    case G::Groupe:
      for (const TypeGenreRessourceEtNumero& c : FXiRelationGroupeComposante->EnsembleComposantesDuGroupe(ANumeroRessource))
        if (c.Genre == G::Classe || c.Genre == G::PartieDivision) ajouter(c.Genre, c.Numero);
      break;
    case G::Professeur:
    case G::Salle: break;
  }
  return eleves.Items();
}

TCardinalDynArray TRequetesEleves::NumerosGroupesDeLEleveNumero(uint32_t ANumeroEleve) const {
  EnsembleCardinal groupes;
  if (const uint32_t classe = FXiRelationRessourceEleve->NumeroDerniereClasseDeLEleve(ANumeroEleve))
    groupes.AddArray(FXiRelationGroupeComposante->ListeGroupesDeComposante(G::Classe, classe));
  for (uint32_t partie : FXiRelationRessourceEleve->NumerosPartiesDeEleveNumero(ANumeroEleve))
    groupes.AddArray(FXiRelationGroupeComposante->ListeGroupesDeComposante(G::PartieDivision, partie));
  return groupes.Items();
}

EnsembleCardinal TRequetesEleves::EnsembleProfesseursDeEleveNumero(uint32_t ANumeroEleve,
                                                                  const TypeDomaine& ADomaine) const {
  EnsembleCardinal professeurs;
  const TypeEnsembleStatut normal{TypeStatutCours::EnseignementNormal};
  TypePrecisionsDuCours precisions;
  for (uint32_t appartenance : FXiRelationRessourceEleve->NumerosArticlesDEleveNumero(ANumeroEleve)) {
    const TypeRelationRessourceEleve a = FXiRelationRessourceEleve->Get(appartenance);
    for (uint32_t cours :
         FXiRelationCoursRessource->NumerosCoursDeRessource(a.GenreRessource, a.NumeroRessource, normal, ADomaine, {},
                                                            false)) {
      if (FXiCours->Get(cours).Parente == TypeParenteCours::CoursPere) continue;
      FRequetesPrecisions->ChercherPrecisionsDuCours(TypeGenreRecherchePrecision::RP_Professeur, cours,
                                                     a.NumeroRessource, a.GenreRessource, ADomaine, precisions, true);
      for (uint32_t p : precisions.RessourcesPrecisees[G::Professeur]) professeurs.Add(p);
    }
  }
  LibererPrecisionsDuCours(precisions);
  return professeurs;
}

// --- matching a described pupil

bool TRequetesEleves::PrenomsIdentiques(const TypeEleve& AEleve, const TypeEleve& AEleveAChercher,
                                        int ANombrePrenoms) {
  if (ANombrePrenoms <= 0) return true;
  if (!Meme(AEleve.Prenom, AEleveAChercher.Prenom)) return false;
  if (ANombrePrenoms > 1 && !Meme(AEleve.Prenom2, AEleveAChercher.Prenom2)) return false;
  if (ANombrePrenoms > 2 && !Meme(AEleve.Prenom3, AEleveAChercher.Prenom3)) return false;
  return true;
}

template <class F>
void TRequetesEleves::ParcourirMemeNom(const TypeEleve& AEleve, const QString& ADepart, F&& AAction) const {
  TypeEleve masque = AEleve;
  masque.Nom = ADepart;
  const QString nom = AEleve.Nom;
  for (TypeIter<TypeEleve> it = FXiEleve->FIndexParNomPrenomEtDate->InitSearch(masque, 1); it.Suivant();) {
    const TypeEleve& e = it.FArticle.Contenu();
    if (!Meme(e.Nom, nom)) return;
    if (AAction(it.Numero(), e)) return;
  }
}

uint32_t TRequetesEleves::TrouverEleveParNumeroNational(const TypeEleve& AEleve) const {
  if (Trim(AEleve.NumeroNational).isEmpty()) return 0;
  return FXiEleve->FIndexParNumeroNational->TrouverNumero(AEleve, 1);
}

uint32_t TRequetesEleves::TrouverEleveParNumeroDansEtablissement(const TypeEleve& AEleve) const {
  if (Trim(AEleve.NumeroDansEtablissement).isEmpty()) return 0;
  const uint32_t n = FXiEleve->FIndexParNumeroDansEtablissement->TrouverNumero(AEleve, 1);
  const TypeEleve* e = n ? FXiEleve->Contenu(n) : nullptr;
  if (!e) return 0;
  const int memes = int(Meme(e->Nom, AEleve.Nom)) + int(Meme(e->Prenom, AEleve.Prenom)) +
                    int(e->InfoNaissance.Date == AEleve.InfoNaissance.Date);
  return memes >= 2 ? n : 0;
}

uint32_t TRequetesEleves::TrouverEleveParNomPrenomsEtDate(const TypeEleve& AEleve, int ANombrePrenoms) const {
  TIndexComparaison<TypeEleve>* index = FXiEleve->FIndexParNomPrenomEtDate;
  if (const uint32_t n = index->TrouverNumero(AEleve)) return n;
  const auto correspond = [&](const TypeEleve& E) {
    return E.InfoNaissance.Date == AEleve.InfoNaissance.Date && PrenomsIdentiques(E, AEleve, ANombrePrenoms);
  };
  for (uint32_t n : index->TrouverNumeros(AEleve, 1))
    if (correspond(*FXiEleve->Contenu(n))) return n;
  uint32_t trouve = 0;
  ParcourirMemeNom(AEleve, DebutDesMemesNoms(AEleve.Nom), [&](uint32_t ANumero, const TypeEleve& E) {
    if (correspond(E)) trouve = ANumero;
    return trouve != 0;
  });
  return trouve;
}

uint32_t TRequetesEleves::TrouverEleveParPremierPrenom(const TypeEleve& AEleve, bool AAccepterPremierEleve,
                                                       bool& AAmbiguite) const {
  const QString premier = PremierMot(AEleve.Prenom);
  const auto correspond = [&](const TypeEleve& E) {
    return E.InfoNaissance.Date == AEleve.InfoNaissance.Date && Meme(PremierMot(E.Prenom), premier);
  };
  TypeComptage comptage;
  for (uint32_t n : FXiEleve->FIndexParNomPrenomEtDate->TrouverNumeros(AEleve, 1))
    if (correspond(*FXiEleve->Contenu(n)) && comptage.Compter(n) && AAccepterPremierEleve) break;
  // the second pass always runs; having accepted a pupil, it starts at its name
  const QString depart = comptage.Premier != 0 && AAccepterPremierEleve
                             ? QString(FXiEleve->Contenu(comptage.Premier)->Nom)
                             : DebutDesMemesNoms(AEleve.Nom);
  ParcourirMemeNom(AEleve, depart, [&](uint32_t ANumero, const TypeEleve& E) {
    return correspond(E) && comptage.Compter(ANumero) && AAccepterPremierEleve;
  });
  AAmbiguite = comptage.Comptes.Count() > 1;
  return comptage.Premier;
}

uint32_t TRequetesEleves::TrouverEleveSansLaDate(const TypeEleve& AEleve, bool AAccepterPremierEleve,
                                                 bool& AAmbiguite, int ANombrePrenoms) const {
  const auto correspond = [&](const TypeEleve& E) { return PrenomsIdentiques(E, AEleve, ANombrePrenoms); };
  TypeComptage comptage;
  for (uint32_t n : FXiEleve->FIndexParNomPrenomEtDate->TrouverNumeros(AEleve, 1))
    if (correspond(*FXiEleve->Contenu(n)) && comptage.Compter(n) && AAccepterPremierEleve) break;
  if (comptage.Premier == 0 || !AAccepterPremierEleve)
    ParcourirMemeNom(AEleve, DebutDesMemesNoms(AEleve.Nom), [&](uint32_t ANumero, const TypeEleve& E) {
      return correspond(E) && comptage.Compter(ANumero) && AAccepterPremierEleve;
    });
  AAmbiguite = comptage.Comptes.Count() > 1;
  return comptage.Premier;
}

uint32_t TRequetesEleves::TrouverEleveCompatible(const TypeEleve& AEleveAChercher,
                                                 TypeRecherchesEleveCompatible ATypeRecherches,
                                                 bool AAccepterPremierEleve) const {
  uint32_t n = 0;
  bool ambiguite = false;
  const auto essayer = [&](R ARegle) { return n == 0 && ATypeRecherches.Contient(ARegle); };
  // from the rules with the birth date or the first name emptied on, an ambiguity ends the search
  const auto essayerSansAmbiguite = [&](R ARegle) { return !ambiguite && essayer(ARegle); };
  const auto accepter = [&](uint32_t ATrouve) {
    if (AAccepterPremierEleve || !ambiguite) n = ATrouve;
  };
  if (essayer(R::RechercheEleveCompatibleParNumeroNational)) n = TrouverEleveParNumeroNational(AEleveAChercher);
  if (essayer(R::RechercheEleveCompatibleParNumeroDansEtabEt2Champs))
    n = TrouverEleveParNumeroDansEtablissement(AEleveAChercher);
  if (essayer(R::RechercheEleveCompatibleComplet)) n = TrouverEleveParNomPrenomsEtDate(AEleveAChercher, 1);
  if (essayer(R::RechercheEleveCompatiblePremierPrenom))
    accepter(TrouverEleveParPremierPrenom(AEleveAChercher, AAccepterPremierEleve, ambiguite));
  TypeEleve sansDate = AEleveAChercher;
  sansDate.InfoNaissance.Date = TDateTime();
  if (essayerSansAmbiguite(R::RechercheEleveCompatibleAvecDateVide)) n = TrouverEleveParNomPrenomsEtDate(sansDate, 1);
  if (essayerSansAmbiguite(R::RechercheEleveCompatible3PrenomsAvecDateVide))
    n = TrouverEleveParNomPrenomsEtDate(sansDate, 3);
  if (essayerSansAmbiguite(R::RechercheEleveCompatibleAvecPrenomVide)) {
    TypeEleve sansPrenom = AEleveAChercher;
    sansPrenom.Prenom = QString();
    n = TrouverEleveParNomPrenomsEtDate(sansPrenom, 1);
  }
  if (essayerSansAmbiguite(R::RechercheEleveCompatibleSansLaDate))
    accepter(TrouverEleveSansLaDate(AEleveAChercher, AAccepterPremierEleve, ambiguite, 1));
  if (essayerSansAmbiguite(R::RechercheEleveCompatible3PrenomsSansLaDate))
    accepter(TrouverEleveSansLaDate(AEleveAChercher, AAccepterPremierEleve, ambiguite, 3));
  return n;
}

}  // namespace kvo
