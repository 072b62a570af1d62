// The cutting rule shared by the left, right, middle, conditional append and
// conditional prepend actions. Pure: no Windows here.
#pragma once

#include <cstdint>
#include <string_view>

namespace xt {

// The Count bytes of Text from position Start (counted from 1), by this rule,
// in this order: an empty Text gives the empty text; a Start below 1 counts
// as 1 (Count is not reduced for it); a Start beyond the last position gives
// the empty text; a negative Count gives the empty text; a Count larger than
// the rest gives the rest. Positions and counts are bytes, so a cut may fall
// inside a double-byte character. The arithmetic is 64-bit so that callers
// can pass "length - N + 1" for any 32-bit N without overflow.
std::string_view Cut(std::string_view Text, int64_t Start, int64_t Count);

}  // namespace xt
