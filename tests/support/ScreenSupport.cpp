#include "ScreenSupport.h"

#include <cstdio>

namespace xttest {

COLORREF ScreenPixel(int X, int Y) {
  HDC Screen = GetDC(nullptr);
  const COLORREF Colour = GetPixel(Screen, X, Y);
  ReleaseDC(nullptr, Screen);
  return Colour;
}

std::string ColourText(COLORREF C) {
  char Buffer[16];
  std::snprintf(Buffer, sizeof Buffer, "%u,%u,%u", GetRValue(C), GetGValue(C),
                GetBValue(C));
  return Buffer;
}

namespace {
// The per-program setting Wine reads under AppDefaults.
struct TUnmanagedWindows {
  std::string Key;
  TUnmanagedWindows() {
    char Path[MAX_PATH];
    std::string Exe(Path, GetModuleFileNameA(nullptr, Path, MAX_PATH));
    Exe = Exe.substr(Exe.find_last_of("\\/") + 1);
    Key = "Software\\Wine\\AppDefaults\\" + Exe;
    HKEY K;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, (Key + "\\X11 Driver").c_str(), 0,
                        nullptr, 0, KEY_SET_VALUE, nullptr, &K,
                        nullptr) == ERROR_SUCCESS) {
      RegSetValueExA(K, "Managed", 0, REG_SZ,
                     reinterpret_cast<const BYTE*>("N"), 2);
      RegCloseKey(K);
    }
  }
  ~TUnmanagedWindows() {
    RegDeleteKeyA(HKEY_CURRENT_USER, (Key + "\\X11 Driver").c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, Key.c_str());
  }
};
}  // namespace

void KeepWindowsUnmanaged() { static const TUnmanagedWindows Once; }

}  // namespace xttest
