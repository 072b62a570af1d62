#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// The left and top edges of the window rectangle, in screen coordinates.
bool GetWindowPosActionExec(PChar Handle, PChar LeftVar, PChar TopVar,
                            PChar ResultVar) {
  return ReadWindowMeasure("xtGetWindowPos", TWindowMeasure::Position, Handle, LeftVar,
                           TopVar, ResultVar);
}

}  // namespace xt
