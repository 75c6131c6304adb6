#include "engine/res/ComponentRegistry.h"

#include "engine/TypeName.h"

namespace engine::res {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

ComponentRegistry::Type& ComponentRegistry::Add(std::string name, std::type_index type, Create create) {
  names_.insert_or_assign(type, name);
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
  return TypeName(type);
}

}  // namespace engine::res
