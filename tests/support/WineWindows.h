// Windows of a test program under the rig's display.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

namespace xttest {

// The screen pixel as the test itself reads it.
inline COLORREF ScreenPixel(int X, int Y) {
  HDC Screen = GetDC(nullptr);
  const COLORREF Colour = GetPixel(Screen, X, Y);
  ReleaseDC(nullptr, Screen);
  return Colour;
}

// "r,g,b" of a colour, for messages and host colour texts.
inline std::string ColourText(COLORREF C) {
  char Buffer[16];
  std::snprintf(Buffer, sizeof Buffer, "%u,%u,%u", GetRValue(C), GetGValue(C),
                GetBValue(C));
  return Buffer;
}

// Wine hides a window that its display driver hands to a window manager by
// waiting for the manager, up to two seconds per hide; the rig's display
// has none. A setting for the running program alone (read when the display
// driver starts, before the first window) keeps its windows to itself. A
// test program holds one object of this kind at namespace scope; the
// setting is removed again at exit.
struct UnmanagedWindows {
  std::string Key;
  UnmanagedWindows() {
    char Path[MAX_PATH];
    std::string Exe(Path, GetModuleFileNameA(nullptr, Path, MAX_PATH));
    Exe = Exe.substr(Exe.find_last_of("\\/") + 1);
    Key = "Software\\Wine\\AppDefaults\\" + Exe;
    HKEY K;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, (Key + "\\X11 Driver").c_str(), 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &K, nullptr) == ERROR_SUCCESS) {
      RegSetValueExA(K, "Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>("N"), 2);
      RegCloseKey(K);
    }
  }
  ~UnmanagedWindows() {
    RegDeleteKeyA(HKEY_CURRENT_USER, (Key + "\\X11 Driver").c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, Key.c_str());
  }
};

// The system's message text for an error code as the actions report it:
// without trailing blanks, control characters and full stops.
inline std::string SystemText(DWORD Code) {
  char Buffer[512] = {};
  DWORD Length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                nullptr, Code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                                Buffer, sizeof Buffer, nullptr);
  while (Length > 0 && (static_cast<unsigned char>(Buffer[Length - 1]) <= 32 ||
                        Buffer[Length - 1] == '.'))
    --Length;
  return std::string(Buffer, Length);
}

}  // namespace xttest
