// The action table: 16 category headers and 137 actions. One table drives
// both the registration with the host and the dispatch of tlExecAction.
#pragma once

#include <cstddef>
#include <utility>

#include "UTypes.h"

namespace xt {

// Parameter kinds, one byte per declared parameter.
enum TActionParamKind : uint8_t {
  pkNone = 0,    // the single placeholder byte of a row without parameters
  pkText = 1,    // free text, a path, option words, true words
  pkNumber = 3,  // read as a whole number
  pkResult = 6,  // name of a publication variable that receives a result
};

constexpr int32_t kFirstActionId = 1;
constexpr int32_t kLastActionId = 137;
constexpr int kMaxActionParams = 8;

// Calls an execute routine with the host's parameter slots.
using TActionInvoker = bool (*)(PChar* Slots);

struct TActionRow {
  int32_t Id;  // 0 for a category header
  PChar Name;
  PChar Hint;  // empty for a header
  uint8_t Kinds[kMaxActionParams];
  uint8_t Count;
  TActionInvoker Invoke;  // null for a header
};

// All rows in registration order.
extern const TActionRow ActionRows[];
extern const size_t ActionRowCount;

// The row of an action number, or null when the number is unknown.
const TActionRow* FindActionRow(int32_t Id);

// Sends the whole table to the host through AddActionProc.
void RegisterActions();

namespace detail {

// How a routine's parameter is made from the host's slot: the text itself,
// a copy of it, or the address of the slot.
template <typename T>
struct SlotArg;
template <>
struct SlotArg<PChar> {
  static PChar Get(PChar* Slots, size_t I) { return Slots[I] ? Slots[I] : ""; }
};
template <>
struct SlotArg<std::string> {
  static std::string Get(PChar* Slots, size_t I) {
    return Slots[I] ? Slots[I] : "";
  }
};
template <>
struct SlotArg<PChar*> {
  static PChar* Get(PChar* Slots, size_t I) { return &Slots[I]; }
};

template <typename F>
struct RoutineSig;
template <typename... A>
struct RoutineSig<bool (*)(A...)> {
  static constexpr size_t Arity = sizeof...(A);
  template <bool (*Fn)(A...), size_t... I>
  static bool Call([[maybe_unused]] PChar* Slots, std::index_sequence<I...>) {
    return Fn(SlotArg<A>::Get(Slots, I)...);
  }
};

template <auto F>
bool Invoke(PChar* Slots) {
  using S = RoutineSig<decltype(F)>;
  return S::template Call<F>(Slots, std::make_index_sequence<S::Arity>{});
}

}  // namespace detail

constexpr TActionRow Header(PChar Category) {
  return TActionRow{0, Category, "", {pkNone}, 0, nullptr};
}

// An action bound to its execute routine.
template <int32_t Id, auto F, uint8_t... K>
constexpr TActionRow Action(PChar Name, PChar Hint) {
  static_assert(sizeof...(K) <= kMaxActionParams);
  static_assert(detail::RoutineSig<decltype(F)>::Arity == sizeof...(K),
                "the routine's parameters must match the row's kinds");
  return TActionRow{Id, Name, Hint, {K...}, sizeof...(K), &detail::Invoke<F>};
}

}  // namespace xt
