#include "data/objects/DroitDeKVO.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "app/base/ApplicationClientServeur.h"
#include "app/users/CryptageLoginMotDePasse.h"
#include "app/users/GestionBaseUtilisateurs.h"
#include "core/objects/ObjetInterfacable.h"

namespace kvo {
namespace {

// The question table as the product's documentation writes it: value, see,
// create, modify, delete.
const char* const cTableQuestions = R"(
| `DQ_SansDroit` | True | not read-only | not read-only | not read-only |
| `DQ_NonGere` | False | False | False | False |
| `DQ_Matiere` | E 1 | E 3 | E 4 | E 5 |
| `DQ_MatiereVUV` | E 1 | E 3 | E 4 | E 5 |
| `DQ_ContrainteMatiere` | E 2 | E 4 | E 4 | E 4 |
| `DQ_PreRentree` | T 46 | T 49 | T 50 | T 51 |
| `DQ_UtilisateursServeur` | True | T 130 | T 130 | T 130 |
| `DQ_UtilisateursBase` | T 165 | T 131 | T 131 | T 131 |
| `DQ_Cours` | E 78 | E 82 | E 83 | E 96 |
| `DQ_Cours_Indispo` | E 80 | E 82 | E 85 | E 96 |
| `DQ_Cours_Place` | E 78 | E 82 | E 87 | E 96 |
| `DQ_Cours_Periode` | E 78 | E 82 | E 90 | E 96 |
| `DQ_Cours_Frequence` | E 78 | E 82 | E 91 | E 96 |
| `DQ_Cours_Duree` | E 78 | E 82 | E 88 | E 96 |
| `DQ_Cours_Precision` | E 78 | E 82 | E 89 | E 96 |
| `DQ_Cours_Caracteristique` | E 78 | E 82 | E 84 | E 96 |
| `DQ_Cours_Matiere` | E 78 | E 82 | E 92 | E 96 |
| `DQ_Cours_Classe` | E 78 | E 82 | E 93 | E 96 |
| `DQ_Cours_Prof` | E 78 | E 82 | E 94 | E 96 |
| `DQ_Cours_Salle` | E 78 | E 82 | E 95 | E 96 |
| `DQ_Conseil` | T 31 | T 35 | T 36 | T 45 |
| `DQ_Conseil_Session` | T 31 | T 32 | T 33 | T 34 |
| `DQ_Conseil_Place` | T 31 | T 35 | T 44 | T 45 |
| `DQ_Conseil_PrioriteCours` | T 31 | T 35 | T 43 | T 45 |
| `DQ_Conseil_CaractereObligatoire` | T 31 | T 35 | T 41 | T 45 |
| `DQ_Conseil_IndispoProfesseur` | T 31 | T 35 | T 38 | T 45 |
| `DQ_Conseil_IndispoParticipant` | T 31 | T 35 | T 40 | T 45 |
| `DQ_Rencontre` | T 1 | T 11 | T 13 | T 29 |
| `DQ_Rencontre_Session` | T 1 | T 8 | T 9 | T 10 |
| `DQ_Rencontre_IndispoProfesseur` | T 3 | T 11 | T 15 | T 29 |
| `DQ_Rencontre_IndispoParent` | T 4 | T 11 | T 16 | T 29 |
| `DQ_Rencontre_Place` | T 1 | T 11 | T 19 | T 29 |
| `DQ_Rencontre_Duree` | T 1 | T 11 | T 19 | T 29 |
| `DQ_Rencontre_Salle` | T 1 | T 11 | T 14 | T 29 |
| `DQ_Rencontre_Caracteristique` | T 2 | T 11 | T 14 | T 29 |
| `DQ_Rencontre_Desiderata` | T 5 or T 6 | T 11 | T 17 or T 18 | T 29 |
| `DQ_Rencontre_DesiderataParent` | T 6 | T 11 | T 18 | T 29 |
| `DQ_Rencontre_DesiderataProfesseur` | T 5 | T 11 | T 17 | T 29 |
| `DQ_Professeur` | E 6 | E 29 | E 34 | E 46 |
| `DQ_ProfesseurVUV` | E 6 | E 29 | E 34 | E 46 |
| `DQ_Professeurs_InfoProfessionnel` | E 19 | E 29 | E 39 | E 46 |
| `DQ_Professeurs_Identite` | E 16 | E 29 | E 38 | E 46 |
| `DQ_Professeurs_Contrainte` | E 13 | E 30 | E 36 | E 46 |
| `DQ_Professeurs_Indispo` | E 10 | E 32 | E 37 | E 46 |
| `DQ_Professeurs_Caracteristique` | E 7 | E 29 | E 35 | E 46 |
| `DQ_Professeurs_Statistique` | E 23 | E 29 | E 34 | E 46 |
| `DQ_Professeurs_Cours` | E 26 | E 29 | E 34 | E 46 |
| `DQ_Parametre` | E 97 | E 110 | E 98 | E 113 |
| `DQ_Parametre_Site` | E 97 | E 112 | E 106 | E 115 |
| `DQ_Parametre_Identite` | E 97 | E 110 | E 99 | E 113 |
| `DQ_Parametre_Horaire` | E 97 | E 110 | E 102 | E 113 |
| `DQ_Parametre_MiJournee` | E 97 | E 110 | E 103 | E 113 |
| `DQ_Parametre_AnneeScolaire` | E 97 | E 110 | E 100 | E 113 |
| `DQ_Parametre_Periode` | E 97 | E 111 | E 101 | E 114 |
| `DQ_Parametre_DemiPension` | E 97 | E 110 | E 104 | E 113 |
| `DQ_Parametre_Recreation` | E 97 | E 110 | E 105 | E 113 |
| `DQ_Parametre_SauvegardeArchivage` | E 97 | E 110 | E 107 | E 113 |
| `DQ_Parametre_CourrierArchivage` | E 97 | E 110 | E 108 | E 113 |
| `DQ_Parametre_TraitementsAuto` | E 97 | E 110 | E 109 | E 113 |
| `DQ_Pole` | E 97 | E 110 | E 98 | E 113 |
| `DQ_Salle` | E 68 | E 72 | E 73 | E 77 |
| `DQ_Salle_Indispo` | E 70 | E 72 | E 75 | E 77 |
| `DQ_Salle_Contrainte` | E 71 | E 72 | E 76 | E 77 |
| `DQ_Salle_Caracteristique` | E 69 | E 72 | E 74 | E 77 |
| `DQ_GroupeSalle` | E 139 | E 140 | E 141 | E 142 |
| `DQ_Eleve` | E 59 | E 62 | E 63 | E 67 |
| `DQ_Eleve_Scolarite` | E 60 | E 62 | E 64 | E 67 |
| `DQ_Eleve_ScolariteAnneeEnCours` | E 61 | E 62 | E 65 | E 67 |
| `DQ_Eleve_Identite` | E 61 | E 62 | E 65 | E 67 |
| `DQ_Eleve_Affectation` | E 59 | E 62 | E 66 | E 67 |
| `DQ_Responsable` | E 128 | E 130 | E 131 | E 133 |
| `DQ_Responsable_Identite` | E 129 | E 130 | E 132 | E 133 |
| `DQ_Personnel` | E 134 | E 136 | E 137 | E 138 |
| `DQ_Personnel_Identite` | E 135 | E 136 | E 137 | E 138 |
| `DQ_Classe` | E 47 | E 53 | E 54 | E 58 |
| `DQ_Classe_Indispo` | E 49 | E 53 | E 57 | E 58 |
| `DQ_Classe_Contrainte` | E 50 | E 53 | E 56 | E 58 |
| `DQ_Classe_Caracteristique` | E 48 | E 53 | E 55 | E 58 |
| `DQ_Login` | T 132 | T 131 | T 131 | T 131 |
| `DQ_MDP` | T 135 | T 131 | T 131 | T 131 |
| `DQ_AffectionProfilProfesseur` | T 138 | T 131 | T 131 | T 131 |
| `DQ_Absence` | E 116 | E 120 | E 121 | E 123 |
| `DQ_Absence_Motif` | E 117 | E 120 | E 121 | E 123 |
| `DQ_Absence_Classe` | T 93 | T 85 | T 85 | T 85 |
| `DQ_Absence_Professeur` | T 90 | T 84 | T 84 | T 84 |
| `DQ_Remplacement_Professeur` | T 90 | T 86 | T 86 | T 86 |
| `DQ_Semaine_Salle_Cours` | T 89 | T 88 | T 87 | T 88 |
| `DQ_Semaine_Classe_Cours` | T 89 | T 88 | T 87 | T 88 |
| `DQ_Semaine_Professeur_Cours` | T 96 | T 88 | T 87 | T 88 |
| `DQ_CourrierEnvoye` | T 64 | T 55 | T 60 | T 61 |
| `DQ_CourrierType` | T 63 | T 52 | T 53 | T 54 |
| `DQ_SMSEnvoye` | T 159 | T 150 | T 155 | T 156 |
| `DQ_SMSType` | T 158 | T 147 | T 148 | T 149 |
)";

// The teacher table: value, see (own), see (team), create, modify, delete (own).
const char* const cTableProfesseurs = R"(
| `DQ_Rencontre` | T 7 | | T 12 | T 20 | T 30 |
| `DQ_Rencontre_Session` | T 7 | | | | |
| `DQ_Rencontre_IndispoProfesseur` | T 7 | | T 12 | T 22 | T 30 |
| `DQ_Rencontre_IndispoParent` | T 7 | | T 12 | T 24 | T 30 |
| `DQ_Rencontre_Place` | T 7 | | T 12 | T 26 | T 30 |
| `DQ_Rencontre_Duree` | T 7 | | T 12 | T 27 | T 30 |
| `DQ_Rencontre_Salle` | T 7 | | T 12 | T 28 | T 30 |
| `DQ_Rencontre_Caracteristique` | T 7 | | T 12 | T 21 | T 30 |
| `DQ_Rencontre_Desiderata` | T 7 | | T 12 | T 23 or T 25 | T 30 |
| `DQ_Rencontre_DesiderataParent` | T 7 | | T 12 | T 25 | T 30 |
| `DQ_Rencontre_DesiderataProfesseur` | T 7 | | T 12 | T 23 | T 30 |
| `DQ_Professeurs_InfoProfessionnel` | E 20 | E 21 | | E 45 | |
| `DQ_Professeurs_Identite` | E 17 | E 18 | | E 44 | |
| `DQ_Professeurs_Contrainte` | E 14 | E 15 | E 31 | E 42 | |
| `DQ_Professeurs_Indispo` | E 11 | E 12 | E 33 | E 43 | |
| `DQ_Professeurs_Caracteristique` | E 8 | E 9 | | E 41 | |
| `DQ_Professeurs_Statistique` | E 24 | E 25 | | | |
| `DQ_Professeurs_Cours` | E 27 | E 28 | | | |
| `DQ_Login` | T 133 | | | T 134 | |
| `DQ_MDP` | T 136 | | | T 137 | |
| `DQ_AffectionProfilProfesseur` | T 139 | | | | |
| `DQ_Absence_Motif` | E 118 | E 119 | | | |
| `DQ_Absence_Professeur` | T 91 | T 92 | | | |
| `DQ_Remplacement_Professeur` | T 91 | T 92 | | | |
| `DQ_Semaine_Professeur_Cours` | T 97 | T 98 | | | |
)";

