/*
 * Keeps effect actions by id and the reusable effects by order name. Effects add themselves from
 * Awake, and their objects' active state alone tells playing from resting, so ending one edits no
 * list. Changes to membership raise a shared counter, which lets a caller keep a Count until the
 * counter moves.
 */
#include "battle/common/EffectManager.h"

#include <algorithm>

#include "core/pool/RestingRelease.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

IEffectAction* EffectManager::GetEffAction(unsigned key) const {
  auto it = _effDic.find(key);
  return it == _effDic.end() ? nullptr : it->second.get();
}

void EffectManager::WarmActions(std::initializer_list<unsigned> keys) {
  // The initializer list is walked in order, and an action named twice is warmed twice.
  for (unsigned key : keys)
    if (IEffectAction* action = GetEffAction(key)) action->Warm();
}

void EffectManager::Add(const std::string& order, EffectBehaviour& effect) {
  _poolDic[order].push_back(effect.handle<EffectBehaviour>());
  ++_changes;
}

// The effect is returned still inactive and is not reserved, so a second call gives the same one
// until the caller activates it.
EffectBehaviour* EffectManager::GetEffect(const std::string& order) {
  auto it = _poolDic.find(order);
  if (it == _poolDic.end()) return nullptr;
  for (const auto& h : it->second)
    if (EffectBehaviour* e = h.get(); e && !e->object().activeSelf()) return e;
  return nullptr;
}

template <class F>
void EffectManager::ForActive(const std::string& order, F&& f) {
  auto it = _poolDic.find(order);
  if (it == _poolDic.end()) return;
  // The callback may end the effect: Clean only deactivates the object and leaves this list
  // unchanged, so the walk stays valid.
  for (const auto& h : it->second)
    if (EffectBehaviour* e = h.get(); e && e->object().activeSelf()) f(*e);
}

void EffectManager::Pause(const std::string& order) {
  ForActive(order, [](EffectBehaviour& e) { e.Pause(); });
}
void EffectManager::Play(const std::string& order) {
  ForActive(order, [](EffectBehaviour& e) { e.Play(); });
}
void EffectManager::Stop(const std::string& order) {
  ForActive(order, [](EffectBehaviour& e) { e.Stop(); });
}
void EffectManager::Clean(const std::string& order) {
  ForActive(order, [](EffectBehaviour& e) { e.Clean(); });
}

void EffectManager::Remove(const std::string& order) {
  // Drops only the handles. The effects themselves live on, but GetEffect and the calls by name no
  // longer reach them. The counter rises even when the name was unknown.
  _poolDic.erase(order);
  ++_changes;
}

void EffectManager::Destroy(const std::vector<std::string>& orders) {
  for (const auto& order : orders) {
    auto it = _poolDic.find(order);
    if (it == _poolDic.end()) continue;
    // Playing and resting members both go. Their OnDestroy only raises the counter and does not
    // touch the list being walked.
    for (const auto& h : it->second)
      if (EffectBehaviour* e = h.get()) e->object().scene().Destroy(e->object());
    // The name stays with an empty list, so Count gives 0 at once and new effects can join under
    // it.
    it->second.clear();
    ++_changes;
  }
}

void EffectManager::CleanAll() {
  for (const auto& [order, list] : _poolDic)
    for (const auto& h : list)
      if (EffectBehaviour* e = h.get(); e && e->object().activeSelf()) e->Clean();
}

int EffectManager::ReleaseResting() {
  // Released members leave their lists now, before their objects go.
  ++_changes;
  return pool::ReleaseRestingIn(_poolDic, [](const EffectBehaviour& e) { return !e.object().activeSelf(); });
}

// Handles of destroyed effects can remain in a list, so its size may exceed this number; only
// handles that still resolve are counted.
int EffectManager::Count(const std::string& order) const {
  auto it = _poolDic.find(order);
  if (it == _poolDic.end()) return 0;
  return static_cast<int>(
      std::count_if(it->second.begin(), it->second.end(), [](const auto& h) { return !!h; }));
}

int EffectManager::PooledCount() const {
  int n = 0;
  for (const auto& [name, list] : _poolDic)
    n += static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& h) { return !!h; }));
  return n;
}
