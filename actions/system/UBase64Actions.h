// What the four Base64 actions share: how a coded result reaches the
// publication, and the size of a file piece.
#pragma once

#include <exception>
#include <string>

#include "UTypes.h"
#include "UUtilities.h"

namespace xt {

// Computes the result text and writes it into the result variable (answer
// true); an error raised while computing goes into "LastError", with "False"
// into the result variable (answer false). Errors of the host's own
// callbacks pass on untouched.
// Compute answers a std::string or another movable text with c_str().
template <typename F>
bool WriteCodedResult(PChar ResultVar, F&& Compute) {
  decltype(Compute()) Value;
  try {
    Value = Compute();
  } catch (const std::exception& Error) {
    return ReportFailure(ResultVar, CaughtErrorText(Error));
  }
  SetHostVariable(ResultVar, Value.c_str());
  return true;
}

}  // namespace xt