// The feature numbers and their rights.
const char* const cFonctionnalites = R"(0 T 126; 1 T 117; 2 T 118; 3 T 119; 4 T 120; 5 not read-only; 6 T 121; 7 T 122; 8 T 123; 9 T 123; 10 T 124; 11 T 125; 12 not read-only; 13 T 127; 14 T 128; 15 T 130; 16 T 131; 17 T 140; 18 T 145; 19 T 134; 20 T 137; 21 T 141; 22 T 129; 23 not read-only; 24 T 73; 25 T 76; 26 T 69; 27 T 74; 28 T 77; 29 T 70; 30 T 71; 31 T 72; 32 T 79; 33 T 68; 34 E 87; 35 T 19, or `PeutModifierProfesseur` (DQ_Rencontre_Place, FNumeroProfesseur); 36 T 44; 37 E 87; 38 as 35; 39 T 44; 40 T 142; 41 T 143; 42 T 144; 43 T 144; 44 E 4; 45 T 87; 46 T 84; 47 T 86; 48 T 85; 49 T 88; 50 T 87 and T 94 and E 98; 51 T 94; 52 any of T 151, T 152, T 154; 53 T 151; 54 T 154; 55 T 152; 56 any of T 56, T 57, T 59; 57 T 56; 58 T 59; 59 T 57; 60 T 161; 61 T 46; 62 T 89; 63 no teacher number (`FNumeroProfesseur` 0) and T 176; 64 T 163; 65 T 162; 66 T 164; 67 T 100; 68 T 166; 69 T 47; 70 T 48; 71 E 51; 72 E 52; 73 E 22; 74 T 80; 75 T 165; 76 T 102; 77 T 103; 78 T 104; 79 T 116; 80 T 114; 81 T 115; 82 T 105; 83 T 106; 84 T 107; 85 T 108; 86 T 109; 87 T 110; 88 T 111; 89 T 112; 90 T 99; 91 T 95; 92 T 160; 93 T 81; 94 T 167; 95 T 146; 96 True.)";

