#include "data/stored/NetParametresLibelle.h"

#include <algorithm>

namespace kvo {

namespace {

// An hour label as stored: the date-time and two Booleans.
constexpr int64_t cTailleLibelleHoraire = 8 + 1 + 1;

std::vector<QString> LireChaines(IFormatter* AFormatter, int32_t ANombre,
                                 QString (*ALire)(IFormatter*)) {
  std::vector<QString> r;
  for (int32_t i = 0; i < ANombre; ++i) r.push_back(ALire(AFormatter));
  return r;
}

}  // namespace

TNetParametresLibelle::TNetParametresLibelle(TNetBase* ANetBase, TParametresLibelle* AParametresLibelle)
    : TNetParametresBaseKVO(ANetBase, NomParametresLibelle(), AParametresLibelle),
      FParametresLibelle(AParametresLibelle) {}

void TNetParametresLibelle::Ecrire(IFormatter* AFormatter) {
  using enum TypePositionPlage;
  using enum TypeSortie;
  inherited::Ecrire(AFormatter);
  const TParametresLibelle& l = *FParametresLibelle;
  AFormatter->WriteString(l.FLibelleSemaineA);
  AFormatter->WriteString(l.FLibelleSemaineB);
  EcrireCanary(AFormatter);
  const uint32_t n = l.NombreLibellesHoraires();
  AFormatter->WriteInteger(int32_t(n));
  for (TypePositionPlage position : {H_Debut, H_Fin})
    for (uint32_t place = 0; place < n; ++place) {
      AFormatter->WriteTDateTime(l.GetHeureLibelleHoraire(position, place));
      AFormatter->WriteBool(l.GetAffichageHeureLibelleHoraire(position, place, Ecran));
      AFormatter->WriteBool(l.GetAffichageHeureLibelleHoraire(position, place, Imprimante));
    }
  EcrireCanary(AFormatter);
  for (const Type_Sequence::TypeSequence& s : l.FSequences) {
    AFormatter->WriteString(s.StrSequence);
    AFormatter->WriteBool(s.AffichageSequence[Ecran]);
    AFormatter->WriteBool(s.AffichageSequence[Imprimante]);
  }
  EcrireCanary(AFormatter);
}

void TNetParametresLibelle::Lire(IFormatter* AFormatter) {
  using enum TypePositionPlage;
  using enum TypeSortie;
  inherited::Lire(AFormatter);
  TParametresLibelle& l = *FParametresLibelle;
  const QString semaineA = LireChaine(AFormatter);
  const QString semaineB = LireChaine(AFormatter);
  LireCanary(AFormatter);

  // The count comes from the file: never trusted beyond the bytes left.
  const int32_t n = LireEntier(AFormatter);
  TStream* flux = AFormatter->GetStream();
  if (n < 0 || (flux && 2 * int64_t(n) * cTailleLibelleHoraire > flux->Restant()))
    throw EExceptionLectureFichier(QStringLiteral("Nombre de libellés horaires incorrect : %1 (décalage ?)").arg(n));
  TypeLibellesHoraires horaires;
  for (TypePositionPlage position : {H_Debut, H_Fin})
    for (int32_t place = 0; place < n; ++place) {
      TypeInfosLibelleHoraire e;
      e.Heure = LireDateHeure(AFormatter);
      // NaN or a date no calendar holds has no hour text.
      if (!(e.Heure.Value >= MinDateTime && e.Heure.Value <= MaxDateTime))
        throw EExceptionLectureFichier(QStringLiteral("Heure de libellé horaire incorrecte (décalage ?)"));
      e.AffichageHeure[Ecran] = LireBooleen(AFormatter);
      e.AffichageHeure[Imprimante] = LireBooleen(AFormatter);
      horaires[uint32_t(position)].push_back(e);
    }

  std::vector<QString> extraction;
  if (LectureFichierPlusAncienQue({16, 0, 2})) {
    LireCanary(AFormatter);
    extraction = LireChaines(AFormatter, int32_t(l.FLIbellesExtractionUtilisateur.size()), &LireChaine);
  }

  LireCanary(AFormatter);
  TSequenceDynArray sequences(l.NombreSequences());
  for (Type_Sequence::TypeSequence& s : sequences) {
    s.StrSequence = LireChaine(AFormatter).left(cLongueurStrSequence);
    s.AffichageSequence[Ecran] = LireBooleen(AFormatter);
    s.AffichageSequence[Imprimante] = LireBooleen(AFormatter);
  }
  LireCanary(AFormatter);

  l.SetLibelleSemaineA(semaineA);
  l.SetLibelleSemaineB(semaineB);
  l.ReinitialiserLibellesHoraires();
  // Entries beyond the grid's places are dropped.
  const uint32_t places = std::min<uint32_t>(uint32_t(n), l.NombreLibellesHoraires());
  for (TypePositionPlage position : {H_Debut, H_Fin})
    for (uint32_t place = 0; place < places; ++place) {
      const TypeInfosLibelleHoraire& e = horaires[uint32_t(position)][place];
      l.SetHeureLibelleHoraire(position, place, e.Heure);
      l.SetAffichageHeureLibelleHoraire(position, place, e.AffichageHeure[Ecran], Ecran);
      l.SetAffichageHeureLibelleHoraire(position, place, e.AffichageHeure[Imprimante], Imprimante);
    }
  for (std::size_t i = 0; i < extraction.size(); ++i) l.SetLibelleExtraction(uint32_t(i), extraction[i]);
  l.InitialiserSequences(sequences);
}

void TNetParametresLibelle::LireLibellesSemaines(IFormatter* AFormatter) {
  const QString semaineA = LireChaine(AFormatter);
  const QString semaineB = LireChaine(AFormatter);
  FParametresLibelle->SetLibelleSemaineA(semaineA);
  FParametresLibelle->SetLibelleSemaineB(semaineB);
}

void TNetParametresLibelle::LireLibellesExtractionPourTaille(IFormatter* AFormatter, int32_t ATaille) {
  TParametresLibelle& l = *FParametresLibelle;
  int32_t nombre = int32_t(l.FLIbellesExtractionUtilisateur.size());
  if (ATaille > 0 && ATaille < nombre) nombre = ATaille;
  const std::vector<QString> labels = LireChaines(AFormatter, nombre, &LireChaine);
  for (std::size_t i = 0; i < labels.size(); ++i) l.SetLibelleExtraction(uint32_t(i), labels[i]);
}

}  // namespace kvo
