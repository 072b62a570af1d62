#include "ULineSearch.h"

#include <windows.h>

#include <array>
#include <exception>
#include <string>

#include "UUtilities.h"

namespace xt {

namespace {

// Blank: empty, or only characters of code 32 or less once converted to
// UTF-16. Bytes of code 32 or less are single-byte characters in every ANSI
// code page, so a text with non-blank bytes at both ends is not blank and
// needs no conversion; the rest goes through the shared trimming.
bool IsBlankText(std::string_view Text) {
  if (TrimBlanks(Text).empty()) return true;
  if (static_cast<unsigned char>(Text.front()) > 32 &&
      static_cast<unsigned char>(Text.back()) > 32)
    return false;
  return TrimText(std::string(Text)).empty();
}

// The code page's lead bytes, by the system's own test.
struct TCodePage {
  std::array<bool, 256> Lead{};
  bool DoubleByte = false;  // some byte value is a lead byte
  bool SingleByte = true;   // every character is one byte
  TCodePage() {
    for (int B = 0; B < 256; ++B) {
      Lead[static_cast<size_t>(B)] = IsAnsiLeadByte(static_cast<unsigned char>(B));
      DoubleByte = DoubleByte || Lead[static_cast<size_t>(B)];
    }
    CPINFO Info{};
    SingleByte = !DoubleByte && GetCPInfo(CP_ACP, &Info) && Info.MaxCharSize == 1;
  }
  TLeadBytes Boundaries() const { return DoubleByte ? Lead.data() : nullptr; }
};

void UpperCaseInPlace(std::string& Text) {
  if (!Text.empty()) CharUpperBuffA(Text.data(), static_cast<DWORD>(Text.size()));
}

TLineScanResult ScanSensitive(std::string_view Content, std::string_view Needle,
                              const TCodePage& Page, const TLineSink& Sink) {
  return ScanLines(Content, Needle, Page.Boundaries(), Sink);
}

// Case ignored: the content (the file's buffer, or a copy of the source
// text) is upper-cased in place, then searched like case counting.
// CharUpperBuffA works character by character, so in a single-byte code
// page its answers for the 256 byte values, applied byte by byte, give the
// same as one call for the whole text. In a double-byte code page each line
// is upper-cased by itself, so that no character can reach across a line
// break: a line of bytes below 128 only (single-byte characters there too)
// through the same byte map, any other line by CharUpperBuffA.
TLineScanResult ScanIgnoringCase(std::string& Owned, std::string_view Content,
                                 std::string_view Search, const TCodePage& Page,
                                 const TLineSink& Sink) {
  std::string Needle(Search);
  UpperCaseInPlace(Needle);
  TByteMap Upper;
  for (int B = 0; B < 256; ++B) {
    Upper.Map[B] = static_cast<char>(B);
    CharUpperBuffA(&Upper.Map[B], 1);
  }
  Upper.Seal();
  if (Owned.empty()) Owned.assign(Content);  // the host's text stays as it is
  else Owned.resize(Content.size());         // up to the zero byte
  if (Page.SingleByte) {
    MapBytes(Owned.data(), Owned.size(), Upper);
  } else {
    char* const Base = Owned.data();
    ForEachLineFast(Owned, [&](std::string_view Line) {
      char* const At = Base + (Line.data() - Base);
      if (Upper.UpperAscii && !HasHighByte(Line))
        MapBytes(At, Line.size(), Upper);
      else if (!Line.empty())
        CharUpperBuffA(At, static_cast<DWORD>(Line.size()));
      return true;
    });
  }
  return ScanLines(Owned, Needle, Page.Boundaries(), Sink);
}

}  // namespace

std::string UpperCaseText(std::string_view Text) {
  std::string Upper(Text);
  UpperCaseInPlace(Upper);
  return Upper;
}

TLineSearch SearchSourceLines(const char* Source, const char* Search,
                              const char* CaseFlag, const TLineSink& Sink) {
  TLineSearch Outcome;
  try {
    if (IsBlankText(Source) || IsBlankText(Search)) return Outcome;
    Outcome.Source = TLineSource::Unreadable;
    // The file's bytes as they are, or the source text itself.
    std::string Owned;
    std::string_view Content = Source;
    if (FileExists(Source)) {
      if (!ReadWholeFile(Source, Owned)) return Outcome;
      Content = Owned;
    }
    Content = BeforeZero(Content);
    const TCodePage Page;
    if (IsTrueText(CaseFlag))
      Outcome.Scan = ScanSensitive(Content, Search, Page, Sink);
    else
      Outcome.Scan = ScanIgnoringCase(Owned, Content, Search, Page, Sink);
    Outcome.Source = TLineSource::Searched;
  } catch (const std::exception&) {
    // Out of memory for the file or its upper-cased copy.
    Outcome.Source = TLineSource::Unreadable;
  }
  return Outcome;
}

}  // namespace xt
