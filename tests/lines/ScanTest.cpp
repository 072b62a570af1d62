// The scanning behind the line searches, called directly and checked
// against plain references built on the shared line rule (ForEachLine), with
// the SSE2 loops and with the plain ones.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ULineScan.h"
#include "ULineSearch.h"
#include "UUtilities.h"

namespace {

using xt::kNoPos;
using namespace std::string_literals;

// Runs Body once with the vector loops and once without.
template <typename F>
void BothWays(F&& Body) {
  for (const bool Simd : {true, false}) {
    SCOPED_TRACE(Simd ? "simd" : "plain");
    // The switch outlives the call, so it is set anew for each pass. An ASSERT that fails inside
    // Body returns from Body alone, which means the other pass still runs and the reset after the
    // loop is still reached.
    xt::SetLineScanSimd(Simd);
    Body();
  }
  xt::SetLineScanSimd(true);
}

// Random texts over a small alphabet, so that breaks, zero bytes and
// near-misses are frequent; lengths cross the 16- and 64-byte blocks.
std::string RandomText(std::mt19937& Rng, const std::string& Alphabet,
                       size_t MaxLength) {
  std::uniform_int_distribution<size_t> Length(0, MaxLength);
  // Both bounds are inclusive, so Alphabet must hold at least one character: with none, size() - 1
  // would wrap around. Repeating a character weights it: "aab" yields an 'a' two times in three.
  std::uniform_int_distribution<size_t> Pick(0, Alphabet.size() - 1);
  std::string Text(Length(Rng), ' ');
  for (char& C : Text) C = Alphabet[Pick(Rng)];
  return Text;
}

std::vector<std::string> LinesByRule(std::string_view Text) {
  std::vector<std::string> Lines;
  xt::ForEachLine(Text, [&](std::string_view L) { Lines.emplace_back(L); });
  return Lines;
}

// Needle at a character boundary of Line, found by trying every start.
bool ReferenceContains(const std::string& Line, const std::string& Needle,
                       const bool* Lead) {
  // Boundary walks the character starts from the left, two bytes past a lead byte and one past
  // others. In "aLab" with 'L' as lead it takes the values 0, 1 and 3, so the needle "ab" at
  // offset 2 is passed over: its 'a' belongs to the 'L'.
  size_t Boundary = 0;
  // The sum stands on the left because Line.size() - Needle.size() would wrap for a needle longer
  // than the line. At stays within Line.size(), which also keeps the index in the loop below in
  // range.
  for (size_t At = 0; At + Needle.size() <= Line.size(); ++At) {
    while (Lead && Boundary < At)
      Boundary += Lead[static_cast<unsigned char>(Line[Boundary])] ? 2 : 1;
    if (Lead && Boundary != At) continue;
    if (Line.compare(At, Needle.size(), Needle) == 0) return true;
  }
  return false;
}

// What a scan reports, with line numbers counted from 1 in rising order. The defaulted comparison
// covers all three members, so one ASSERT_EQ checks the flags along with the lines.
struct Found {
  std::vector<uint32_t> Lines;
  bool HasLines = false;
  bool LastLineMatched = false;
  bool operator==(const Found&) const = default;
};

Found Reference(const std::string& Text, const std::string& Needle,
                const bool* Lead) {
  Found R;
  // Stays true when the text has no line at all, so ScanLines is held to the same answer there,
  // with HasLines false. Otherwise each line overwrites it and the last one decides.
  R.LastLineMatched = true;
  const std::vector<std::string> Lines = LinesByRule(Text);
  for (size_t I = 0; I < Lines.size(); ++I) {
    R.HasLines = true;
    R.LastLineMatched = ReferenceContains(Lines[I], Needle, Lead);
    if (R.LastLineMatched) R.Lines.push_back(static_cast<uint32_t>(I + 1));
  }
  return R;
}

Found Scanned(const std::string& Text, const std::string& Needle,
              const bool* Lead) {
  Found F;
  // Returning true asks for the next match. As this sink never stops the scan, Stopped must come
  // back false and Matches must equal the number of calls.
  const auto Sink = [&](uint32_t Line) {
    F.Lines.push_back(Line);
    return true;
  };
  // ScanLines gets the part before a zero byte, while Reference hands the whole text to
  // ForEachLine. The comparison therefore also demands that both end at the same place.
  const xt::TLineScanResult R = xt::ScanLines(xt::BeforeZero(Text), Needle, Lead, Sink);
  EXPECT_EQ(R.Matches, F.Lines.size());
  EXPECT_FALSE(R.Stopped);
  F.HasLines = R.HasLines;
  F.LastLineMatched = R.LastLineMatched;
  return F;
}

TEST(LineScan, LinesAgreeWithTheSharedRule) {
  std::mt19937 Rng(7);
  BothWays([&] {
    for (int I = 0; I < 3000; ++I) {
      // The s suffix keeps the zero byte and what follows it in the alphabet; as a plain C string
      // it would end there.
      const std::string Text = RandomText(Rng, I % 3 ? "ab\r\n"s : "ab\r\n\r\n\0xyz"s, 200);
      std::vector<std::string> Fast;
      xt::ForEachLineFast(Text, [&](std::string_view L) {
        Fast.emplace_back(L);
        return true;
      });
      ASSERT_EQ(Fast, LinesByRule(Text)) << testing::PrintToString(Text);
    }
  });
  // Stopping early.
  int Seen = 0;
  // The callback answers true for "a" and false for "b", so "c" must not be delivered and the
  // count stays at 2.
  xt::ForEachLineFast("a\nb\nc", [&](std::string_view) { return ++Seen < 2; });
  EXPECT_EQ(Seen, 2);
}

TEST(LineScan, FindsAgreeWithPlainSearches) {
  std::mt19937 Rng(11);
  BothWays([&] {
    for (int I = 0; I < 2000; ++I) {
      const std::string Text = RandomText(Rng, "aab\r\n\0"s, 150);
      const std::string Needle = RandomText(Rng, "ab\r", 4);
      const std::string_view View(Text);
      // Steps by one up to 8, then by growing strides (8, 10, 12, 14, 16, 19). The range runs one
      // past the text's size, so starts at and beyond the end are tried too.
      for (size_t From = 0; From <= Text.size() + 1; From += 1 + From / 8) {
        // Empty needles are left out: string_view::find would answer From itself for them, and
        // this test sets no rule for that case.
        if (!Needle.empty()) {
          const size_t Want = From >= Text.size() ? kNoPos : View.find(Needle, From);
          ASSERT_EQ(xt::FindNeedle(Text, From, Needle), Want) << From;
        }
        const size_t WantEnd = From >= Text.size() ? kNoPos : View.find_first_of("\r\n", From);
        ASSERT_EQ(xt::FindLineEnd(Text, From), WantEnd);
        const size_t WantZero = From >= Text.size() ? kNoPos : View.find('\0', From);
        ASSERT_EQ(xt::FindByte(Text, From, '\0'), WantZero);
      }
    }
  });
}

TEST(LineScan, BreakCountsAgreeWithACountByHand) {
  std::mt19937 Rng(13);
  // A CR LF pair counts once, at its LF, and the byte after a CR is looked up even when it lies
  // beyond To. For "a\r\n" the range 0 to 2 holds no break, while 0 to 3 holds one, at index 2.
  // Last is left alone when nothing is counted.
  const auto ByHand = [](const std::string& T, size_t From, size_t To, size_t& Last) {
    size_t N = 0;
    for (size_t I = From; I < To; ++I)
      if (T[I] == '\n' || (T[I] == '\r' && (I + 1 == T.size() || T[I + 1] != '\n'))) {
        ++N;
        Last = I;
      }
    return N;
  };
  BothWays([&] {
    for (int I = 0; I < 300; ++I) {
      const std::string Text = RandomText(Rng, "a\r\n", 120);
      for (size_t From = 0; From <= Text.size(); ++From)
        for (size_t To = From; To <= Text.size(); To += 3) {
          // 12345 lies beyond any index in these texts of at most 120 bytes, so an unchanged value
          // shows that Last is not written when the range has no break.
          size_t Last = 12345, WantLast = 12345;
          ASSERT_EQ(xt::CountLineBreaks(Text, From, To, Last),
                    ByHand(Text, From, To, WantLast));
          ASSERT_EQ(Last, WantLast);
        }
    }
    // More breaks than one round of byte counters holds.
    const std::string Many = std::string(100000, '\n') + "\r\r\n";
    size_t Last = 0;
    // 100000 line feeds, one lone CR and one CR LF pair make 100002; the last break is the final
    // LF.
    EXPECT_EQ(xt::CountLineBreaks(Many, 0, Many.size(), Last), 100002u);
    EXPECT_EQ(Last, Many.size() - 1);
    const std::string Pairs = [] {
      std::string P;
      for (int I = 0; I < 30000; ++I) P += "x\r\n";
      return P;
    }();
    EXPECT_EQ(xt::CountLineBreaks(Pairs, 0, Pairs.size(), Last), 30000u);
  });
}

TEST(LineScan, MatchingLinesAgreeWithALineByLineReference) {
  // 'L' plays a lead byte: the byte after it belongs to its character.
  std::array<bool, 256> Lead{};
  Lead['L'] = true;
  std::mt19937 Rng(17);
  BothWays([&] {
    for (int I = 0; I < 6000; ++I) {
      // Even rounds use the lead table; odd ones pass a null table, for which every byte is a
      // character of its own.
      const bool Wide = I % 2 == 0;
      const std::string Text =
          RandomText(Rng, Wide ? "aabL\r\n"s : (I % 5 ? "aab\r\n"s : "ab\r\n\0"s), I % 7 ? 90 : 700);
      std::string Needle = RandomText(Rng, Wide ? "abL" : "aab", 3);
      if (Needle.empty()) Needle.push_back('a');
      // No line contains its own break, so such a needle must match nothing, even where the text
      // holds those very bytes across a line end.
      if (I % 50 == 0) Needle.push_back('\n');
      const bool* L = Wide ? Lead.data() : nullptr;
      const Found Want = Reference(Text, Needle, L);
      ASSERT_EQ(Scanned(Text, Needle, L), Want)
          << testing::PrintToString(Text) << " / " << Needle;
    }
  });
}

TEST(LineScan, SinkCanStopAtTheFirstMatch) {
  BothWays([] {
    std::vector<uint32_t> Lines;
    const xt::TLineScanResult R =
        xt::ScanLines("x\nab\nab", "b", nullptr, [&](uint32_t N) {
          Lines.push_back(N);
          return false;
        });
    EXPECT_TRUE(R.Stopped);
    EXPECT_EQ(Lines, std::vector<uint32_t>{2});
  });
}

}  // namespace

