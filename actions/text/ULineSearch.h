// What the two line searches share: the blank test, reading the source (a
// file's bytes or the text itself), the case rule and the code page's
// character boundaries, then the scan of ULineScan.
#pragma once

#include "ULineScan.h"

namespace xt {

enum class TLineSource {
  Blank,       // blank source or search text: nothing searched
  Unreadable,  // an existing file that could not be read (or no memory)
  Searched,
};

struct TLineSearch {
  TLineSource Source = TLineSource::Blank;
  TLineScanResult Scan;
};

// Searches the lines of Source (the path of an existing file, read piece
// by piece, or else the text itself) for Search; case counts when CaseFlag is a true word,
// otherwise both sides are upper-cased for the user's locale. Sink gets the
// number of each matching line in order. Nothing here throws.
TLineSearch SearchSourceLines(const char* Source, const char* Search,
                              const char* CaseFlag, const TLineSink& Sink);

// The size of the pieces a file is read in (tests make it small, so that
// lines, CR LF pairs and characters meet the pieces' edges); 0 restores
// the usual size.
void SetLinePieceSize(size_t Size);

// The same rule for the case of each line, as the scan applies it (exposed
// for tests): Text upper-cased by the user's locale.
std::string UpperCaseText(std::string_view Text);

}  // namespace xt
