// The number conversions: the pure routines directly (exhaustively where
// cheap) and the six actions through the loaded plug-in.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "HostTest.h"
#include "UConversions.h"

namespace {

using xttest::HostTest;
using xttest::Writes;

// Values worth a round trip: extremes, every power of two and its
// neighbours with both signs, and a spread from a fixed generator.
std::vector<int32_t> SampleValues() {
  std::vector<int32_t> Values = {0, 1, -1, INT_MAX, INT_MIN, INT_MAX - 1,
                                 INT_MIN + 1, 255, 256, -16, -256};
  for (int Bit = 0; Bit < 32; ++Bit) {
    const uint32_t P = 1u << Bit;
    for (const uint32_t V : {P, P - 1, P + 1, 0u - P, 0u - P - 1})
      Values.push_back(static_cast<int32_t>(V));
  }
  uint32_t State = 12345;
  for (int I = 0; I < 20000; ++I) {
    State = State * 1664525u + 1013904223u;
    Values.push_back(static_cast<int32_t>(State));
  }
  return Values;
}

std::string Repeat(char C, size_t N) { return std::string(N, C); }
// A text followed by N copies of C.
std::string Then(std::string Head, char C, size_t N) { return Head.append(N, C); }

// ---- Binary ---------------------------------------------------------------

TEST(BinaryText, KeepsWholeGroupsOfEightFromTheFirstOne) {
  const struct { int32_t Value; std::string Text; } Cases[] = {
      {0, Repeat('0', 32)},
      {1, "00000001"},
      {5, "00000101"},
      {255, "11111111"},
      {256, Then("00000001", '0', 8)},
      {65535, Repeat('1', 16)},
      {0x01000000, Then("00000001", '0', 24)},
      {0x00800000, Then("10000000", '0', 16)},
      {-1, Repeat('1', 32)},
      {INT_MIN, Then("1", '0', 31)},
      {INT_MAX, Then("0", '1', 31)},
  };
  for (const auto& C : Cases) EXPECT_EQ(xt::IntToBinText(C.Value), C.Text) << C.Value;
}

TEST(BinaryText, RoundTripsAndKeepsItsShape) {
  for (const int32_t V : SampleValues()) {
    const std::string Text = xt::IntToBinText(V);
    ASSERT_EQ(xt::BinTextToInt(Text), V) << Text;
    ASSERT_EQ(Text.size() % 8, 0u) << V;
    ASSERT_EQ(Text.find_first_not_of("01"), std::string::npos) << V;
    if (V != 0) {
      // The first group holds the first "1".
      ASSERT_NE(Text.substr(0, 8).find('1'), std::string::npos) << V;
    }
  }
}

TEST(BinaryText, ReadsOnlyOnesAndWrapsAt32Bits) {
  const struct { std::string Text; int32_t Value; } Cases[] = {
      {"", 0},
      {"101", 5},
      {"2A1", 1},                  // 2 and A count as zero digits
      {" 1 1", 5},                 // so do blanks
      {"0000000000000101", 5},
      {Repeat('1', 32), -1},
      {Then("1", '0', 31), INT_MIN},
      // Beyond 32 digits the weights are 2^32 and up: the low 32 bits of
      // the number remain.
      {Then("1", '0', 32), 0},
      {Repeat('1', 40), -1},
      {Then("1", '0', 31) + "1", 1},
      {Repeat('1', 300) + "0", -2},
  };
  for (const auto& C : Cases) EXPECT_EQ(xt::BinTextToInt(C.Text), C.Value) << C.Text;
}

// ---- Hexadecimal -------------------------------------------------------------

TEST(HexText, WritesUpperCaseWithoutLeadingZeros) {
  EXPECT_EQ(xt::IntToHexText(0), "0");
  EXPECT_EQ(xt::IntToHexText(255), "FF");
  EXPECT_EQ(xt::IntToHexText(-1), "FFFFFFFF");
  EXPECT_EQ(xt::IntToHexText(-16), "FFFFFFF0");
  EXPECT_EQ(xt::IntToHexText(INT_MIN), "80000000");
  for (const int32_t V : SampleValues()) {
    char Expected[16];
    std::snprintf(Expected, sizeof Expected, "%X", static_cast<unsigned>(V));
    ASSERT_EQ(xt::IntToHexText(V), Expected);
    int32_t Back = 0;
    ASSERT_TRUE(xt::TryHexTextToInt(Expected, Back)) << Expected;
    ASSERT_EQ(Back, V) << Expected;
  }
}

TEST(HexText, ReadsOneToEightSignificantDigitsOnly) {
  const struct { std::string Text; bool Ok; int32_t Value; } Cases[] = {
      {"FF", true, 255},
      {"ff", true, 255},
      {"aBc", true, 0xABC},
      {"0", true, 0},
      {"00000000000", true, 0},
      {"0000000FF", true, 255},
      {"7FFFFFFF", true, INT_MAX},
      {"FFFFFFFF", true, -1},
      {"80000000", true, INT_MIN},
      {"000000000FFFFFFFF", true, -1},
      {"100000000", false, 0},     // a ninth significant digit
      {"", false, 0},
      {"$FF", false, 0},
      {"0xFF", false, 0},
      {"-1", false, 0},
      {"+1", false, 0},
      {" FF", false, 0},
      {"FF ", false, 0},
      {"FG", false, 0},
      {std::string("F\0F", 3), false, 0},
      // Only the first 255 characters count.
      {Repeat('0', 254) + "F" + "G", true, 15},
      {Repeat('0', 255) + "1", true, 0},
      {Repeat('0', 255) + "$", true, 0},
      {Repeat('0', 250) + "FFFFF" + "FFF", true, 0xFFFFF},
      {Repeat('0', 254) + "G", false, 0},
  };
  for (const auto& C : Cases) {
    int32_t Value = 12345;
    EXPECT_EQ(xt::TryHexTextToInt(C.Text, Value), C.Ok) << C.Text;
    if (C.Ok) {
      EXPECT_EQ(Value, C.Value) << C.Text;
    }
  }
}

// ---- Roman numerals ------------------------------------------------------------

// The usual greedy table, written independently of the routine under test.
std::string ClassicRoman(int N) {
  static const struct { int Value; const char* Letters; } Table[] = {
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
      {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
      {5, "V"},    {4, "IV"},   {1, "I"}};
  std::string Out;
  for (const auto& T : Table)
    while (N >= T.Value) {
      Out += T.Letters;
      N -= T.Value;
    }
  return Out;
}

std::string Lower(std::string S) {
  for (char& C : S) C = static_cast<char>(C - 'A' + 'a');
  return S;
}

TEST(RomanText, EveryValueUpTo4999RoundTrips) {
  for (int N = 1; N <= 4999; ++N) {
    const std::string Roman = xt::IntToRoman(N);
    ASSERT_EQ(Roman, ClassicRoman(N)) << N;
    ASSERT_EQ(xt::RomanToInt(Roman), N) << Roman;
    ASSERT_EQ(xt::RomanToInt(Lower(Roman)), N) << Roman;
    ASSERT_EQ(xt::RomanToInt(std::string("-").append(Roman)), -N) << Roman;
  }
}

TEST(RomanText, WritesGreedyWithoutUpperLimit) {
  EXPECT_EQ(xt::IntToRoman(1994), "MCMXCIV");
  EXPECT_EQ(xt::IntToRoman(3999), "MMMCMXCIX");
  EXPECT_EQ(xt::IntToRoman(4000), "MMMM");
  EXPECT_EQ(xt::IntToRoman(12345), Repeat('M', 12) + "CCCXLV");
  EXPECT_EQ(xt::IntToRoman(0), "");
  EXPECT_EQ(xt::IntToRoman(-5), "");
  EXPECT_EQ(xt::IntToRoman(INT_MIN), "");
  // One M per thousand even at the top of the range.
  const std::string Top = xt::IntToRoman(INT_MAX);
  EXPECT_EQ(Top.size(), 2147483u + 7u);
  EXPECT_EQ(Top.find_first_not_of('M'), 2147483u);
  EXPECT_EQ(Top.substr(2147483), "DCXLVII");
}

TEST(RomanText, ReadsWithoutFormCheck) {
  const struct { std::string Text; int32_t Value; } Cases[] = {
      {"MCMXCIV", 1994}, {"mcmxciv", 1994}, {"McMxCiV", 1994},
      {"IIII", 4},       {"IM", 999},       {"VX", 5},
      {"xiv", 14},       {"IIX", 10},       {"MMMM", 4000},
      {"", 0},           {"-", 0},          {"-XIV", -14},
      {"XII I", 0},      {"XIIA", 0},       {"AXII", 0},
      {"-A", 0},         {"--X", 0},        {"X-", 0},
      {" X", 0},         {"X ", 0},         {"IXI", 10},
  };
  for (const auto& C : Cases) EXPECT_EQ(xt::RomanToInt(C.Text), C.Value) << C.Text;
}

TEST(RomanText, SumsWrapAt32Bits) {
  // 2147484 thousands pass the top of the range.
  EXPECT_EQ(xt::RomanToInt(Repeat('M', 2147484)), static_cast<int32_t>(2147484000u));
  EXPECT_EQ(xt::RomanToInt(Then("-", 'M', 2147484)),
            static_cast<int32_t>(0u - 2147484000u));
}

// ---- The actions ------------------------------------------------------------

struct ActionCase {
  int32_t Id;
  std::string Param;
  bool Answer;
  Writes Expected;
};

std::string Bad(const char* Name) {
  return std::string("Invalid \"") + Name + "\" action arguments";
}

class ConversionActions : public HostTest {
 protected:
  void Check(const std::vector<ActionCase>& Cases) {
    for (const auto& C : Cases) {
      EXPECT_EQ(Run(C.Id, {C.Param, "R"}), C.Answer) << C.Id << " " << C.Param;
      EXPECT_EQ(Written(), C.Expected) << C.Id << " " << C.Param;
    }
  }
};

Writes Result(const std::string& V) { return {{"R", V}}; }
Writes Failed(const char* Name) { return {{"LastError", Bad(Name)}, {"R", "False"}}; }

TEST_F(ConversionActions, DecimalToBin) {
  Check({
      {129, "0", true, Result(Repeat('0', 32))},
      {129, "255", true, Result("11111111")},
      {129, "256", true, Result(Then("00000001", '0', 8))},
      {129, "-2147483648", true, Result(Then("1", '0', 31))},
      {129, "  5", true, Result("00000101")},
      {129, "$FFFFFFFF", true, Result(Repeat('1', 32))},
      {129, "0x80", true, Result("10000000")},
      {129, "5 ", false, Failed("xtDecimalToBin")},
      {129, "", false, Failed("xtDecimalToBin")},
      {129, "2147483648", false, Failed("xtDecimalToBin")},
      {129, "1.5", false, Failed("xtDecimalToBin")},
  });
}

TEST_F(ConversionActions, BinToDecimal) {
  Check({
      {130, "", true, Result("0")},
      {130, "101", true, Result("5")},
      {130, "2A1", true, Result("1")},
      {130, Repeat('1', 32), true, Result("-1")},
      {130, Then("1", '0', 31), true, Result("-2147483648")},
      {130, Then("0", '1', 31), true, Result("2147483647")},
      {130, Then("1", '0', 32), true, Result("0")},
      {130, "abc", true, Result("0")},
  });
}

TEST_F(ConversionActions, DecimalToHex) {
  Check({
      {131, "255", true, Result("FF")},
      {131, "0", true, Result("0")},
      {131, "-1", true, Result("FFFFFFFF")},
      {131, "-16", true, Result("FFFFFFF0")},
      {131, "$10", true, Result("10")},
      {131, "-2147483648", true, Result("80000000")},
      {131, "abc", false, Failed("xtDecimalToHex")},
      {131, "-", false, Failed("xtDecimalToHex")},
      {131, "$", false, Failed("xtDecimalToHex")},
  });
}

TEST_F(ConversionActions, HexToDecimal) {
  Check({
      {132, "FF", true, Result("255")},
      {132, "0000000FF", true, Result("255")},
      {132, "7FFFFFFF", true, Result("2147483647")},
      {132, "FFFFFFFF", true, Result("-1")},
      {132, "ffffff00", true, Result("-256")},
      {132, Repeat('0', 254) + "AX", true, Result("10")},
      {132, Then("1", '0', 8), false, Failed("xtHexToDecimal")},
      {132, "", false, Failed("xtHexToDecimal")},
      {132, "$FF", false, Failed("xtHexToDecimal")},
      {132, "F F", false, Failed("xtHexToDecimal")},
  });
}

TEST_F(ConversionActions, DecimalToRoman) {
  Check({
      {133, "1994", true, Result("MCMXCIV")},
      {133, "3999", true, Result("MMMCMXCIX")},
      {133, "4000", true, Result("MMMM")},
      {133, "$A", true, Result("X")},
      {133, "0", true, Result("")},
      {133, "-5", true, Result("")},
      {133, "abc", false, Failed("xtDecimalToRoman")},
      {133, "XIV", false, Failed("xtDecimalToRoman")},
  });
  // The largest value: one M per thousand, handed over whole.
  EXPECT_TRUE(Run(133, {"2147483647", "R"}));
  const std::string Top = Wrote("R");
  EXPECT_EQ(Top.size(), 2147490u);
  EXPECT_EQ(Top.substr(Top.size() - 8), "MDCXLVII");
}

TEST_F(ConversionActions, RomanToDecimal) {
  Check({
      {134, "-XIV", true, Result("-14")},
      {134, "MCMXCIV", true, Result("1994")},
      {134, "XIIA", true, Result("0")},
      {134, "", true, Result("0")},
      {134, "-", true, Result("0")},
      {134, "XII I", true, Result("0")},
      {134, "IM", true, Result("999")},
      {134, "iiii", true, Result("4")},
  });
}

TEST_F(ConversionActions, LastErrorIsNeverCleared) {
  Host.SetVariable("LastError", "earlier");
  EXPECT_TRUE(Run(131, {"1", "R"}));
  EXPECT_EQ(Written(), Result("1"));
  EXPECT_EQ(Host.Value("LastError"), "earlier");
}

}  // namespace
