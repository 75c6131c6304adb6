#pragma once
// The flying coins and diamonds. (Seam: keeps the layer the icons will fly in.)
#include "core/Singleton.h"

namespace engine {
class Transform;
}

class FloatItemMgr : public Singleton<FloatItemMgr> {
 public:
  void Init(engine::Transform& parent) { _parent = &parent; }
  engine::Transform* parent() const { return _parent; }

 private:
  friend Singleton<FloatItemMgr>;
  FloatItemMgr() = default;
  engine::Transform* _parent = nullptr;
};
