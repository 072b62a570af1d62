#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// The width and height of the window rectangle.
bool GetWindowSizeActionExec(PChar Handle, PChar WidthVar, PChar HeightVar,
                             PChar ResultVar) {
  return ReadWindowMeasure("xtGetWindowSize", TWindowMeasure::Size, Handle, WidthVar,
                           HeightVar, ResultVar);
}

}  // namespace xt
