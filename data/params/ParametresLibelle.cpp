#include "data/params/ParametresLibelle.h"

#include <algorithm>

#include "core/objects/I_InformationApplication.h"
#include "core/objects/Traduction.h"
#include "core/rtl/Exceptions.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

using M = TypeMethodeParametresLibelle;

const QString cPos = QStringLiteral("HORAIREPOS");
const QString cPlace = QStringLiteral("HORAIREPLACE");
const QString cHeure = QStringLiteral("HORAIREHEURE");
const QString cSortie = QStringLiteral("HORAIRESORTIE");
const QString cVisible = QStringLiteral("HORAIREVISIBLE");
const QString cRepercuter = QStringLiteral("HORAIREREPERCUTER");
const QString cDepuisSaisie = QStringLiteral("HORAIREDEPUISSAISIE");
const QString cStrHeure = QStringLiteral("HORAIRESTRHEURE");
const QString cSequence = QStringLiteral("PL");
const QString cStrSequence = QStringLiteral("ST");
const QString cTypeSortie = QStringLiteral("TS");
const QString cAffichage = QStringLiteral("AF");

[[noreturn]] void ErreurEtendue() { throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue)); }

// A replayed selector out of range changes nothing; the journal keeps a
// trace of it.
void JournaliserCommandeIgnoree(int32_t AIdentifiantMethode, const QString& ACle, uint32_t AValeur) {
  if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
    j->EcrireEvenement(QStringLiteral("Base"), TraduireCle(QStringLiteral("Anomalie")), 1,
                       Format(QStringLiteral("LIBL %d : %s = %u hors limites"), {AIdentifiantMethode, ACle, AValeur}),
                       QStringLiteral("Commande de paramètres ignorée"));
}

}  // namespace

TParametresLibelle::TParametresLibelle(TParametresGrille* AParametresGrille)
    : FLibellesExtraction(cNombreLibellesExtraction),
      FLIbellesExtractionUtilisateur(cNombreLibellesExtraction),
      FParametresGrille(AParametresGrille) {}

template <class F>
void TParametresLibelle::Envoyer(TypeMethodeParametresLibelle AMethode, F&& AValeurs) {
  if (GestionLocale()) return;
  TCustomParametres parametres;
  AValeurs(parametres);
  NetModifier(int32_t(AMethode), parametres, false);
}

uint32_t TParametresLibelle::NombreLibellesHoraires() const {
  return FParametresGrille ? FParametresGrille->FPlacesParJour + 1 : 1;
}

uint32_t TParametresLibelle::NombreSequences() const {
  return FParametresGrille ? FParametresGrille->FSequencesParJour : 0;
}

void TParametresLibelle::Initialiser() {
  SetLibelleSemaineA(QStringLiteral("Q1"));
  SetLibelleSemaineB(QStringLiteral("Q2"));
  FLibellesExtraction.assign(cNombreLibellesExtraction, QStringLiteral("..."));
  InitialiserLibellesExtractionsUtilisateur();
  ReinitialiserLibellesHoraires();
  SetRemplirLibelleHeures(0, TypePositionPlage::H_Debut, TDateTime(1.0 / 3.0), false, false);
  FSequences.resize(NombreSequences());
  SetRemplirSequencesParDefaut();
}

// --- entries

TypeInfosLibelleHoraire& TParametresLibelle::Entree(TypePositionPlage APosition, uint32_t APlace) {
  if (uint32_t(APosition) > 1) ErreurEtendue();
  TypeLibellesHoraire& tableau = FLibellesHoraires[uint32_t(APosition)];
  if (APlace >= tableau.size()) ErreurEtendue();
  return tableau[APlace];
}

Type_Sequence::TypeSequence& TParametresLibelle::Sequence(uint32_t ASequence) {
  if (ASequence >= FSequences.size()) ErreurEtendue();
  return FSequences[ASequence];
}

// --- setters

void TParametresLibelle::SetLibelleSemaineA(const QString& AValeur) {
  if (AValeur == FLibelleSemaineA) return;
  CheckInitTransaction();
  FLibelleSemaineA = AValeur;
  Envoyer(M::LibelleSemaineA, [&](TCustomParametres& p) { p.push_back(MakeChaine(AValeur)); });
}

void TParametresLibelle::SetLibelleSemaineB(const QString& AValeur) {
  if (AValeur == FLibelleSemaineB) return;
  CheckInitTransaction();
  FLibelleSemaineB = AValeur;
  Envoyer(M::LibelleSemaineB, [&](TCustomParametres& p) { p.push_back(MakeChaine(AValeur)); });
}

