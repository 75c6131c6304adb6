#pragma once
// The common base of the virus battle's pooled pickups and floating coins. An item lives in its
// GameItemManager pool for the whole run: a cleaned item is parked at the hide position and marked
// free (dirty) for the next spawn of its key.
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class VenomGameItem : public engine::Behaviour {
 public:
  bool IsDirty() const { return _isDirty; }

  // Under `parent` (world position kept), the parent's depth added to the first renderer's sorting
  // order and every renderer given that order. Nothing happens under the same parent.
  virtual void SetParent(engine::Transform& parent);
  virtual void SetActive(bool isActive) {}
  virtual void Pause() {}
  virtual void Continue() {}
  // Free for reuse, parked at the hide position.
  virtual void Clean();
  // Destroys the scene object.
  virtual void Dispose();

  engine::Transform& tran() const { return *_tran; }

 protected:
  // Each kind calls this when its object is made.
  void AwakeInit();

  engine::Transform* _tran = nullptr;
  std::vector<engine::SpriteRenderer*> _renderers;
  bool _isDirty = false;
};
