#pragma once
// The hit and blast effects by id. (Seam: keeps the registered actions; playing them arrives with the
// battle machinery.)
#include <map>
#include <memory>

#include "battle/common/HitEffects.h"
#include "core/base/Singleton.h"

class EffectManager : public Singleton<EffectManager> {
 public:
  void AddEffAction(int id, std::unique_ptr<EffAction> action) { _actions[id] = std::move(action); }
  const std::map<int, std::unique_ptr<EffAction>>& actions() const { return _actions; }

 private:
  friend Singleton<EffectManager>;
  EffectManager() = default;
  std::map<int, std::unique_ptr<EffAction>> _actions;
};
