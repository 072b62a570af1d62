#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// Sizes the window, keeping its top-left corner.
bool SetWindowSizeActionExec(PChar Handle, PChar Width, PChar Height,
                             PChar ResultVar) {
  return ChangeWindowMeasure("xtSetWindowSize", TWindowMeasure::Size, Handle, Width,
                             Height, ResultVar);
}

}  // namespace xt
