#pragma once
// A named node of the scene tree with a transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class Object : public std::enable_shared_from_this<Object> {
 public:
  using Ptr = std::shared_ptr<Object>;

  // Creates an object under `parent` (or at the root of the current scene).
  static Object& Create(std::string name, Object* parent = nullptr);
  static Object& Create(Scene& scene, std::string name, Object* parent = nullptr);

  Object(Scene& scene, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return scene_; }
  Object* parent() const { return parent_; }
  const std::vector<Ptr>& children() const { return children_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);

  int layer = 0;
  std::string tag = "Untagged";

  bool IsDestroyed() const { return destroyed_; }
  bool IsPendingDestroy() const { return pendingDestroy_; }
  Handle<Object> handle() { return Handle<Object>(shared_from_this()); }

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto c = std::make_shared<T>(std::forward<A>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>)
      static_cast<Behaviour&>(*c).phases_ = Behaviour::PhasesOf<T>();
    T& ref = *c;
    Attach(c);
    return ref;
  }
  void AddComponentShared(std::shared_ptr<Component> c) { Attach(std::move(c)); }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    return out;
  }
  // Depth first, this object included; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  // Changes whenever a component is added or removed, so a cache of the list can tell it is stale.
  std::uint32_t componentsVersion() const { return componentsVersion_; }
  // Components attached to any object so far: a pass that noted which objects lack some kind of
  // component can tell, without visiting them, that none has gained one since.
  static std::uint64_t attachments();

  // A descendant by slash-separated names ("panel/txt_tip"); nullptr when there is none.
  Object* Find(std::string_view path) const;
  Object* FindChild(std::string_view name) const;
  // Names from the root down, joined by '/'.
  std::string Path() const;

 private:
  friend class Scene;
  friend class Transform;
  friend class Behaviour;
  void Attach(std::shared_ptr<Component> c);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
  }
  // Lifecycle propagation when the effective active state changes.
  void NotifyActivation(bool nowActive);

  Scene& scene_;
  std::string name_;
  Transform transform_;
  Object* parent_ = nullptr;
  std::vector<Ptr> children_;
  std::vector<std::shared_ptr<Component>> components_;
  std::uint32_t componentsVersion_ = 0;
  bool active_ = true;
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
};

}  // namespace engine