// One cell: "E 10", "T 5 or T 6", "True", "False", "not read-only", or empty.
struct Cellule {
  QString Genre;        // "E", "T", "True", "False", "NLS", ""
  std::vector<int> Numeros;
};

Cellule Lire(const QString& ATexte) {
  const QString t = ATexte.trimmed();
  if (t.isEmpty()) return {};
  if (t == "True") return {"True", {}};
  if (t == "False") return {"False", {}};
  if (t == "not read-only") return {"NLS", {}};
  Cellule c;
  for (const QString& partie : t.split(" or ")) {
    const QStringList mots = partie.split(' ');
    if (mots.size() != 2) ADD_FAILURE() << t.toStdString();
    c.Genre = mots[0];
    c.Numeros.push_back(mots[1].toInt());
  }
  return c;
}

std::vector<std::pair<QString, std::vector<Cellule>>> Table(const char* ATexte) {
  std::vector<std::pair<QString, std::vector<Cellule>>> r;
  for (const QString& ligne : QString::fromUtf8(ATexte).split('\n', Qt::SkipEmptyParts)) {
    QStringList cellules = ligne.split('|');
    cellules.removeFirst();
    cellules.removeLast();
    std::vector<Cellule> c;
    for (int i = 1; i < cellules.size(); ++i) c.push_back(Lire(cellules[i]));
    r.emplace_back(cellules[0].trimmed().remove('`'), c);
  }
  return r;
}

