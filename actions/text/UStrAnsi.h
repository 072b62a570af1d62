// The system services the string actions use for texts in the system ANSI
// code page: the lead-byte test and the locale-aware comparison.
#pragma once

#include <string_view>

namespace xt {

// True when the byte opens a double-byte character in the system ANSI code
// page (never in a single-byte code page).
bool IsAnsiLeadByte(unsigned char Byte);
// The locale-aware, case-sensitive comparison for the user's default locale
// finds the two texts equal.
bool SameStrLocale(std::string_view A, std::string_view B);

}  // namespace xt
