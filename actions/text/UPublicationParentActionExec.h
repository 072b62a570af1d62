// The program that started this process, as the system names it.
#pragma once

#include <string>

namespace xt {

// Path: the parent's executable path (at most 1023 characters; empty when
// it cannot be learned). StartedBefore: true when the process the system
// names as parent was created before this one (a parent that exited and
// left its identifier to a later process is not). False only when the
// system's process list cannot be taken.
bool GetParentProcessPath(std::string& Path, bool& StartedBefore);

// The executable path of an open process (opened with query and read
// access): through kernel32's QueryFullProcessImageNameA where it exists,
// otherwise through psapi's GetModuleFileNameExA, loaded when first needed.
// ForceFallback takes the psapi road even where kernel32 has the call.
bool QueryProcessImagePath(void* Process, std::string& Path, bool ForceFallback = false);

}  // namespace xt
