#include "UStrRules.h"

#include <new>
#include <stdexcept>

namespace xt {

size_t CharLengthAt(std::string_view Text, size_t At, LeadByteTest IsLead) {
  return IsLead(static_cast<unsigned char>(Text[At])) && At + 1 < Text.size() ? 2
                                                                              : 1;
}

bool IsTrailByteAt(std::string_view Text, size_t Index, LeadByteTest IsLead) {
  size_t At = 0;
  while (At < Index) At += CharLengthAt(Text, At, IsLead);
  return At > Index;
}

size_t LastCharStart(std::string_view Text, LeadByteTest IsLead) {
  size_t At = 0, Last = 0;
  while (At < Text.size()) {
    Last = At;
    At += CharLengthAt(Text, At, IsLead);
  }
  return Last;
}

namespace {

// True when a single-byte character equal to Quote starts at At.
bool QuoteAt(std::string_view Text, size_t At, char Quote, LeadByteTest IsLead) {
  return At < Text.size() && Text[At] == Quote &&
         CharLengthAt(Text, At, IsLead) == 1;
}

}  // namespace

std::string QuoteText(std::string_view Text, char Quote, LeadByteTest IsLead) {
  std::string Out;
  Out.reserve(Text.size() + 2);
  Out.push_back(Quote);
  for (size_t At = 0; At < Text.size();) {
    const size_t Length = CharLengthAt(Text, At, IsLead);
    if (Length == 1 && Text[At] == Quote) Out.push_back(Quote);
    Out.append(Text.substr(At, Length));
    At += Length;
  }
  Out.push_back(Quote);
  return Out;
}

std::string UnquoteText(std::string_view Text, char Quote, LeadByteTest IsLead) {
  if (Text.empty() || !QuoteAt(Text, 0, Quote, IsLead)) return std::string(Text);
  std::string Content;
  bool Closed = false;
  size_t At = 1;
  while (At < Text.size()) {
    if (QuoteAt(Text, At, Quote, IsLead)) {
      if (QuoteAt(Text, At + 1, Quote, IsLead)) {
        Content.push_back(Quote);
        At += 2;
        continue;
      }
      Closed = true;
      break;
    }
    const size_t Length = CharLengthAt(Text, At, IsLead);
    Content.append(Text.substr(At, Length));
    At += Length;
  }
  const bool EndsWithQuote = QuoteAt(Text, LastCharStart(Text, IsLead), Quote, IsLead);
  if (Closed) {
    if (!Content.empty()) return Content;
    return EndsWithQuote ? std::string() : std::string(Text);
  }
  if (!EndsWithQuote) return std::string(Text);
  if (!Content.empty()) Content.resize(LastCharStart(Content, IsLead));
  return Content;
}

std::string ReverseText(std::string_view Text, LeadByteTest IsLead) {
  std::string Out(Text.size(), '\0');
  size_t End = Text.size();
  for (size_t At = 0; At < Text.size();) {
    const size_t Length = CharLengthAt(Text, At, IsLead);
    End -= Length;
    Text.copy(Out.data() + End, Length, At);
    At += Length;
  }
  return Out;
}

bool RepeatText(std::string_view Text, int32_t Count, size_t Limit,
                std::string& Result) {
  Result.clear();
  if (Count <= 0 || Text.empty()) return true;
  const uint64_t Size = static_cast<uint64_t>(Text.size()) * static_cast<uint64_t>(Count);
  if (Size > Limit) return false;
  try {
    Result.reserve(static_cast<size_t>(Size));
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  for (int32_t I = 0; I < Count; ++I) Result.append(Text);
  return true;
}

}  // namespace xt
