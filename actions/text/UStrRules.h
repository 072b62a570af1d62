// Character-wise rules of the string actions: quoting, unquoting, reversing
// and repeating. Pure: the caller hands in the lead-byte test of the code
// page, so the same code serves single-byte and double-byte code pages (and
// can be exercised without Windows).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace xt {

// True when the byte opens a double-byte character in the code page.
using LeadByteTest = bool (*)(unsigned char);

// The length in bytes (1 or 2) of the character that starts at At: a lead
// byte and the byte after it form one character; a lead byte at the very
// end stands alone.
size_t CharLengthAt(std::string_view Text, size_t At, LeadByteTest IsLead);
// True when the byte at Index (from 0) is the second byte of a double-byte
// character, found by walking the text from its first byte.
bool IsTrailByteAt(std::string_view Text, size_t Index, LeadByteTest IsLead);
// Where the last character of a non-empty text starts.
size_t LastCharStart(std::string_view Text, LeadByteTest IsLead);

// Quote, the text with every quote character doubled, and Quote again. A
// byte equal to Quote inside a double-byte character is not a quote.
std::string QuoteText(std::string_view Text, char Quote, LeadByteTest IsLead);
// The reverse of quoting, read character by character:
//  1. an empty text, or one that does not open with Quote, is kept as it is;
//  2. after the opening quote, a doubled quote adds one quote to the
//     content, a single quote closes it, anything else is content;
//  3. closed: a non-empty content is the result (what follows the closing
//     quote is dropped); an empty content gives the empty text when the
//     whole text ends with Quote, the text unchanged otherwise;
//  4. not closed: a text that does not end with Quote is kept as it is; one
//     that does gives the content without its last character.
std::string UnquoteText(std::string_view Text, char Quote, LeadByteTest IsLead);
// The characters in reverse order; a double-byte character keeps its two
// bytes in their order.
std::string ReverseText(std::string_view Text, LeadByteTest IsLead);

// Count copies of Text one after another into Result. Gives true with the
// empty text for a count of 0 or below or an empty text. Gives false, with
// Result empty, when the result would be longer than Limit bytes or memory
// for it cannot be had.
bool RepeatText(std::string_view Text, int32_t Count, size_t Limit,
                std::string& Result);

}  // namespace xt
