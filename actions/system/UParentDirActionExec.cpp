#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// The folder above the path's last component, with a trailing backslash: a
// relative path is taken from the current folder; nothing need exist.
bool ParentDirActionExec(std::string Path, std::string ResultVar) {
  std::string Parent;
  // A path the system cannot make whole gives the empty text.
  if (GetFullPath(Path + "\\..", Parent) && Parent.back() != '\\') Parent += '\\';
  SetHostVariable(ResultVar, Parent);
  return true;
}

}  // namespace xt
