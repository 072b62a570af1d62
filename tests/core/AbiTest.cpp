// The host interface at the level of registers and stack: every entry point
// is called, and every callback is answered, by hand-written assembly
// (AbiCaller.S) that follows the host's convention.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "HostTest.h"

extern "C" {
struct XtAbiOut {
  int32_t EspDelta;  // ESP after the call minus ESP before the pushes
  uint32_t EsiKept;
  uint32_t EbxKept;
};
uint32_t xt_abi_call(void* Fn, uint32_t Eax, uint32_t Edx, uint32_t Ecx,
                     const uint32_t* Stack, uint32_t Count, XtAbiOut* Out);
void xt_abi_add_action();
void xt_abi_get_var();
void xt_abi_set_var();
void xt_abi_script_line();
void xt_abi_interface_access();
void xt_abi_record(int Which, uint32_t Eax, uint32_t Edx, uint32_t Ecx,
                   uint32_t Esp4, uint32_t Esp8, uint32_t Esp12);
}

namespace {

enum Which { kAdd = 1, kGetVar, kSetVar, kScript, kAccess };

struct Recorded {
  int Which;
  uint32_t Eax, Edx, Ecx, Esp4, Esp8, Esp12;
  std::string A, B;        // texts behind EAX / EDX (or EDX / ECX for add)
  uint32_t SlotBefore = 0;  // what a text slot held on entry
  std::vector<uint8_t> Kinds;
};
std::vector<Recorded> Calls;

const char* Text(uint32_t Address) {
  return reinterpret_cast<const char*>(static_cast<uintptr_t>(Address));
}

char* GlobalText(const char* Value) {
  char* Block = static_cast<char*>(GlobalAlloc(GMEM_FIXED, std::strlen(Value) + 1));
  std::strcpy(Block, Value);
  return Block;
}

}  // namespace

extern "C" void xt_abi_record(int W, uint32_t Eax, uint32_t Edx, uint32_t Ecx,
                              uint32_t Esp4, uint32_t Esp8, uint32_t Esp12) {
  Recorded R{W, Eax, Edx, Ecx, Esp4, Esp8, Esp12, {}, {}, 0, {}};
  auto Slot = reinterpret_cast<char**>(static_cast<uintptr_t>(Edx));
  switch (W) {
    case kAdd:
      R.A = Text(Edx);
      R.B = Text(Ecx);
      // Stack, last pushed first: count, last kind index, kinds address.
      if (Esp12) {
        const auto* Kinds = reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(Esp12));
        R.Kinds.assign(Kinds, Kinds + Esp8 + 1);
      }
      break;
    case kGetVar:
      R.A = Text(Eax);
      R.SlotBefore = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(*Slot));
      if (R.A == "PubTitle") *Slot = GlobalText("No such publication");
      break;
    case kSetVar:
      R.A = Text(Eax);
      R.B = Text(Edx);
      break;
    case kScript:
      R.A = Text(Eax);
      break;
    case kAccess:
      R.SlotBefore = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(*Slot));
      if (Eax == 5) *Slot = GlobalText("Main\rInit");
      break;
  }
  Calls.push_back(std::move(R));
}

namespace {

uint32_t Addr(const void* P) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(P)); }
uint32_t Addr(void (*F)()) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(F)); }

class AbiTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    Module = LoadLibraryA(xttest::PluginPath().c_str());
    ASSERT_NE(Module, nullptr);
  }
  static void TearDownTestSuite() { FreeLibrary(Module); }

  void* Entry(const char* Name) {
    void* P = reinterpret_cast<void*>(GetProcAddress(Module, Name));
    EXPECT_NE(P, nullptr) << Name;
    return P;
  }

  // Calls an entry point; checks it removed exactly PopBytes of the pushed
  // arguments and kept EBX and ESI.
  uint32_t Call(const char* Name, uint32_t Eax, uint32_t Edx, uint32_t Ecx,
                std::vector<uint32_t> Stack, int32_t PopBytes) {
    XtAbiOut Out{};
    const uint32_t Result =
        xt_abi_call(Entry(Name), Eax, Edx, Ecx, Stack.data(),
                    static_cast<uint32_t>(Stack.size()), &Out);
    EXPECT_EQ(Out.EspDelta, PopBytes - 4 * static_cast<int32_t>(Stack.size())) << Name;
    EXPECT_TRUE(Out.EsiKept) << Name;
    EXPECT_TRUE(Out.EbxKept) << Name;
    return Result;
  }

  void Register() {
    Calls.clear();
    Call("tlRegisterPlugIn", Addr(&xt_abi_add_action), 0, Addr(&xt_abi_get_var),
         {Addr(&xt_abi_set_var)}, 4);
    Call("tlRegisterScriptProcessor", Addr(&xt_abi_script_line), 0xBAD1, 0xBAD2, {}, 0);
    Call("tlRegisterInterfaceAccess", Addr(&xt_abi_interface_access), 0xBAD1, 0xBAD2, {}, 0);
  }

  uint32_t Exec(int32_t Id, std::vector<const char*> Params) {
    Calls.clear();
    return Call("tlExecAction", static_cast<uint32_t>(Id),
                Params.empty() ? 0 : Addr(Params.data()), 0xBAD3, {}, 0);
  }

  static HMODULE Module;
};
HMODULE AbiTest::Module = nullptr;

