// Messages shared by many actions. Each is filled with a single text.
#pragma once

namespace xt {

// Filled with the reporting action's registered name.
constexpr const char* SInvalidActionArguments = "Invalid \"%s\" action arguments";
// Filled with the file name parameter exactly as the action received it.
constexpr const char* SFileNotExists = "The file \"%s\" not exists";

}  // namespace xt
