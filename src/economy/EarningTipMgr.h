#pragma once
// The floating earning texts over the board. (Seam: no tips are shown yet, so there is nothing to clear.)
namespace engine {
class Transform;
}

class EarningTipMgr {
 public:
  explicit EarningTipMgr(engine::Transform& parent) : _parent(&parent) {}
  void OnClear() {}

 private:
  engine::Transform* _parent;
};
