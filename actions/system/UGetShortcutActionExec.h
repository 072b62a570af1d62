// Reading shell links (shortcut files) and the texts of their hot key and
// show command.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace xt {

// Capacity of each text read from a shortcut (MAX_PATH); the fields keep one
// more character, so they always end with a zero.
constexpr int kShortcutTextCapacity = 260;

struct TShortcutInfo {
  uint16_t HotKey;  // virtual key in the low byte, HOTKEYF_ flags in the high
  std::string HotKeyText;
  int32_t IconIndex;
  int32_t ShowCmd;
  std::string ShowCmdText;
  char Path[kShortcutTextCapacity + 1];
  char IconLocation[kShortcutTextCapacity + 1];
  char Arguments[kShortcutTextCapacity + 1];
  char Description[kShortcutTextCapacity + 1];
  char WorkingDirectory[kShortcutTextCapacity + 1];
};

// Reads a shortcut file into Info, which the caller passes filled with zeros
// (TShortcutInfo Info{}). False when the file fails the file test or the
// shell-link object cannot be had; the thread's last error then tells why.
// A file that exists but is no shortcut reads as an empty shell link.
bool GetShellLinkInfo(const std::string& FileName, TShortcutInfo& Info);

// "SW_SHOWNORMAL", "SW_SHOWMAXIMIZED", "SW_SHOWMINNOACTIVE" for 1, 3 and 7;
// "SW_UNKNOW" for any other value.
std::string ShowCmdToText(int32_t ShowCmd);

// The modifier prefixes of the high byte ("SHIFT+", "CTRL+", "ALT+",
// "Extended+"), then the key name of the low byte; the system names the
// keys that have no name of their own here.
std::string HotKeyToText(uint16_t HotKey);

// The key's own name for the codes named here (Enter, F5, A, keypad digits
// and so on); nothing for the codes the system names.
std::optional<std::string> TabledKeyName(uint8_t Code);
// HotKeyToText with KeyName standing for the name of the low byte: a key
// name that is not empty gets "Shift+", "Ctrl+", "Alt+" from bits 0x20,
// 0x40 and 0x80 of the high byte.
std::string HotKeyTextWith(uint16_t HotKey, const std::string& KeyName);

}  // namespace xt
