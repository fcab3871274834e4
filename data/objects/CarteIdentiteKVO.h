#pragma once
// The identity card of a base: what it holds (subjects, teachers, classes
// ... counted), when the card was written and the name of the base it came
// from. The properties block writes it anew at each save, so that a backup
// or an archive can be described without opening it. Its XML text:
//
//   <?xml version="1.0" encoding="UTF-8"?><CARTEIDENTITEKVO><NBMATIERES>11</NBMATIERES>...
//   <DATEECRITURE>2026-12-17T16:05:09</DATEECRITURE><NOMBASEORIGINAL>Lycée</NOMBASEORIGINAL></CARTEIDENTITEKVO>
//
// written by the element serialisation over a TFormateurXml, read back by
// ChargerLaCarteIdentite.
#include <QString>
#include <array>
#include <cstdint>

#include "core/objects/ObjetSerialisable.h"
#include "core/rtl/DateTime.h"

namespace kvo {

class TCarteIdentiteKVO : public TObjetSerialisable, public ISerialisableElements {
  KVO_CLASS_SERIALISABLE(TCarteIdentiteKVO, TObjetSerialisable)
  KVO_IMPLEMENTS(ISerialisableElements)

 public:
  explicit TCarteIdentiteKVO(bool ADetacher = false) : TObjetSerialisable(ADetacher) {}

  // The root, then each field as its element holding the value.
  void SerialiserElements(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserElements(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

  // Reads a card text: an empty text does nothing; each count from its
  // element (0 when absent), the date (0 when absent or not a date), the
  // name. Nothing is raised: a text that does not parse or whose root is
  // another element changes nothing, and a count that is not a number stops
  // the reading there, the fields before it read and the others as they were.
  void ChargerLaCarteIdentite(const QString& AXmlString);

  // The element names of the counts, in the order of the fields.
  static const std::array<const char*, 16>& ElementsNombres();

  uint32_t FNbMatieres = 0;
  uint32_t FNbProfs = 0;
  uint32_t FNbClasses = 0;
  uint32_t FNbParties = 0;
  uint32_t FNbGroupes = 0;
  uint32_t FNbSalles = 0;
  uint32_t FNbSites = 0;
  uint32_t FNbEleves = 0;
  uint32_t FNbResponsables = 0;
  uint32_t FNbPersonnels = 0;
  uint32_t FNbCours = 0;
  uint32_t FNbConseils = 0;
  uint32_t FNbRencontres = 0;
  uint32_t FNbAbsences = 0;
  uint32_t FNbMefs = 0;
  uint32_t FNbServPrev = 0;
  TDateTime FDateEcriture;
  QString FNomBaseOriginal;

 protected:
  ~TCarteIdentiteKVO() override = default;

  // The count fields in the order of their elements.
  std::array<uint32_t*, 16> Nombres();
};

}  // namespace kvo
