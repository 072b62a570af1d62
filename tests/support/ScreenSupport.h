// Small helpers for tests that look at the rig's real screen.
#pragma once

#include <windows.h>

#include <string>

namespace xttest {

// The screen pixel as the test itself reads it.
COLORREF ScreenPixel(int X, int Y);
// "r,g,b" of a colour, for messages and host colour texts.
std::string ColourText(COLORREF C);

// Keeps this program's windows away from a window manager: the rig has
// none, and Wine waits for one on every hide of a managed window, up to
// two seconds. Must run before the program's first window (the setting is
// read when the display driver starts), e.g. from a global initialiser;
// the setting is removed again at exit.
void KeepWindowsUnmanaged();

}  // namespace xttest
