// The shell's folder browser behind xtFolderDialog.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "UOwned.h"

namespace xt {

// The item id list of Path, parsed by the desktop folder; empty when the
// desktop folder is not there or the parse fails.
TCoTaskMem PathToPidl(const std::wstring& Path);
// Shows the folder browser; the chosen path, or "" when none was chosen.
// An existing StartFolder becomes the root of the tree.
std::string BrowseForFolder(HWND Owner, const std::string& Title,
                            const std::string& StartFolder, uint32_t Flags);

}  // namespace xt
