// The file system of the drive that holds a path.
#pragma once

#include <string>

namespace xt {

// Asks the automation object "Scripting.FileSystemObject" for the drive of
// Path and that drive's file system (for example NTFS). False when the
// object cannot be created or reports an error; Error then holds its text.
bool GetFileSystemName(const std::string& Path, std::string& Name, std::string& Error);

}  // namespace xt
