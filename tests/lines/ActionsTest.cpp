// The extraction filters and the line searches through tlExecAction, in the
// default Western code page (1252).
#include <windows.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostTest.h"

namespace {

using xttest::HostTest;
using xttest::TempDir;
using xttest::Writes;

constexpr int32_t kExtractChars = 18, kExtractAlphas = 19, kExtractNumber = 20,
                  kExtractAlphaNum = 21, kLineNumber = 22, kLineNumberEx = 23;

class LinesTest : public HostTest {
 protected:
  // xtLineNumber into R; the answer and what was written.
  bool Line(const std::string& Source, const std::string& Search,
            const std::string& Flag = "") {
    return Run(kLineNumber, {Source, Search, Flag, "R"});
  }
  bool LineEx(const std::string& Source, const std::string& Search,
              const std::string& Flag = "") {
    return Run(kLineNumberEx, {Source, Search, Flag, "L", "C"});
  }
};

// ---- filters ---------------------------------------------------------------

struct FilterCase {
  int32_t Id;
  const char* Text;
  const char* Result;
};

TEST_F(LinesTest, FixedFiltersKeepTheirClassOnly) {
  const FilterCase Cases[] = {
      {kExtractNumber, "Tel. +1 (2) 3-4", "1234"},
      {kExtractAlphas, "Tel. +1 (2) 3-4", "Tel"},
      {kExtractAlphaNum, "a1-b2_c3", "a1b2c3"},
      // Accented letters and every byte above 127 belong to no class.
      {kExtractAlphas, "caf\xe9 \xc9t\xe9", "caft"},
      {kExtractAlphaNum, "\xe9t\xe9 2\xb2", "t2"},
      {kExtractNumber, "\xb2\xb3\xb9 7", "7"},
      // The neighbours of the classes stay out.
      {kExtractAlphaNum, "/09:@AZ[`az{", "09AZaz"},
      {kExtractAlphas, "/09:@AZ[`az{", "AZaz"},
      {kExtractNumber, "/09:@AZ[`az{", "09"},
      // Blank texts give the empty text; blanks around a text do not matter.
      {kExtractAlphaNum, "", ""},
      {kExtractAlphaNum, "   ", ""},
      {kExtractNumber, "\t\r\n", ""},
      {kExtractAlphas, "  ab\t", "ab"},
      {kExtractNumber, "abc", ""},
  };
  for (const FilterCase& C : Cases) {
    SCOPED_TRACE(std::to_string(C.Id) + " " + C.Text);
    EXPECT_TRUE(Run(C.Id, {C.Text, "Out"}));
    EXPECT_EQ(Written(), (Writes{{"Out", C.Result}}));
  }
}

struct CharsCase {
  const char* Text;
  const char* Allowed;
  const char* Result;
};

TEST_F(LinesTest, ExtractCharsKeepsTheAllowedBytes) {
  const CharsCase Cases[] = {
      {"2024-01-15", "0123456789-", "2024-01-15"},
      {"2024-01-15", "0", "00"},
      {"2024-01-15", "", ""},
      {"   ", " ", ""},           // blanks only: empty, even when allowed
      {"a b", "ab ", "a b"},      // a blank inside is kept when allowed
      {"a b", "ba", "ab"},
      {"banana", "nnaa", "anana"},  // order and repetition do not matter
      {"caf\xe9!", "\xe9", "\xe9"},  // any byte value can be allowed
      {"a\tb", "\tb", "\tb"},
      {"", "abc", ""},
  };
  for (const CharsCase& C : Cases) {
    SCOPED_TRACE(std::string(C.Text) + " / " + C.Allowed);
    EXPECT_TRUE(Run(kExtractChars, {C.Text, C.Allowed, "Out"}));
    EXPECT_EQ(Written(), (Writes{{"Out", C.Result}}));
  }
}

// ---- xtLineNumber ----------------------------------------------------------

struct LineCase {
  const char* Source;
  const char* Search;
  const char* Flag;
  const char* Result;  // null: nothing written
  bool Answer;
};

TEST_F(LinesTest, LineNumberFindsTheFirstMatchingLine) {
  const char* Greek = "alpha\r\nbeta\r\ngamma";
  const LineCase Cases[] = {
      {Greek, "ta", "", "2", true},
      {Greek, "BETA", "", "2", true},
      {Greek, "BETA", "True", "False", false},
      {Greek, "beta", "True", "2", true},
      {Greek, "a", "", "1", true},
      {Greek, "mm", "", "3", true},
      {Greek, "delta", "", "False", false},
      // Only "1", "true" and "checked" make case count.
      {Greek, "BETA", "1", "False", false},
      {Greek, "BETA", "CHECKED", "False", false},
      {Greek, "BETA", "yes", "2", true},
      {Greek, "BETA", "0", "2", true},
      {Greek, "BETA", " true", "2", true},
      // Western letters outside A to Z follow the locale's upper case.
      {"x\r\ncaf\xc9", "CAF\xe9", "", "2", true},
      {"x\r\ncaf\xc9", "CAF\xe9", "1", "False", false},
      // Line breaks: CR LF, lone CR, lone LF; LF CR is two breaks.
      {"one\r\ntwo", "two", "", "2", true},
      {"one\rtwo", "two", "", "2", true},
      {"one\ntwo", "two", "", "2", true},
      {"one\n\rtwo", "two", "", "3", true},
      {"one\r\rtwo", "two", "", "3", true},
      {"one\r\n\r\ntwo", "two", "", "3", true},
      {"\r\nx", "x", "", "2", true},
      {"one\r\n", "x", "", "False", false},
      // The search text is used whole, blanks included.
      {"a b\r\nab", " b", "", "1", true},
      {"a b\r\nab", "ab ", "", "False", false},
      {"a\r\nb", "a\r\nb", "", "False", false},  // no line holds a break
      {"a\r\nb", "b\n", "", "False", false},
      // Blank search text or source: nothing is searched, nothing written.
      {Greek, "", "", nullptr, true},
      {Greek, "  ", "", nullptr, true},
      {Greek, "\t\r\n", "", nullptr, true},
      {"", "a", "", nullptr, true},
      {" \r\n \t", "a", "", nullptr, true},
      {" \r\n \t", " ", "", nullptr, true},
  };
  for (const LineCase& C : Cases) {
    SCOPED_TRACE(std::string(C.Source) + " / " + C.Search + " / " + C.Flag);
    EXPECT_EQ(Line(C.Source, C.Search, C.Flag), C.Answer);
    if (C.Result)
      EXPECT_EQ(Written(), (Writes{{"R", C.Result}}));
    else
      EXPECT_EQ(Written(), Writes{});
  }
}

// ---- xtLineNumberEx --------------------------------------------------------

TEST_F(LinesTest, LineNumberExListsEveryMatchAndAnswersByTheLastLine) {
  EXPECT_TRUE(LineEx("a\r\nb\r\na", "a"));
  EXPECT_EQ(Written(), (Writes{{"C", "0"}, {"L0", "1"}, {"L1", "3"}, {"C", "2"}}));

  EXPECT_FALSE(LineEx("a\r\na\r\nb", "a"));
  EXPECT_EQ(Written(), (Writes{{"C", "0"}, {"L0", "1"}, {"L1", "2"}, {"C", "2"}}));

  // A break at the very end adds no line, so the last line is "a".
  EXPECT_TRUE(LineEx("b\na\n", "A"));
  EXPECT_EQ(Written(), (Writes{{"C", "0"}, {"L0", "2"}, {"C", "1"}}));

  EXPECT_FALSE(LineEx("a\r\nb", "z"));
  EXPECT_EQ(Written(), (Writes{{"C", "0"}, {"C", "0"}}));

  // Several matches in one line count once; empty lines count as lines.
  EXPECT_TRUE(LineEx("aXa aX\r\n\r\n\n\rXX", "x"));
  EXPECT_EQ(Written(), (Writes{{"C", "0"}, {"L0", "1"}, {"L1", "5"}, {"C", "2"}}));
  EXPECT_FALSE(LineEx("aXa aX\r\n\r\n\n\rXX", "x", "true"));
  EXPECT_EQ(Written(), (Writes{{"C", "0"}, {"C", "0"}}));
}

TEST_F(LinesTest, LineNumberExAfterABlankSourceOrSearchOnlyClearsTheCount) {
  for (const auto& [Source, Search] :
       std::vector<std::pair<std::string, std::string>>{
           {"", "a"}, {"  \r\n", "a"}, {"abc", ""}, {"abc", " \t"}}) {
    SCOPED_TRACE(Source + "/" + Search);
    EXPECT_TRUE(LineEx(Source, Search));
    EXPECT_EQ(Written(), (Writes{{"C", "0"}}));
  }
}

TEST_F(LinesTest, LineNumberExLeavesItemsOfALongerSearch) {
  EXPECT_TRUE(LineEx("a\na\na", "a"));
  EXPECT_TRUE(LineEx("b\na", "a"));
  EXPECT_EQ(Host.Value("L0"), "2");
  EXPECT_EQ(Host.Value("L1"), "2");
  EXPECT_EQ(Host.Value("L2"), "3");
  EXPECT_EQ(Host.Value("C"), "1");
}

// ---- file sources ----------------------------------------------------------

TEST_F(LinesTest, AnExistingFileIsSearchedByItsBytes) {
  TempDir Dir;
  const std::string File = Dir.File("lines.txt");
  xttest::WriteFileBytes(File, "first\r\nthe needle\rthird\nneedle again\r\n");
  EXPECT_TRUE(Line(File, "NEEDLE"));
  EXPECT_EQ(Written(), (Writes{{"R", "2"}}));
  EXPECT_TRUE(LineEx(File, "needle", "1"));
  EXPECT_EQ(Written(), (Writes{{"C", "0"}, {"L0", "2"}, {"L1", "4"}, {"C", "2"}}));
  // The path itself is not searched.
  EXPECT_FALSE(Line(File, "lines.txt"));
  EXPECT_EQ(Written(), (Writes{{"R", "False"}}));

  // A zero byte ends the content.
  xttest::WriteFileBytes(File, std::string("a\r\nb\0needle\r\nneedle", 20));
  EXPECT_FALSE(Line(File, "needle"));
  EXPECT_EQ(Written(), (Writes{{"R", "False"}}));
  EXPECT_FALSE(LineEx(File, "a"));
  EXPECT_EQ(Written(), (Writes{{"C", "0"}, {"L0", "1"}, {"C", "1"}}));

  // Blank content is still content: a line of blanks counts.
  xttest::WriteFileBytes(File, "   \r\n  x");
  EXPECT_TRUE(Line(File, "  x"));
  EXPECT_EQ(Written(), (Writes{{"R", "2"}}));
}

TEST_F(LinesTest, AFileWithoutLinesWritesNothing) {
  TempDir Dir;
  const std::string Empty = Dir.File("empty.txt");
  xttest::WriteFileBytes(Empty, "");
  const std::string Zero = Dir.File("zero.txt");
  xttest::WriteFileBytes(Zero, std::string("\0line", 5));
  for (const std::string& File : {Empty, Zero}) {
    SCOPED_TRACE(File);
    EXPECT_TRUE(Line(File, "line"));
    EXPECT_EQ(Written(), Writes{});
    EXPECT_TRUE(LineEx(File, "line"));
    EXPECT_EQ(Written(), (Writes{{"C", "0"}, {"C", "0"}}));
  }
}

TEST_F(LinesTest, AFolderOrAMissingFileIsSearchedAsText) {
  TempDir Dir;
  EXPECT_TRUE(Line(Dir.Path(), "XTTEST-"));
  EXPECT_EQ(Written(), (Writes{{"R", "1"}}));
  EXPECT_TRUE(Line(Dir.File("missing.txt"), "MISSING"));
  EXPECT_EQ(Written(), (Writes{{"R", "1"}}));
}

TEST_F(LinesTest, AFileThatCannotBeReadFindsNothingAndFails) {
  TempDir Dir;
  const std::string File = Dir.File("locked.txt");
  xttest::WriteFileBytes(File, "needle\r\n");
  const HANDLE Lock = CreateFileA(File.c_str(), GENERIC_READ, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(Lock, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(Line(File, "needle"));
  EXPECT_EQ(Written(), (Writes{{"R", "False"}}));
  EXPECT_FALSE(LineEx(File, "needle"));
  EXPECT_EQ(Written(), (Writes{{"C", "0"}}));
  CloseHandle(Lock);
  EXPECT_TRUE(Line(File, "needle"));
  EXPECT_EQ(Written(), (Writes{{"R", "1"}}));
}

TEST_F(LinesTest, ALargeFileKeepsLineNumbersAcrossLongRuns) {
  // Long runs of lines and long lines between the matches, with every kind
  // of break, so the whole-buffer counting is checked against the numbers.
  TempDir Dir;
  const std::string File = Dir.File("large.txt");
  std::string Text;
  std::vector<std::string> Expected;
  const char* Breaks[] = {"\r\n", "\n", "\r", "\n\r"};
  uint32_t Number = 1;
  for (int I = 0; I < 20000; ++I) {
    const bool Match = I % 997 == 5 || I == 19999;
    Text += std::string(static_cast<size_t>(I % 131) + 1, 'x');
    if (Match) {
      Text += "Key";
      Expected.push_back(std::to_string(Number));
    }
    if (I == 19999) break;
    const char* Break = Breaks[I % 4];
    Text += Break;
    Number += std::string(Break) == "\n\r" ? 2 : 1;
  }
  xttest::WriteFileBytes(File, Text);
  EXPECT_TRUE(LineEx(File, "key"));
  const Writes W = Written();
  ASSERT_EQ(W.size(), Expected.size() + 2);
  for (size_t I = 0; I < Expected.size(); ++I) {
    std::string Item = "L";
    Item += std::to_string(I);
    EXPECT_EQ(W[I + 1].first, Item);
    EXPECT_EQ(W[I + 1].second, Expected[I]);
  }
  EXPECT_EQ(W.back().second, std::to_string(Expected.size()));
  EXPECT_TRUE(Line(File, "Key", "1"));
  EXPECT_EQ(Written(), (Writes{{"R", Expected[0]}}));
}

}  // namespace

namespace {

size_t PeakWorkingSet(size_t* Current = nullptr) {
  PROCESS_MEMORY_COUNTERS Counters{};
  Counters.cb = sizeof Counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &Counters, sizeof Counters);
  if (Current) *Current = Counters.WorkingSetSize;
  return Counters.PeakWorkingSetSize;
}

// The search holds the file once: no copy of it, no list of its lines.
TEST_F(LinesTest, ALargeFileIsSearchedInAboutItsOwnSize) {
  TempDir Dir;
  const std::string File = Dir.File("big.txt");
  const size_t Size = 48u << 20;
  {
    std::string Text;
    Text.reserve(Size + 100);
    while (Text.size() < Size) Text += "a short row of text\r\n";
    Text += "the last Line";
    xttest::WriteFileBytes(File, Text);
  }
  size_t Before = 0;
  PeakWorkingSet(&Before);
  EXPECT_TRUE(LineEx(File, "Line", "1"));
  EXPECT_EQ(Wrote("C"), "1");
  EXPECT_TRUE(LineEx(File, "LINE", ""));
  EXPECT_EQ(Wrote("C"), "1");
  const size_t Growth = PeakWorkingSet() - Before;
  EXPECT_LT(Growth, Size + Size / 4) << Growth;
  EXPECT_GT(Growth, Size / 2) << "the working set does not show the file";
}

}  // namespace
