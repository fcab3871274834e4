#include "data/params/ParametresConfiguration.h"

#include "core/objects/I_InformationApplication.h"
#include "core/objects/Traduction.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

using M = TypeMethodeParametresConfiguration;
using G = TypeGenreAffichageRessourceEleve;

const QString cGenre = QStringLiteral("GA");
const QString cRang = QStringLiteral("RS");

// A replayed display kind that names no kind changes nothing; the journal
// keeps a trace of it.
void JournaliserCommandeIgnoree(int32_t AIdentifiantMethode, uint32_t AValeur) {
  if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
    j->EcrireEvenement(QStringLiteral("Base"), TraduireCle(QStringLiteral("Anomalie")), 1,
                       Format(QStringLiteral("PCF %d : genre d'affichage %u hors limites"),
                              {AIdentifiantMethode, AValeur}),
                       QStringLiteral("Commande de paramètres ignorée"));
}

bool GenreValide(uint32_t AValeur) { return AValeur <= uint32_t(EnumTraits<G>::High); }

}  // namespace

template <class F>
void TParametresConfiguration::Envoyer(TypeMethodeParametresConfiguration AMethode, F&& AValeurs) {
  if (GestionLocale()) return;
  TCustomParametres parametres;
  AValeurs(parametres);
  NetModifier(int32_t(AMethode), parametres, false);
}

void TParametresConfiguration::Initialiser() {
  FGestionParEleves = false;
  FGenreAffichageRessourceEleve = G::greElevesDeClasse;
  FRangRessourceEleve = 0;
  FAfficherSequences = false;
  FDisciplineProfesseurAffichee = false;
  FCommentaireBase = TraduireCle(QStringLiteral("WinFichiCommentaireFichier"));
  FDeclencherAlerteImpression = true;
  FLimiteAlerteImpression = 100;
}

void TParametresConfiguration::SetGestionParEleves(bool AValeur) {
  if (AValeur == FGestionParEleves) return;
  CheckInitTransaction();
  FGestionParEleves = AValeur;
  Envoyer(M::GestionParEleves, [&](TCustomParametres& p) { p.push_back(MakeBoolean(AValeur)); });
}

void TParametresConfiguration::SetGenreAffichageEtRangRessourceEleve(G AGenreAffichageRessourceEleve,
                                                                     int32_t ARangRessourceEleve) {
  const bool genreChange = AGenreAffichageRessourceEleve != FGenreAffichageRessourceEleve;
  const bool rangChange = ARangRessourceEleve != FRangRessourceEleve;
  if (!genreChange && !rangChange) return;
  CheckInitTransaction();
  FGenreAffichageRessourceEleve = AGenreAffichageRessourceEleve;
  FRangRessourceEleve = ARangRessourceEleve;
  Envoyer(M::GenreAffichageEtRangRessourceEleve, [&](TCustomParametres& p) {
    if (genreChange) p.push_back(MakeCardinal(uint32_t(AGenreAffichageRessourceEleve), cGenre));
    if (rangChange) p.push_back(MakeInteger(ARangRessourceEleve, cRang));
  });
}

void TParametresConfiguration::SetGenreAffichageRessourceEleve(G AValeur) {
  if (AValeur == FGenreAffichageRessourceEleve) return;
  CheckInitTransaction();
  FGenreAffichageRessourceEleve = AValeur;
  Envoyer(M::GenreAffichageRessourceEleve, [&](TCustomParametres& p) { p.push_back(MakeCardinal(uint32_t(AValeur))); });
}

void TParametresConfiguration::SetRangRessourceEleve(int32_t AValeur) {
  if (AValeur == FRangRessourceEleve) return;
  CheckInitTransaction();
  FRangRessourceEleve = AValeur;
  Envoyer(M::RangRessourceEleve, [&](TCustomParametres& p) { p.push_back(MakeInteger(AValeur)); });
}

