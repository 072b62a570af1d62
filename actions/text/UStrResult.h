// How the string actions hand over their one result: the text is computed,
// written into the result variable, and the action answers true. Should the
// text not fit in memory, the variable receives the empty text instead, so
// no allocation failure reaches the host.
#pragma once

#include <exception>
#include <string>

#include "UTypes.h"
#include "UUtilities.h"

namespace xt {

template <typename F>
bool WriteStrResult(PChar ResultVar, F&& Compute) {
  std::string Value;
  try {
    Value = Compute();
  } catch (const std::exception&) {
    Value.clear();
  }
  SetHostVariable(ResultVar, Value);
  return true;
}

}  // namespace xt
