// A small plug-in library of the tests' own, for the TLP-file reader. It
// holds every entry-point form the reader knows; each .def file beside it
// makes one library by choosing which of them to export under which name.
// Every entry point, and the library's loading and unloading, appends its
// name and ";" to the process's environment variable XT_TLP_CALLS, so a
// test sees what was called, in order.
#include <windows.h>

#include <cstdint>
#include <string>

#define REGISTER_CALL __attribute__((regparm(3), stdcall))
#define STD_CALL __attribute__((stdcall))

namespace {

using AddActionReg = void(REGISTER_CALL*)(int32_t Id, const char* Name,
                                          const char* Hint, uint32_t Count,
                                          int32_t KindsHigh,
                                          const uint8_t* Kinds);
using AddActionStd = void(STD_CALL*)(int32_t Id, const char* Name,
                                     const char* Hint, const uint8_t* Kinds,
                                     int32_t KindsHigh, uint32_t Count);
using GetVarFn = void(REGISTER_CALL*)(const char* Name, char** Slot);

void Record(const char* Call) {
  char Text[1024] = "";
  GetEnvironmentVariableA("XT_TLP_CALLS", Text, sizeof Text);
  const std::string Calls = std::string(Text) + Call + ";";
  SetEnvironmentVariableA("XT_TLP_CALLS", Calls.c_str());
}

struct Row {
  int32_t Id;
  const char* Name;
  const char* Hint;  // null or empty: a category header
  uint32_t Count;
};

// An action before any header, a header with a number, a header with a
// null hint, a count of 256, a "header" with a hint, and a last header.
const Row Rows[] = {
    {1, "Orphan", "Registered before any header", 1},
    {7, "First", "", 0},
    {2, "Alpha", "The first action", 2},
    {0, "Second", nullptr, 0},
    {3, "Wide", "Its count is 256", 256},
    {0, "Hinted", "A header row with a hint", 0},
    {0, "Last", "", 0},
};
const uint8_t Kinds[8] = {1, 6, 0, 0, 0, 0, 0, 0};

char Title[] = "Test title";
char Author[] = "Test author";
char Hint[] = "Test hint";
char StdTitle[] = "Stdcall title";
char Empty[] = "";

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD Reason, LPVOID) {
  if (Reason == DLL_PROCESS_ATTACH) Record("attach");
  if (Reason == DLL_PROCESS_DETACH) Record("detach");
  return TRUE;
}

void REGISTER_CALL RegInit(uint32_t, char** TitleSlot, char** AuthorSlot,
                           char** HintSlot) {
  Record("RegInit");
  *TitleSlot = Title;
  *AuthorSlot = Author;
  *HintSlot = Hint;
}

void STD_CALL StdInit(uint32_t, char** TitleSlot, char** AuthorSlot,
                      char** HintSlot) {
  Record("StdInit");
  *TitleSlot = StdTitle;
  *AuthorSlot = Author;
  *HintSlot = Hint;
}

// Leaves the hint slot as it was, empties the author and clears the title.
void REGISTER_CALL SparseInit(uint32_t, char** TitleSlot, char** AuthorSlot,
                              char**) {
  Record("SparseInit");
  *TitleSlot = nullptr;
  *AuthorSlot = Empty;
}

void STD_CALL FaultInit(uint32_t, char**, char**, char**) {
  Record("FaultInit");
  *static_cast<volatile int*>(nullptr) = 1;
}

void REGISTER_CALL RegRegister(AddActionReg AddAction, void*, void*, void*) {
  Record("RegRegister");
  for (const Row& R : Rows)
    AddAction(R.Id, R.Name, R.Hint, R.Count, R.Count ? int32_t(R.Count) - 1 : 0,
              Kinds);
}

void STD_CALL StdRegister(AddActionStd AddAction, void*, void*, void*) {
  Record("StdRegister");
  for (const Row& R : Rows)
    AddAction(R.Id, R.Name, R.Hint, Kinds, R.Count ? int32_t(R.Count) - 1 : 0,
              R.Count);
}

// Registers one action, then reads a variable through the get-variable
// callback, which the reader hands over as null.
void REGISTER_CALL FaultRegister(AddActionReg AddAction, void*, GetVarFn GetVar,
                                 void*) {
  Record("FaultRegister");
  AddAction(1, "Before the fault", "Registered before the fault", 0, 0, Kinds);
  char* Slot = nullptr;
  GetVar("Anything", &Slot);
}

// Hands the add-action callback a name that is no address at all.
void REGISTER_CALL BadTextRegister(AddActionReg AddAction, void*, void*, void*) {
  Record("BadTextRegister");
  AddAction(1, reinterpret_cast<const char*>(16), "Bad name", 0, 0, Kinds);
}

// Raises a software exception, as a native library reports an error, and
// leaves it to its caller.
void REGISTER_CALL RaiseRegister(AddActionReg, void*, void*, void*) {
  Record("RaiseRegister");
  const ULONG_PTR Parameters[2] = {0x1234, 0x5678};
  RaiseException(0x0EEDFADE, 0, 2, Parameters);
  Record("continued");
}

void STD_CALL EffectEntry(void*, void*, void*, void*) { Record("Effect"); }

}  // extern "C"
