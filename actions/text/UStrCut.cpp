#include "UStrCut.h"

namespace xt {

std::string_view Cut(std::string_view Text, int64_t Start, int64_t Count) {
  if (Text.empty()) return {};
  if (Start < 1) Start = 1;
  const int64_t Length = static_cast<int64_t>(Text.size());
  if (Start > Length) return {};
  if (Count < 0) return {};
  const int64_t Rest = Length - Start + 1;
  if (Count > Rest) Count = Rest;
  return Text.substr(static_cast<size_t>(Start - 1), static_cast<size_t>(Count));
}

}  // namespace xt
