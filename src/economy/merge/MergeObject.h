#pragma once
// Base of everything that stands on a slot (planes and gift boxes). It stands on a slot by being a
// child of the slot's object; `isDirty` marks one taken off the board and waiting to leave its
// manager's list. The hooks are the ones the board calls; they do nothing here. The manager that
// makes an object gives it its board before its first hook.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

class MergePlace;
class MergeSystem;

class MergeObject : public engine::Behaviour {
 public:
  MergePlace* place() const;
  void SetBoard(MergeSystem& board) { _board = &board; }

  engine::Transform* tran = nullptr;
  bool isDirty = false;
  int id = 0;

  virtual void OnAwake();
  virtual void OnStart() {}
  virtual void OnClear() {}
  virtual void OnShow() {}
  virtual void OnMerge(glm::vec3 /*pos*/, glm::vec3 /*offset*/) {}
  virtual void DomoveX(glm::vec3 /*pos*/, glm::vec3 /*offset*/, glm::vec3 /*offset2*/) {}
  virtual void OnUnset() {}
  virtual void OnEarning(float /*time*/) {}
  virtual void OnSale() {}
  virtual void OnDestroyDragObj() {}
  virtual void OnMouseDragEvent() {}
  virtual void OnMouseUpEvent() {}
  virtual void OnMouseDownEvent() {}
  // Stands on `place` from now on: a child of its object, keeping the world position.
  virtual void UpatePlace(MergePlace& place, bool isAnim, bool activeLevel);

  void Awake() override { OnAwake(); }
  void Start() override { OnStart(); }

 protected:
  engine::Handle<MergePlace> _place;
  MergeSystem* _board = nullptr;
  bool _canTouch = true;
};
