// Terminating programs by the name of their executable.
#pragma once

#include <string>
#include <string_view>

namespace xt {

// True when Name equals the part of Exe after its last backslash or colon,
// or the whole of Exe, with the letters a to z taken as A to Z on both
// sides (nothing else changed, nothing trimmed).
bool ProcessNameMatches(std::string_view Exe, std::string_view Name);

// Terminates every running process whose executable matches Name, the
// calling one included. The answer is that of the last termination tried,
// false when none was; after a false answer the thread's last error tells
// why (the failed opening or termination, or the end of the process list
// when nothing matched).
bool KillProcessByName(const std::string& Name);

}  // namespace xt
