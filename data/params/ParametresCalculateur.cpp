#include "data/params/ParametresCalculateur.h"

#include "core/objects/I_InformationApplication.h"
#include "core/objects/Traduction.h"
#include "core/rtl/Format.h"

namespace kvo {

// --- set conversions

int64_t TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(const TypeDiagnostics& AEnsemble) {
  using enum TypeDiagnostic;
  int64_t r = 0;
  if (AEnsemble.Contient(DiagIndisponibiliteSoupleClasse)) r |= 1;
  if (AEnsemble.Contient(DiagIndisponibiliteSoupleProf)) r |= 2;
  if (AEnsemble.Contient(DiagIndisponibiliteSoupleSalle)) r |= 4;
  if (AEnsemble.Contient(DiagIndisponibiliteSoupleCours)) r |= 8;
  if (AEnsemble.Contient(DiagRecreation)) r |= 16;
  return r;
}

TypeDiagnostics TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(int64_t AValeur) {
  using enum TypeDiagnostic;
  TypeDiagnostics r;
  if (AValeur & 1) r.Inclure(DiagIndisponibiliteSoupleClasse);
  if (AValeur & 2) r.Inclure(DiagIndisponibiliteSoupleProf);
  if (AValeur & 4) r.Inclure(DiagIndisponibiliteSoupleSalle);
  if (AValeur & 8) r.Inclure(DiagIndisponibiliteSoupleCours);
  if (AValeur & 16) r.Inclure(DiagRecreation);
  return r;
}

namespace {

using M = TypeMethodeParametresCalculateur;

[[noreturn]] void ErreurEtendue() { throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue)); }

template <class E>
void VerifierGenre(E AGenre) {
  const int64_t o = int64_t(AGenre);
  if (o < EnumTraits<E>::Low || o > EnumTraits<E>::High) ErreurEtendue();
}
void VerifierCritere(uint32_t ACritere) {
  if (ACritere < 1 || ACritere > cNombreCriteresMultiCalcul) ErreurEtendue();
}
void VerifierListe(const TypeListePrioOptim& AListe) {
  for (TypeChoixOptim c : AListe) VerifierGenre(c);
}

// A replayed command whose selector is out of range changes nothing; the
// journal keeps a trace of it.
void JournaliserCommandeIgnoree(int32_t AIdentifiantMethode, const QString& ACle, int64_t AValeur) {
  if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
    j->EcrireEvenement(QStringLiteral("Base"), TraduireCle(QStringLiteral("Anomalie")), 1,
                       Format(QStringLiteral("CALC %d : %s = %d hors limites"), {AIdentifiantMethode, ACle, AValeur}),
                       QStringLiteral("Commande de paramètres ignorée"));
}

QString CleChoix(int i) { return Format(QStringLiteral("P%d"), {i + 1}); }

}  // namespace

template <class F>
void TParametresCalculateur::Envoyer(TypeMethodeParametresCalculateur AMethode, F&& AValeurs) {
  if (GestionLocale()) return;
  TCustomParametres parametres;
  AValeurs(parametres);
  NetModifier(int32_t(AMethode), parametres, false);
}

TParametresCalculateur::TParametresCalculateur(TParametresGrille* AParametresGrille)
    : FParametresGrille(AParametresGrille) {
  Initialiser();
}

void TParametresCalculateur::Initialiser() {
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  FOptionsCalcul = pays.OptionsCalculDef;
  FOptionsCalcul[TypeGenreOption::DemiHeureStupide] = 0;
  FRegrouperAutourDemiPension = pays.RegrouperAutourDemiPensionDef;
  FOptionsCalculQuinzaines = {};
  FInfosPoids = {};
  FInfosPoids.LimiteMax = FParametresGrille ? FParametresGrille->FSequencesParJour * 10 : 0;
  FJourneesAIgnorer = {};
  FRepartitionServicesDP = true;
  FRegroupementRencontres = {TypeRegroupementRencontreElement::rrResponsables};
  FMaxContraintesParRessource = 0;
  FAssouplissements = {};
  FViolationsActives = false;
  FEtalerCoursSurSemaine = pays.EtalerCoursSurSemaineDef;
  using enum TypeChoixOptim;
  FPrioritesOptimisation[TypeTypeOptim::ttoProfs] = {tcoDJLibres, tcoTrous, tcoIsoles};
  FPrioritesOptimisation[TypeTypeOptim::ttoClasses] = {tcoDJLibres, tcoTrous, tcoIsoles};
}

