// Path and drive-letter rules shared by the shell, system and drive actions.
#include "UUtilities.h"

#include <string>

namespace xt {

namespace {

struct TDelimiterScan {
  size_t Last = std::string_view::npos;
  // Whether the character before the last delimiter is itself one.
  bool AfterDelimiter = false;
};

bool IsPathDelimiter(char C) { return C == '\\' || C == ':'; }

TDelimiterScan ScanDelimiters(std::string_view Path) {
  TDelimiterScan Scan;
  bool PreviousIsDelimiter = false;
  for (size_t I = 0; I < Path.size(); ++I) {
    const char C = Path[I];
    if (IsPathDelimiter(C)) {
      Scan.Last = I;
      Scan.AfterDelimiter = PreviousIsDelimiter;
      PreviousIsDelimiter = true;
      continue;
    }
    PreviousIsDelimiter = false;
    if (IsAnsiLeadByte(static_cast<unsigned char>(C)) && I + 1 < Path.size()) ++I;
  }
  return Scan;
}

}  // namespace

size_t LastPathDelimiter(std::string_view Path) { return ScanDelimiters(Path).Last; }

std::string FolderPartOf(std::string_view Path) {
  const TDelimiterScan Scan = ScanDelimiters(Path);
  if (Scan.Last == std::string_view::npos) return {};
  const bool Keep = Path[Scan.Last] == ':' || Scan.Last == 0 || Scan.AfterDelimiter;
  return std::string(Path.substr(0, Keep ? Scan.Last + 1 : Scan.Last));
}

std::string_view NamePartOf(std::string_view Path) {
  const size_t Last = LastPathDelimiter(Path);
  return Last == std::string_view::npos ? Path : Path.substr(Last + 1);
}

bool ReadDriveLetter(const std::string& Text, char& Letter) {
  const std::string Trimmed = TrimText(Text);
  std::string Rest;
  for (size_t I = 0; I < Trimmed.size(); ++I) {
    const char C = Trimmed[I];
    if (IsPathDelimiter(C)) continue;
    Rest += C;
    // A double-byte character stays whole: its second byte is no backslash.
    if (IsAnsiLeadByte(static_cast<unsigned char>(C)) && I + 1 < Trimmed.size())
      Rest += Trimmed[++I];
  }
  if (Rest.size() != 1) return false;
  Letter = Rest[0];
  return true;
}

std::string ErrorCodeText(uint32_t Code) {
  std::string Text = SystemErrorText(Code);
  if (!Text.empty()) return Text;
  static const char Digits[] = "0123456789ABCDEF";
  Text = "Error 0x";
  for (int Shift = 28; Shift >= 0; Shift -= 4) Text += Digits[(Code >> Shift) & 0xF];
  return Text;
}

std::string DriveRootText(char Letter) { return std::string{Letter, ':', '\\'}; }

}  // namespace xt
