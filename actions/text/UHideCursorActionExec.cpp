#include <windows.h>

#include "UActions.h"

namespace xt {

// Lowers the cursor's display counter by one; the cursor is hidden while the
// counter is below 0.
bool HideCursorActionExec() {
  ShowCursor(FALSE);
  return true;
}

}  // namespace xt
