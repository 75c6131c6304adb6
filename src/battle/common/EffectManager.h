#pragma once
// The hit and blast effects: the actions by id, and the reusable effects by order name. A target
// fetches its action once and calls it; the action reuses a free EffectBehaviour of its order name or
// makes one, up to its cap.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/EffectBehaviour.h"
#include "battle/common/HitEffects.h"
#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"

class EffectManager : public Singleton<EffectManager> {
 public:
  // A key already registered keeps its first action.
  void AddEffAction(unsigned key, std::unique_ptr<IEffectAction> action) {
    _effDic.try_emplace(key, std::move(action));
  }
  // The action of `key`, or null.
  IEffectAction* GetEffAction(unsigned key) const;
  // Warms the actions of these keys (see IEffectAction::Warm); an unknown key is skipped.
  void WarmActions(std::initializer_list<unsigned> keys);
  const std::map<unsigned, std::unique_ptr<IEffectAction>>& actions() const { return _effDic; }

  void Add(const std::string& order, EffectBehaviour& effect);
  // The first member of `order` whose object is inactive, or null.
  EffectBehaviour* GetEffect(const std::string& order);
  // Each active member of `order`; an unknown name does nothing.
  void Pause(const std::string& order);
  void Play(const std::string& order);
  void Stop(const std::string& order);
  void Clean(const std::string& order);
  void Remove(const std::string& order);
  void Destroy(const std::vector<std::string>& orders);
  // Ends every playing member of every order (the battle is over).
  void CleanAll();
  // Destroys every resting (inactive) member of every order; the number.
  int ReleaseResting();
  // Members of `order` (alive).
  int Count(const std::string& order) const;
  // Members of every order (alive).
  int PooledCount() const;
  // Goes up whenever a member joins or leaves any order, across every game of the process; while it
  // stands still, each Count is what it was.
  static std::uint64_t changes() { return _changes; }
  // A registered member is gone (its object destroyed, however that came about).
  static void NoteGone() { ++_changes; }

 private:
  friend Singleton<EffectManager>;
  EffectManager() = default;
  template <class F>
  void ForActive(const std::string& order, F&& f);

  std::map<std::string, std::vector<engine::Handle<EffectBehaviour>>> _poolDic;
  std::map<unsigned, std::unique_ptr<IEffectAction>> _effDic;
  static inline std::uint64_t _changes = 0;
};
