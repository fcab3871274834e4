#pragma once
// The VUV block of a timetable base ("PGEP"): the options of the exchanges
// with the national VUV files (training modules conforming to the files,
// the number of the service to generate, a base made from a PROECO export,
// the format version of the import). Setters follow the settings-block
// pattern; TraiterCommandeModification replays a command through them.
//
//   v->SetVersionImportVUV(TypeVersionImportVUV::VUV9);   // command 3 {"" 5}
#include <cstdint>

#include "core/objects/ParametresBase.h"
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeVersionImportVUV, uint8_t, VUV5, VUV6, VUV7, VUV8, VUV8NGM, VUV9, PROSEC, VUV13)

// The method identifiers of the block's commands (part of the command format).
enum class TypeMethodeParametresVUV : int32_t {
  ConformiteMEFSDepuisVUV = 0,
  NumeroServiceGEPAGenerer = 1,
  BaseCreeeAPartirDePROECO = 2,
  VersionImportVUV = 3,
};

class TParametresVUV : public TParametresBase {
  KVO_CLASS(TParametresVUV, TParametresBase)

 public:
  TParametresVUV() { Initialiser(); }
  // Nothing conforming, service 0, not from PROECO; the import version is
  // PROSEC when the product reads PROSEC files, else VUV13. No command.
  void Initialiser() override;

  void SetConformiteMEFSDepuisVUV(bool AValeur);
  void SetNumeroServiceGEPAGenerer(uint32_t AValeur);
  void SetBaseCreeeAPartirDePROECO(bool AValeur);
  void SetVersionImportVUV(TypeVersionImportVUV AValeur);

  // Unknown identifiers are ignored, and so is a version that names none
  // (with a journal entry); a missing value raises EExceptionLectureFichier
  // "Nom de paramètres inconnu".
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  bool FConformiteMEFSDepuisVUV = false;
  uint32_t FNumeroServiceGEPAGenerer = 0;
  bool FBaseCreeeAPartirDePROECO = false;
  TypeVersionImportVUV FVersionImportVUV = TypeVersionImportVUV::VUV13;

 protected:
  ~TParametresVUV() override = default;

 private:
  template <class F>
  void Envoyer(TypeMethodeParametresVUV AMethode, F&& AFaire);
};

}  // namespace kvo
