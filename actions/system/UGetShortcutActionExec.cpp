// xtGetShortcut: the fields of a shortcut file as eight numbered variables.
#include "UGetShortcutActionExec.h"

#include <windows.h>
#include <shlobj.h>

#include <string>

#include "UActions.h"
#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

namespace {

// The name Windows gives a key, from its scan code; empty when it has none.
std::string SystemKeyName(uint8_t Code) {
  const UINT Scan = MapVirtualKeyA(Code, 0);
  if (Scan == 0) return {};
  char Name[256] = {};
  const int Length = GetKeyNameTextA(static_cast<LONG>(Scan << 16), Name, sizeof Name);
  return std::string(Name, Length > 0 ? static_cast<size_t>(Length) : 0);
}

}  // namespace

std::string ShowCmdToText(int32_t ShowCmd) {
  switch (ShowCmd) {
    case 1: return "SW_SHOWNORMAL";
    case 3: return "SW_SHOWMAXIMIZED";
    case 7: return "SW_SHOWMINNOACTIVE";
    default: return "SW_UNKNOW";
  }
}

std::optional<std::string> TabledKeyName(uint8_t Code) {
  switch (Code) {
    case 0x08: return "BkSp";
    case 0x09: return "Tab";
    case 0x0D: return "Enter";
    case 0x1B: return "Esc";
    case 0x20: return "Space";
    case 0x21: return "PgUp";
    case 0x22: return "PgDn";
    case 0x23: return "End";
    case 0x24: return "Home";
    case 0x25: return "Left";
    case 0x26: return "Up";
    case 0x27: return "Right";
    case 0x28: return "Down";
    case 0x2D: return "Ins";
    case 0x2E: return "Del";
    default: break;
  }
  if (Code >= 0x30 && Code <= 0x39) return std::string(1, static_cast<char>(Code));
  if (Code >= 0x41 && Code <= 0x5A) return std::string(1, static_cast<char>(Code));
  if (Code >= 0x60 && Code <= 0x69) return std::string(1, static_cast<char>('0' + Code - 0x60));
  if (Code >= 0x70 && Code <= 0x87) {
    std::string Name = "F";
    return Name.append(std::to_string(Code - 0x70 + 1));
  }
  return std::nullopt;
}

std::string HotKeyTextWith(uint16_t HotKey, const std::string& KeyName) {
  const unsigned High = HotKey >> 8;
  std::string Text;
  if (High & 0x01) Text += "SHIFT+";
  if (High & 0x02) Text += "CTRL+";
  if (High & 0x04) Text += "ALT+";
  if (High & 0x08) Text += "Extended+";
  if (KeyName.empty()) return Text;
  if (High & 0x20) Text += "Shift+";
  if (High & 0x40) Text += "Ctrl+";
  if (High & 0x80) Text += "Alt+";
  return Text + KeyName;
}

std::string HotKeyToText(uint16_t HotKey) {
  const uint8_t Code = static_cast<uint8_t>(HotKey & 0xFF);
  const std::optional<std::string> Tabled = TabledKeyName(Code);
  return HotKeyTextWith(HotKey, Tabled ? *Tabled : SystemKeyName(Code));
}

bool GetShellLinkInfo(const std::string& FileName, TShortcutInfo& Info) {
  if (!FileExists(FileName)) return false;
  TComPtr<IShellLinkA> Link;
  HRESULT Result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IShellLinkA, Link.ReceiveVoid());
  TComPtr<IPersistFile> File;
  if (SUCCEEDED(Result)) Result = Link.As(IID_IPersistFile, File);
  if (FAILED(Result)) {
    // The creation reports through its answer, not the thread's last error.
    SetLastError(static_cast<DWORD>(Result));
    return false;
  }
  // A file that is no shortcut leaves the object empty; what it then
  // reports is what the shortcut holds.
  File->Load(ToWide(FileName).c_str(), STGM_READ);
  WORD HotKey = 0;
  Link->GetHotkey(&HotKey);
  Info.HotKey = HotKey;
  int ShowCmd = 0;
  Link->GetShowCmd(&ShowCmd);
  Info.ShowCmd = ShowCmd;
  Link->GetArguments(Info.Arguments, kShortcutTextCapacity);
  Link->GetDescription(Info.Description, kShortcutTextCapacity);
  WIN32_FIND_DATAA Found{};
  Link->GetPath(Info.Path, kShortcutTextCapacity, &Found, SLGP_UNCPRIORITY);
  Link->GetWorkingDirectory(Info.WorkingDirectory, kShortcutTextCapacity);
  int IconIndex = 0;
  Link->GetIconLocation(Info.IconLocation, kShortcutTextCapacity, &IconIndex);
  Info.IconIndex = IconIndex;
  Info.HotKeyText = HotKeyToText(Info.HotKey);
  Info.ShowCmdText = ShowCmdToText(Info.ShowCmd);
  return true;
}

bool GetShortcutActionExec(PChar FileName, PChar BaseName) {
  if (!FileExists(FileName)) return ReportInvalidArguments("xtGetShortcut", BaseName);
  TShortcutInfo Info{};
  if (!GetShellLinkInfo(FileName, Info)) return ReportFailure(BaseName, ErrorCodeText(GetLastError()));
  const std::string Values[] = {Info.Path,
                                Info.Arguments,
                                Info.WorkingDirectory,
                                Info.Description,
                                Info.IconLocation,
                                std::to_string(Info.IconIndex),
                                Info.ShowCmdText,
                                Info.HotKeyText};
  int32_t Index = 0;
  for (const std::string& Value : Values) SetHostVariableItem(Index++, BaseName, Value);
  return true;
}

}  // namespace xt