namespace {

// The case-ignoring search in a single-byte code page maps byte by byte with
// the answers CharUpperBuffA gives for single bytes; that is only right if
// upper-casing a whole text gives the same.
TEST(LineCase, UpperCaseOfATextIsThatOfEachByteInASingleBytePage) {
  std::string All;
  for (int B = 1; B < 256; ++B) All.push_back(static_cast<char>(B));
  std::string ByteByByte;
  for (const char C : All) ByteByByte += xt::UpperCaseText(std::string(1, C));
  // Doubling the text also puts 0xFF right before 0x01, so a byte whose result depended on its
  // neighbours could show up.
  EXPECT_EQ(xt::UpperCaseText(All + All), ByteByByte + ByteByByte);
  // These are the capitals of Windows-1252, where that of 0xFF sits at 0x9F, so the expectation
  // rests on the ANSI code page in use.
  EXPECT_EQ(xt::UpperCaseText("caf\xe9 \xff"), "CAF\xc9 \x9f");
}

}  // namespace

namespace {

TEST(LineCase, HighBytesAreSeenAnywhere) {
  BothWays([] {
    for (size_t Size = 0; Size < 70; ++Size) {
      // 0x7F is the largest byte without the top bit and 0x80, used below, the smallest with it.
      // Sizes up to 69 put the high byte in whole blocks and in the tail after them.
      EXPECT_FALSE(xt::HasHighByte(std::string(Size, '\x7f')));
      for (size_t At = 0; At < Size; ++At) {
        std::string Text(Size, 'a');
        Text[At] = '\x80';
        ASSERT_TRUE(xt::HasHighByte(Text)) << Size << " " << At;
      }
    }
  });
}

TEST(LineCase, BlocksAreMappedAsByteByByte) {
  xt::TByteMap Upper, Odd;
  for (int B = 0; B < 256; ++B) {
    Upper.Map[B] = static_cast<char>(B >= 'a' && B <= 'z' ? B - 32 : B == 0xe9 ? 0xc9 : B);
    Odd.Map[B] = static_cast<char>(B ^ 1);  // not an upper case: no blocks
  }
  // Seal comes after all 256 entries are filled in, and UpperAscii is read only after it. The map
  // from 0xE9 to 0xC9 shows that a changed high byte does not cost Upper the flag.
  Upper.Seal();
  Odd.Seal();
  EXPECT_TRUE(Upper.UpperAscii);
  EXPECT_FALSE(Odd.UpperAscii);
  std::mt19937 Rng(19);
  for (const auto* Map : {&Upper, &Odd}) {
    for (int I = 0; I < 500; ++I) {
      // '`', '{', '@' and '[' are the direct neighbours of a-z and A-Z, so a range check off by
      // one would change them. The high bytes would expose a wrong signed comparison.
      const std::string Text = RandomText(Rng, I % 2 ? "aAzZ`{@[\r\n09"s : "aAzZ`{@[\xe9\xc9\x80\xff"s, 100);
      std::string Want = Text;
      for (char& C : Want) C = Map->Map[static_cast<unsigned char>(C)];
      BothWays([&] {
        // MapBytes works in place, so each pass needs a fresh copy. Mapping twice with Odd would
        // even restore the original text, as flipping the same bit twice cancels out.
        std::string Got = Text;
        xt::MapBytes(Got.data(), Got.size(), *Map);
        ASSERT_EQ(Got, Want);
      });
    }
  }
}

}  // namespace

