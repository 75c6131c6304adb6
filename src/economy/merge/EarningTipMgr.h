#pragma once
// The pool of earning tips and the tips in flight. Tips spawned since the last update wait in a
// cache list, so that clearing reaches them too.
#include <vector>

#include "core/pool/BehviourObjectPool.h"
#include "economy/merge/PlaneEarningTip.h"
#include "engine/scene/Handle.h"

class EarningTipMgr {
 public:
  static constexpr const char* kTemplate = "Effect/eff_earning_tip";
  static constexpr std::size_t kReserved = 64;

  // The tips are made under `parent` (UI layer 80).
  explicit EarningTipMgr(engine::Object& parent);

  template <class T>
  T* Spawn() {
    engine::Handle<PlaneEarningTip> tip = _pool.Allocate();
    if (!tip) return nullptr;
    tip->SetManager(*this);
    _cachelist.push_back(tip);
    return tip.get();
  }
  template <class T>
  bool Recycle(T& tip) {
    return _pool.Recycle(tip.template handle<PlaneEarningTip>());
  }
  void OnUpdate();
  void OnClear();
  std::size_t inFlight() const { return _list.size() + _cachelist.size(); }
  // Tips resting in the pool.
  int resting() const { return _pool.Count(); }

 private:
  BehviourObjectPool<PlaneEarningTip> _pool;
  std::vector<engine::Handle<PlaneEarningTip>> _list;
  std::vector<engine::Handle<PlaneEarningTip>> _cachelist;
};
