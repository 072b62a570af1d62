// Regional settings as Windows reports them, for the date tests.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace xttest {

inline std::string LocaleText(LCTYPE Type) {
  char Buffer[128] = "";
  GetLocaleInfoA(LOCALE_USER_DEFAULT, Type, Buffer, sizeof Buffer);
  return Buffer;
}

// How Windows shows the date as a short date (years 1601 and later).
inline std::string Shown(int Y, int M, int D) {
  SYSTEMTIME T{};
  T.wYear = static_cast<WORD>(Y);
  T.wMonth = static_cast<WORD>(M);
  T.wDay = static_cast<WORD>(D);
  char Buffer[128] = "";
  EXPECT_GT(GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &T, nullptr,
                           Buffer, sizeof Buffer),
            0)
      << Y << "-" << M << "-" << D;
  return Buffer;
}

}  // namespace xttest
