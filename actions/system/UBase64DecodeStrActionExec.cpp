#include "UActions.h"
#include "UBase64Actions.h"

namespace xt {

// The bytes a Base64 text stands for, as an 8-bit text (a decoded zero byte
// ends what the publication receives).
bool Base64DecodeStrActionExec(PChar Text, PChar ResultVar) {
  return WriteCodedResult(ResultVar, [&] { return Base64Decode(Text); });
}

}  // namespace xt