TypeDroitsFonctionnelsKVO Avec(const QString& AGenre, std::initializer_list<int> ANumeros, bool ASaufEux = false) {
  TypeDroitsFonctionnelsKVO d;
  TypeDroitsGroupeUtilisateurs& s = AGenre == "E" ? d.FDFElementaires : d.FDFTransversaux;
  if (ASaufEux) {
    d.FDFElementaires = DroitsDe({{1, 255}});
    d.FDFTransversaux = DroitsDe({{1, 255}});
    for (int n : ANumeros) s.Exclure(uint8_t(n));
  } else {
    for (int n : ANumeros) s.Inclure(uint8_t(n));
  }
  return d;
}

using enum TypeStatutConnection;

class DroitDeKVOTest : public ::testing::Test {
 protected:
  void Affecter(TypeStatutConnection AStatut, const TypeDroitsFonctionnelsKVO& ADroits, uint32_t AProfesseur = 0,
                std::vector<uint32_t> AEquipe = {}) {
    Droit->AffecterDroits(AStatut, ADroits, TypeLoginCrypte{}, AProfesseur, AEquipe);
  }
  // Whether the cell answers AAttendu when the rights hold exactly what it asks
  // (and when they hold everything else), in both connection states.
  void VerifierCellule(const Cellule& ACellule, const std::function<bool()>& AQuestion, const std::string& AOu,
                       uint32_t AProfesseur = 0, std::vector<uint32_t> AEquipe = {}) {
    if (ACellule.Genre == "True" || ACellule.Genre == "False" || ACellule.Genre == "NLS") {
      for (TypeStatutConnection s : {AutoriseModif, AutoriseConsult, NonAutorise}) {
        for (bool tout : {false, true}) {
          Affecter(s, tout ? Avec("E", {}, true) : TypeDroitsFonctionnelsKVO{}, AProfesseur, AEquipe);
          const bool attendu = ACellule.Genre == "True" || (ACellule.Genre == "NLS" && s == AutoriseModif);
          EXPECT_EQ(AQuestion(), attendu) << AOu;
        }
      }
      return;
    }
    for (TypeStatutConnection s : {AutoriseModif, AutoriseConsult}) {
      for (int n : ACellule.Numeros) {
        Affecter(s, Avec(ACellule.Genre, {n}), AProfesseur, AEquipe);
        EXPECT_TRUE(AQuestion()) << AOu << " " << n;
      }
      TypeDroitsFonctionnelsKVO sauf = Avec(ACellule.Genre, {}, true);
      for (int n : ACellule.Numeros) (ACellule.Genre == "E" ? sauf.FDFElementaires : sauf.FDFTransversaux).Exclure(uint8_t(n));
      Affecter(s, sauf, AProfesseur, AEquipe);
      EXPECT_FALSE(AQuestion()) << AOu << " without its right";
    }
  }
  IPtr<TDroitDeKVO> Droit{Create<TDroitDeKVO>()};
};

TEST_F(DroitDeKVOTest, EveryQuestionAsksItsRightInEachConnectionState) {
  const auto table = Table(cTableQuestions);
  ASSERT_EQ(table.size(), 93u);
  for (std::size_t v = 0; v < table.size(); ++v) {
    const auto& [nom, cellules] = table[v];
    const auto q = static_cast<TypeDroitQuoi>(v);
    ASSERT_EQ(EnumTraits<TypeDroitQuoi>::Nom(q), nom);
    ASSERT_EQ(cellules.size(), 4u);
    const std::function<bool()> questions[4] = {[&] { return Droit->PeutVoir(q); }, [&] { return Droit->PeutCreer(q); },
                                                [&] { return Droit->PeutModifier(q); },
                                                [&] { return Droit->PeutSupprimer(q); }};
    for (int c = 0; c < 4; ++c) {
      VerifierCellule(cellules[std::size_t(c)], questions[c], nom.toStdString() + " column " + std::to_string(c));
      // A teacher variant with teacher 0 is the general question.
      const std::function<bool()> variantes[4] = {
          [&] { return Droit->PeutVoirProfesseur(q, 0); }, [&] { return Droit->PeutCreerProfesseur(q, 0); },
          [&] { return Droit->PeutModifierProfesseur(q, 0); }, [&] { return Droit->PeutSupprimerProfesseur(q, 0); }};
      VerifierCellule(cellules[std::size_t(c)], variantes[c], nom.toStdString() + " teacher 0 column " + std::to_string(c));
    }
  }
}

