// Number-base and Roman-numeral conversions of 32-bit integers. Pure: no
// Windows, no host; the conversion actions wrap them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace xt {

// The 32 bits of Value as "0"/"1", most significant first, without whole
// leading groups of eight zeros (0 keeps all 32 digits).
std::string IntToBinText(int32_t Value);

// The binary number in Text, read from its last character (weight 1)
// towards its first; each "1" adds its weight, any other character adds
// nothing. The sum wraps at 32 bits, so a character 32 or more places from
// the end (weight 2^32 and up) contributes nothing: the result is the low
// 32 bits of the number.
int32_t BinTextToInt(std::string_view Text);

// The 32-bit pattern of Value in upper-case hexadecimal, no prefix, no
// leading zeros, at least one digit.
std::string IntToHexText(int32_t Value);

// Reads one to eight significant hexadecimal digits (either case; leading
// zeros in any number) with nothing else around them, as a 32-bit pattern.
// Only the first 255 characters of Text are looked at.
bool TryHexTextToInt(std::string_view Text, int32_t& Value);

// Roman numeral by greedy composition: one "M" per full thousand (no upper
// limit), then CM/D/CD/C, XC/L/XL/X and IX/V/IV/I. 0 and below give "".
std::string IntToRoman(int32_t Value);

// Value of a Roman numeral (letters IVXLCDM in either case, an optional
// leading "-"); a smaller letter before a greater one is subtracted from
// it. Any character that is not a Roman letter makes the result 0. No
// further form check (IIII is 4, IM is 999).
int32_t RomanToInt(std::string_view Text);

}  // namespace xt
