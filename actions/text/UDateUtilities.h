// What the "Date and time" actions share: their two messages, the user's
// regional settings for date texts, and reading and writing date texts with
// them.
#pragma once

#include <exception>
#include <string>

#include "UDateRules.h"
#include "USehBoundary.h"
#include "UTypes.h"
#include "UUtilities.h"

namespace xt {

constexpr const char* SInvalidDateArguments =
    "The provide arguments conform an invalid date";
// Filled with the start and end date texts as the publication passed them.
constexpr const char* SNowDateMustBeLess =
    "The now date \"%s\" must be less than \"%s\"";

// One of the user's regional settings (an LCTYPE) as text in the ANSI code
// page; empty when the system has none.
std::string UserLocaleText(uint32_t Type);

// The user's short date pattern, date separator (the first character of the
// locale's separator; "/" when it has none) and the current year, read at
// each call; with the day, month and era names too when WithNames is set.
TDateTextSettings UserDateTextSettings(bool WithNames);

// A date text read with the user's settings.
bool ReadDateText(const std::string& Text, TDate& Date);
// The date as the user's locale shows a short date.
std::string WriteDateText(const TDate& Date);

// Runs an action's work so that no error of its own leaves it: one that
// escapes is reported with its text in LastError and "False" in the result
// variable, and the action answers false. An error the host raised in a
// callback passes on to the host.
template <typename F>
bool GuardDateAction(PChar ResultVar, F&& Work) {
  try {
    return Work();
  } catch (const std::exception& Error) {
    try {
      ReportFailure(ResultVar, Error.what());
    } catch (const THostException&) {
      throw;
    } catch (...) {
    }
  } catch (const THostException&) {
    throw;
  } catch (...) {
  }
  return false;
}

}  // namespace xt
