#pragma once
// The stored properties block, first of the settings section: "PROP", the
// reserved fields, the two enciphered passwords as 28 raw bytes each, the
// two modes' features, the HTML root, the DEP threshold, the SMS date, the
// week locks (the flag, then the domain as an Int64, bit n for week n) and,
// from 16.0.2, the identity card and a reserved group; guard values between
// the groups. The passwords are raw blocks of the binary formatter: another
// formatter is an interface cast error.
//
// The identity card is computed again at every write by the function that
// the card's unit installs (DefinirCalculCarteIdentite); without one, the
// card held is written.
#include <QString>

#include "data/params/ParametresProprietes.h"
#include "data/stored/NetParametresBaseKVO.h"

namespace kvo {

// The XML text of the identity card of ABase, named ANomBase (the base's
// file name without folder and extension).
using TCalculCarteIdentite = QString (*)(TBaseXiKVO* ABase, const QString& ANomBase);
// Installs the computation (nil removes it); answers the former one.
TCalculCarteIdentite DefinirCalculCarteIdentite(TCalculCarteIdentite ACalcul);

class TNetParametresProprietes : public TNetParametresBaseKVO {
  KVO_CLASS(TNetParametresProprietes, TNetParametresBaseKVO)

 public:
  TNetParametresProprietes(TNetBase* ANetBase, TParametresProprietes* AParametresProprietes);

  // The items from the card on are read only for a file not earlier than
  // 16.0.2 (the block's version, given before the section is read); an
  // earlier file leaves the card empty.
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  // A mode number other than 1 and 2 raises EExceptionNet "Le Numero du mode
  // n'existe pas".
  void LireMotDePasse(IFormatter* AFormatter, int32_t ANumero);
  void EcrireMotDePasse(IFormatter* AFormatter, int32_t ANumero);
  void LireFonctionnalites(IFormatter* AFormatter, TypeModeFonctionnalites AMode);
  void EcrireFonctionnalites(IFormatter* AFormatter, TypeModeFonctionnalites AMode);

 protected:
  ~TNetParametresProprietes() override = default;

 private:
  TParametresProprietes* FParametresProprietes;  // not owned
};

}  // namespace kvo
