/*
 * Holds the tables that turn a template's type names and node keys into code: constructors, field
 * binders and handlers. A table keyed by C++ type gives the name back for messages.
 */
#include "engine/res/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::res {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

ComponentRegistry::Type& ComponentRegistry::Add(std::string name, std::type_index type, Create create) {
  names_.insert_or_assign(type, name);
  // A std::map entry keeps its address when others are added, so a Builder can go on filling this
  // one. A repeated name starts again with no apply and no fields.
  Type& t = types_[name];
  t = Type{name, std::move(create), nullptr, {}};
  return t;
}

void ComponentRegistry::RegisterNodeKey(std::string key, NodeHandler handler) {
  nodeKeys_.insert_or_assign(std::move(key), std::move(handler));
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : &it->second;
}

const ComponentRegistry::NodeHandler* ComponentRegistry::FindNodeKey(std::string_view key) const {
  auto it = nodeKeys_.find(key);
  return it == nodeKeys_.end() ? nullptr : &it->second;
}

std::string ComponentRegistry::NameOf(std::type_index type) const {
  if (auto it = names_.find(type); it != names_.end()) return it->second;
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? demangled.get() : type.name();
}

}  // namespace engine::res
