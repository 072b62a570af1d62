// The platform's default font face: what Windows substitutes for the
// dialog face "MS Shell Dlg 2".
#include <cstring>

#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

std::string DefaultFontFace() {
  TRegKey Key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE,
                    "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes",
                    0, KEY_QUERY_VALUE, Key.Receive()) == ERROR_SUCCESS) {
    char Face[LF_FACESIZE * 2] = {};
    DWORD Type = 0, Size = sizeof Face - 1;
    if (RegQueryValueExA(Key.Get(), "MS Shell Dlg 2", nullptr, &Type,
                         reinterpret_cast<BYTE*>(Face), &Size) == ERROR_SUCCESS &&
        Type == REG_SZ && Face[0] != 0)
      return std::string(Face, strnlen(Face, sizeof Face));
  }
  return "MS Sans Serif";
}

}  // namespace xt
