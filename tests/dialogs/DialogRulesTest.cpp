// The text rules of the dialog actions, called directly: font texts, style
// words, character-set names, option words, custom-colour texts, and what
// the file dialogs make of their parameters.
#include <windows.h>
#include <commdlg.h>

#include <gtest/gtest.h>

#include <string>

#include "UFileDialogs.h"
#include "UUtilities.h"

namespace {

using namespace xt;
using namespace std::string_literals;

// A style counts wherever its exact word stands, with no separator needed: "ItalicBold" gives two
// styles, while "bold" and "Strike out" give none.
TEST(FontStyles, WordsAnywhereCaseSignificant) {
  const struct {
    const char* Text;
    TFontStyles Styles;
  } Cases[] = {
      {"", 0},
      {"Bold+Italic", fsBold | fsItalic},
      {"ItalicBold", fsBold | fsItalic},
      {"bold", 0},
      {"BOLD italic", 0},
      {"xUnderlinexStrikeoutx", fsUnderline | fsStrikeout},
      {"Bold+Italic+Underline+Strikeout", fsBold | fsItalic | fsUnderline | fsStrikeout},
      {"Strike out", 0},
  };
  for (const auto& C : Cases) EXPECT_EQ(TextToFontStyles(C.Text), C.Styles) << C.Text;
}

// The order in the text is fixed, whatever order the bits were combined in: fsUnderline | fsBold
// still reads "Bold+Underline".
TEST(FontStyles, TextInFixedOrder) {
  EXPECT_EQ(FontStylesToText(0), "");
  EXPECT_EQ(FontStylesToText(fsUnderline | fsBold), "Bold+Underline");
  EXPECT_EQ(FontStylesToText(fsStrikeout), "Strikeout");
  EXPECT_EQ(FontStylesToText(fsStrikeout | fsUnderline | fsItalic | fsBold),
            "Bold+Italic+Underline+Strikeout");
  // The values 0 to 15 are the combinations of the four styles; each has to survive the way to
  // text and back.
  for (TFontStyles S = 0; S < 16; ++S) EXPECT_EQ(TextToFontStyles(FontStylesToText(S)), S);
}

// The last three numbers, 186, 77 and 3, have no name in the function's list and come out as
// DEFAULT_CHARSET, the same text as for 1.
TEST(Charsets, NamesAndTheDefault) {
  const struct {
    // An int, because a uint8_t streamed into the failure message would show as a character
    // instead of a number.
    int Charset;
    const char* Name;
  } Cases[] = {
      {0, "ANSI_CHARSET"},         {1, "DEFAULT_CHARSET"},     {2, "SYMBOL_CHARSET"},
      {128, "SHIFTJIS_CHARSET"},   {129, "HANGEUL_CHARSET"},   {130, "JOHAB_CHARSET"},
      {134, "GB2312_CHARSET"},     {136, "CHINESEBIG5_CHARSET"}, {161, "GREEK_CHARSET"},
      {162, "TURKISH_CHARSET"},    {163, "VIETNAMESE_CHARSET"}, {177, "HEBREW_CHARSET"},
      {178, "ARABIC_CHARSET"},     {204, "RUSSIAN_CHARSET"},   {222, "THAI_CHARSET"},
      {238, "EASTEUROPE_CHARSET"}, {255, "OEM_CHARSET"},       {186, "DEFAULT_CHARSET"},
      {77, "DEFAULT_CHARSET"},     {3, "DEFAULT_CHARSET"},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(CharsetToText(static_cast<uint8_t>(C.Charset)), C.Name) << C.Charset;
}

TEST(FontText, DefaultsAreThePlatformsDialogFont) {
  const TFontSpec Font = ParseFontText("");
  EXPECT_EQ(Font.Name, DefaultFontFace());
  EXPECT_FALSE(Font.Name.empty());
  EXPECT_EQ(Font.Size, 8);
  EXPECT_EQ(Font.Color, kWindowTextColor);
  EXPECT_EQ(Font.Styles, 0);
  EXPECT_EQ(Font.Charset, kDefaultCharset);
  // Under Wine the substitute is one of its own faces, not the fallback.
  EXPECT_NE(Font.Name, "MS Sans Serif");
}

// The number of parts decides what is applied. One or two parts change nothing, three set name,
// size and colour and keep the styles, and four replace the styles too, even by none ("bold" gives
// 0). With a fifth part the styles are kept as if the fourth were not there. An empty name keeps
// the old name, an unreadable or empty size becomes 10, an unreadable colour becomes 0, and "$10"
// is hexadecimal for 16.
TEST(FontText, PartsThatCount) {
  const struct {
    const char* Text;
    const char* Name;
    int32_t Size;
    // Red is the lowest byte, so "1,2,3" is 0x030201. A blue of 32768 moved up by 16 bits is
    // 0x80000000, which lies wholly above the three colour bytes, so 0 remains.
    uint32_t Color;
    TFontStyles Styles;
  } Cases[] = {
      {"Arial|12|255,0,0|Bold+Italic", "Arial", 12, 255, fsBold | fsItalic},
      {"Arial|12", "Start", 9, kWindowTextColor, fsUnderline},
      {"Arial", "Start", 9, kWindowTextColor, fsUnderline},
      {"Arial|x|0,0,255", "Arial", 10, 0xFF0000, fsUnderline},
      {"Arial||0,0,255", "Arial", 10, 0xFF0000, fsUnderline},
      {"Arial|12|0,0,0|bold", "Arial", 12, 0, 0},
      {"Arial|12|0,0,0|Bold|more", "Arial", 12, 0, fsUnderline},
      {"Arial|12|red", "Arial", 12, 0, fsUnderline},
      {"|14|1,2,3|Strikeout", "Start", 14, 0x030201, fsStrikeout},
      {" Arial |$10|0,0,0|", " Arial ", 16, 0, 0},
      // The colour keeps its three bytes: no spill into a system colour.
      {"Arial|12|0,0,32768", "Arial", 12, 0, fsUnderline},
  };
  for (const auto& C : Cases) {
    TFontSpec Font;
    // The starting values differ from the defaults and from the fallback size 10, so a part that
    // was kept can be told from one that was reset.
    Font.Name = "Start";
    Font.Size = 9;
    Font.Styles = fsUnderline;
    ApplyFontText(Font, C.Text);
    EXPECT_EQ(Font.Name, C.Name) << C.Text;
    EXPECT_EQ(Font.Size, C.Size) << C.Text;
    EXPECT_EQ(Font.Color, C.Color) << C.Text;
    EXPECT_EQ(Font.Styles, C.Styles) << C.Text;
    EXPECT_EQ(Font.Charset, kDefaultCharset) << C.Text;
  }
}

// A Windows LOGFONT has 32 bytes for the face name, the closing zero included. 40 letters are
// therefore cut to 31, and exactly 31 pass whole.
TEST(FontText, FaceNameHoldsThirtyOneBytes) {
  TFontSpec Font;
  ApplyFontText(Font, std::string(40, 'a') + "|10|0,0,0");
  EXPECT_EQ(Font.Name, std::string(31, 'a'));
  ApplyFontText(Font, std::string(31, 'b') + "|10|0,0,0");
  EXPECT_EQ(Font.Name, std::string(31, 'b'));
}

// Each word found adds its flag, so "cdSolidColor,cdFullOpen" is 4 + 1 = 5. "cdPreventFullOpen"
// gives 8 and not 9, because "cdFullOpen" does not occur in it as a connected piece.
TEST(OptionWords, SubstringsCaseSignificant) {
  const auto Flags = [](std::string_view Text) {
    return OptionWordsToFlags(Text, {{"cdFullOpen", 1}, {"cdAnyColor", 2},
                                     {"cdSolidColor", 4}, {"cdPreventFullOpen", 8}});
  };
  EXPECT_EQ(Flags(""), 0u);
  EXPECT_EQ(Flags("cdfullopen"), 0u);
  EXPECT_EQ(Flags("cdSolidColor,cdFullOpen"), 5u);
  EXPECT_EQ(Flags("cdSolidColorcdAnyColor"), 6u);
  EXPECT_EQ(Flags("cdPreventFullOpen"), 8u);
  EXPECT_EQ(Flags("[cdFullOpen] and other words"), 1u);
}

// Up to eight hexadecimal digits of either case are accepted, with blanks around them but not
// between them, and with no "$" or "0x" prefix. Writing pads to six digits, so 0xFF becomes
// "0000FF"; the empty slot needs eight.
TEST(CustomColors, HexadecimalInAndOut) {
  const struct {
    const char* Text;
    bool Valid;
    uint32_t Value;
  } Cases[] = {
      {"0000FF", true, 0xFF},       {"ff", true, 0xFF},
      {"FFFFFFFF", true, 0xFFFFFFFF}, {" 123abc ", true, 0x123ABC},
      {"255,0,0", false, 0},        {"", false, 0},
      {"123456789", false, 0},      {"$FF", false, 0},
      {"0xFF", false, 0},           {"12 34", false, 0},
  };
  for (const auto& C : Cases) {
    // A text that is refused must leave the caller's value alone, which the 77 makes visible.
    uint32_t Value = 77;
    EXPECT_EQ(ParseCustomColor(C.Text, Value), C.Valid) << C.Text;
    EXPECT_EQ(Value, C.Valid ? C.Value : 77u) << C.Text;
  }
  EXPECT_EQ(FormatCustomColor(0xFF), "0000FF");
  EXPECT_EQ(FormatCustomColor(0x123ABC), "123ABC");
  EXPECT_EQ(FormatCustomColor(kEmptyCustomColor), "FFFFFFFF");
  EXPECT_EQ(FormatCustomColor(0), "000000");
}

// ---- File dialogs ---------------------------------------------------------

TEST(FileDialogFlags, EachMemberKnowsItsOwnColumn) {
  using M = TFileDialogMember;
  // The flags a dialog has without any option word. "ofOldStyleDialog" is the one word below that
  // takes a flag away: it leaves OFN_HIDEREADONLY alone.
  constexpr uint32_t Base = OFN_HIDEREADONLY | OFN_EXPLORER;
  const struct {
    // The same word can count for one member and be ignored by another. "ofOverwritePrompt" works
    // for the save members only, "ofAllowMultiSelect" does nothing for SaveFile, and OpenFile
    // takes "ofEnableIncludeNotify" but not "ofEnableSizing", the reverse of OpenImage and
    // SaveFile.
    M Member;
    const char* Words;
    uint32_t Flags;
    uint32_t FlagsEx;
  } Cases[] = {
      {M::OpenFile, "", Base, 0},
      {M::SaveImage, "", Base, 0},
      {M::OpenFile, "ofAllowMultiSelect ofFileMustExist",
       Base | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST, 0},
      {M::OpenFile, "ofallowmultiselect", Base, 0},
      {M::OpenImage, "ofNoChangeDirofFileMustExist", Base | OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST, 0},
      {M::SaveFile, "ofAllowMultiSelect ofPathMustExist ofCreatePrompt ofFileMustExist", Base, 0},
      {M::OpenFile, "ofOverwritePrompt", Base, 0},
      {M::SaveFile, "ofOverwritePrompt", Base | OFN_OVERWRITEPROMPT, 0},
      {M::SaveImage, "ofOverwritePrompt", Base | OFN_OVERWRITEPROMPT, 0},
      {M::OpenFile, "ofEnableSizing ofEnableIncludeNotify", Base | OFN_ENABLEINCLUDENOTIFY, 0},
      {M::OpenImage, "ofEnableSizing ofEnableIncludeNotify", Base | OFN_ENABLESIZING, 0},
      {M::SaveFile, "ofEnableSizing ofEnableIncludeNotify", Base | OFN_ENABLESIZING, 0},
      {M::SaveImage, "ofOldStyleDialog", OFN_HIDEREADONLY, 0},
      {M::OpenFile, "ofExNoPlacesBar", Base, OFN_EX_NOPLACESBAR},
      {M::SaveFile,
       "ofNoChangeDir|ofNoValidate|ofShareAware|ofNoReadOnlyReturn|ofNoTestFileCreate|"
       "ofNoNetworkButton|ofNoLongNames|ofNoDereferenceLinks|ofDontAddToRecent|ofForceShowHidden",
       Base | OFN_NOCHANGEDIR | OFN_NOVALIDATE | OFN_SHAREAWARE | OFN_NOREADONLYRETURN |
           OFN_NOTESTFILECREATE | OFN_NONETWORKBUTTON | OFN_NOLONGNAMES |
           OFN_NODEREFERENCELINKS | OFN_DONTADDTORECENT | OFN_FORCESHOWHIDDEN,
       0},
  };
  for (const auto& C : Cases) {
    const TFileDialogFlags F = FileDialogFlags(C.Member, C.Words);
    EXPECT_EQ(F.Flags, C.Flags) << int(C.Member) << " " << C.Words;
    EXPECT_EQ(F.FlagsEx, C.FlagsEx) << int(C.Member) << " " << C.Words;
  }
  EXPECT_TRUE(CanMultiSelect(M::OpenFile));
  EXPECT_TRUE(CanMultiSelect(M::OpenImage));
  EXPECT_FALSE(CanMultiSelect(M::SaveFile));
  EXPECT_FALSE(CanMultiSelect(M::SaveImage));
}

// Each description and each pattern ends in a zero, and one more zero ends the list. When no
// complete pair is left, the result is an empty string without any zeros.
TEST(FileDialogFilter, PairsBecomeTheZeroSeparatedList) {
  const struct {
    const char* Text;
    // A std::string, since a comparison as const char* would stop at the first zero inside the
    // list.
    std::string List;
  } Cases[] = {
      {"", ""},
      {"Text|*.txt", "Text\0*.txt\0\0"s},
      {"Text|*.txt;*.log|All|*.*", "Text\0*.txt;*.log\0All\0*.*\0\0"s},
      // A last description without patterns is left out.
      {"Text|*.txt|All", "Text\0*.txt\0\0"s},
      {"All", ""},
  };
  for (const auto& C : Cases) EXPECT_EQ(FileDialogFilter(C.Text), C.List) << C.Text;
}

// "C:\" keeps its backslash because "C:" alone means the current folder of that drive, not its
// root. Just one backslash is taken off, so two at the end leave one.
TEST(FileDialogStartFolder, OneTrailingBackslashGoesUnlessAfterAColon) {
  const struct {
    const char* Folder;
    const char* Start;
  } Cases[] = {
      {"", ""},          {"C:\\", "C:\\"},        {"C:\\Temp\\", "C:\\Temp"},
      {"C:\\Temp", "C:\\Temp"}, {"C:\\Temp\\\\", "C:\\Temp\\"}, {"\\", ""},
      {"C:", "C:"},
  };
  for (const auto& C : Cases) EXPECT_EQ(FileDialogStartFolder(C.Folder), C.Start) << C.Folder;
}

// An Explorer buffer holds the folder, a zero, the names each with a zero, and a further zero; the
// classic one puts blanks between the parts. FileOffset is 5 both for "C:\d\a.txt" and for "C:\d",
// zero, "a.txt", so the byte before the offset tells the forms apart: a backslash means one full
// path. A root folder gets no second backslash, and a name that is itself a full path stays as it
// is.
TEST(SelectedFiles, FolderAndNamesBecomeFullPaths) {
  const struct {
    std::string Buffer;
    bool Explorer;
    size_t FileOffset;
    TArrayStrings Files;
  } Cases[] = {
      {"C:\\d\\a.txt\0\0"s, true, 5, {"C:\\d\\a.txt"}},
      {"C:\\d\0a.txt\0b.txt\0\0"s, true, 5, {"C:\\d\\a.txt", "C:\\d\\b.txt"}},
      {"C:\\\0a.txt\0b.txt\0\0"s, true, 4, {"C:\\a.txt", "C:\\b.txt"}},
      {"C:\\d\0a.txt\0E:\\x.txt\0\0"s, true, 5, {"C:\\d\\a.txt", "E:\\x.txt"}},
      {"C:\\D a.txt b.txt\0"s, false, 5, {"C:\\D\\a.txt", "C:\\D\\b.txt"}},
      {"C:\\D\\A.TXT\0"s, false, 5, {"C:\\D\\A.TXT"}},
      // One file in the classic style: its full path, blanks and all.
      {"C:\\my dir\\long name.txt\0"s, false, 10, {"C:\\my dir\\long name.txt"}},
      // One file, and what an earlier text left behind it.
      {"C:\\d\\a.txt\0ongername.txt\0\0"s, true, 5, {"C:\\d\\a.txt"}},
      {"\0\0"s, true, 0, {}},
  };
  for (const auto& C : Cases) {
    // The old entry has to disappear in every case, also when nothing was selected.
    TArrayStrings Files{"old"};
    EXPECT_TRUE(SelectedFiles(C.Buffer.data(), C.Buffer.size(), C.Explorer, C.FileOffset, Files));
    EXPECT_EQ(Files, C.Files);
  }
  // Lists that do not end inside the buffer.
  for (const auto& [Buffer, Explorer] : {std::pair{"C:\\d\0abc"s, true},
                                         std::pair{"C:\\d\0a.txt\0b"s, true},
                                         std::pair{"C:\\d\0"s, true},
                                         std::pair{"C:\\D a.txt"s, false}}) {
    TArrayStrings Files;
    // The string's own closing zero lies beyond size(), so it does not count as the end of the
    // list.
    EXPECT_FALSE(SelectedFiles(Buffer.data(), Buffer.size(), Explorer, 5, Files)) << Buffer;
  }
}

}  // namespace