#include <windows.h>

namespace {

// A text laid right against inaccessible pages on both sides: any read
// before its first byte or after its last one faults.
class FencedText {
 public:
  FencedText() {
    SYSTEM_INFO Info;
    GetSystemInfo(&Info);
    Page = Info.dwPageSize;
    // Three pages in one block: the outer two become the fences and the middle one holds the text.
    // If the allocation fails Base stays null, and Ready must be asked before Place is used.
    Base = static_cast<char*>(
        VirtualAlloc(nullptr, 3 * Page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD Old = 0;
    if (Base) {
      // VirtualProtect fails without a place to store the old protection, hence Old, whose value
      // is not used.
      VirtualProtect(Base, Page, PAGE_NOACCESS, &Old);
      VirtualProtect(Base + 2 * Page, Page, PAGE_NOACCESS, &Old);
    }
  }
  ~FencedText() {
    // MEM_RELEASE requires a size of 0 and gives back the whole reservation, fences included.
    if (Base) VirtualFree(Base, 0, MEM_RELEASE);
  }
  bool Ready() const { return Base != nullptr; }
  // Copies Text so that it ends at the upper fence (AtEnd) or starts at the
  // lower one.
  char* Place(const std::string& Text, bool AtEnd) {
    // Text must fit in one page. With pages of 4096 bytes and a text of 3, the upper placement
    // starts at Base + 8189, so its last byte is the last readable one.
    char* const Start = AtEnd ? Base + 2 * Page - Text.size() : Base + Page;
    std::memcpy(Start, Text.data(), Text.size());
    return Start;
  }

 private:
  char* Base = nullptr;
  size_t Page = 0;
};

// A fault ends the program with a message instead of waiting for a debugger.
LONG WINAPI ReportFault(EXCEPTION_POINTERS* Info) {
  std::fprintf(stderr, "fault 0x%08lx: a read outside the text\n",
               Info->ExceptionRecord->ExceptionCode);
  std::fflush(stderr);
  return EXCEPTION_EXECUTE_HANDLER;
}

TEST(LineScan, NoReadOutsideTheText) {
  const LPTOP_LEVEL_EXCEPTION_FILTER Previous = SetUnhandledExceptionFilter(ReportFault);
  FencedText Fence;
  ASSERT_TRUE(Fence.Ready());
  // All three end in a 'b' that the text lacks, while their leading 'a's nearly match everywhere.
  // The third has 21 bytes, more than one 16-byte block.
  const std::array<std::string, 3> Needles = {"ab", "aab", std::string(20, 'a') + "b"};
  BothWays([&] {
    for (const bool AtEnd : {true, false})
      for (size_t Size = 0; Size <= 200; ++Size)
        for (const char Last : {'a', '\r', '\n', '\x80'}) {
          // No needle, no break, no zero: every loop runs to the very end.
          std::string Source(Size, 'a');
          // back() is undefined on an empty string. A '\r' in last place is the tempting case:
          // whether an LF follows must be settled by the text's length, not by reading on.
          if (Size) Source.back() = Last;
          char* const P = Fence.Place(Source, AtEnd);
          const std::string_view Text(P, Size);
          for (size_t From = 0; From <= Size; ++From) {
            ASSERT_EQ(xt::FindByte(Text, From, 'z'), kNoPos);
            for (const std::string& Needle : Needles)
              ASSERT_EQ(xt::FindNeedle(Text, From, Needle), kNoPos);
            size_t LastEnd = 0;
            xt::CountLineBreaks(Text, From, Size, LastEnd);
          }
          ASSERT_EQ(xt::BeforeZero(Text).size(), Size);
          // The answer is of no interest here or in the calls below; they are made for the reads
          // they do.
          xt::HasHighByte(Text);
          xt::ForEachLineFast(Text, [](std::string_view) { return true; });
          for (const std::string& Needle : Needles)
            xt::ScanLines(Text, Needle, nullptr, [](uint32_t) { return true; });
          xt::TByteMap Upper;
          for (int B = 0; B < 256; ++B)
            Upper.Map[B] = static_cast<char>(B >= 'a' && B <= 'z' ? B - 32 : B);
          Upper.Seal();
          // Goes last because it overwrites the placed text with capitals; the next round places a
          // new one.
          xt::MapBytes(P, Size, Upper);
        }
  });
  SetUnhandledExceptionFilter(Previous);
}

}  // namespace
