// Font texts, option words and custom-colour texts of the dialogs. Nothing
// here needs Windows; the platform's default face is looked up in
// UUtilitiesFontDefault.cpp.
#include <cstdio>

#include "UUtilities.h"

namespace xt {

namespace {

struct TStyleWord {
  TFontStyle Flag;
  std::string_view Word;
};

constexpr TStyleWord kStyleWords[] = {
    {fsBold, "Bold"},
    {fsItalic, "Italic"},
    {fsUnderline, "Underline"},
    {fsStrikeout, "Strikeout"},
};

struct TCharsetName {
  uint8_t Charset;
  const char* Name;
};

constexpr TCharsetName kCharsetNames[] = {
    {0, "ANSI_CHARSET"},        {1, "DEFAULT_CHARSET"},
    {2, "SYMBOL_CHARSET"},      {128, "SHIFTJIS_CHARSET"},
    {129, "HANGEUL_CHARSET"},   {130, "JOHAB_CHARSET"},
    {134, "GB2312_CHARSET"},    {136, "CHINESEBIG5_CHARSET"},
    {161, "GREEK_CHARSET"},     {162, "TURKISH_CHARSET"},
    {163, "VIETNAMESE_CHARSET"}, {177, "HEBREW_CHARSET"},
    {178, "ARABIC_CHARSET"},    {204, "RUSSIAN_CHARSET"},
    {222, "THAI_CHARSET"},      {238, "EASTEUROPE_CHARSET"},
    {255, "OEM_CHARSET"},
};

// The first Limit bytes of Name, without cutting a double-byte character.
std::string CutFaceName(std::string_view Name, size_t Limit) {
  if (Name.size() <= Limit) return std::string(Name);
  size_t End = 0;
  while (End < Limit) {
    const size_t Step =
        IsAnsiLeadByte(static_cast<unsigned char>(Name[End])) ? 2 : 1;
    if (End + Step > Limit) break;
    End += Step;
  }
  return std::string(Name.substr(0, End));
}

}  // namespace

TFontStyles TextToFontStyles(std::string_view Text) {
  TFontStyles Styles = 0;
  for (const TStyleWord& S : kStyleWords)
    if (Text.find(S.Word) != std::string_view::npos) Styles |= S.Flag;
  return Styles;
}

std::string FontStylesToText(TFontStyles Styles) {
  std::string Text;
  for (const TStyleWord& S : kStyleWords) {
    if (!(Styles & S.Flag)) continue;
    if (!Text.empty()) Text += '+';
    Text += S.Word;
  }
  return Text;
}

std::string CharsetToText(uint8_t Charset) {
  for (const TCharsetName& C : kCharsetNames)
    if (C.Charset == Charset) return C.Name;
  return "DEFAULT_CHARSET";
}

void ApplyFontText(TFontSpec& Font, std::string_view Text) {
  const TArrayStrings Parts = SplitString("|", Text);
  if (Parts.size() < 3) return;
  if (!Parts[0].empty()) Font.Name = CutFaceName(Parts[0], kMaxFaceName);
  Font.Size = IntegerTextOr(Parts[1], 10);
  Font.Color = ParseHostColor(Parts[2]) & 0xFFFFFFu;
  if (Parts.size() == 4) Font.Styles = TextToFontStyles(Parts[3]);
}

TFontSpec ParseFontText(std::string_view Text) {
  TFontSpec Font;
  Font.Name = DefaultFontFace();
  ApplyFontText(Font, Text);
  return Font;
}

uint32_t OptionWordsToFlags(std::string_view Text,
                            std::initializer_list<TOptionWord> Words) {
  uint32_t Flags = 0;
  for (const TOptionWord& W : Words)
    if (Text.find(W.Word) != std::string_view::npos) Flags |= W.Flag;
  return Flags;
}

std::string FormatCustomColor(uint32_t Value) {
  char Buffer[12];
  std::snprintf(Buffer, sizeof Buffer, "%.6lX",
                static_cast<unsigned long>(Value));
  return Buffer;
}

bool ParseCustomColor(std::string_view Text, uint32_t& Value) {
  Text = TrimBlanks(Text);
  if (Text.empty() || Text.size() > 8) return false;
  uint32_t Result = 0;
  for (char C : Text) {
    const int Digit = HexDigitValue(C);
    if (Digit < 0) return false;
    Result = Result * 16 + static_cast<uint32_t>(Digit);
  }
  Value = Result;
  return true;
}

}  // namespace xt
