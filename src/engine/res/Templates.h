#pragma once
// The object templates of one run: each resource is parsed once, then built into copies on demand.
// A copy is named "<template name>(Clone)"; it is built inactive, its components' properties applied
// and its bound fields resolved, and only then activated, so Awake and OnEnable see a whole copy.
// A template that fails (missing, malformed, unknown component type or node key, missing widget)
// leaves nothing behind and the error names the resource.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/scene/Object.h"

namespace engine {
class Runtime;
}

namespace engine::res {

class Templates {
 public:
  explicit Templates(Runtime& rt) : rt_(rt) {}

  // The parsed template, read from the file once per run; throws TemplateError.
  const TemplateNode& Load(std::string_view path);

  struct Result {
    Object* object = nullptr;
    std::string error;  // empty on success
  };
  // A copy under `parent`, or at the root of the scene when there is none.
  Result TryInstantiate(std::string_view path, Object* parent = nullptr) {
    return Build(path, parent, nullptr);
  }
  // The same; a failure is logged and gives nullptr.
  Object* Instantiate(std::string_view path, Object* parent = nullptr);
  // A copy whose root carries a T; a template without one fails like any other error.
  template <class T>
  Result TryInstantiateAs(std::string_view path, Object* parent = nullptr) {
    RootNeeds needs{typeid(T), [](const Object& o) { return o.GetComponent<T>() != nullptr; }};
    return Build(path, parent, &needs);
  }
  // The T of such a copy; a failure is logged and gives nullptr.
  template <class T>
  T* InstantiateAs(std::string_view path, Object* parent = nullptr) {
    Result r = TryInstantiateAs<T>(path, parent);
    if (!r.object) {
      log::Error(r.error);
      return nullptr;
    }
    return r.object->GetComponent<T>();
  }

 private:
  struct RootNeeds {
    std::type_index type;
    std::function<bool(const Object&)> present;
  };
  struct PendingBind;
  Result Build(std::string_view path, Object* parent, const RootNeeds* needs);
  void Fill(Object& obj, const TemplateNode& node, const std::string& nodePath,
            std::vector<PendingBind>& binds);

  Runtime& rt_;
  std::map<std::string, TemplateNode, std::less<>> cache_;
};

// The current runtime's templates.
Templates& CurrentTemplates();
inline Object* Instantiate(std::string_view path, Object* parent = nullptr) {
  return CurrentTemplates().Instantiate(path, parent);
}
template <class T>
T* InstantiateAs(std::string_view path, Object* parent = nullptr) {
  return CurrentTemplates().InstantiateAs<T>(path, parent);
}

}  // namespace engine::res
