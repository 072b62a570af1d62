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

// A window procedure that fills the whole client area with one colour: the
// COLORREF kept in the window's GWLP_USERDATA.
inline LRESULT CALLBACK SolidColourProc(HWND Window, UINT Message, WPARAM W, LPARAM L) {
  switch (Message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills everything
    case WM_PAINT: {
      PAINTSTRUCT Paint;
      HDC Dc = BeginPaint(Window, &Paint);
      const COLORREF Colour =
          static_cast<COLORREF>(GetWindowLongPtrA(Window, GWLP_USERDATA));
      HBRUSH Brush = CreateSolidBrush(Colour);
      RECT Client;
      GetClientRect(Window, &Client);
      FillRect(Dc, &Client, Brush);
      DeleteObject(Brush);
      EndPaint(Window, &Paint);
      return 0;
    }
  }
  return DefWindowProcA(Window, Message, W, L);
}

// "r,g,b" of a colour, for messages and host colour texts.
inline std::string ColourText(COLORREF C) {
  char Buffer[16];
  std::snprintf(Buffer, sizeof Buffer, "%u,%u,%u", GetRValue(C), GetGValue(C),
                GetBValue(C));
  return Buffer;
}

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