void TParametresLibelle::ReinitialiserLibellesHoraires() {
  CheckInitTransaction();
  for (TypeLibellesHoraire& tableau : FLibellesHoraires) tableau.assign(NombreLibellesHoraires(), {});
  Envoyer(M::ReinitialiserLibellesHoraires, [](TCustomParametres&) {});
}

void TParametresLibelle::SetHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TDateTime AHeure) {
  TypeInfosLibelleHoraire& e = Entree(APosition, APlace);
  const QString texte = HeureEnTexte(AHeure);
  if (AHeure.Value == e.Heure.Value && texte == e.StrHeure) return;
  CheckInitTransaction();
  e.Heure = AHeure;
  e.StrHeure = texte;
  Envoyer(M::HeureLibelleHoraire, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(uint32_t(APosition), cPos));
    p.push_back(MakeCardinal(APlace, cPlace));
    p.push_back(MakeDateTime(AHeure, cHeure));
  });
}

void TParametresLibelle::SetAffichageHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, bool AAffichee,
                                                         TypeSortie ASortie) {
  TypeInfosLibelleHoraire& e = Entree(APosition, APlace);
  if (uint32_t(ASortie) > 1) ErreurEtendue();
  bool& champ = e.AffichageHeure[ASortie];
  if (AAffichee == champ) return;
  CheckInitTransaction();
  champ = AAffichee;
  Envoyer(M::AffichageHeureLibelleHoraire, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(uint32_t(APosition), cPos));
    p.push_back(MakeCardinal(APlace, cPlace));
    p.push_back(MakeCardinal(uint32_t(ASortie), cSortie));
    p.push_back(MakeBoolean(AAffichee, cVisible));
  });
}

void TParametresLibelle::SetRemplirLibelleHeures(uint32_t APlaceDebut, TypePositionPlage APositionPlage,
                                                 TDateTime AHoraire, bool ADepuisSaisie, bool ARepercuter) {
  using enum TypePositionPlage;
  using enum TypeSortie;
  Entree(APositionPlage, APlaceDebut);  // checks the place before any change
  // The last place: the grid's, within the arrays should the grid have
  // changed since they were sized.
  const uint32_t places = FParametresGrille ? FParametresGrille->FPlacesParJour : 0;
  const uint32_t derniere =
      std::min<uint32_t>(places, uint32_t(std::min(FLibellesHoraires[0].size(), FLibellesHoraires[1].size())) - 1);
  if (!ADepuisSaisie) {
    const uint32_t pps = FParametresGrille ? FParametresGrille->FPlacesParSequence : 0;
    const uint32_t fin = FParametresGrille ? FParametresGrille->FDemiPension.FFinDemiPension : 0;
    const double duree = FParametresGrille ? FParametresGrille->FDureePlace.EnReel() : 0;
    const bool heuresPleines = FParametresGrille && FParametresGrille->FAvecHeuresPleinesApresMidi && pps != 0;
    const uint32_t o = pps != 0 ? fin % pps : 0;
    for (uint32_t p = APlaceDebut, k = 0; p <= derniere; ++p, ++k) {
      bool debut = false, finPlace = false;
      if (heuresPleines && p >= fin && o != 0) {
        debut = p % pps == o;
        finPlace = (p + 1) % pps == o;
        if (p == fin && p > 0) SetAffichageHeureLibelleHoraire(H_Fin, p - 1, true, Imprimante);
      } else if (pps != 0) {
        debut = p % pps == 0;
        finPlace = (p + 1) % pps == 0;
      }
      for (TypeSortie s : {Ecran, Imprimante}) {
        SetAffichageHeureLibelleHoraire(H_Debut, p, debut, s);
        SetAffichageHeureLibelleHoraire(H_Fin, p, finPlace, s);
      }
      SetHeureLibelleHoraire(H_Debut, p, TDateTime(AHoraire.Value + k * duree));
      SetHeureLibelleHoraire(H_Fin, p, TDateTime(AHoraire.Value + (k + 1) * duree));
    }
  } else if (AHoraire.Value != 0 && ARepercuter) {
    const double delta = AHoraire.Value - GetHeureLibelleHoraire(APositionPlage, APlaceDebut).Value;
    if (delta == 0) return;
    for (uint32_t p = APlaceDebut; p <= derniere; ++p) {
      if (p > APlaceDebut || APositionPlage == H_Debut)
        SetHeureLibelleHoraire(H_Debut, p, TDateTime(GetHeureLibelleHoraire(H_Debut, p).Value + delta));
      SetHeureLibelleHoraire(H_Fin, p, TDateTime(GetHeureLibelleHoraire(H_Fin, p).Value + delta));
    }
  } else {
    SetHeureLibelleHoraire(APositionPlage, APlaceDebut, AHoraire);
  }
  CheckInitTransaction();
  Envoyer(M::RemplirLibelleHeures, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(APlaceDebut, cPlace));
    p.push_back(MakeCardinal(uint32_t(APositionPlage), cPos));
    p.push_back(MakeBoolean(ARepercuter, cRepercuter));
    p.push_back(MakeBoolean(ADepuisSaisie, cDepuisSaisie));
    p.push_back(MakeDateTime(AHoraire, cHeure));
  });
}

