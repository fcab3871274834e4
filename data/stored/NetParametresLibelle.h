#pragma once
// The stored labels block: "LIBL"; the labels of weeks A and B (strings);
// a guard; the count N of hour labels (Integer, the grid's places of a day
// plus one) then, for the starts and then the ends, N times the hour
// (date-time) and whether it is shown on screen and on paper (Booleans); a
// guard; each sequence's name (string) and flags (Booleans), as many as the
// grid's sequences of a day; a guard. Files before 16.0.2 also hold, after a
// guard before the sequences, the 7 extraction labels.
//
// Every value is read before any is applied (through the setters, the
// sequences as one array): a record cut short, out of step or with a
// negative count raises EExceptionLectureFichier and leaves the block as it
// was. Hour labels beyond the grid's are read and dropped.
#include "data/params/ParametresLibelle.h"
#include "data/stored/NetParametresBaseKVO.h"

namespace kvo {

class TNetParametresLibelle : public TNetParametresBaseKVO {
  KVO_CLASS(TNetParametresLibelle, TNetParametresBaseKVO)

 public:
  TNetParametresLibelle(TNetBase* ANetBase, TParametresLibelle* AParametresLibelle);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  // Parts of the record that the older-file reader reads on their own.
  void LireLibellesSemaines(IFormatter* AFormatter);
  // ATaille labels applied to the extraction labels in order; 0 or a count
  // not below the user labels' (7): that many.
  void LireLibellesExtractionPourTaille(IFormatter* AFormatter, int32_t ATaille = 0);

 protected:
  ~TNetParametresLibelle() override = default;

 private:
  TParametresLibelle* FParametresLibelle;  // not owned
};

inline const QString& NomParametresLibelle() {
  static const QString nom = QStringLiteral("LIBL");
  return nom;
}

}  // namespace kvo
