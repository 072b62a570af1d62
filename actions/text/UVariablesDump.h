// The publication's variables as the host dumps them: the host writes every
// variable to a file on "SaveVariables", which is the only way to learn
// their names. Used by xtClearVariables and xtSaveVariables.
#pragma once

#include <string>
#include <string_view>

#include "UTypes.h"

namespace xt {

// The items of a name list: "|" and "," both separate; each item trimmed.
// An item holding "*" anywhere stands for a prefix: itself without its last
// character (so "*" alone is the empty prefix, which matches everything).
struct TNameItem {
  std::string Text;  // the trimmed item
  bool IsPrefix = false;
  std::string Prefix() const { return Text.substr(0, Text.size() - 1); }
};
std::vector<TNameItem> ParseNameList(std::string_view List);

// The name of a dump line: its text before the first "=" (the value is the
// text after it); a line without "=" has the empty name.
std::string_view DumpLineName(std::string_view Line);
// Case-sensitive prefix test; the empty prefix matches every line, a line
// with the empty name only the empty prefix.
bool DumpLineMatches(std::string_view Line, std::string_view Prefix);

// Takes the dump into a new temporary file, reads it and deletes the file.
// Every temporary file it made and could not delete at once is deleted
// again when the object goes.
class TVariablesDump {
 public:
  TVariablesDump() = default;
  TVariablesDump(const TVariablesDump&) = delete;
  TVariablesDump& operator=(const TVariablesDump&) = delete;
  ~TVariablesDump();

  // Asks the host for a dump and replaces Lines with what it wrote (none
  // when it wrote no file or the file cannot be read).
  void Take();
  bool Empty() const { return Lines.empty(); }

  TArrayStrings Lines;

 private:
  TArrayStrings Paths;  // every temporary path handed to the host
};

}  // namespace xt
