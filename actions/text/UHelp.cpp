#include "UHelp.h"

#include <windows.h>

#include "UUtilities.h"

namespace xt {

namespace {

// Commands of the HTML Help interface.
constexpr UINT HH_DISPLAY_TOPIC = 0, HH_DISPLAY_TOC = 1, HH_DISPLAY_INDEX = 2,
               HH_DISPLAY_SEARCH = 3, HH_HELP_CONTEXT = 15, HH_CLOSE_ALL = 18;

// The full-text search query of HH_DISPLAY_SEARCH.
struct THHFtsQuery {
  int32_t StructSize;
  BOOL UnicodeStrings;
  const char* SearchQuery;
  LONG Proximity;
  BOOL StemmedSearch;
  BOOL TitleOnly;
  BOOL Execute;
  const char* WindowName;
};
static_assert(sizeof(THHFtsQuery) == 32);

using THtmlHelpA = HWND(WINAPI*)(HWND Caller, LPCSTR File, UINT Command,
                                 DWORD_PTR Data);

// The control is loaded the first time it is needed and stays loaded: help
// windows it opened may outlive any call, and a library must not be
// released from inside another library's unloading.
THtmlHelpA HtmlHelpEntry() {
  static HMODULE Control = nullptr;
  static THtmlHelpA Entry = nullptr;
  if (!Control) Control = LoadLibraryA("hhctrl.ocx");
  if (Control && !Entry)
    Entry = reinterpret_cast<THtmlHelpA>(
        reinterpret_cast<void*>(GetProcAddress(Control, "HtmlHelpA")));
  return Entry;
}

HWND CallHtmlHelp(const std::string& File, UINT Command, DWORD_PTR Data) {
  const THtmlHelpA Entry = HtmlHelpEntry();
  if (!Entry) return nullptr;
  return Entry(GetActiveWindow(), File.c_str(), Command, Data);
}

bool ShowsWindow(const std::string& File, UINT Command, DWORD_PTR Data) {
  return CallHtmlHelp(File, Command, Data) != nullptr;
}

}  // namespace

void CloseHelpFile(const std::string& HelpFile) {
  CallHtmlHelp(HelpFile, HH_CLOSE_ALL, 0);
}

bool OpenHelpToc(const std::string& HelpFile) {
  return ShowsWindow(HelpFile, HH_DISPLAY_TOC, 0);
}

bool OpenHelpIndex(const std::string& HelpFile, const std::string& Keyword) {
  return ShowsWindow(HelpFile, HH_DISPLAY_INDEX,
                     reinterpret_cast<DWORD_PTR>(Keyword.c_str()));
}

bool OpenHelpSearch(const std::string& HelpFile) {
  THHFtsQuery Query{sizeof(THHFtsQuery), FALSE, nullptr, -1, FALSE, FALSE, FALSE,
                    nullptr};
  return ShowsWindow(HelpFile, HH_DISPLAY_SEARCH,
                     reinterpret_cast<DWORD_PTR>(&Query));
}

bool OpenHelpTopic(const std::string& HelpFile, const std::string& Topic) {
  return ShowsWindow(HelpTopicPath(HelpFile, Topic), HH_DISPLAY_TOPIC, 0);
}

bool OpenHelpContext(const std::string& HelpFile, int32_t Context) {
  return ShowsWindow(HelpFile, HH_HELP_CONTEXT,
                     static_cast<DWORD_PTR>(static_cast<uint32_t>(Context)));
}

std::string HelpTopicPath(const std::string& HelpFile, const std::string& Topic) {
  return HelpFile + "::\\" + Topic;
}

bool HelpFileAction(const std::string& HelpFile, const std::string& ResultVar,
                    const std::function<bool()>& Open) {
  if (!FileExists(HelpFile))
    return ReportFailure(ResultVar, FileNotExistsText(HelpFile));
  if (!Open()) return ReportLastSystemError(ResultVar);
  return ReportSuccess(ResultVar);
}

}  // namespace xt
