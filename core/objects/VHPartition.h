#pragma once
// TVHPartition: what the program asks about the volume holding a path. On
// Linux a volume is the mounted filesystem that holds the path: its serial
// number is the filesystem id, and a distant disk is a network or user-space
// (FUSE: sshfs and the like) filesystem.
#include <QString>
#include <cstdint>

#include "core/objects/ObjetInterfacable.h"

namespace kvo {

class TVHPartition : public TClasseNonInstanciable {
  KVO_CLASS(TVHPartition, TClasseNonInstanciable)

 public:
  // The filesystem id of the local volume holding the path (the path need not
  // exist yet: its nearest existing folder answers); 0 for an empty name, a
  // distant volume, or when the system cannot tell.
  static uint32_t GetVolumeInformation(const QString& APartitionName);
  // True when the path lies on a network or user-space filesystem; false for
  // an empty name.
  static bool EstDisqueDistant(const QString& APartitionName);
  // The filesystem types counted as distant (statfs f_type).
  static bool EstTypeSystemeFichiersDistant(int64_t ATypeSystemeFichiers);
};

}  // namespace kvo
