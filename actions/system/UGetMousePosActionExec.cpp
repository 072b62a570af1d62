#include <windows.h>

#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// The cursor position in screen coordinates; 0, 0 when it cannot be read.
bool GetMousePosActionExec(PChar XVar, PChar YVar) {
  POINT Point{};
  GetCursorPos(&Point);
  SetHostVariable(XVar, std::to_string(Point.x));
  SetHostVariable(YVar, std::to_string(Point.y));
  return true;
}

}  // namespace xt
