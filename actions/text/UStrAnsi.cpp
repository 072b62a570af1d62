#include "UStrAnsi.h"

#include <windows.h>

namespace xt {

bool IsAnsiLeadByte(unsigned char Byte) { return IsDBCSLeadByte(Byte) != FALSE; }

bool SameStrLocale(std::string_view A, std::string_view B) {
  // An empty view may carry no address, which the system call rejects.
  const char* PA = A.empty() ? "" : A.data();
  const char* PB = B.empty() ? "" : B.data();
  return CompareStringA(LOCALE_USER_DEFAULT, 0, PA, static_cast<int>(A.size()), PB,
                        static_cast<int>(B.size())) == CSTR_EQUAL;
}

}  // namespace xt