const TypeBornesMultiCalcul& TParametresCalculateur::OptionMultiCalcul(uint32_t ACritere) const {
  VerifierCritere(ACritere);
  return FOptionsMultiCalcul[ACritere - 1];
}

// --- setters

void TParametresCalculateur::SetOptionCalcul(TypeGenreOption AGenre, int32_t AVal) {
  VerifierGenre(AGenre);
  if (FOptionsCalcul[AGenre] == AVal) return;
  CheckInitTransaction();
  FOptionsCalcul[AGenre] = AVal;
  Envoyer(M::OptionCalcul, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(uint32_t(AGenre), QStringLiteral("GR")));
    p.push_back(MakeInteger(AVal, QStringLiteral("VL")));
  });
}

void TParametresCalculateur::SetOptionMultiCalcul(uint32_t ACritere, int32_t ADebut, int32_t AFin, int32_t APas) {
  VerifierCritere(ACritere);
  const TypeBornesMultiCalcul avant = FOptionsMultiCalcul[ACritere - 1];
  const TypeBornesMultiCalcul apres{ADebut, AFin, APas};
  if (apres == avant) return;
  CheckInitTransaction();
  FOptionsMultiCalcul[ACritere - 1] = apres;
  Envoyer(M::OptionMultiCalcul, [&](TCustomParametres& p) {
    p.push_back(MakeInteger(int32_t(ACritere), QStringLiteral("CR")));
    if (ADebut != avant.Debut) p.push_back(MakeInteger(ADebut, QStringLiteral("DB")));
    if (AFin != avant.Fin) p.push_back(MakeInteger(AFin, QStringLiteral("FN")));
    if (APas != avant.Pas) p.push_back(MakeInteger(APas, QStringLiteral("PS")));
  });
}

void TParametresCalculateur::SetRegrouperAutourDemiPension(bool AValeur) {
  if (AValeur == FRegrouperAutourDemiPension) return;
  CheckInitTransaction();
  FRegrouperAutourDemiPension = AValeur;
  Envoyer(M::RegrouperAutourDemiPension, [&](TCustomParametres& p) { p.push_back(MakeBoolean(AValeur)); });
}

void TParametresCalculateur::SetOptionsCalculQuinzaines(TypeOptionsCalculQuinzaines AValeur) {
  if (AValeur == FOptionsCalculQuinzaines) return;
  CheckInitTransaction();
  FOptionsCalculQuinzaines = AValeur;
  Envoyer(M::OptionsCalculQuinzaines, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(AValeur)));
  });
}

void TParametresCalculateur::SetInfosPoids(const TypeInfosPoids& AValeur) {
  const TypeInfosPoids avant = FInfosPoids;
  if (AValeur == avant) return;
  CheckInitTransaction();
  FInfosPoids = AValeur;
  Envoyer(M::InfosPoids, [&](TCustomParametres& p) {
    if (AValeur.LimiteMax != avant.LimiteMax) p.push_back(MakeCardinal(AValeur.LimiteMax, QStringLiteral("MAX")));
    if (AValeur.LimiteMatin != avant.LimiteMatin)
      p.push_back(MakeCardinal(AValeur.LimiteMatin, QStringLiteral("MAT")));
    if (AValeur.LimiteJournee != avant.LimiteJournee)
      p.push_back(MakeCardinal(AValeur.LimiteJournee, QStringLiteral("JR")));
    if (AValeur.LimiteApMidi != avant.LimiteApMidi)
      p.push_back(MakeCardinal(AValeur.LimiteApMidi, QStringLiteral("AM")));
  });
}

void TParametresCalculateur::SetJourneesAIgnorer(TypeJoursSemaine AValeur) {
  if (AValeur == FJourneesAIgnorer) return;
  CheckInitTransaction();
  FJourneesAIgnorer = AValeur;
  Envoyer(M::JourneesAIgnorer,
          [&](TCustomParametres& p) { p.push_back(MakeCardinal(TMethodesJoursSemaine::EnsembleEnCardinal(AValeur))); });
}

