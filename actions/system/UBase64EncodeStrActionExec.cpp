#include "UActions.h"
#include "UBase64Actions.h"

namespace xt {

// The bytes of the text as one line of Base64.
bool Base64EncodeStrActionExec(PChar Text, PChar ResultVar) {
  return WriteCodedResult(ResultVar, [&] { return Base64Encode(Text); });
}

}  // namespace xt