void TParametresLibelle::SetStrHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                                   const QString& AStrHeure) {
  TypeInfosLibelleHoraire& e = Entree(APosition, APlace);
  if (AStrHeure == e.StrHeure) return;
  CheckInitTransaction();
  e.StrHeure = AStrHeure.left(cLongueurStrHeure);
  Envoyer(M::StrHeureLibelleHoraire, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(uint32_t(APosition), cPos));
    p.push_back(MakeCardinal(APlace, cPlace));
    p.push_back(MakeChaine(AStrHeure, cStrHeure));
  });
}

void TParametresLibelle::SetStrSequence(uint32_t ASequence, const QString& AValeur) {
  Type_Sequence::TypeSequence& s = Sequence(ASequence);
  if (AValeur == s.StrSequence) return;
  CheckInitTransaction();
  s.StrSequence = AValeur.left(cLongueurStrSequence);
  Envoyer(M::StrSequence, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(ASequence, cSequence));
    p.push_back(MakeChaine(AValeur, cStrSequence));
  });
}

void TParametresLibelle::SetAffichageSequence(uint32_t ASequence, TypeSortie ASortie, bool AAffichee) {
  Type_Sequence::TypeSequence& s = Sequence(ASequence);
  if (uint32_t(ASortie) > 1) ErreurEtendue();
  bool& champ = s.AffichageSequence[ASortie];
  if (AAffichee == champ) return;
  CheckInitTransaction();
  champ = AAffichee;
  Envoyer(M::AffichageSequence, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(ASequence, cSequence));
    p.push_back(MakeCardinal(uint32_t(ASortie), cTypeSortie));
    p.push_back(MakeBoolean(AAffichee, cAffichage));
  });
}

void TParametresLibelle::SetRemplirSequencesParDefaut() {
  CheckInitTransaction();
  for (std::size_t i = 0; i < FSequences.size(); ++i)
    FSequences[i] = Type_Sequence::TypeSequence{QString::number(i + 1).left(cLongueurStrSequence), {true, true}};
  Envoyer(M::RemplirSequencesParDefaut, [](TCustomParametres&) {});
}

// --- without command

void TParametresLibelle::SetLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                           const TypeInfosLibelleHoraire& AInfos) {
  Entree(APosition, APlace) = AInfos;
}

void TParametresLibelle::InitialiserSequences(const TSequenceDynArray& ASource) {
  FSequences.assign(NombreSequences(), {});
  const std::size_t n = std::min(ASource.size(), FSequences.size());
  for (std::size_t i = 0; i < n; ++i) FSequences[i] = ASource[i];
}

void TParametresLibelle::SetLibelleExtraction(uint32_t ANumero, const QString& AValeur) {
  if (ANumero < FLibellesExtraction.size()) FLibellesExtraction[ANumero] = AValeur;
}

void TParametresLibelle::SetLibelleExtractionUtilisateur(uint32_t ANumero, const QString& AValeur) {
  if (ANumero < FLIbellesExtractionUtilisateur.size()) FLIbellesExtractionUtilisateur[ANumero] = AValeur;
}

void TParametresLibelle::InitialiserLibellesExtractionsUtilisateur() {
  FLIbellesExtractionUtilisateur.assign(cNombreLibellesExtraction, QStringLiteral("..."));
}

// --- getters

TDateTime TParametresLibelle::GetHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace) const {
  const TypeLibellesHoraire& t = FLibellesHoraires[uint32_t(APosition) & 1];
  return APlace < t.size() ? t[APlace].Heure : TDateTime();
}

QString TParametresLibelle::GetStrHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace) const {
  const TypeLibellesHoraire& t = FLibellesHoraires[uint32_t(APosition) & 1];
  return APlace < t.size() ? t[APlace].StrHeure : QString();
}

bool TParametresLibelle::GetAffichageHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                                         TypeSortie ASortie) const {
  const TypeLibellesHoraire& t = FLibellesHoraires[uint32_t(APosition) & 1];
  return APlace < t.size() && t[APlace].AffichageHeure[ASortie];
}

QString TParametresLibelle::GetStrSequence(uint32_t ASequence) const {
  return ASequence < FSequences.size() ? FSequences[ASequence].StrSequence : QString();
}

bool TParametresLibelle::GetAffichageSequence(uint32_t ASequence, TypeSortie ASortie) const {
  return ASequence < FSequences.size() && FSequences[ASequence].AffichageSequence[ASortie];
}

