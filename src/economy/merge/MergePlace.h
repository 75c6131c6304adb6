#pragma once
// One parking slot. Its occupant is the first board object among its children; a locked slot takes
// no plane or box.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

class MergeObject;

class MergePlace : public engine::Behaviour {
 public:
  int index = 0;
  engine::Transform* tran = nullptr;
  bool IsLock = false;

  virtual void OnAwake() { tran = &transform(); }
  virtual void OnStart() {}
  virtual void OnMouseDownEvent() {}
  // Starts (true) or ends (false) the slot's highlight.
  virtual void OnSelected(bool) {}

  // The first board object standing here, or none.
  MergeObject* GetTarget() const;
  template <class T>
  T* GetTarget() const {
    for (auto& ch : object().children())
      if (auto* t = ch->GetComponent<T>(); t && !ch->IsPendingDestroy()) return t;
    return nullptr;
  }
  template <class T>
  bool IsEmpty() const {
    return GetTarget<T>() == nullptr;
  }
  bool IsEmptyAndNotLock() const;
  // Whether a touch at the screen point would land on the UI instead.
  static bool IsPointerOverUI(glm::vec2 screen);

  void Awake() override { OnAwake(); }
  void Start() override { OnStart(); }
};

// A slot without label, lock or highlight, for slot templates that need none; locking skips it.
class DefaultMPlace : public MergePlace {};
