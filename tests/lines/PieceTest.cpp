// A file is read in pieces: the searches give the same results as for the
// same text held whole, wherever lines, CR LF pairs and zero bytes meet the
// pieces' edges, and a line longer than a piece is still one line.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "HostTest.h"
#include "ULineSearch.h"

namespace {

struct Outcome {
  xt::TLineSource Source;
  std::vector<uint64_t> Lines;
  bool HasLines, LastLineMatched;
  bool operator==(const Outcome&) const = default;
};

Outcome Search(const std::string& Source, const std::string& Needle, const char* Flag,
               bool First = false) {
  Outcome O{};
  const xt::TLineSearch S =
      xt::SearchSourceLines(Source.c_str(), Needle.c_str(), Flag, [&](uint64_t Line) {
        O.Lines.push_back(Line);
        return !First;
      });
  O.Source = S.Source;
  O.HasLines = S.Scan.HasLines;
  O.LastLineMatched = S.Scan.LastLineMatched;
  return O;
}

struct PieceSize {
  explicit PieceSize(size_t Size) { xt::SetLinePieceSize(Size); }
  ~PieceSize() { xt::SetLinePieceSize(0); }
};

TEST(LinePieces, FileAgreesWithTheWholeTextAtEveryPieceSize) {
  xttest::TempDir Dir;
  const std::string Path = Dir.File("pieces.txt");
  std::mt19937 Rng(42);
  const std::string Alphabet = "abAB\r\n\r\n ";
  for (int Round = 0; Round < 150; ++Round) {
    std::string Text;
    const size_t Length = Rng() % 80;
    for (size_t I = 0; I < Length; ++I) Text += Alphabet[Rng() % Alphabet.size()];
    if (Round % 7 == 0) Text.insert(Rng() % (Text.size() + 1), 1, '\0');
    if (Text.empty() || (unsigned char)Text[0] <= 32) Text.insert(0, "a");
    xttest::WriteFileBytes(Path, Text);
    const std::string Whole = Text.substr(0, Text.find('\0'));
    for (const char* Needle : {"a", "ab", "Ba", "bab"}) {
      for (const char* Flag : {"1", ""}) {
        const Outcome Want = Search(Whole, Needle, Flag);
        for (size_t Piece : {1u, 2u, 3u, 5u, 8u, 13u, 64u}) {
          PieceSize Size(Piece);
          SCOPED_TRACE(testing::Message() << "round " << Round << ", piece " << Piece
                                          << ", needle " << Needle << ", flag " << Flag);
          const Outcome Got = Search(Path, Needle, Flag);
          // An empty file still has no line; the text itself was not blank.
          if (Whole.empty()) {
            EXPECT_TRUE(Got.Lines.empty());
            EXPECT_FALSE(Got.HasLines);
            continue;
          }
          EXPECT_EQ(Got.Lines, Want.Lines);
          EXPECT_EQ(Got.HasLines, Want.HasLines);
          EXPECT_EQ(Got.LastLineMatched, Want.LastLineMatched);
          EXPECT_EQ(Search(Path, Needle, Flag, true).Lines,
                    Search(Whole, Needle, Flag, true).Lines);
        }
      }
    }
  }
}

TEST(LinePieces, EdgeCasesAtAPieceEdge) {
  xttest::TempDir Dir;
  const std::string Path = Dir.File("edge.txt");
  PieceSize Size(4);
  struct Case {
    std::string Text;
    const char* Needle;
    std::vector<uint64_t> Lines;
  } Cases[] = {
      {"abc\r\nxyz\r\n", "xyz", {2}},        // CR LF split after byte 4
      {"abc\r\r\nx", "x", {3}},              // lone CR then CR LF across the edge
      {"abcdefghij\nx", "x", {2}},           // a line longer than a piece
      {"abcdefghij\nx", "efgh", {1}},        // found across the piece edge
      {std::string("abc\nxyz\0xyz\n", 12), "xyz", {2}},  // the zero byte ends the text
      {"aaa\r\nbbb\r", "bbb", {2}},           // a CR at the very end
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Text);
    xttest::WriteFileBytes(Path, C.Text);
    EXPECT_EQ(Search(Path, C.Needle, "1").Lines, C.Lines);
  }
}

}  // namespace