TEST_F(DroitDeKVOTest, NonGereAndValuesOutsideTheEnumerationAnswerFalse) {
  Affecter(AutoriseModif, Avec("E", {}, true));
  const auto nonGere = TypeDroitQuoi::DQ_NonGere;
  for (auto q : {nonGere, static_cast<TypeDroitQuoi>(93), static_cast<TypeDroitQuoi>(255)}) {
    EXPECT_FALSE(Droit->PeutVoir(q));
    EXPECT_FALSE(Droit->PeutCreer(q));
    EXPECT_FALSE(Droit->PeutModifier(q));
    EXPECT_FALSE(Droit->PeutSupprimer(q));
    EXPECT_FALSE(Droit->PeutGerer(q));
    EXPECT_FALSE(Droit->PeutVoirProfesseur(q, 4));
    EXPECT_FALSE(Droit->PeutGererProfesseur(q, 4));
    for (TypeDroitDe de : ToutesLesValeurs<TypeDroitDe>{}) {
      EXPECT_FALSE(Droit->ADroit(de, q, 0));
      EXPECT_FALSE(Droit->ADroitQuelquePart(de, q));
    }
  }
}

// Managing: the three actions, except the fixed answers of four values.
TEST_F(DroitDeKVOTest, ManagingIsCreatingModifyingOrDeleting) {
  using enum TypeDroitQuoi;
  Affecter(AutoriseConsult, {});
  EXPECT_FALSE(Droit->PeutGerer(DQ_SansDroit));
  Affecter(AutoriseModif, {});
  EXPECT_TRUE(Droit->PeutGerer(DQ_SansDroit));
  Affecter(AutoriseModif, Avec("T", {130}));
  EXPECT_TRUE(Droit->PeutGerer(DQ_UtilisateursServeur));
  EXPECT_FALSE(Droit->PeutGerer(DQ_UtilisateursBase));
  for (int n : {3, 4, 5}) {
    Affecter(AutoriseConsult, Avec("E", {n}));
    EXPECT_TRUE(Droit->PeutGerer(DQ_Matiere)) << n;
  }
  Affecter(AutoriseModif, Avec("E", {3, 4, 5}, true));
  EXPECT_FALSE(Droit->PeutGerer(DQ_Matiere));
}

TEST_F(DroitDeKVOTest, OwnRecordAndTeachingTeamDecideAlone) {
  const auto table = Table(cTableProfesseurs);
  ASSERT_EQ(table.size(), 25u);
  const uint32_t moi = 7, collegue = 3, autre = 9;
  const auto questions = Table(cTableQuestions);
  for (const auto& [nom, cellules] : table) {
    TypeDroitQuoi q{};
    ASSERT_TRUE(EnumTraits<TypeDroitQuoi>::DepuisNom(nom, q)) << nom.toStdString();
    ASSERT_EQ(cellules.size(), 5u);
    const auto& general = questions[std::size_t(q)].second;
    const std::string n = nom.toStdString();
    // Own record: the own column, else the general one.
    const std::function<bool()> propres[4] = {
        [&] { return Droit->PeutVoirProfesseur(q, moi); }, [&] { return Droit->PeutCreerProfesseur(q, moi); },
        [&] { return Droit->PeutModifierProfesseur(q, moi); }, [&] { return Droit->PeutSupprimerProfesseur(q, moi); }};
    const int colonnesPropres[4] = {0, 2, 3, 4};
    for (int c = 0; c < 4; ++c) {
      const Cellule& cellule = cellules[std::size_t(colonnesPropres[c])];
      VerifierCellule(cellule.Genre.isEmpty() ? general[std::size_t(c)] : cellule, propres[c],
                      n + " own column " + std::to_string(c), moi, {collegue});
    }
    // A team member, seen: the team column, else the general one; other actions: general.
    VerifierCellule(cellules[1].Genre.isEmpty() ? general[0] : cellules[1],
                    [&] { return Droit->PeutVoirProfesseur(q, collegue); }, n + " team", moi, {collegue});
    VerifierCellule(general[3], [&] { return Droit->PeutSupprimerProfesseur(q, collegue); }, n + " team delete", moi,
                    {collegue});
    // Anybody else: the general question.
    VerifierCellule(general[0], [&] { return Droit->PeutVoirProfesseur(q, autre); }, n + " other", moi, {collegue});
    // A user who is no teacher: the general question even for "his" number.
    VerifierCellule(general[0], [&] { return Droit->PeutVoirProfesseur(q, moi); }, n + " no teacher", 0, {collegue});
  }
  // A value without teacher entries answers as the general question.
  VerifierCellule(Lire("E 68"), [&] { return Droit->PeutVoirProfesseur(TypeDroitQuoi::DQ_Salle, moi); }, "DQ_Salle",
                  moi, {collegue});
}

