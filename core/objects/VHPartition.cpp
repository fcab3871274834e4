#include "core/objects/VHPartition.h"

#include <sys/statfs.h>
#include <sys/statvfs.h>

#include <QFile>
#include <QFileInfo>
#include <optional>

namespace kvo {

namespace {

// The nearest existing folder of the path: the volume of a file not created
// yet is that of its folder.
QByteArray CheminExistant(const QString& AChemin) {
  QString chemin = QFileInfo(AChemin).absoluteFilePath();
  while (!QFileInfo::exists(chemin)) {
    QString parent = QFileInfo(chemin).path();
    if (parent == chemin) break;
    chemin = parent;
  }
  return QFile::encodeName(chemin);
}

std::optional<struct statfs> InfosSystemeFichiers(const QString& AChemin) {
  struct statfs infos;
  if (statfs(CheminExistant(AChemin).constData(), &infos) != 0) return std::nullopt;
  return infos;
}

}  // namespace

bool TVHPartition::EstTypeSystemeFichiersDistant(int64_t ATypeSystemeFichiers) {
  switch (uint32_t(ATypeSystemeFichiers)) {
    case 0x6969u:      // NFS
    case 0x517Bu:      // SMB
    case 0xFF534D42u:  // CIFS
    case 0xFE534D42u:  // SMB2
    case 0x564Cu:      // NCP
    case 0x73757245u:  // Coda
    case 0x5346414Fu:  // AFS
    case 0x00C36400u:  // Ceph
    case 0x01021997u:  // 9P
    case 0x65735546u:  // FUSE (sshfs, rclone ...)
      return true;
    default:
      return false;
  }
}

bool TVHPartition::EstDisqueDistant(const QString& APartitionName) {
  if (APartitionName.isEmpty()) return false;
  auto infos = InfosSystemeFichiers(APartitionName);
  // A volume the system cannot describe is not a local one.
  return !infos || EstTypeSystemeFichiersDistant(int64_t(infos->f_type));
}

uint32_t TVHPartition::GetVolumeInformation(const QString& APartitionName) {
  if (APartitionName.isEmpty()) return 0;
  auto infos = InfosSystemeFichiers(APartitionName);
  if (!infos || EstTypeSystemeFichiersDistant(int64_t(infos->f_type))) return 0;
  struct statvfs volume;
  if (statvfs(CheminExistant(APartitionName).constData(), &volume) != 0) return 0;
  // The id is 64 bits wide; its two halves are folded into the 32 bits
  // callers keep.
  const uint64_t id = uint64_t(volume.f_fsid);
  return uint32_t(id) ^ uint32_t(id >> 32);
}

}  // namespace kvo
