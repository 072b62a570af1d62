// The words and path lists of the shell file operation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace xt {

// 1 FO_MOVE, 2 FO_COPY, 3 FO_DELETE, 4 FO_RENAME for the word exactly as
// written (letter case included); 0 for any other text.
uint32_t FileOperationCode(std::string_view Word);

// The flag word: the value of every flag word found anywhere in Text
// (letter case significant), combined.
uint16_t FileOperationFlags(std::string_view Text);

// The pieces of a "|" list, untrimmed, each followed by a zero byte, and one
// more zero byte after the last: an empty piece ends the list for the shell.
std::string ShellPathList(std::string_view List);

}  // namespace xt
