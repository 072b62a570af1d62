#include "UVariablesDump.h"

#include <windows.h>

#include <new>

#include "UUtilities.h"
#include "UWholeSplit.h"

namespace xt {

std::vector<TNameItem> ParseNameList(std::string_view List) {
  // "|" separates like ",". The second byte of a double-byte character may
  // have the code of "|" (in code page 932, for example): it does not
  // separate. No such byte has the code of ",".
  std::vector<TNameItem> Items;
  for (const std::string& Part : SplitStringWhole("|", List, IsAnsiLeadByte)) {
    for (const std::string& Piece : SplitString(",", Part)) {
      TNameItem Item;
      Item.Text = TrimText(Piece);
      Item.IsPrefix = Item.Text.find('*') != std::string::npos;
      Items.push_back(std::move(Item));
    }
  }
  return Items;
}

std::string_view DumpLineName(std::string_view Line) {
  const size_t Equal = Line.find('=');
  return Equal == std::string_view::npos ? std::string_view() : Line.substr(0, Equal);
}

bool DumpLineMatches(std::string_view Line, std::string_view Prefix) {
  return DumpLineName(Line).starts_with(Prefix);
}

namespace {

void DeleteIfThere(const std::string& Path) {
  if (GetFileAttributesA(Path.c_str()) != INVALID_FILE_ATTRIBUTES)
    DeleteFileA(Path.c_str());
}

}  // namespace

TVariablesDump::~TVariablesDump() {
  for (const std::string& Path : Paths) DeleteIfThere(Path);
}

void TVariablesDump::Take() {
  Lines.clear();
  const std::string Path = MakeTempFilePath("");
  Paths.push_back(Path);
  RunHostScriptLine(FormatText("SaveVariables \"%s\"", {Path}));
  if (!FileExists(Path)) return;
  std::string Data;
  bool Read = false;
  try {
    Read = ReadWholeFile(Path, Data);
  } catch (const std::bad_alloc&) {
    // A dump too large to hold is treated like one that cannot be read.
    Data.clear();
  }
  DeleteFileA(Path.c_str());
  if (Read) ForEachLine(Data, [this](std::string_view Line) { Lines.emplace_back(Line); });
}

}  // namespace xt
