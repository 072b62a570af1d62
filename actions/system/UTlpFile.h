// The reader of other plug-in libraries (TLP files). It plays the host's
// part towards another library for the length of one action call: loads it,
// calls its initialisation entry for its title, author and hint, and its
// registration entry with an add-action callback of its own that collects
// every category header and action the library registers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "UOwned.h"
#include "UTypes.h"

namespace xt {

struct TSehRecord;

// One action another library registered.
struct TTlpAction {
  std::string Hint;
  std::string Name;
  std::string Category;  // CurrentTlpCategory when the action was added
  int32_t ParamCount = 0;  // the 8-bit count passed with the action
};

// The actions of one library in registration order, and the names of its
// category headers.
class TTlpActions {
 public:
  TTlpAction& Add();
  const TTlpAction& GetItem(size_t Index) const { return Items[Index]; }
  size_t Count() const { return Items.size(); }

  std::vector<std::string> Categories;

 private:
  std::vector<TTlpAction> Items;
};

// An error of the reader; its text is what the action reports.
class ETlpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One library file. At most one may be alive at a time: it owns the
// collection that GlobalTlpActions points to while it lives.
class TTlpFile {
 public:
  explicit TTlpFile(std::string FileName);
  ~TTlpFile();
  TTlpFile(const TTlpFile&) = delete;
  TTlpFile& operator=(const TTlpFile&) = delete;

  // Each loads the library on first use; they throw ETlpError (or
  // std::bad_alloc) when it cannot be read.
  std::string GetTlpName();
  std::string GetTlpHint();
  std::string GetTlpAuthor();
  const TTlpActions& GetTlpActions();

  bool IsLoaded() const { return Loaded; }

 private:
  // An entry point found by one of its export names; the first name of each
  // list is in the host's register convention, the others in stdcall.
  struct TTlpEntry {
    void* Proc = nullptr;
    bool RegisterConvention = false;
  };

  void LoadTlpModule();
  void LoadTlpLibrary();
  bool LoadTlpProcedures();
  TTlpEntry FindTlpEntry(const char* const (&ExportNames)[3]) const;
  bool HasTlpEntries() const;
  void* GetTlpProc(const char* ExportName) const;
  bool TlpProcExists(const char* ExportName) const;
  bool IsTlpEffectModule() const;

  std::string Hint;
  std::string Name;
  std::string FileName;
  std::string Author;
  bool Loaded = false;
  // A private copy of the file, when the file is a module the process has
  // loaded already; deleted after the copy is released.
  std::string PrivateCopy;
  TModule Handle;  // the loaded module (the copy, when there is one)
  std::unique_ptr<TTlpActions> Actions;
};

// The collection of the living TTlpFile (null when none lives).
extern TTlpActions* GlobalTlpActions;
// The name of the last category header received, carried from one file to
// the next; empty when the plug-in is loaded.
extern std::string CurrentTlpCategory;

// The registration sink: a header when Hint is empty, else an action.
void AddTlpAction(const std::string& Name, const std::string& Hint,
                  uint8_t Count);

// The add-action callback in the host's register convention (the stack
// values reversed as in TAddActionProc) and in stdcall.
void XT_HOSTCALL TlpAddActionProc(int32_t Id, PChar Name, PChar Hint,
                                  uint32_t Count, int32_t KindsHigh,
                                  const uint8_t* Kinds);
void __attribute__((stdcall)) TlpAddActionProcStd(int32_t Id, PChar Name,
                                                  PChar Hint,
                                                  const uint8_t* Kinds,
                                                  int32_t KindsHigh,
                                                  uint32_t Count);

// The text reported for a structured exception raised while another
// library's code ran.
std::string DescribeTlpFault(const TSehRecord& Record);

// The frame of the four actions: fails with the not-exists message when
// Path names no file, else creates a TTlpFile for Path and runs Work with
// it. An error raised meanwhile (reading the library, or writing the
// variables) goes into "LastError", after the file is released, and
// "False" into ResultVar. Answers whether it succeeded.
bool ReadTlpFile(const std::string& Path, const std::string& ResultVar,
                 const std::function<void(TTlpFile&)>& Work);

}  // namespace xt