TEST_F(DroitDeKVOTest, TeachersRightsComeInThrees) {
  using enum TypeDroitQuoi;
  Affecter(AutoriseModif, Avec("E", {10}), 7, {3, 5});
  EXPECT_TRUE(Droit->PeutVoir(DQ_Professeurs_Indispo));
  EXPECT_FALSE(Droit->PeutVoirProfesseur(DQ_Professeurs_Indispo, 7));
  EXPECT_TRUE(Droit->PeutVoirProfesseur(DQ_Professeurs_Indispo, 9));
  EXPECT_TRUE(Droit->PeutVoirProfesseur(DQ_Professeurs_Indispo, 0));
  EXPECT_FALSE(Droit->PeutVoirProfesseur(DQ_Professeurs_Indispo, 3));  // the team's right E 12 is missing
  // Only E 12, a team without the user: somewhere, through the first member.
  Affecter(AutoriseModif, Avec("E", {12}), 7, {5, 3});
  EXPECT_TRUE(Droit->ADroitQuelquePart(TypeDroitDe::DE_Voir, DQ_Professeurs_Indispo));
  EXPECT_FALSE(Droit->PeutVoir(DQ_Professeurs_Indispo));
  Affecter(AutoriseModif, Avec("E", {11}), 7, {});
  EXPECT_TRUE(Droit->ADroitQuelquePart(TypeDroitDe::DE_Voir, DQ_Professeurs_Indispo));  // own record
  Affecter(AutoriseModif, Avec("E", {12}), 7, {});
  EXPECT_FALSE(Droit->ADroitQuelquePart(TypeDroitDe::DE_Voir, DQ_Professeurs_Indispo));
  // ADroit dispatches to the teacher variants; an unknown action grants nothing.
  Affecter(AutoriseModif, Avec("E", {43}), 7, {});
  EXPECT_TRUE(Droit->ADroit(TypeDroitDe::DE_Modifier, DQ_Professeurs_Indispo, 7));
  EXPECT_TRUE(Droit->ADroit(TypeDroitDe::DE_Gerer, DQ_Professeurs_Indispo, 7));
  EXPECT_FALSE(Droit->ADroit(TypeDroitDe::DE_Modifier, DQ_Professeurs_Indispo, 8));
  EXPECT_FALSE(Droit->ADroit(static_cast<TypeDroitDe>(5), DQ_SansDroit, 0));
  EXPECT_FALSE(Droit->ADroitQuelquePart(static_cast<TypeDroitDe>(9), DQ_SansDroit));
  EXPECT_TRUE(Droit->ADroitQuelquePart(TypeDroitDe::DE_Voir, DQ_SansDroit));
}

TEST_F(DroitDeKVOTest, FeaturesRowByRow) {
  // "0 T 126; 1 T 117; ...": one entry a number.
  const QStringList entrees = QString::fromUtf8(cFonctionnalites).trimmed().chopped(1).split("; ");
  ASSERT_EQ(entrees.size(), 97);
  for (int f = 0; f < 97; ++f) {
    const QString entree = entrees[f].section(' ', 1);
    ASSERT_EQ(entrees[f].section(' ', 0, 0).toInt(), f);
    const std::string ou = "feature " + std::to_string(f) + " " + entree.toStdString();
    auto question = [&] { return Droit->AccesFonctionnalite(uint8_t(f)); };
    static const QRegularExpression simple(R"(^([ET]) (\d+)$)");
    if (const auto m = simple.match(entree); m.hasMatch()) {
      VerifierCellule(Lire(entree), question, ou);
    } else if (entree == "not read-only" || entree == "True") {
      VerifierCellule(Lire(entree), question, ou);
    } else if (entree.startsWith("any of")) {
      VerifierCellule(Lire(entree.mid(7).replace(", ", " or ")), question, ou);
    } else if (entree == "T 87 and T 94 and E 98") {
      TypeDroitsFonctionnelsKVO d = Avec("T", {87, 94});
      d.FDFElementaires.Inclure(98);
      Affecter(AutoriseModif, d);
      EXPECT_TRUE(question()) << ou;
      for (int manque : {87, 94, 98}) {
        TypeDroitsFonctionnelsKVO sans = d;
        (manque == 98 ? sans.FDFElementaires : sans.FDFTransversaux).Exclure(uint8_t(manque));
        Affecter(AutoriseModif, sans);
        EXPECT_FALSE(question()) << ou << " without " << manque;
      }
    } else if (entree.startsWith("no teacher number")) {
      Affecter(AutoriseModif, Avec("T", {176}));
      EXPECT_TRUE(question()) << ou;
      Affecter(AutoriseModif, Avec("T", {176}), 4);
      EXPECT_FALSE(question()) << ou;
      Affecter(AutoriseModif, Avec("T", {176}, true));
      EXPECT_FALSE(question()) << ou;
    } else if (entree.startsWith("T 19, or") || entree == "as 35") {
      Affecter(AutoriseModif, Avec("T", {19}));
      EXPECT_TRUE(question()) << ou;
      Affecter(AutoriseModif, Avec("T", {26}), 4);  // modifying one's own meeting places
      EXPECT_TRUE(question()) << ou;
      Affecter(AutoriseModif, Avec("T", {26}));  // no teacher: the general right T 19
      EXPECT_FALSE(question()) << ou;
      Affecter(AutoriseModif, Avec("T", {19, 26}, true), 4);
      EXPECT_FALSE(question()) << ou;
    } else {
      ADD_FAILURE() << ou;
    }
  }
  Affecter(AutoriseModif, Avec("E", {}, true));
  for (int f : {97, 98, 200, 255}) EXPECT_FALSE(Droit->AccesFonctionnalite(uint8_t(f))) << f;
}

