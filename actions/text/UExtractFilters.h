// The character filters of the extraction actions. Each keeps, in order, the
// bytes of Text that belong to its class and drops every other byte; a text
// that is empty or made only of bytes of code 32 or less gives the empty
// text. Bytes are tested one by one, whatever the code page. No Windows here.
#pragma once

#include <bitset>
#include <exception>
#include <string>
#include <string_view>

#include "UTypes.h"
#include "UUtilities.h"

namespace xt {

// The bytes of Text for which Keep answers true, in order; the empty text
// for a text of blanks and control characters only.
template <typename P>
std::string KeepBytes(std::string_view Text, P&& Keep) {
  std::string Result;
  if (TrimBlanks(Text).empty()) return Result;
  for (const char C : Text)
    if (Keep(static_cast<unsigned char>(C))) Result.push_back(C);
  return Result;
}

// Writes what Filter gives into the result variable and answers true. Out
// of memory is the only way a filter can fail: nothing is written then and
// the answer is false.
template <typename F>
bool WriteFiltered(PChar ResultVar, F&& Filter) {
  try {
    SetHostVariable(ResultVar, Filter());
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

inline bool IsDigitByte(unsigned char C) { return C >= '0' && C <= '9'; }
inline bool IsLetterByte(unsigned char C) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
}

// One flag per byte value.
using TCharSet = std::bitset<256>;

// Digits, capital and small letters A to Z (UExtractAlphaNumActionExec).
std::string ExtractAlphaNum(std::string_view Text);
// Capital and small letters A to Z (UExtractAlphasActionExec).
std::string ExtractAlphas(std::string_view Text);
// Digits 0 to 9 (UExtractNumberActionExec).
std::string ExtractNumbers(std::string_view Text);
// The bytes whose flag is set in Allowed (UExtractCharsActionExec).
std::string ExtractCharsInSet(std::string_view Text, const TCharSet& Allowed);
// The set of the bytes that occur in Chars.
TCharSet CharSetOf(std::string_view Chars);

}  // namespace xt
