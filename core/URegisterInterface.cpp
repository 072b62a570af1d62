#include "UEntryPoints.h"

extern "C" void XT_HOSTCALL tlRegisterInterfaceAccess(
    xt::TInterfaceAccessFunc Access) {
  xt::InterfaceAccessFunc = Access;
}