TEST_F(DroitDeKVOTest, ResetStateWeeksLoginAndTeam) {
  EXPECT_TRUE(Droit->EstEnConsultation());
  EXPECT_TRUE(Droit->PeutVoir(TypeDroitQuoi::DQ_SansDroit));
  EXPECT_FALSE(Droit->PeutModifier(TypeDroitQuoi::DQ_SansDroit));
  EXPECT_FALSE(Droit->PeutVoir(TypeDroitQuoi::DQ_Matiere));
  EXPECT_EQ(Droit->GetNumeroProfesseur(), 0u);
  EXPECT_FALSE(Droit->EstSuperUtilisateur());
  uint32_t avant = 9, apres = 9;
  EXPECT_TRUE(Droit->SemainesLimitees(avant, apres));
  EXPECT_EQ(avant, 0u);

  TypeDroitsFonctionnelsKVO d;
  DroitsParDefautDuGenre(d, TypeGenreAutorisation::GA_Admin);
  Affecter(AutoriseModifRestreinte, d);
  EXPECT_FALSE(Droit->EstEnConsultation());
  EXPECT_FALSE(Droit->SemainesLimitees(avant, apres));
  EXPECT_EQ(avant, 52u);
  DroitsParDefautDuGenre(d, TypeGenreAutorisation::GA_Consult);
  Affecter(AutoriseConsult, d);
  EXPECT_TRUE(Droit->SemainesLimitees(avant, apres));
  EXPECT_EQ(avant, 0u);
  EXPECT_EQ(apres, 1u);
  EXPECT_TRUE(Droit->EstEnLectureSeule(TypeDroitQuoi::DQ_Matiere));
  EXPECT_TRUE(Droit->EstEnLectureSeuleProfesseur(TypeDroitQuoi::DQ_Professeurs_Indispo, 3));

  // The teaching team only for a teacher; kept ascending, each once.
  Affecter(AutoriseModif, d, 0, {4, 5});
  EXPECT_TRUE(Droit->EquipePedagogique().empty());
  Affecter(AutoriseModif, d, 2, {5, 4, 5});
  EXPECT_EQ(Droit->EquipePedagogique(), (std::vector<uint32_t>{4, 5}));
  EXPECT_EQ(Droit->GetNumeroProfesseur(), 2u);
  Droit->Reinitialiser();
  EXPECT_TRUE(Droit->EquipePedagogique().empty());
}

TEST_F(DroitDeKVOTest, SuperUserIsTheBuiltInAdministratorsLogin) {
  const TChiffrementIdentifiants* ancien = DefinirChiffrementIdentifiants(ChiffrementIdentifiantsProgramme());
  TypeLoginCrypte spr, autre;
  EncoderLoginCrypte(spr, QStringLiteral(" spr "));
  EncoderLoginCrypte(autre, QStringLiteral("SPRX"));
  Droit->AffecterDroits(AutoriseModif, {}, spr, 0, {});
  EXPECT_TRUE(Droit->EstSuperUtilisateur());
  Droit->AffecterDroits(AutoriseModif, {}, autre, 0, {});
  EXPECT_FALSE(Droit->EstSuperUtilisateur());
  DefinirChiffrementIdentifiants(ancien);
}

