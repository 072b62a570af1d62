#include <cstdint>
#include <exception>

#include "UActions.h"
#include "UUtilities.h"
#include "UWakeOnLan.h"

namespace xt {

// Sends the wake-on-LAN packet for a MAC address to the given UDP port (its
// low 16 bits); "True" or "False" into the result.
bool WakeOnLanActionExec(PChar MacText, PChar PortText, PChar ResultVar) {
  int32_t Port = 0;
  if (!TryParseIntegerText(PortText, Port))
    return ReportInvalidArguments("xtWakeOnLan", ResultVar);
  try {
    TWakeOnLan::Wake(MacText, static_cast<uint16_t>(Port), WakeOnLanDestination);
  } catch (const std::exception& Error) {
    return ReportFailure(ResultVar, CaughtErrorText(Error));
  }
  return ReportSuccess(ResultVar);
}

}  // namespace xt
