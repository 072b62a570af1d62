#include "UActions.h"
#include "UStrResult.h"

namespace xt {

// The text percent-encoded for use in a URL.
bool UrlEncodeActionExec(PChar Text, PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] { return UrlEncode(Text); });
}

}  // namespace xt
