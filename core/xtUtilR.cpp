// The library's main source: the action dispatcher.
#include <exception>

#include "UActionsMenu.h"
#include "UEntryPoints.h"

extern "C" uint32_t XT_HOSTCALL tlExecAction(int32_t ActionId,
                                             xt::PChar* Params) {
  const xt::TActionRow* Row = xt::FindActionRow(ActionId);
  if (!Row || !Row->Invoke) return 0;
  // The execute routines handle their own failures. A C++ exception must
  // never unwind into the host, which cannot catch it and would terminate,
  // so anything that still escapes answers false.
  try {
    return Row->Invoke(Params) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}
