// The stand-in host in front of the plug-in's code linked into the test
// program (xt_add_test ... INTERNALS) rather than the loaded library: the
// same entry points, dispatcher and action table, but with the program's
// own copy of the plug-in's state, so a test can replace the system calls
// the plug-in makes before any action runs. The library is never loaded.
#pragma once

#include "HostTest.h"
#include "UEntryPoints.h"

namespace xttest {

class LinkedHostTest : public HostTest {
 protected:
  void SetUp() override {
    Host.tlInitPlugIn = reinterpret_cast<xthost::InitPlugInFn>(&::tlInitPlugIn);
    Host.tlRegisterPlugIn = reinterpret_cast<xthost::RegisterPlugInFn>(&::tlRegisterPlugIn);
    Host.tlRegisterScriptProcessor =
        reinterpret_cast<xthost::RegisterScriptFn>(&::tlRegisterScriptProcessor);
    Host.tlRegisterInterfaceAccess =
        reinterpret_cast<xthost::RegisterInterfaceFn>(&::tlRegisterInterfaceAccess);
    Host.tlExecAction = reinterpret_cast<xthost::ExecActionFn>(&::tlExecAction);
    Host.RegisterPlugIn();
    Host.RegisterScriptProcessor();
    Host.RegisterInterfaceAccess();
    Host.ClearRecords();
  }
};

}  // namespace xttest
