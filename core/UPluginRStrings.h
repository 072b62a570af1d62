// The texts the plug-in introduces itself with.
#pragma once

namespace xt {

constexpr const char* SPluginTitle = "xtUtil";
constexpr const char* SPluginAuthor = "The xtUtil developers";
constexpr const char* SPluginHint =
    "This plugin contain a miscellanea collection of useful actions that "
    "cannot be missing on your publications. Deal with strings, make "
    "shortcuts, extend Tomelight dialogs, etc.";

}  // namespace xt