void TParametresConfiguration::SetAfficherSequences(bool AValeur) {
  if (AValeur == FAfficherSequences) return;
  CheckInitTransaction();
  FAfficherSequences = AValeur;
  Envoyer(M::AfficherSequences, [&](TCustomParametres& p) { p.push_back(MakeBoolean(AValeur)); });
}

void TParametresConfiguration::SetDisciplineProfesseurAffichee(bool AValeur) {
  if (AValeur == FDisciplineProfesseurAffichee) return;
  CheckInitTransaction();
  FDisciplineProfesseurAffichee = AValeur;
  Envoyer(M::DisciplineProfesseurAffichee, [&](TCustomParametres& p) { p.push_back(MakeBoolean(AValeur)); });
}

void TParametresConfiguration::SetCommentaireBase(const QString& AValeur) {
  if (AValeur == FCommentaireBase) return;
  CheckInitTransaction();
  FCommentaireBase = AValeur;
  Envoyer(M::CommentaireBase, [&](TCustomParametres& p) { p.push_back(MakeChaine(AValeur)); });
}

void TParametresConfiguration::SetDeclencherAlerteImpression(bool AValeur) {
  if (AValeur == FDeclencherAlerteImpression) return;
  CheckInitTransaction();
  FDeclencherAlerteImpression = AValeur;
  Envoyer(M::DeclencherAlerteImpression, [&](TCustomParametres& p) { p.push_back(MakeBoolean(AValeur)); });
}

void TParametresConfiguration::SetLimiteAlerteImpression(int32_t AValeur) {
  if (AValeur == FLimiteAlerteImpression) return;
  CheckInitTransaction();
  FLimiteAlerteImpression = AValeur;
  Envoyer(M::LimiteAlerteImpression, [&](TCustomParametres& p) { p.push_back(MakeInteger(AValeur)); });
}

void TParametresConfiguration::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                           TDictionnaireParametres* AParametres) {
  if (!AParametres) return;
  const TDictionnaireParametres& p = *AParametres;
  const QString sansNom;
  switch (AIdentifiantMethode) {
    case int32_t(M::GestionParEleves): SetGestionParEleves(p.GetBoolean(sansNom)); break;
    case int32_t(M::GenreAffichageEtRangRessourceEleve): {
      // Each key over the value in force.
      uint32_t genre = uint32_t(FGenreAffichageRessourceEleve);
      int32_t rang = FRangRessourceEleve;
      p.TryGetCardinal(cGenre, genre);
      p.TryGetInteger(cRang, rang);
      if (!GenreValide(genre)) return JournaliserCommandeIgnoree(AIdentifiantMethode, genre);
      SetGenreAffichageEtRangRessourceEleve(G(genre), rang);
      break;
    }
    case int32_t(M::GenreAffichageRessourceEleve): {
      const uint32_t genre = p.GetCardinal(sansNom);
      if (!GenreValide(genre)) return JournaliserCommandeIgnoree(AIdentifiantMethode, genre);
      SetGenreAffichageRessourceEleve(G(genre));
      break;
    }
    case int32_t(M::RangRessourceEleve): SetRangRessourceEleve(p.GetInteger(sansNom)); break;
    case int32_t(M::AfficherSequences): SetAfficherSequences(p.GetBoolean(sansNom)); break;
    case int32_t(M::DisciplineProfesseurAffichee): SetDisciplineProfesseurAffichee(p.GetBoolean(sansNom)); break;
    case int32_t(M::CommentaireBase): SetCommentaireBase(p.GetChaine(sansNom)); break;
    case int32_t(M::DeclencherAlerteImpression): SetDeclencherAlerteImpression(p.GetBoolean(sansNom)); break;
    case int32_t(M::LimiteAlerteImpression): SetLimiteAlerteImpression(p.GetInteger(sansNom)); break;
    default: break;  // an identifier of another version of the block
  }
}

}  // namespace kvo
