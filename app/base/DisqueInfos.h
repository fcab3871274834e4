#pragma once
// The state of a drive. On Linux a "drive" is a folder: the one given, or for
// a path the nearest folder of it that exists. Its state comes from listing
// its first entry.
#include <QString>
#include <cstdint>

#include "core/objects/I_DisqueInfos.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Object.h"

namespace kvo {

KVO_ENUM(EDiskStatus, uint8_t, DS_UnKnown, DS_Success, DS_FileNotFound, DS_PathNotFound, DS_DriveIsInvalid,
         DS_DiskHasFiles, DS_DiskIsEmpty, DS_NoDiskInDrive, DS_DiskIsUnAccessible, DS_DiskIsFull, DS_DiskIsCorrupted,
         DS_DiskIsUnFormatted, DS_DiskIsWriteProtected, DS_NetworkUnReachable)

// The drive types of the system's drive-type query.
enum class TypeLecteur : uint32_t { Inconnu = 0, SansRacine = 1, Amovible = 2, Fixe = 3, Distant = 4, CDROM = 5, RAMDisk = 6 };

class TDisqueInfos : public TObject {
  KVO_CLASS(TDisqueInfos, TObject)

 public:
  // AEstLecteur: the text is already a drive (a folder to list as it stands).
  explicit TDisqueInfos(const QString& AStrLecteurOrPath, bool AEstLecteur = false);

  // AMessage (when given) receives the reason of a status other than success.
  EDiskStatus GetStatutDisque(QString* AMessage = nullptr) const;
  TypeLecteur GetTypeDisque() const;
  bool LeDisqueEstPret(QString* AMessage = nullptr) const;
  const QString& Lecteur() const { return FStrLecteur; }

  static EDiskStatus GetStatutDisque(const QString& ALecteurOuPath, bool AEstLecteur, QString* AMessage = nullptr);
  static TypeLecteur GetTypeDisque(const QString& ALecteurOuPath, bool AEstLecteur);
  static bool LeDisqueEstPret(const QString& ALecteurOuPath, bool AEstLecteur, QString* AMessage = nullptr);
  // The drive part of a path.
  static QString LecteurDe(const QString& APath);

 protected:
  ~TDisqueInfos() override = default;

 private:
  QString FStrLecteur;
};

// True for the statuses with which the drive can be used.
bool StatutDisquePret(EDiskStatus AStatut);

// The drive readiness the foundations ask for, over TDisqueInfos.
class TImplDisqueInfos : public TObjetInterfacable, public IDisqueInfos {
  KVO_CLASS(TImplDisqueInfos, TObjetInterfacable)
  KVO_IMPLEMENTS(IDisqueInfos)

 public:
  TImplDisqueInfos() : TObjetInterfacable(true) {}
  bool LeDisqueEstPret(const QString& ALecteurOuPath, bool AEstLecteur, QString* AMessage) override {
    return TDisqueInfos::LeDisqueEstPret(ALecteurOuPath, AEstLecteur, AMessage);
  }

 protected:
  ~TImplDisqueInfos() override = default;
};

// Registers TImplDisqueInfos unless an implementation is registered already.
void InitialiserModule_DisqueInfos();

}  // namespace kvo
