#include "UActions.h"
#include "UStrResult.h"

namespace xt {

// The percent-encoded text decoded; a malformed escape gives the empty text
// and still answers true.
bool UrlDecodeActionExec(PChar Text, PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] { return UrlDecode(Text); });
}

}  // namespace xt
