#include "UFileOperationActionExec.h"

#include <windows.h>
#include <shellapi.h>

#include "UActions.h"
#include "UUtilities.h"

namespace xt {

namespace {

// Filled with the shell's answer where the system has no text for it.
constexpr const char* SFileOperationFailed = "The file operation failed with code %s";

}  // namespace

uint32_t FileOperationCode(std::string_view Word) {
  static constexpr std::string_view Words[] = {"FO_MOVE", "FO_COPY", "FO_DELETE",
                                               "FO_RENAME"};
  for (uint32_t I = 0; I < 4; ++I)
    if (Word == Words[I]) return I + 1;
  return 0;
}

uint16_t FileOperationFlags(std::string_view Text) {
  static constexpr struct {
    std::string_view Word;
    uint16_t Value;
  } Flags[] = {
      {"FOF_ALLOWUNDO", 0x40},
      {"FOF_FILESONLY", 0x80},
      {"FOF_MULTIDESTFILES", 0x1},
      {"FOF_NOCONFIRMATION", 0x10},
      {"FOF_NOCONFIRMMKDIR", 0x200},
      {"FOF_NO_CONNECTED_ELEMENTS", 0x2000},
      {"FOF_NOCOPYSECURITYATTRIBS", 0x800},
      {"FOF_NOERRORUI", 0x400},
      {"FOF_NORECURSION", 0x1000},
      {"FOF_NO_UI", 0x614},
      {"FOF_RENAMEONCOLLISION", 0x8},
      {"FOF_SILENT", 0x4},
      {"FOF_SIMPLEPROGRESS", 0x100},
  };
  // Flags are bits: a word whose bits another word already set (FOF_NO_UI
  // with FOF_SILENT) adds nothing more.
  uint16_t Word = 0;
  for (const auto& Flag : Flags)
    if (Text.find(Flag.Word) != std::string_view::npos) Word |= Flag.Value;
  return Word;
}

std::string ShellPathList(std::string_view List) {
  std::string Paths;
  for (const std::string& Piece : SplitString("|", List)) {
    Paths += Piece;
    Paths += '\0';
  }
  Paths += '\0';
  return Paths;
}

// Copies, moves, renames or deletes through the shell, with its progress
// window and confirmations. "Cancel" when the user stopped it part way.
bool FileOperationActionExec(PChar Operation, PChar Sources, PChar Targets,
                             PChar ProgressTitle, PChar FlagWords, PChar ResultVar) {
  SHFILEOPSTRUCTA Op{};
  Op.wFunc = FileOperationCode(Operation);
  if (Op.wFunc == 0) return ReportInvalidArguments("xtFileOperation", ResultVar);
  Op.hwnd = GetActiveWindow();
  Op.lpszProgressTitle = ProgressTitle;
  Op.fFlags = FileOperationFlags(FlagWords);
  // A blank list stays null.
  const std::string From = TrimBlanks(Sources).empty() ? "" : ShellPathList(Sources);
  const std::string To = TrimBlanks(Targets).empty() ? "" : ShellPathList(Targets);
  Op.pFrom = From.empty() ? nullptr : From.c_str();
  Op.pTo = To.empty() ? nullptr : To.c_str();
  SetLastError(0);
  if (const int Answer = SHFileOperationA(&Op)) {
    // The shell does not always leave a last error, and its own answers are
    // not all system error codes: then the code itself is told.
    const DWORD Error = GetLastError();
    std::string Text = SystemErrorText(Error ? Error : static_cast<DWORD>(Answer));
    if (Text.empty())
      Text = FormatText(SFileOperationFailed, {std::to_string(Answer)});
    return ReportFailure(ResultVar, Text);
  }
  SetHostVariable(ResultVar, Op.fAnyOperationsAborted ? SCancel : STrue);
  return true;
}

}  // namespace xt
