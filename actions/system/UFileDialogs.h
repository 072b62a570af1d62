// The family of file dialogs behind xtOpenFileDialog, xtSaveFileDialog,
// xtOpenImageDialog and xtSaveImageDialog: one routine that takes the eight
// parameters, and the rules it applies to them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "UTypes.h"

namespace xt {

// Which member of the family runs; each knows only its own option words.
enum class TFileDialogMember : uint8_t { OpenFile, OpenImage, SaveFile, SaveImage };

struct TFileDialogFlags {
  uint32_t Flags = 0;    // OPENFILENAME.Flags
  uint32_t FlagsEx = 0;  // OPENFILENAME.FlagsEx
};

// The options of the member: the read-only box hidden, the explorer style
// unless "ofOldStyleDialog", and the flag of each of its words in Words.
TFileDialogFlags FileDialogFlags(TFileDialogMember Member, std::string_view Words);
// True for the members that can write several files.
bool CanMultiSelect(TFileDialogMember Member);

// The Windows filter list from "description|patterns|...": every "|" a zero,
// the list ended by two zeros. Empty for an empty text. A last description
// without patterns is left out.
std::string FileDialogFilter(std::string_view Text);
// The starting folder with one trailing backslash dropped, unless a colon
// stands before it.
std::string FileDialogStartFolder(std::string_view Folder);
// The files of a multiple selection: the buffer holds either one full path
// or the folder followed by the names (explorer style: zero-separated and
// ended by two zeros; classic style: separated by blanks). Names that are
// full paths already are kept as they are. FileOffset is where the dialog
// says the (first) name starts: a name inside the first text after a
// backslash, rather than after a zero or a blank, means one full path,
// blanks and all. False when the list does not end inside the buffer (the
// dialog cut it short).
bool SelectedFiles(const char* Buffer, size_t Size, bool Explorer, size_t FileOffset,
                   TArrayStrings& Files);

// The size of the dialog's name buffer, in characters.
constexpr size_t kFileDialogBufferChars = 256 * 1024;

// Runs the member's dialog with the action's eight parameter texts and
// writes its result; always answers true.
bool RunFileDialog(TFileDialogMember Member, PChar FileName, PChar DefaultExt,
                   PChar Filter, PChar FilterIndex, PChar StartFolder, PChar Title,
                   PChar OptionWords, PChar ResultVar,
                   size_t BufferChars = kFileDialogBufferChars);

}  // namespace xt