QString TParametresLibelle::GetLibelleExtractionUtilisateur(uint32_t ANumero) const {
  return ANumero < FLIbellesExtractionUtilisateur.size() ? FLIbellesExtractionUtilisateur[ANumero] : QString();
}

bool TParametresLibelle::LibellesHorairesAssignes() const {
  return !FLibellesHoraires[0].empty() && !FLibellesHoraires[1].empty();
}

// --- replay

void TParametresLibelle::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                     TDictionnaireParametres* AParametres) {
  if (!AParametres) return;
  const TDictionnaireParametres& p = *AParametres;
  const QString sansNom;
  // A selector out of range: journalled, the command left out.
  auto horsLimites = [&](const QString& ACle, uint32_t AValeur, uint32_t ALimite) {
    if (AValeur < ALimite) return false;
    JournaliserCommandeIgnoree(AIdentifiantMethode, ACle, AValeur);
    return true;
  };
  auto entreeHorsLimites = [&](uint32_t APosition, uint32_t APlace) {
    return horsLimites(cPos, APosition, 2) || horsLimites(cPlace, APlace, uint32_t(FLibellesHoraires[APosition].size()));
  };
  switch (AIdentifiantMethode) {
    case int32_t(M::LibelleSemaineA): SetLibelleSemaineA(p.GetChaine(sansNom)); break;
    case int32_t(M::LibelleSemaineB): SetLibelleSemaineB(p.GetChaine(sansNom)); break;
    case int32_t(M::ReinitialiserLibellesHoraires): ReinitialiserLibellesHoraires(); break;
    case int32_t(M::HeureLibelleHoraire): {
      uint32_t position, place;
      TDateTime heure;
      if (!p.TryGetCardinal(cPos, position) || !p.TryGetCardinal(cPlace, place) || !p.TryGetDateTime(cHeure, heure))
        break;
      if (entreeHorsLimites(position, place)) break;
      SetHeureLibelleHoraire(TypePositionPlage(position), place, heure);
      break;
    }
    case int32_t(M::AffichageHeureLibelleHoraire): {
      uint32_t position, place, sortie;
      bool visible;
      if (!p.TryGetCardinal(cPos, position) || !p.TryGetCardinal(cPlace, place) ||
          !p.TryGetCardinal(cSortie, sortie) || !p.TryGetBoolean(cVisible, visible))
        break;
      if (entreeHorsLimites(position, place) || horsLimites(cSortie, sortie, 2)) break;
      SetAffichageHeureLibelleHoraire(TypePositionPlage(position), place, visible, TypeSortie(sortie));
      break;
    }
    case int32_t(M::RemplirLibelleHeures): {
      uint32_t place, position;
      bool repercuter, depuisSaisie;
      TDateTime heure;
      if (!p.TryGetCardinal(cPlace, place) || !p.TryGetCardinal(cPos, position) ||
          !p.TryGetBoolean(cRepercuter, repercuter) || !p.TryGetBoolean(cDepuisSaisie, depuisSaisie) ||
          !p.TryGetDateTime(cHeure, heure))
        break;
      if (entreeHorsLimites(position, place)) break;
      SetRemplirLibelleHeures(place, TypePositionPlage(position), heure, depuisSaisie, repercuter);
      break;
    }
    case int32_t(M::StrHeureLibelleHoraire): {
      uint32_t position, place;
      QString texte;
      if (!p.TryGetCardinal(cPos, position) || !p.TryGetCardinal(cPlace, place) || !p.TryGetChaine(cStrHeure, texte))
        break;
      if (entreeHorsLimites(position, place)) break;
      SetStrHeureLibelleHoraire(TypePositionPlage(position), place, texte);
      break;
    }
    case int32_t(M::StrSequence): {
      const uint32_t sequence = p.GetCardinal(cSequence);
      const QString texte = p.GetChaine(cStrSequence);
      if (horsLimites(cSequence, sequence, uint32_t(FSequences.size()))) break;
      SetStrSequence(sequence, texte);
      break;
    }
    case int32_t(M::AffichageSequence): {
      const uint32_t sequence = p.GetCardinal(cSequence);
      const uint32_t sortie = p.GetCardinal(cTypeSortie);
      const bool affichee = p.GetBoolean(cAffichage);
      if (horsLimites(cSequence, sequence, uint32_t(FSequences.size())) || horsLimites(cTypeSortie, sortie, 2)) break;
      SetAffichageSequence(sequence, TypeSortie(sortie), affichee);
      break;
    }
    case int32_t(M::RemplirSequencesParDefaut): SetRemplirSequencesParDefaut(); break;
    default: break;  // an identifier of another version of the block
  }
}

}  // namespace kvo
