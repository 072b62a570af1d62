// The character filters of the extraction actions. Each keeps, in order, the
// bytes of Text that belong to its class and drops every other byte; a text
// that is empty or made only of bytes of code 32 or less gives the empty
// text. Bytes are tested one by one, whatever the code page. No Windows here.
#pragma once

#include <bitset>
#include <string>
#include <string_view>

namespace xt {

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
