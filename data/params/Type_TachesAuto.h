#pragma once
// The settings of the tasks the application runs by itself for an open base:
// the backup copy, the archiving, the export to the grade-book product and
// the export to the ENT base. A record built with {} is all zero (what a
// reader starts from); the ...ParDefault functions give the defaults.
#include <QString>
#include <cstdint>

#include "core/objects/Duree.h"
#include "core/rtl/DateTime.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeOptionArchivage, uint8_t, oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture)
using TypeOptionsArchivage = TSet<TypeOptionArchivage>;
static_assert(sizeof(TypeOptionsArchivage) == 1);

KVO_ENUM(TypeModificationExportAutoWQ, uint8_t, MEAWQ_KVO, MEAWQ_ABS)
using TypeModificationsExportAutoWQ = TSet<TypeModificationExportAutoWQ>;
static_assert(sizeof(TypeModificationsExportAutoWQ) == 1);

// Stored and sent as its number.
KVO_ENUM(TypeSocleEntPartenaire, uint8_t, TSEP_Aucun, TSEP_VARNHOLT, TSEP_QUIRANE, TSEP_IntegrateurTest, TSEP_RENNES,
         TSEP_KOSMOS, TSEP_SCOLASTANCE, TSEP_CHARLEMAGNE, TSEP_LIBERSCOL, TSEP_ENT02)

// Commands and files carry the two sets as Cardinals: the set's byte in the
// low byte, the other bits ignored.
template <class TEnsemble>
struct TMethodesEnsembleOctet {
  static uint32_t EnsembleEnCardinal(TEnsemble AValeur) { return AValeur.Octets[0]; }
  static TEnsemble CardinalEnEnsemble(uint32_t AValeur) {
    TEnsemble r;
    r.Octets[0] = uint8_t(AValeur & 0xFF);
    return r;
  }
};
struct TMethodesOptionsArchivage : TMethodesEnsembleOctet<TypeOptionsArchivage> {};
struct TMethodesModificationsExportAutoWQ : TMethodesEnsembleOctet<TypeModificationsExportAutoWQ> {};

struct TypeParametresSauvegarde {
  bool SauvegardeActive = false;
  int32_t FrequenceSauvegarde = 0;  // backups per day
  QString RepertoireSauvegarde;
  int32_t CompteurDerniereSauvegarde = 0;
  TDateTime DateDerniereSauvegarde;
};

struct TypeArchivageAutomatique {
  bool Activation = false;
  TypeOptionsArchivage OptionsArchivage;
  uint32_t HeureArchivage = 0;  // minutes after midnight
  QString Repertoire;
  uint32_t NombreMax = 0;  // archives kept
};

struct TypeExportAutoQuirane {
  bool Activer = false;
  TypeModificationsExportAutoWQ TypeModif;
  bool ExportOnSave = false;
  bool ExportPourTousEtabs = false;
  uint32_t HeureExport = 0;  // minutes after midnight
  bool HeureFixe = false;
  TypeDuree PeriodeExport;  // days
};

struct TypeExportAutoSocleEnt : TypeExportAutoQuirane {
  TypeSocleEntPartenaire SocleEntPartenaire = TypeSocleEntPartenaire::TSEP_Aucun;
};

// The partner of a number read from a file or a command;
// EExceptionLectureFichier for a number no partner has.
TypeSocleEntPartenaire PartenaireSocleEntDepuisNumero(uint32_t ANumero);

// Active off, one backup an hour, no folder, no backup yet.
TypeParametresSauvegarde ParametresParDefaultSauvegarde();
// Off, daily at 13:00, no folder, 15 archives kept.
TypeArchivageAutomatique ParametresParDefaultArchivage();
// Off, on timetable and absence changes, at 08:00 fixed, every day.
TypeExportAutoQuirane ParametresParDefaultExportQuirane();
// The same, no partner.
TypeExportAutoSocleEnt ParametresParDefaultExportSocleEnt();

}  // namespace kvo
