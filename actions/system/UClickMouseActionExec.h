// The mouse-click action's button names and the calls it makes, which a
// test program that links the plug-in's code may replace.
#pragma once

#include <windows.h>

#include <string_view>

namespace xt {

// True for "mbLeft", "mbRight" and "mbMiddle" exactly (case significant,
// nothing trimmed).
bool IsMouseButtonName(std::string_view Name);

// The input the clicks are made of and the pause between them; the shipped
// plug-in holds the real mouse_event and Sleep.
struct TMouseCalls {
  void(WINAPI* MouseEvent)(DWORD Flags, DWORD Dx, DWORD Dy, DWORD Data,
                           ULONG_PTR ExtraInfo);
  void(WINAPI* Sleep)(DWORD Milliseconds);
};
extern TMouseCalls MouseCalls;

}  // namespace xt
