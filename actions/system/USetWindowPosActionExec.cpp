#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// Moves the window, keeping its size.
bool SetWindowPosActionExec(PChar Handle, PChar Left, PChar Top,
                            PChar ResultVar) {
  return ChangeWindowMeasure("xtSetWindowPos", TWindowMeasure::Position, Handle, Left,
                             Top, ResultVar);
}

}  // namespace xt
