#include "data/params/ParametresRessources.h"

#include "core/objects/I_InformationApplication.h"
#include "core/objects/Traduction.h"
#include "core/rtl/Format.h"
#include "data/objects/ParametresSelonPays.h"

namespace kvo {

namespace {

using M = TypeMethodeParametresRessources;

// The keys of the part naming, in the order of the record's fields.
struct TypeCleNommage {
  const char* Cle;
  QString TypeNommagePartie::*Chaine;
};
const TypeCleNommage cClesChaines[] = {
    {"PrefStd", &TypeNommagePartie::FPrefixeStd},
    {"PrefDed", &TypeNommagePartie::FPrefixeDedoublement},
    {"NomPartFille", &TypeNommagePartie::FNomPartieFille},
    {"NomPartGars", &TypeNommagePartie::FNomPartieGarcon},
    {"NomPart1Tiers", &TypeNommagePartie::FNomPartie1Tiers},
    {"NomPart2Tiers", &TypeNommagePartie::FNomPartie2Tiers},
    {"PartitionDed", &TypeNommagePartie::FPartitionDedoublement},
    {"PartitionUnTiers2Tiers", &TypeNommagePartie::FPartitionUnTiersDeuxTiers},
    {"PartitionGarsFilles", &TypeNommagePartie::FPartitionGarconsFilles},
    {"PartitionArb", &TypeNommagePartie::FPartitionArbitraire},
};

}  // namespace

uint32_t PatternNommageEnCardinal(const TypePatternNommageGroupe& APattern) {
  uint32_t r = 0;
  for (std::size_t i = 0; i < APattern.size(); ++i) r |= uint32_t(APattern[i]) << (8 * i);
  return r;
}

TypePatternNommageGroupe CardinalEnPatternNommage(uint32_t AValeur) {
  TypePatternNommageGroupe r{};
  for (std::size_t i = 0; i < r.size(); ++i)
    r[i] = EnumTraits<TEnumOptionsNomGroupe>::DepuisOrd(int64_t((AValeur >> (8 * i)) & 0xFF));
  return r;
}

template <class F>
void TParametresRessources::Envoyer(TypeMethodeParametresRessources AMethode, F&& AValeurs) {
  if (GestionLocale()) return;
  TCustomParametres parametres;
  AValeurs(parametres);
  NetModifier(int32_t(AMethode), parametres, false);
}

void TParametresRessources::Initialiser() {
  TypeNommagePartie& n = FNommagePartiesGenerees;
  n.FPrefixerAvecClasse = true;
  n.FPrefixerAvecMatiere = true;
  n.FPrefixerPartiesDblAvecClasse = true;
  n.FPrefixeStd = TraduireCle(QStringLiteral("WinPreferenceNommagePartieStandard"));
  n.FPrefixeDedoublement = TraduireCle(QStringLiteral("WinPreferenceNommagePartieDedoublement"));
  n.FPartitionDedoublement = TraduireCle(QStringLiteral("WinPreferenceNommagePartitionDedoublement"));
  n.FPartitionUnTiersDeuxTiers = TraduireCle(QStringLiteral("WinPreferenceNommagePartition1TiersDeuxTiers"));
  n.FPartitionGarconsFilles = TraduireCle(QStringLiteral("WinPreferenceNommagePartitionGarconsFilles"));
  n.FPartitionArbitraire = TraduireCle(QStringLiteral("WinPreferenceNommagePartitionArbitraire"));
  n.FNomPartieFille = TraduireCle(QStringLiteral("WinPreferenceNommagePartieFille"));
  n.FNomPartieGarcon = TraduireCle(QStringLiteral("WinPreferenceNommagePartieGarcon"));
  n.FNomPartie1Tiers = TraduireCle(QStringLiteral("WinPreferenceNommagePartie1Tiers"));
  n.FNomPartie2Tiers = TraduireCle(QStringLiteral("WinPreferenceNommagePartie2Tiers"));
  n.FSuffixePartiesDbl = QStringLiteral("P.#");
  using enum TEnumOptionsNomGroupe;
  FNommageGroupesGeneres.PatternNom = {eongClasse, eongCodeMatiere, eongSuff, eongNum123};
  FNommageGroupesGeneres.SuffixeNom = QStringLiteral("Gr.");
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  FValeurQuotiteProfesseurParDefaut = pays.QuotiteProfesseurParDefautDef.EnReel();
}

void TParametresRessources::SetNommagePartiesGenerees(const TypeNommagePartie& AValeur) {
  const TypeNommagePartie avant = FNommagePartiesGenerees;
  if (AValeur == avant) return;
  CheckInitTransaction();
  FNommagePartiesGenerees = AValeur;
  Envoyer(M::NommagePartiesGenerees, [&](TCustomParametres& p) {
    if (AValeur.FPrefixerAvecClasse != avant.FPrefixerAvecClasse)
      p.push_back(MakeBoolean(AValeur.FPrefixerAvecClasse, QStringLiteral("PrefAvecClasse")));
    if (AValeur.FPrefixerAvecMatiere != avant.FPrefixerAvecMatiere)
      p.push_back(MakeBoolean(AValeur.FPrefixerAvecMatiere, QStringLiteral("PrefAvecMatiere")));
    for (const TypeCleNommage& c : cClesChaines)
      if (AValeur.*c.Chaine != avant.*c.Chaine) p.push_back(MakeChaine(AValeur.*c.Chaine, QString::fromLatin1(c.Cle)));
    if (AValeur.FPrefixerPartiesDblAvecClasse != avant.FPrefixerPartiesDblAvecClasse)
      p.push_back(MakeBoolean(AValeur.FPrefixerPartiesDblAvecClasse, QStringLiteral("PrefPartiesDblAvecClasse")));
    if (AValeur.FSuffixePartiesDbl != avant.FSuffixePartiesDbl)
      p.push_back(MakeChaine(AValeur.FSuffixePartiesDbl, QStringLiteral("PrefSuffPartiesDebl")));
  });
}

void TParametresRessources::SetNommageGroupesGeneres(const TypeNommageGroupe& AValeur) {
  const TypeNommageGroupe avant = FNommageGroupesGeneres;
  if (AValeur == avant) return;
  CheckInitTransaction();
  FNommageGroupesGeneres = AValeur;
  Envoyer(M::NommageGroupesGeneres, [&](TCustomParametres& p) {
    if (AValeur.PatternNom != avant.PatternNom)
      p.push_back(MakeCardinal(PatternNommageEnCardinal(AValeur.PatternNom), QStringLiteral("PatternNom")));
    if (AValeur.SuffixeNom != avant.SuffixeNom) p.push_back(MakeChaine(AValeur.SuffixeNom, QStringLiteral("SuffixeNom")));
  });
}

void TParametresRessources::SetValeurQuotiteProfesseurParDefaut(double AValeur) {
  if (AValeur == FValeurQuotiteProfesseurParDefaut) return;
  CheckInitTransaction();
  FValeurQuotiteProfesseurParDefaut = AValeur;
  Envoyer(M::QuotiteProfesseurParDefaut, [&](TCustomParametres& p) { p.push_back(MakeReel(AValeur)); });
  NotifierModification(QStringLiteral("QuotiteProfesseurParDefaut"));
}

void TParametresRessources::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                       TDictionnaireParametres* AParametres) {
  if (!AParametres) return;
  const TDictionnaireParametres& p = *AParametres;
  switch (AIdentifiantMethode) {
    case int32_t(M::NommagePartiesGenerees): {
      // Only the keys the command holds change.
      TypeNommagePartie n = FNommagePartiesGenerees;
      p.TryGetBoolean(QStringLiteral("PrefAvecClasse"), n.FPrefixerAvecClasse);
      p.TryGetBoolean(QStringLiteral("PrefAvecMatiere"), n.FPrefixerAvecMatiere);
      for (const TypeCleNommage& c : cClesChaines) p.TryGetChaine(QString::fromLatin1(c.Cle), n.*c.Chaine);
      p.TryGetBoolean(QStringLiteral("PrefPartiesDblAvecClasse"), n.FPrefixerPartiesDblAvecClasse);
      p.TryGetChaine(QStringLiteral("PrefSuffPartiesDebl"), n.FSuffixePartiesDbl);
      SetNommagePartiesGenerees(n);
      break;
    }
    case int32_t(M::NommageGroupesGeneres): {
      TypeNommageGroupe n = FNommageGroupesGeneres;
      uint32_t pattern;
      if (p.TryGetCardinal(QStringLiteral("PatternNom"), pattern)) {
        try {
          n.PatternNom = CardinalEnPatternNommage(pattern);
        } catch (const ERangeError&) {
          // A pattern from the commands file that names no element: the
          // command is left out.
          if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
            j->EcrireEvenement(QStringLiteral("Base"), TraduireCle(QStringLiteral("Anomalie")), 1,
                               Format(QStringLiteral("RESS 2 : PatternNom = %d hors limites"), {int64_t(pattern)}),
                               QStringLiteral("Commande de paramètres ignorée"));
          break;
        }
      }
      p.TryGetChaine(QStringLiteral("SuffixeNom"), n.SuffixeNom);
      SetNommageGroupesGeneres(n);
      break;
    }
    case int32_t(M::QuotiteProfesseurParDefaut): SetValeurQuotiteProfesseurParDefaut(p.GetReal(QString())); break;
    default: break;  // an identifier of another version of the block
  }
}

}  // namespace kvo
