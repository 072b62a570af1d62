// Drive-type words back to their codes.
#pragma once

#include <cstdint>
#include <string_view>

namespace xt {

// The code of a drive-type word, compared exactly with the words of the
// codes 2, 3, 4, 5, 6 and 0; 255 for every other text ("DRIVE_NO_ROOT_DIR"
// and "DRIVE_ALL" included).
uint8_t DriveTypeFromName(std::string_view Word);
constexpr uint8_t kNoDriveType = 255;

}  // namespace xt
