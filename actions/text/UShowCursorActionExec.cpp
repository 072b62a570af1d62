#include <windows.h>

#include "UActions.h"

namespace xt {

// Raises the cursor's display counter by one.
bool ShowCursorActionExec() {
  ShowCursor(TRUE);
  return true;
}

}  // namespace xt
