// The library's main source: the action dispatcher.
#include "UActionsMenu.h"
#include "UEntryPoints.h"
#include "USehBoundary.h"

extern "C" uint32_t XT_HOSTCALL tlExecAction(int32_t ActionId,
                                             xt::PChar* Params) {
  const xt::TActionRow* Row = xt::FindActionRow(ActionId);
  if (!Row || !Row->Invoke) return 0;
  // The execute routines handle their own failures. A C++ exception must
  // never unwind into the host, which cannot catch it and would terminate,
  // so anything that still escapes answers false. An error the host raised
  // in one of its callbacks goes back to the host as it was raised, after
  // the action's frames have been unwound.
  return xt::RunEntryPoint<uint32_t>(0, [&] { return Row->Invoke(Params) ? 1u : 0u; });
}
