// xtKeyboardState: whether Ctrl, Shift and Alt are held down.
#include <windows.h>

#include <exception>

#include "UActions.h"
#include "UUtilities.h"

namespace xt {

bool KeyboardStateActionExec(PChar CtrlVar, PChar ShiftVar, PChar AltVar, PChar ResultVar) {
  // A state that cannot be read counts as no key held.
  BYTE Keys[256] = {};
  if (!GetKeyboardState(Keys)) ZeroMemory(Keys, sizeof Keys);
  const auto Held = [&Keys](int Key) { return BoolText((Keys[Key] & 0x80) != 0); };
  try {
    SetHostVariable(ResultVar, STrue);
    SetHostVariable(CtrlVar, Held(VK_CONTROL));
    SetHostVariable(ShiftVar, Held(VK_SHIFT));
    SetHostVariable(AltVar, Held(VK_MENU));
  } catch (const std::exception& Error) {
    SetHostVariable(ResultVar, SFalse);
    SetLastErrorText(Error.what());
  }
  return true;
}

}  // namespace xt
