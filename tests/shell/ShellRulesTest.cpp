// The text rules of the shell actions, called directly: hot-key and
// show-command texts, folder and name parts of paths, process names.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "UGetShortcutActionExec.h"
#include "UKillProgramActionExec.h"
#include "UUtilities.h"

namespace {

TEST(HotKeyText, ModifiersThenTheKeysName) {
  const struct {
    uint16_t HotKey;
    const char* Text;
  } Cases[] = {
      {0x0641, "CTRL+ALT+A"},      {0x0174, "SHIFT+F5"},   {0x0260, "CTRL+0"},
      {0x0000, ""},                {0x0300, "SHIFT+CTRL+"}, {0x0869, "Extended+9"},
      {0x0F5A, "SHIFT+CTRL+ALT+Extended+Z"},                {0x0030, "0"},
      {0x0087, "F24"},             {0x0070, "F1"},          {0x0008, "BkSp"},
      {0x0009, "Tab"},             {0x000D, "Enter"},       {0x001B, "Esc"},
      {0x0020, "Space"},           {0x0021, "PgUp"},        {0x0022, "PgDn"},
      {0x0023, "End"},             {0x0024, "Home"},        {0x0025, "Left"},
      {0x0026, "Up"},              {0x0027, "Right"},       {0x0028, "Down"},
      {0x002D, "Ins"},             {0x002E, "Del"},
      // The bits the shell's flags leave free name modifiers of the key.
      {0x2041, "Shift+A"},         {0xE141, "SHIFT+Shift+Ctrl+Alt+A"},
      {0x4070, "Ctrl+F1"},         {0x8000 | 0x0D, "Alt+Enter"},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(xt::HotKeyToText(C.HotKey), C.Text) << std::hex << C.HotKey;
  }
}

TEST(HotKeyText, KeysOutsideTheTableGetTheSystemsName) {
  // A key the table does not name (the ";" key), and its modifiers.
  const UINT Scan = MapVirtualKeyA(VK_OEM_1, 0);
  ASSERT_NE(Scan, 0u);
  char Name[256] = {};
  ASSERT_GT(GetKeyNameTextA(static_cast<LONG>(Scan << 16), Name, sizeof Name), 0);
  EXPECT_EQ(xt::HotKeyToText(VK_OEM_1), Name);
  EXPECT_EQ(xt::HotKeyToText(0x0200 | VK_OEM_1), std::string("CTRL+") + Name);
  EXPECT_FALSE(xt::TabledKeyName(VK_OEM_1));
}

TEST(HotKeyText, AKeyWithoutANameDropsItsOwnModifiers) {
  EXPECT_EQ(xt::HotKeyTextWith(0xE300, ""), "SHIFT+CTRL+");
  EXPECT_EQ(xt::HotKeyTextWith(0xE300, "Key"), "SHIFT+CTRL+Shift+Ctrl+Alt+Key");
  // Code 0 has no scan code: no key part at all.
  EXPECT_EQ(xt::HotKeyToText(0xE000), "");
}

TEST(ShowCmdText, ThreeNamedCommands) {
  const struct {
    int32_t ShowCmd;
    const char* Text;
  } Cases[] = {{1, "SW_SHOWNORMAL"}, {3, "SW_SHOWMAXIMIZED"}, {7, "SW_SHOWMINNOACTIVE"},
               {2, "SW_UNKNOW"},     {0, "SW_UNKNOW"},        {-1, "SW_UNKNOW"},
               {10, "SW_UNKNOW"}};
  for (const auto& C : Cases) EXPECT_EQ(xt::ShowCmdToText(C.ShowCmd), C.Text) << C.ShowCmd;
}

TEST(PathParts, FolderPartKeepsTheRootsBackslash) {
  const struct {
    const char* Path;
    const char* Folder;
    const char* Name;
  } Cases[] = {
      {"C:\\Tools\\run.exe", "C:\\Tools", "run.exe"},
      {"C:\\run.exe", "C:\\", "run.exe"},
      {"C:\\Tools", "C:\\", "Tools"},
      {"C:\\Tools\\", "C:\\Tools", ""},
      {"C:run.exe", "C:", "run.exe"},
      {"C:", "C:", ""},
      {"\\run.exe", "\\", "run.exe"},
      {"\\\\server\\share", "\\\\server", "share"},
      {"\\\\run.exe", "\\\\", "run.exe"},
      {"run.exe", "", "run.exe"},
      {"", "", ""},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(xt::FolderPartOf(C.Path), C.Folder) << C.Path;
    EXPECT_EQ(xt::NamePartOf(C.Path), C.Name) << C.Path;
  }
}

TEST(ProcessName, MatchesTheNameOrTheWholeTextIgnoringAsciiCase) {
  const struct {
    const char* Exe;
    const char* Name;
    bool Matches;
  } Cases[] = {
      {"notepad.exe", "NOTEPAD.EXE", true},
      {"NotePad.Exe", "notepad.exe", true},
      {"C:\\windows\\notepad.exe", "notepad.exe", true},
      {"C:\\windows\\notepad.exe", "c:\\WINDOWS\\notepad.exe", true},
      {"C:notepad.exe", "notepad.exe", true},
      {"notepad.exe", "notepad", false},
      {"notepad.exe", " notepad.exe", false},
      {"notepad.exe", "notepad.exe ", false},
      {"notepad.exe", "", false},
      {"C:\\windows\\notepad.exe", "windows\\notepad.exe", false},
      // Only a to z change case: other letters compare as they are.
      {"\xE9t\xE9.exe", "\xC9T\xC9.EXE", false},
      {"\xE9t\xE9.exe", "\xE9T\xE9.EXE", true},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(xt::ProcessNameMatches(C.Exe, C.Name), C.Matches) << C.Exe << " / " << C.Name;
  }
}

}  // namespace