TEST_F(DroitDeKVOTest, VisibleTeachersEachOnceAscending) {
  using enum TypeDroitQuoi;
  // Own availabilities (E 11) and the team's statistics (E 25).
  Affecter(AutoriseModif, Avec("E", {11, 25}), 7, {3});
  TypeDroitsQuoi quoi{DQ_Professeurs_Indispo, DQ_Professeurs_Statistique};
  std::vector<uint32_t> r{99};
  Droit->ProfesseursVisibles({9, 7, 3, 7, 1}, quoi, r);
  EXPECT_EQ(r, (std::vector<uint32_t>{3, 7}));
  Droit->ProfesseursVisibles({9, 7, 3}, TypeDroitsQuoi{DQ_Professeurs_Cours}, r);
  EXPECT_TRUE(r.empty());
}

// The logged-in user prepares the profile's rights before handing them over.
class TGestionFactice : public TObjetInterfacable, public IGestionBaseUtilisateurs {
  KVO_CLASS(TGestionFactice, TObjetInterfacable)
  KVO_IMPLEMENTS(IGestionBaseUtilisateurs)
 public:
  explicit TGestionFactice(bool AMono) : TObjetInterfacable(true), FMono(AMono) {}
  bool EstEnModeMonoProfil() override { return FMono; }
 protected:
  ~TGestionFactice() override = default;
 private:
  bool FMono;
};

class TEnregistrement {
 public:
  TEnregistrement(const TGUID& AIID, IInterface* AService)
      : FIID(AIID), FPrecedent(TSingletonDictionnaireExtensions::GetExtension(AIID)) {
    TSingletonDictionnaireExtensions::SupprimerExtension(FIID);
    if (AService) TSingletonDictionnaireExtensions::AjouterExtension(FIID, AService);
  }
  ~TEnregistrement() {
    TSingletonDictionnaireExtensions::SupprimerExtension(FIID);
    if (FPrecedent) TSingletonDictionnaireExtensions::AjouterExtension(FIID, FPrecedent.get());
  }
 private:
  TGUID FIID;
  IPtr<IInterface> FPrecedent;
};

TEST_F(DroitDeKVOTest, LoginPreparesTheProfilesRightsForTheConnection) {
  TEnregistrement droit(IDroitDeKVO::IID, static_cast<IDroitDeKVO*>(Droit.get()));
  IPtr<IGestionBaseUtilisateurs> mono(Create<TGestionFactice>(true));
  TypeDroitsFonctionnelsKVO admin;
  DroitsParDefautDuGenre(admin, TypeGenreAutorisation::GA_Admin);
  TypeFonctionnalitesConsult f;
  f.FAbsences = true;
  f.FAvecRencontre = true;
  f.FNbSemainesAvant = 2;
  f.FNbSemainesApres = 3;
  {
    TEnregistrement gestion(IGestionBaseUtilisateurs::IID, mono.get());
    AffecterDroitsUtilisateurLogue(AutoriseConsult, admin, f, false, TypeLoginCrypte{}, 4, {5});
    const TypeDroitsFonctionnelsKVO& d = Droit->Droits();
    EXPECT_FALSE(d.FDFTransversaux.Contient(146));  // single-profile base
    EXPECT_TRUE(d.FDFTransversaux.Contient(1));
    EXPECT_FALSE(d.FDFTransversaux.Contient(94));
    EXPECT_EQ(d.FNbSemainesAvant, 2u);
    EXPECT_FALSE(d.FDFElementaires.Contient(3));  // consultation mask
    EXPECT_EQ(Droit->EquipePedagogique(), (std::vector<uint32_t>{5}));
  }
  AffecterDroitsUtilisateurLogue(AutoriseConsult, admin, f, false, TypeLoginCrypte{}, 0, {});
  EXPECT_TRUE(Droit->Droits().FDFTransversaux.Contient(146));  // no manager: nothing asks it
  AffecterDroitsUtilisateurLogue(AutoriseModif, admin, f, true, TypeLoginCrypte{}, 0, {});
  EXPECT_FALSE(Droit->Droits().FDFTransversaux.Contient(52));  // exclusive mode
  EXPECT_TRUE(Droit->Droits().FDFElementaires.Contient(3));
  AffecterDroitsUtilisateurLogue(AutoriseModif, admin, f, false, TypeLoginCrypte{}, 0, {});
  EXPECT_TRUE(Droit->Droits() == admin);
}

TEST(DroitDeKVOModule, TheApplicationRegistersTheRightsObjectItMakes) {
  ASSERT_TRUE(TFabriquesApplication::DroitDeKVO());
  IPtr<IInterface> i = TFabriquesApplication::DroitDeKVO()();
  IPtr<IDroitDeKVO> d = Supports<IDroitDeKVO>(i);
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->EstEnConsultation());
  EXPECT_EQ(cGuidDroitDeKVO, IDroitDeKVO::IID);
}

}  // namespace
}  // namespace kvo
