// The shell's About box.
#pragma once

#include <string>

namespace xt {

// Shows the shell's modal About box, owned by the thread's active window,
// with the host program's icon: Title in the title bar, Text on the first
// line, Other as the further text. True when the box was shown; it returns
// when the box is closed.
bool ShowShellAbout(const std::string& Title, const std::string& Text,
                    const std::string& Other);

}  // namespace xt
