#pragma once
// What a copy of a shipped template leaves unbound in its widget holder.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/res/Bindable.h"
#include "engine/scene/Object.h"

namespace idletest {

// The fields of a holder left empty by a copy of its template; "no holder" when it has none.
template <class Holder>
std::vector<std::string> Unbound(engine::Object& root) {
  auto* holder = root.GetComponent<Holder>();
  if (!holder) return {"no holder"};
  std::vector<std::string> unbound;
  engine::res::ForEachBindable<Holder>([&](const auto& field) {
    const auto& value = holder->*field.member;
    bool bound;
    if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(value)>>)
      bound = value != nullptr;
    else
      bound = !value.empty();
    if (!bound) unbound.push_back(field.name);
  });
  return unbound;
}

}  // namespace idletest
