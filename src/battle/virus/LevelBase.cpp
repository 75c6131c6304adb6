/*
 * Runs pause, resume, cleaning and destruction over the pools of a level and maps virus kinds to
 * their pool keys. An object's own active flag is the whole record of whether it is in use, so
 * these calls and the pool lookup in GetBall must agree on it. Handles may come back null, and
 * such entries are skipped.
 */
#include "battle/virus/LevelBase.h"

#include <algorithm>
#include <array>

#include "battle/virus/VenomCommon.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

constexpr std::array<const char*, 12> kVenomPaths = {
    "Venom/Venom0",       "Venom/VenomHealer",         "Venom/VenomSlower",   "Venom/VenomSpawner",
    "Venom/VenomTracker", "Venom/VenomRegenerationer", "Venom/VenomSplasher", "Venom/VenomSprinter",
    "Venom/VenomBlaster", "Venom/VenomObstacle",       "Venom/VenomTeamer",   "Venom/VenomCopy"};

bool IsActive(const BarrierBase& b) {
  return b.object().activeSelf();
}

}  // namespace

engine::Transform& VenomLayer() {
  return UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_SPRITE_85);
}

// The returned reference stays valid for the rest of the program, so callers may hold it.
const std::string& LevelBase::GetVenomPath(int kind) {
  // Built once: several paths are too long for a string's inline buffer, and every spawn and split
  // looks its pool up by one.
  static const std::array<std::string, kVenomPaths.size() + 1> paths = [] {
    std::array<std::string, kVenomPaths.size() + 1> out;
    for (std::size_t i = 0; i < kVenomPaths.size(); ++i) out[i] = kVenomPaths[i];
    return out;  // the last stays empty, for a kind outside the table
  }();
  if (kind < 0 || kind >= static_cast<int>(kVenomPaths.size())) return paths.back();
  return paths[static_cast<std::size_t>(kind)];
}

// The object must already be owned by a shared pointer; shared_from_this throws otherwise.
engine::Handle<BarrierBase> LevelBase::HandleOf(BarrierBase& b) {
  return engine::Handle<BarrierBase>(std::static_pointer_cast<BarrierBase>(b.shared_from_this()));
}

void LevelBase::DestroyObject(BarrierBase& b) {
  // No callback may reach it between now and the end of the frame, when the scene removes it.
  if (auto* v = dynamic_cast<VenomCommon*>(&b)) v->ReleaseListeners();
  b.object().SetActive(false);
  b.object().scene().Destroy(b.object());
}

void LevelBase::Pause() {
  PauseTimer();
  for (const auto& [key, list] : _objPool) Pause(key);
}

// Uses find instead of the index operator, which would add an empty pool for an unknown key.
void LevelBase::Pause(const std::string& key) {
  auto it = _objPool.find(key);
  if (it == _objPool.end()) return;
  for (auto& h : it->second)
    if (BarrierBase* b = h.get()) b->Pause();
}

void LevelBase::Destroy() {
  for (auto& [key, list] : _objPool) {
    for (auto& h : list)
      if (BarrierBase* b = h.get()) DestroyObject(*b);
    // Destroyed objects are inactive yet still exist until the frame ends, so GetBall would take
    // them for free ones if they stayed listed.
    list.clear();
  }
}

// Kinds 0 and 4 keep "Venom/Venom0" and "Venom/VenomTracker"; every other filled pool with a key
// goes, active objects included. A kind outside the table adds the empty text, which keeps nothing
// more.
void LevelBase::DestroyWithOutType(const std::vector<int>& kinds) {
  std::vector<std::string> keep;
  for (int k : kinds) keep.push_back(GetVenomPath(k));
  for (auto& [key, list] : _objPool) {
    if (key.empty() || list.empty()) continue;
    if (std::find(keep.begin(), keep.end(), key) != keep.end()) continue;
    for (auto& h : list)
      if (BarrierBase* b = h.get()) DestroyObject(*b);
    list.clear();
  }
}

void LevelBase::Stop() {
  StopTimer();
  ForEachPooled([](BarrierBase& b) {
    if (IsActive(b)) b.Continue();
  });
}

void LevelBase::Continue() {
  ResumeTimer();
  ForEachPooled([](BarrierBase& b) {
    if (IsActive(b)) b.Continue();
  });
}

void LevelBase::CleanAllBallList() {
  StopTimer();
  // The lists are walked in place, so a callback given to ForEachPooled must not add to a pool:
  // growing the vector would invalidate the loop.
  ForEachPooled([](BarrierBase& b) {
    if (IsActive(b)) b.Clean();
  });
}

engine::Transform* LevelBase::GetBarrierTran() const {
  for (const auto& [key, list] : _objPool)
    for (const auto& h : list)
      if (BarrierBase* b = h.get(); b && IsActive(*b)) return &b->transform();
  return nullptr;
}

// The pointers are not owned and hold only as long as their objects; use them at once instead of
// storing them.
std::vector<engine::Transform*> LevelBase::GetBarrierTrans() const {
  std::vector<engine::Transform*> out;
  ForEachPooled([&](BarrierBase& b) {
    if (IsActive(b)) out.push_back(&b.transform());
  });
  return out;
}
