// Fast scanning for the line searches: the line rule of ForEachLine applied
// to one buffer without copying it, a search that reports which lines
// contain a text, and the byte mapping of the case-ignoring search. Views
// point into the caller's buffer. No Windows here.
//
// The scans use SSE2 where the processor has it and plain loops otherwise;
// both give the same answers (SetLineScanSimd lets tests run either).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace xt {

constexpr size_t kNoPos = std::string_view::npos;

void SetLineScanSimd(bool Enabled);  // ignored (off) without SSE2
bool LineScanSimd();

// The first position at or after From holding C, CR or LF (FindLineEnd),
// or Needle (FindNeedle, Needle not empty); kNoPos when there is none.
size_t FindByte(std::string_view Text, size_t From, char C);
size_t FindLineEnd(std::string_view Text, size_t From);
size_t FindNeedle(std::string_view Text, size_t From, std::string_view Needle);

// Counts the line breaks that end in [From, To): every LF, and every CR that
// is not followed by LF in Text (CR LF counts once, at its LF). LastEnd gets
// the position of the last one counted and is left alone when none is.
size_t CountLineBreaks(std::string_view Text, size_t From, size_t To,
                       size_t& LastEnd);

// The text up to its first zero byte: a zero byte ends the text.
std::string_view BeforeZero(std::string_view Text);

// The lines of Text by the rule of ForEachLine; Line returns false to stop.
template <typename F>
void ForEachLineFast(std::string_view Text, F&& Line) {
  Text = BeforeZero(Text);
  const size_t Size = Text.size();
  size_t Start = 0;
  while (Start < Size) {
    size_t End = FindLineEnd(Text, Start);
    if (End == kNoPos) End = Size;
    if (!Line(Text.substr(Start, End - Start))) return;
    if (End + 1 < Size && Text[End] == '\r' && Text[End + 1] == '\n') ++End;
    Start = End + 1;
  }
}

// A replacement for every byte value. UpperAscii says whether it
// upper-cases a to z and leaves the other bytes below 128 alone (as the
// upper case of every ANSI code page does); Seal works that out.
struct TByteMap {
  char Map[256];
  bool UpperAscii = false;
  void Seal();
};
// Replaces every byte of Text[0, Size) by its entry in Map; with UpperAscii,
// blocks of bytes below 128 are mapped 16 at a time.
void MapBytes(char* Text, size_t Size, const TByteMap& Map);
// Whether Text holds a byte of 128 or more.
bool HasHighByte(std::string_view Text);

// The lead-byte flags of a double-byte code page (index: byte value), or
// null for a single-byte one. With flags, a text is found only where it
// starts at a character boundary of its line.
using TLeadBytes = const bool*;

struct TLineScanResult {
  uint64_t Matches = 0;
  bool HasLines = false;         // the text has at least one line
  bool LastLineMatched = false;  // also true when there is no line
  bool Stopped = false;          // the sink asked to stop
  // The line breaks in the text, when the scan was asked to count them
  // (and did not stop early).
  uint64_t Breaks = 0;
};

// Called with the number (from 1) of each matching line, in order; returns
// false to stop the scan.
using TLineSink = std::function<bool(uint64_t)>;

// Reports every line of Text (the rule of ForEachLine) that contains
// Needle. Text must hold no zero byte (cut it with BeforeZero first) and
// Needle must not be empty. Works on the whole buffer at once: no line is
// copied or listed. Lines are numbered from FirstLine; with CountBreaks
// the result also says how many line breaks the text holds, so that a
// text read piece by piece can go on numbering in the next piece.
TLineScanResult ScanLines(std::string_view Text, std::string_view Needle,
                          TLeadBytes Lead, const TLineSink& Sink,
                          uint64_t FirstLine = 1, bool CountBreaks = false);

}  // namespace xt
