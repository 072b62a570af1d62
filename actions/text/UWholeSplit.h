// Splitting a text at a delimiter without cutting a double-byte character in
// two: in a double-byte code page the second byte of a character may have the
// code of a delimiter such as "|" (0x7C is the second byte of many code page
// 932 characters), and must not be taken for one. Pure: the caller hands in
// the lead-byte test of the code page.
#pragma once

#include <string_view>

#include "UStrRules.h"
#include "UTypes.h"

namespace xt {

// The pieces of Source between the occurrences of Delimiter, as SplitString
// gives them, except that an occurrence counts only where a character of
// Source starts. In a single-byte code page the two give the same pieces.
TArrayStrings SplitStringWhole(std::string_view Delimiter, std::string_view Source,
                               LeadByteTest IsLead);

}  // namespace xt