TEST_F(AbiTest, InitPlugInTakesThreeRegistersAndRemovesTheHintSlot) {
  char* Title = nullptr;
  char* Author = nullptr;
  char* Hint = nullptr;
  Call("tlInitPlugIn", 0x1234, Addr(&Title), Addr(&Author), {Addr(&Hint)}, 4);
  ASSERT_NE(Title, nullptr);
  ASSERT_NE(Author, nullptr);
  ASSERT_NE(Hint, nullptr);
  EXPECT_STREQ(Title, "xtUtil");
  EXPECT_EQ(std::string(Hint).rfind("This plugin contain", 0), 0u);
  for (char* Block : {Title, Author, Hint}) GlobalFree(Block);
}

TEST_F(AbiTest, RegisterPlugInCallsAddActionWithStackValuesInHostOrder) {
  Register();
  ASSERT_EQ(Calls.size(), 153u);
  for (const Recorded& R : Calls) {
    ASSERT_EQ(R.Which, kAdd);
    ASSERT_NE(R.Edx, 0u);   // name
    ASSERT_NE(R.Ecx, 0u);   // hint, an empty text for headers
    ASSERT_NE(R.Esp12, 0u); // kinds address, pushed first
    // Count (pushed last) is one more than the last index, or 0 with the
    // single placeholder byte.
    if (R.Esp4 == 0) {
      EXPECT_EQ(R.Esp8, 0u);
      EXPECT_EQ(R.Kinds, std::vector<uint8_t>{0});
    } else {
      EXPECT_EQ(R.Esp8, R.Esp4 - 1) << R.A;
    }
  }
  EXPECT_EQ(Calls.front().Eax, 0u);
  EXPECT_EQ(Calls.front().A, "Strings");
  EXPECT_EQ(Calls.front().B, "");
  const Recorded& Last = Calls.back();
  EXPECT_EQ(Last.Eax, 137u);
  EXPECT_EQ(Last.A, "xtColorUnderCursor");
  EXPECT_EQ(Last.Esp4, 1u);
  EXPECT_EQ(Last.Kinds, std::vector<uint8_t>{6});
  const Recorded& Dialog = Calls[49];  // xtOpenFileDialog, action 46
  EXPECT_EQ(Dialog.Eax, 46u);
  EXPECT_EQ(Dialog.Esp4, 8u);
  EXPECT_EQ(Dialog.Esp8, 7u);
  EXPECT_EQ(Dialog.Kinds, (std::vector<uint8_t>{1, 1, 1, 3, 1, 1, 1, 6}));
}

TEST_F(AbiTest, ExecActionAnswersInEaxAndCallsBackInRegisters) {
  Register();
  EXPECT_EQ(Exec(138, {}), 0u);
  EXPECT_EQ(Exec(0, {}), 0u);
  EXPECT_EQ(Exec(-1, {}), 0u);
  EXPECT_TRUE(Calls.empty());

  // set-variable: name in EAX, value in EDX.
  EXPECT_EQ(Exec(10, {"  padded \t", "Out"}), 1u);
  ASSERT_EQ(Calls.size(), 1u);
  EXPECT_EQ(Calls[0].Which, kSetVar);
  EXPECT_EQ(Calls[0].A, "Out");
  EXPECT_EQ(Calls[0].B, "padded");

  // script-line: the line in EAX.
  EXPECT_EQ(Exec(27, {"Beep"}), 1u);
  ASSERT_EQ(Calls.size(), 1u);
  EXPECT_EQ(Calls[0].Which, kScript);
  EXPECT_EQ(Calls[0].A, "Beep");

  // interface-access: request 5 in EAX, a null slot's address in EDX.
  EXPECT_EQ(Exec(36, {" init ", "Found"}), 1u);
  ASSERT_EQ(Calls.size(), 2u);
  EXPECT_EQ(Calls[0].Which, kAccess);
  EXPECT_EQ(Calls[0].Eax, 5u);
  EXPECT_EQ(Calls[0].SlotBefore, 0u);
  EXPECT_EQ(Calls[1].A, "Found");
  EXPECT_EQ(Calls[1].B, "True");

  // get-variable: the name in EAX, a null slot's address in EDX; an action
  // without parameters reads nothing from the (null) parameter array.
  EXPECT_EQ(Exec(32, {}), 1u);
  ASSERT_EQ(Calls.size(), 2u);
  for (const Recorded& R : Calls) {
    EXPECT_EQ(R.Which, kGetVar);
    EXPECT_EQ(R.A, "PubTitle");
    EXPECT_EQ(R.SlotBefore, 0u);
  }
}

TEST_F(AbiTest, MessageLeavesTheStackAsItFoundIt) {
  Call("tlMessage", 0xDEADBEEF, 0xFFFFFFFF, 0x80000000, {}, 0);
  Call("tlMessage", 0, 0, 0, {1, 2, 3}, 0);
}

}  // namespace
