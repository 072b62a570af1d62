#include "UEntryPoints.h"

// The host's notifications need no answer from this plug-in.
extern "C" void XT_HOSTCALL tlMessage() {}
