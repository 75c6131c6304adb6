#pragma once
// The fields of a widget holder that a template binds, each declared once: a VELMORA_BIND line
// declares the field and enters it, under its own name, in the holder's table.
// ComponentRegistry::Register binds every entry, so a template's "bind" keys are the field names and
// nothing lists the fields a second time; a test can walk the same table (ForEachBindable).
//
//   class TipViewComponent : public engine::Behaviour {
//    public:
//     VELMORA_BINDABLE(TipViewComponent)
//     VELMORA_BIND(engine::Label*, txtTip);               // the Label on the object at the path
//     VELMORA_BIND(std::vector<engine::Image*>, icons);   // one Image per path of a list
//   };
//
// The table is counted while the class is read: every line declares, without defining it, an
// overload of BindableCount for the next rank, so overload resolution from the highest rank finds the
// last one declared so far, and its return type is the number of fields before the line. A holder
// derived from one inherits its table; it does not add to it (its own VELMORA_BINDABLE would start a
// new table that hides the inherited one).
#include <type_traits>
#include <utility>

namespace engine::res::bindable {

inline constexpr int kMaxFields = 200;

template <int N>
struct Rank : Rank<N - 1> {};
template <>
struct Rank<0> {};

template <int N>
using Index = std::integral_constant<int, N>;

template <class Member>
struct Field {
  const char* name;
  Member member;
};

template <class T>
constexpr int CountOf() {
  if constexpr (requires { T::BindableCount(Rank<kMaxFields>{}); }) {
    constexpr int count = decltype(T::BindableCount(Rank<kMaxFields>{}))::value;
    static_assert(count < kMaxFields, "more bindable fields than kMaxFields can count");
    return count;
  } else {
    return 0;
  }
}

template <class T, class Fn, int... I>
void ForEach(Fn& fn, std::integer_sequence<int, I...>) {
  (fn(T::BindableAt(Index<I>{})), ...);
}

}  // namespace engine::res::bindable

namespace engine::res {

// Calls `fn` with each bindable field of T (a bindable::Field: name and member pointer), in the
// order they are declared.
template <class T, class Fn>
void ForEachBindable(Fn&& fn) {
  if constexpr (bindable::CountOf<T>() > 0)
    bindable::ForEach<T>(fn, std::make_integer_sequence<int, bindable::CountOf<T>()>{});
}

}  // namespace engine::res

// Opens the holder's table; once, before its first VELMORA_BIND.
#define VELMORA_BINDABLE(Class) \
  using BindableSelf = Class;   \
  static ::engine::res::bindable::Index<0> BindableCount(::engine::res::bindable::Rank<0>);

// A field, null (or empty) until bound: a pointer to an Object or to a component, or a vector of them.
#define VELMORA_BIND(Type, name)                                                                      \
  static auto BindableAt(::engine::res::bindable::Index<VELMORA_BINDABLE_NEXT>) {                     \
    return ::engine::res::bindable::Field<decltype(&BindableSelf::name)>{#name, &BindableSelf::name}; \
  }                                                                                                   \
  static ::engine::res::bindable::Index<VELMORA_BINDABLE_NEXT + 1> BindableCount(                     \
      ::engine::res::bindable::Rank<VELMORA_BINDABLE_NEXT + 1>);                                      \
  Type name {}

#define VELMORA_BINDABLE_NEXT \
  decltype(BindableCount(::engine::res::bindable::Rank<::engine::res::bindable::kMaxFields>{}))::value
