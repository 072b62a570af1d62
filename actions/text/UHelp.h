// Wrappers of the HTML Help control (the entry HtmlHelpA of hhctrl.ocx,
// loaded on first use and kept), and the frame the five help actions share.
// Each wrapper passes the thread's active window as the owner; the opening
// ones answer whether the control showed a window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace xt {

void CloseHelpFile(const std::string& HelpFile);
bool OpenHelpToc(const std::string& HelpFile);
bool OpenHelpIndex(const std::string& HelpFile, const std::string& Keyword);
bool OpenHelpSearch(const std::string& HelpFile);
bool OpenHelpTopic(const std::string& HelpFile, const std::string& Topic);
bool OpenHelpContext(const std::string& HelpFile, int32_t Context);

// "file::\topic", the path of one topic inside a help file.
std::string HelpTopicPath(const std::string& HelpFile, const std::string& Topic);

// The frame of the help actions: fails with the not-exists message when
// HelpFile names no file; otherwise runs Open, and when it answers false
// fails with the system's text for the last error; "True" on success.
bool HelpFileAction(const std::string& HelpFile, const std::string& ResultVar,
                    const std::function<bool()>& Open);

}  // namespace xt