void TParametresCalculateur::SetRepartitionServicesDP(bool AValeur) {
  if (AValeur == FRepartitionServicesDP) return;
  CheckInitTransaction();
  FRepartitionServicesDP = AValeur;
  Envoyer(M::RepartitionServicesDP, [&](TCustomParametres& p) { p.push_back(MakeBoolean(AValeur)); });
}

void TParametresCalculateur::SetRegroupementRencontres(TypeRegroupementRencontre AValeur) {
  if (AValeur == FRegroupementRencontres) return;
  CheckInitTransaction();
  FRegroupementRencontres = AValeur;
  Envoyer(M::RegroupementRencontres, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(TMethodesRegroupementRencontre::EnsembleEnCardinal(AValeur)));
  });
}

void TParametresCalculateur::SetMaxContraintesParRessource(uint32_t AValeur) {
  if (AValeur == FMaxContraintesParRessource) return;
  CheckInitTransaction();
  FMaxContraintesParRessource = AValeur;
  Envoyer(M::MaxContraintesParRessource, [&](TCustomParametres& p) { p.push_back(MakeCardinal(AValeur)); });
}

void TParametresCalculateur::SetIndispANePasAppliquer(const TypeDiagnostics& AValeur) {
  if (AValeur == FIndispANePasAppliquer) return;
  CheckInitTransaction();
  FIndispANePasAppliquer = AValeur;
  Envoyer(M::IndispANePasAppliquer, [&](TCustomParametres& p) {
    p.push_back(MakeInt64(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(AValeur)));
  });
}

void TParametresCalculateur::SetAssouplissement(TypeGenreAssouplissement AGenre, const TypeAssouplissement& AAssoup) {
  VerifierGenre(AGenre);
  const TypeAssouplissement avant = FAssouplissements[AGenre];
  if (AAssoup == avant) return;
  CheckInitTransaction();
  FAssouplissements[AGenre] = AAssoup;
  Envoyer(M::Assouplissement, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(uint32_t(AGenre), QStringLiteral("GR")));
    if (AAssoup.Actif != avant.Actif) p.push_back(MakeBoolean(AAssoup.Actif, QStringLiteral("AC")));
    if (AAssoup.NbViolations != avant.NbViolations)
      p.push_back(MakeInteger(AAssoup.NbViolations, QStringLiteral("NB")));
    if (AAssoup.Seuil1 != avant.Seuil1) p.push_back(MakeInteger(AAssoup.Seuil1, QStringLiteral("S1")));
    if (AAssoup.Seuil2 != avant.Seuil2) p.push_back(MakeInteger(AAssoup.Seuil2, QStringLiteral("S2")));
  });
}

void TParametresCalculateur::SetViolationsActives(bool AValeur) {
  if (AValeur == FViolationsActives) return;
  CheckInitTransaction();
  FViolationsActives = AValeur;
  Envoyer(M::ViolationsActives, [&](TCustomParametres& p) { p.push_back(MakeBoolean(AValeur)); });
}

void TParametresCalculateur::SetEtalerCoursSurSemaine_Optim(bool AValeur) {
  if (AValeur == FEtalerCoursSurSemaine) return;
  CheckInitTransaction();
  FEtalerCoursSurSemaine = AValeur;
  Envoyer(M::EtalerCoursSurSemaine, [&](TCustomParametres& p) { p.push_back(MakeBoolean(AValeur)); });
}

void TParametresCalculateur::SetAutoriserDepassementSeuils(bool AValeur) {
  if (AValeur == FAutoriserDepassementSeuils) return;
  CheckInitTransaction();
  FAutoriserDepassementSeuils = AValeur;
  Envoyer(M::AutoriserDepassementSeuils, [&](TCustomParametres& p) { p.push_back(MakeBoolean(AValeur)); });
}

void TParametresCalculateur::SetPrioritesOptimisation(TypeTypeOptim AGenre, const TypeListePrioOptim& AListe) {
  VerifierGenre(AGenre);
  VerifierListe(AListe);
  const TypeListePrioOptim avant = FPrioritesOptimisation[AGenre];
  if (AListe == avant) return;
  CheckInitTransaction();
  FPrioritesOptimisation[AGenre] = AListe;
  Envoyer(M::PrioritesOptimisation, [&](TCustomParametres& p) {
    p.push_back(MakeInteger(int32_t(AGenre), QStringLiteral("GO")));
    for (int i = 0; i < 3; ++i)
      if (AListe[i] != avant[i]) p.push_back(MakeInteger(int32_t(AListe[i]), CleChoix(i)));
  });
}

