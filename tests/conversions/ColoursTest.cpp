// The colour text conversions: the helpers directly and the two actions
// through the loaded plug-in.
#include <gtest/gtest.h>

#include <string>

#include "HostTest.h"
#include "UUtilities.h"

namespace {

using xttest::HostTest;
using xttest::Writes;

TEST(ColourHex, FromHostColourText) {
  const struct { const char* Text; const char* Hex; } Cases[] = {
      {"255,128,0", "FF8000"},
      {"0,0,0", "000000"},
      {"10,20,30", "0A141E"},
      {" 10, 20, 30 ", "0A141E"},
      {"255,255,255", "FFFFFF"},
      {"$FF,0,$ab", "FF00AB"},
      {"300,0,0", "2C0100"},   // 300 carries into green
      {"-1,0,0", "FFFFFF"},    // all bits set; the top byte is dropped
      {"0,0,256", "000000"},
      {"1,2", "000000"},
      {"1,2,3,4", "000000"},
      {"", "000000"},
      {"red", "000000"},
      {"1 ,2,3", "000203"},    // a blank before a comma makes the piece 0
  };
  for (const auto& C : Cases) EXPECT_EQ(xt::HostColorToHex(C.Text), C.Hex) << C.Text;
}

TEST(ColourHex, ToHostColourText) {
  const struct { const char* Hex; const char* Text; } Cases[] = {
      {"#FF8000", "255,128,0"},
      {"ff8000", "255,128,0"},
      {"  #00ff00  ", "0,255,0"},
      {"\t#0a0B0c\r\n", "10,11,12"},
      {"000000", "0,0,0"},
      {"FFFFFF", "255,255,255"},
      {"FF800", "0,0,0"},
      {"FF80000", "0,0,0"},
      {"##00FF00", "0,0,0"},
      {"GG0000", "0,0,0"},
      {"0x00FF00", "0,0,0"},
      {"$00FF00", "0,0,0"},
      {"00 FF0", "0,0,0"},
      {"# 00FF00", "0,0,0"},
      {"#", "0,0,0"},
      {"", "0,0,0"},
  };
  for (const auto& C : Cases) EXPECT_EQ(xt::HexToHostColor(C.Hex), C.Text) << C.Hex;
}

TEST(ColourHex, RoundTripsOverManyColours) {
  for (uint32_t R = 0; R < 256; R += 3)
    for (uint32_t G = 0; G < 256; G += 5)
      for (uint32_t B = 0; B < 256; B += 7) {
        const std::string Text = std::to_string(R) + "," + std::to_string(G) +
                                 "," + std::to_string(B);
        const std::string Hex = xt::HostColorToHex(Text);
        ASSERT_EQ(Hex.size(), 6u) << Text;
        ASSERT_EQ(Hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        ASSERT_EQ(xt::HexToHostColor(Hex), Text) << Hex;
        ASSERT_EQ(xt::HexToHostColor("#" + Hex), Text) << Hex;
      }
}

class ColourActions : public HostTest {};

TEST_F(ColourActions, ConvertAndAlwaysAnswerTrue) {
  const struct { int32_t Id; const char* Param; const char* Result; } Cases[] = {
      {135, "255,128,0", "FF8000"},
      {135, "1,2", "000000"},
      {135, "1,2,3,4", "000000"},
      {135, "300,0,0", "2C0100"},
      {136, " #00ff00 ", "0,255,0"},
      {136, "ff8000", "255,128,0"},
      {136, "##00FF00", "0,0,0"},
      {136, "GG0000", "0,0,0"},
      {136, "", "0,0,0"},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Exec(C.Id, {C.Param, "R"}), 1u) << C.Param;
    EXPECT_EQ(Written(), (Writes{{"R", C.Result}})) << C.Param;
  }
}

}  // namespace
