// The words of the drive types.
#pragma once

#include <cstdint>
#include <string>

namespace xt {

// "DRIVE_UNKNOWN" (0), "DRIVE_NO_ROOT_DIR" (1), "DRIVE_REMOVABLE" (2),
// "DRIVE_FIXED" (3), "DRIVE_REMOTE" (4), "DRIVE_CDROM" (5),
// "DRIVE_RAMDISK" (6); the empty text for any other code.
std::string DriveTypeToName(uint8_t Code);

}  // namespace xt