// --- grouped operations

void TParametresCalculateur::SetOptionsCalcul(const TypeOptions& AValeur) {
  for (TypeGenreOption g : ToutesLesValeurs<TypeGenreOption>{}) SetOptionCalcul(g, AValeur[g]);
}

void TParametresCalculateur::SetOptionsMultiCalcul(const TypeOptionsMultiCalcul& AValeur) {
  for (uint32_t critere = 1; critere <= cNombreCriteresMultiCalcul; ++critere) {
    const TypeBornesMultiCalcul& b = AValeur[critere - 1];
    SetOptionMultiCalcul(critere, b.Debut, b.Fin, b.Pas);
  }
}

TypeStatutOptionsEtalementCours TParametresCalculateur::GetStatutOptionsEtalementCours() const {
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  const int32_t regroupement = FOptionsCalcul[TypeGenreOption::Regroupement];
  const int32_t journeeLibre = FOptionsCalcul[TypeGenreOption::JourneeLibre];
  if (regroupement == pays.OptionsSecondairesEtalementCours.Regroupement &&
      journeeLibre == pays.OptionsSecondairesEtalementCours.JourneeLibre)
    return TypeStatutOptionsEtalementCours::cEtalementCoursSecondaire;
  if (regroupement == pays.OptionsCalculDef[TypeGenreOption::Regroupement] &&
      journeeLibre == pays.OptionsCalculDef[TypeGenreOption::JourneeLibre])
    return TypeStatutOptionsEtalementCours::cEtalementCoursDefaut;
  return TypeStatutOptionsEtalementCours::cEtalementCoursCustom;
}

void TParametresCalculateur::EtalerCoursSurSemaine_Auto(bool APourProfs, bool APourClasses) {
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  if (APourProfs == pays.OptionsSecondairesEtalementCours.EtatCoche) {
    SetOptionCalcul(TypeGenreOption::Regroupement, pays.OptionsSecondairesEtalementCours.Regroupement);
    SetOptionCalcul(TypeGenreOption::JourneeLibre, pays.OptionsSecondairesEtalementCours.JourneeLibre);
  } else {
    SetOptionCalcul(TypeGenreOption::Regroupement, pays.OptionsCalculDef[TypeGenreOption::Regroupement]);
    SetOptionCalcul(TypeGenreOption::JourneeLibre, pays.OptionsCalculDef[TypeGenreOption::JourneeLibre]);
  }
}

// --- replay

