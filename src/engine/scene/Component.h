#pragma once
// Components live on an Object; behaviours are components with the per-frame lifecycle.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Handle.h"

namespace engine {

class Object;
class Transform;
class Scene;

class Component : public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component() = default;
  Object& object() const { return *owner_; }
  // Null until the component is attached.
  Object* owner() const { return owner_; }
  Transform& transform() const;
  bool IsDestroyed() const { return destroyed_; }
  // Registered type name (templates refer to components by it); empty for unregistered types.
  virtual std::string TypeName() const { return {}; }
  template <class T>
  Handle<T> handle() {
    return Handle<T>(std::static_pointer_cast<T>(shared_from_this()));
  }
  // Called once when the owning object is destroyed or the component removed.
  virtual void OnComponentDestroyed() {}

 private:
  friend class Object;
  friend class Scene;
  friend class Behaviour;
  Object* owner_ = nullptr;
  bool destroyed_ = false;
};

// Lifecycle: Awake (when first active), OnEnable, Start (before the first Update), Update, LateUpdate,
// OnDisable, OnDestroy; plus the application events.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool IsActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

  // The per-frame phases a class has code of its own for: the scene walks only the behaviours
  // that have something to do in a phase. Found from the type at AddComponent<T>; a behaviour
  // attached without its type is taken to have all three.
  enum PhaseBits : std::uint8_t { kStartPhase = 1, kUpdatePhase = 2, kLateUpdatePhase = 4, kAllPhases = 7 };
  template <class T>
  static constexpr std::uint8_t PhasesOf() {
    // A class that does not override a phase names Behaviour's own member under its name; one that
    // does (or hides it, or makes it private) names something else, which counts as overriding.
    using Plain = void (Behaviour::*)();
    std::uint8_t p = 0;
    if constexpr (!requires {
                    { &T::Start } -> std::same_as<Plain>;
                  })
      p |= kStartPhase;
    if constexpr (!requires {
                    { &T::Update } -> std::same_as<Plain>;
                  })
      p |= kUpdatePhase;
    if constexpr (!requires {
                    { &T::LateUpdate } -> std::same_as<Plain>;
                  })
      p |= kLateUpdatePhase;
    return p;
  }
  std::uint8_t phases() const { return phases_; }

 private:
  friend class Object;
  friend class Scene;
  std::uint8_t phases_ = kAllPhases;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable ran and OnDisable is owed
};

}  // namespace engine
