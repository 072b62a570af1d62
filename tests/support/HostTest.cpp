#include "HostTest.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace xttest {

std::string PluginPath() { return xthost::BesideProgram("xtUtilR.tlp"); }

void HostTest::SetUp() {
  std::string Error;
  ASSERT_TRUE(Host.Start(PluginPath(), &Error)) << Error;
  Host.ClearRecords();
}

uint32_t HostTest::Exec(int32_t Id, const std::vector<std::string>& Params) {
  Host.ClearRecords();
  return Host.Exec(Id, Params);
}

Writes HostTest::Written() const {
  Writes Out;
  for (const auto& W : Host.Writes) Out.emplace_back(W.Name, W.Value);
  return Out;
}

std::string HostTest::Wrote(const std::string& Name) const {
  std::string Value = "<unset>";
  for (const auto& W : Host.Writes)
    if (lstrcmpiA(W.Name.c_str(), Name.c_str()) == 0) Value = W.Value;
  return Value;
}

TempDir::TempDir() {
  char Base[MAX_PATH];
  GetTempPathA(MAX_PATH, Base);
  static int Counter = 0;
  for (;;) {
    Root = std::string(Base) + "xttest-" + std::to_string(GetCurrentProcessId()) +
           "-" + std::to_string(++Counter);
    if (CreateDirectoryA(Root.c_str(), nullptr)) break;
  }
}

TempDir::~TempDir() {
  // A file dialog may have made a folder inside this one the current
  // folder, which would keep it from being removed: step out first.
  char Current[MAX_PATH * 2] = {};
  const DWORD Length = GetCurrentDirectoryA(sizeof Current, Current);
  if (Length > 0 && Length < sizeof Current &&
      CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, Current,
                     static_cast<int>(std::min<size_t>(Length, Root.size())), Root.c_str(),
                     static_cast<int>(Root.size())) == CSTR_EQUAL &&
      (Length == Root.size() || Current[Root.size()] == '\\')) {
    char Base[MAX_PATH];
    if (GetTempPathA(MAX_PATH, Base)) SetCurrentDirectoryA(Base);
  }
  // Double zero-terminated list for the shell's delete.
  std::string From = Root;
  From.push_back('\0');
  From.push_back('\0');
  SHFILEOPSTRUCTA Op{};
  Op.wFunc = FO_DELETE;
  Op.pFrom = From.c_str();
  Op.fFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
  SHFileOperationA(&Op);
}

TGuardedPage::TGuardedPage() {
  SYSTEM_INFO Info;
  GetSystemInfo(&Info);
  const size_t Page = Info.dwPageSize;
  Block = static_cast<char*>(
      VirtualAlloc(nullptr, 2 * Page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  DWORD Old = 0;
  if (Block && VirtualProtect(Block + Page, Page, PAGE_NOACCESS, &Old)) Last = Block + Page;
}

TGuardedPage::~TGuardedPage() {
  if (Block) VirtualFree(Block, 0, MEM_RELEASE);
}

void WriteFileBytes(const std::string& Path, const std::string& Bytes) {
  std::ofstream File(Path, std::ios::binary | std::ios::trunc);
  File << Bytes;
}

std::string ReadFileBytes(const std::string& Path) {
  std::ifstream File(Path, std::ios::binary);
  std::ostringstream Out;
  Out << File.rdbuf();
  return Out.str();
}

bool PathExists(const std::string& Path) {
  return GetFileAttributesA(Path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace xttest
