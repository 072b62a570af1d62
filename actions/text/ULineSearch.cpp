#include "ULineSearch.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "UOwned.h"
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

// Case ignored: the content is upper-cased in place, then searched like
// case counting. CharUpperBuffA works character by character, so in a
// single-byte code page its answers for the 256 byte values, applied byte by
// byte, give the same as one call for the whole text. In a double-byte code
// page each line is upper-cased by itself, so that no character can reach
// across a line break: a line of bytes below 128 only (single-byte
// characters there too) through the same byte map, any other line by
// CharUpperBuffA.
struct TCaseRule {
  bool IgnoreCase = false;
  std::string Needle;
  TByteMap Upper;

  TCaseRule(std::string_view Search, bool CaseCounts)
      : IgnoreCase(!CaseCounts), Needle(Search) {
    if (!IgnoreCase) return;
    UpperCaseInPlace(Needle);
    for (int B = 0; B < 256; ++B) {
      Upper.Map[B] = static_cast<char>(B);
      CharUpperBuffA(&Upper.Map[B], 1);
    }
    Upper.Seal();
  }

  // Text[0, Size) holds whole lines (no zero byte).
  void Apply(char* Text, size_t Size, const TCodePage& Page) const {
    if (!IgnoreCase || Size == 0) return;
    if (Page.SingleByte) {
      MapBytes(Text, Size, Upper);
      return;
    }
    ForEachLineFast(std::string_view(Text, Size), [&](std::string_view Line) {
      char* const At = Text + (Line.data() - Text);
      if (Upper.UpperAscii && !HasHighByte(Line))
        MapBytes(At, Line.size(), Upper);
      else if (!Line.empty())
        CharUpperBuffA(At, static_cast<DWORD>(Line.size()));
      return true;
    });
  }
};

// Sums up the scans of a text read piece by piece, each piece whole lines.
struct TPieceScans {
  TLineScanResult Total;
  uint64_t NextLine = 1;

  // False when the sink asked to stop.
  bool Add(std::string_view Piece, const TCaseRule& Rule, const TCodePage& Page,
           const TLineSink& Sink) {
    if (Piece.empty()) return true;
    const TLineScanResult R =
        ScanLines(Piece, Rule.Needle, Page.Boundaries(), Sink, NextLine, true);
    Total.Matches += R.Matches;
    Total.HasLines = true;
    Total.LastLineMatched = R.LastLineMatched;
    if (R.Stopped) {
      Total.Stopped = true;
      return false;
    }
    NextLine += R.Breaks;
    return true;
  }
};

// The pieces a file is read in. Reading into one buffer that stays in the
// processor's cache, and searching it there, passes every byte through
// memory once; memory stays at the buffer's size whatever the file's size
// (a single line longer than the buffer makes it grow to hold that line).
constexpr size_t kPieceSize = size_t(1) << 20;
size_t PieceSize = kPieceSize;

// Where the whole lines of Text[0, Size) end: after the last line break
// that is surely complete. A CR at the very end may be the first half of a
// CR LF pair still to be read, so it is kept for the next piece.
size_t WholeLinesEnd(const char* Text, size_t Size) {
  size_t End = Size;
  if (End > 0 && Text[End - 1] == '\r') --End;
  while (End > 0 && Text[End - 1] != '\n' && Text[End - 1] != '\r') --End;
  return End;
}

// Searches the lines of an open file. False when a read failed (the lines
// reported so far stand); out of memory throws std::bad_alloc.
bool ScanFile(HANDLE File, const TCaseRule& Rule, const TCodePage& Page,
              const TLineSink& Sink, TLineScanResult& Result) {
  std::unique_ptr<char[]> Buffer(new char[PieceSize]);
  size_t Capacity = PieceSize;
  size_t Held = 0;  // bytes of an unfinished line carried over
  TPieceScans Scans;
  for (;;) {
    if (Held == Capacity) {  // one line fills the buffer: make room
      const size_t Grown = Capacity * 2;
      std::unique_ptr<char[]> Bigger(new char[Grown]);
      std::memcpy(Bigger.get(), Buffer.get(), Held);
      Buffer = std::move(Bigger);
      Capacity = Grown;
    }
    DWORD Got = 0;
    const DWORD Want = static_cast<DWORD>(std::min<size_t>(Capacity - Held, 1u << 30));
    if (!ReadFile(File, Buffer.get() + Held, Want, &Got, nullptr)) return false;
    const char* const Start = Buffer.get();
    bool Last = Got == 0;
    size_t Size = Held + Got;
    // A zero byte ends the text.
    const size_t Zero = FindByte(std::string_view(Start + Held, Got), 0, '\0');
    if (Zero != kNoPos) {
      Size = Held + Zero;
      Last = true;
    }
    const size_t End = Last ? Size : WholeLinesEnd(Start, Size);
    Rule.Apply(Buffer.get(), End, Page);
    if (!Scans.Add(std::string_view(Start, End), Rule, Page, Sink)) break;
    if (Last) break;
    Held = Size - End;
    std::memmove(Buffer.get(), Start + End, Held);
  }
  Result = Scans.Total;
  if (!Result.HasLines) Result.LastLineMatched = true;
  return true;
}

}  // namespace

void SetLinePieceSize(size_t Size) { PieceSize = Size ? Size : kPieceSize; }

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
    const TCodePage Page;
    const TCaseRule Rule(Search, IsTrueText(CaseFlag));
    if (FileExists(Source)) {
      // The file's bytes as they are, read piece by piece.
      THandle File(CreateFileA(Source, GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
      if (!File || !ScanFile(File.Get(), Rule, Page, Sink, Outcome.Scan))
        return Outcome;
    } else {
      // The source text itself; the host's text stays as it is.
      const std::string_view Content = BeforeZero(Source);
      if (Rule.IgnoreCase) {
        std::string Upper(Content);
        Rule.Apply(Upper.data(), Upper.size(), Page);
        Outcome.Scan = ScanLines(Upper, Rule.Needle, Page.Boundaries(), Sink);
      } else {
        Outcome.Scan = ScanLines(Content, Rule.Needle, Page.Boundaries(), Sink);
      }
    }
    Outcome.Source = TLineSource::Searched;
  } catch (const std::bad_alloc&) {
    // Out of memory for the buffer or the upper-cased copy.
    Outcome.Source = TLineSource::Unreadable;
  }
  return Outcome;
}

}  // namespace xt