void TParametresCalculateur::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                        TDictionnaireParametres* AParametres) {
  if (!AParametres) return;
  // Selectors and choices read from the commands file are checked before
  // any setter runs: out of range, the command is left out.
  auto dansLimites = [&](const QString& ACle, int64_t AValeur, int64_t AMin, int64_t AMax) {
    if (AValeur >= AMin && AValeur <= AMax) return true;
    JournaliserCommandeIgnoree(AIdentifiantMethode, ACle, AValeur);
    return false;
  };
  const TDictionnaireParametres& p = *AParametres;
  const QString sansNom;
  switch (AIdentifiantMethode) {
    case int32_t(M::OptionCalcul): {
      const uint32_t genre = p.GetCardinal(QStringLiteral("GR"));
      const int32_t valeur = p.GetInteger(QStringLiteral("VL"));
      if (dansLimites(QStringLiteral("GR"), genre, 0, EnumTraits<TypeGenreOption>::High))
        SetOptionCalcul(TypeGenreOption(genre), valeur);
      break;
    }
    case int32_t(M::OptionMultiCalcul): {
      const int32_t critere = p.GetInteger(QStringLiteral("CR"));
      if (!dansLimites(QStringLiteral("CR"), critere, 1, cNombreCriteresMultiCalcul)) break;
      TypeBornesMultiCalcul bornes = FOptionsMultiCalcul[critere - 1];
      p.TryGetInteger(QStringLiteral("DB"), bornes.Debut);
      p.TryGetInteger(QStringLiteral("FN"), bornes.Fin);
      p.TryGetInteger(QStringLiteral("PS"), bornes.Pas);
      SetOptionMultiCalcul(uint32_t(critere), bornes.Debut, bornes.Fin, bornes.Pas);
      break;
    }
    case int32_t(M::RegrouperAutourDemiPension): SetRegrouperAutourDemiPension(p.GetBoolean(sansNom)); break;
    case int32_t(M::OptionsCalculQuinzaines):
      SetOptionsCalculQuinzaines(TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(p.GetCardinal(sansNom)));
      break;
    case int32_t(M::InfosPoids): {
      TypeInfosPoids poids = FInfosPoids;
      p.TryGetCardinal(QStringLiteral("MAX"), poids.LimiteMax);
      p.TryGetCardinal(QStringLiteral("MAT"), poids.LimiteMatin);
      p.TryGetCardinal(QStringLiteral("JR"), poids.LimiteJournee);
      p.TryGetCardinal(QStringLiteral("AM"), poids.LimiteApMidi);
      SetInfosPoids(poids);
      break;
    }
    case int32_t(M::JourneesAIgnorer):
      SetJourneesAIgnorer(TMethodesJoursSemaine::CardinalEnEnsemble(p.GetCardinal(sansNom)));
      break;
    case int32_t(M::RepartitionServicesDP): SetRepartitionServicesDP(p.GetBoolean(sansNom)); break;
    case int32_t(M::RegroupementRencontres):
      SetRegroupementRencontres(TMethodesRegroupementRencontre::CardinalEnEnsemble(p.GetCardinal(sansNom)));
      break;
    case int32_t(M::MaxContraintesParRessource): SetMaxContraintesParRessource(p.GetCardinal(sansNom)); break;
    case int32_t(M::IndispANePasAppliquer):
      SetIndispANePasAppliquer(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(p.GetInt64(sansNom)));
      break;
    case int32_t(M::Assouplissement): {
      const uint32_t genre = p.GetCardinal(QStringLiteral("GR"));
      if (!dansLimites(QStringLiteral("GR"), genre, 0, EnumTraits<TypeGenreAssouplissement>::High)) break;
      const auto g = TypeGenreAssouplissement(genre);
      TypeAssouplissement a = FAssouplissements[g];
      bool actif;
      if (p.TryGetBoolean(QStringLiteral("AC"), actif)) a.Actif = actif;
      // The record's fields are a Byte and two ShortInts: the numbers are
      // cut to them as the record stores them.
      int32_t n;
      if (p.TryGetInteger(QStringLiteral("NB"), n)) a.NbViolations = uint8_t(n);
      if (p.TryGetInteger(QStringLiteral("S1"), n)) a.Seuil1 = int8_t(n);
      if (p.TryGetInteger(QStringLiteral("S2"), n)) a.Seuil2 = int8_t(n);
      SetAssouplissement(g, a);
      break;
    }
    case int32_t(M::ViolationsActives): SetViolationsActives(p.GetBoolean(sansNom)); break;
    case int32_t(M::EtalerCoursSurSemaine): SetEtalerCoursSurSemaine_Optim(p.GetBoolean(sansNom)); break;
    case int32_t(M::AutoriserDepassementSeuils): SetAutoriserDepassementSeuils(p.GetBoolean(sansNom)); break;
    case int32_t(M::PrioritesOptimisation): {
      const int32_t genre = p.GetInteger(QStringLiteral("GO"));
      if (!dansLimites(QStringLiteral("GO"), genre, 0, EnumTraits<TypeTypeOptim>::High)) break;
      const auto g = TypeTypeOptim(genre);
      TypeListePrioOptim liste = FPrioritesOptimisation[g];
      for (int i = 0; i < 3; ++i) {
        int32_t choix;
        if (!p.TryGetInteger(CleChoix(i), choix)) continue;
        if (!dansLimites(CleChoix(i), choix, 0, EnumTraits<TypeChoixOptim>::High)) return;
        liste[i] = TypeChoixOptim(choix);
      }
      SetPrioritesOptimisation(g, liste);
      break;
    }
    default: break;  // an identifier of another version of the block
  }
}

}  // namespace kvo
