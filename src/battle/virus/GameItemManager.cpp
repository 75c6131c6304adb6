/*
 * Keeps handles to pickups in one list per key and hands out again those whose IsDirty() is true,
 * which here means free. Spawning and warming fill the lists; clean, pause and continue skip free
 * items. An item that no longer exists leaves a null handle, so each loop tests the handle before
 * using it.
 */
#include "battle/virus/GameItemManager.h"

#include "battle/common/BulletManager.h"
#include "battle/common/PlayerManager.h"
#include "battle/virus/ItemBase.h"
#include "core/pool/RestingRelease.h"
#include "core/ui/UIViewManager.h"
#include "engine/Runtime.h"
#include "engine/physics/Physics2D.h"
#include "engine/res/Templates.h"

GameItemManager::GameItemManager() {
  // The pickups meet the plane and the walls, never one another or the bullets.
  auto& physics = engine::Runtime::Current().Get<engine::Physics2D>();
  physics.IgnoreLayerCollision(ItemBase::kItemLayer, ItemBase::kItemLayer);
  physics.IgnoreLayerCollision(ItemBase::kItemLayer, BulletManager::kBulletLayer);
}

engine::Transform& GameItemManager::parent() {
  if (!_parent) _parent = &UIViewManager::Instance().GetLayerTran(75);
  return *_parent;
}

// Looks up by view first, so a std::string is built only for a new key. Map nodes don't move, so
// the reference stays valid when other keys are added.
GameItemManager::List& GameItemManager::PoolFor(std::string_view key) {
  auto it = _poolDic.find(key);
  if (it == _poolDic.end()) it = _poolDic.emplace(std::string(key), List{}).first;
  return it->second;
}

// The key alone chooses the pool; resPath is read only when no free item is found.
VenomGameItem* GameItemManager::SpawnIn(std::string_view key, std::string_view resPath,
                                        engine::Transform& parent) {
  List& list = PoolFor(key);
  for (const auto& h : list) {
    VenomGameItem* item = h.get();
    if (item && item->IsDirty()) {
      item->SetParent(parent);
      return item;
    }
  }
  auto* made = engine::res::InstantiateAs<VenomGameItem>(resPath);
  if (!made) return nullptr;
  made->SetParent(parent);
  list.push_back(made->handle<VenomGameItem>());
  return made;
}

void GameItemManager::Warm(std::string_view key, std::string_view resPath, int count) {
  List& list = PoolFor(key);
  // Counts every entry, in play or free: with 3 in the list and a count of 5, two are built.
  if (static_cast<int>(list.size()) >= count) return;
  list.reserve(static_cast<std::size_t>(count));
  while (static_cast<int>(list.size()) < count) {
    auto* made = engine::res::InstantiateAs<VenomGameItem>(resPath);
    // Stopping here is what ends the loop when the template fails, since the list would never
    // reach the count.
    if (!made) return;
    made->SetParent(parent());
    list.push_back(made->handle<VenomGameItem>());
    made->Clean();
  }
}

void GameItemManager::Clean(std::string_view key) {
  for (const auto& h : PoolFor(key))
    if (VenomGameItem* item = h.get(); item && !item->IsDirty()) item->Clean();
}

void GameItemManager::Pause(std::string_view key) {
  for (const auto& h : PoolFor(key))
    if (VenomGameItem* item = h.get(); item && !item->IsDirty()) item->Pause();
}

void GameItemManager::Continue(std::string_view key) {
  for (const auto& h : PoolFor(key))
    if (VenomGameItem* item = h.get(); item && !item->IsDirty()) item->Continue();
}

// Disposes free and in-play items alike, then drops their handles; the key stays with an empty
// list. An unknown key is not added.
void GameItemManager::Destroy(std::string_view key) {
  auto it = _poolDic.find(key);
  if (it == _poolDic.end()) return;
  for (const auto& h : it->second)
    if (VenomGameItem* item = h.get()) item->Dispose();
  it->second.clear();
}

int GameItemManager::ReleaseResting() {
  return pool::ReleaseRestingIn(
      _poolDic, [](VenomGameItem& item) { return item.IsDirty(); },
      [](VenomGameItem& item) { item.Dispose(); });
}

void GameItemManager::CleanCoins() {
  Clean(ResourcePath::FLOATCOIN);
  Clean(ResourcePath::NoAnimCoin);
}

void GameItemManager::CleanAllItems() {
  // Cleared here too, so cleaning during a pause does not leave isPause() true.
  _isPause = false;
  for (const char* path : ResourcePath::ITEM_LIST) Clean(path);
}

void GameItemManager::PauseAllItems() {
  _isPause = true;
  PlayerManager::Instance().WingmanPause();
  for (const char* path : ResourcePath::ITEM_LIST) Pause(path);
}

void GameItemManager::ContinueAllItems() {
  _isPause = false;
  PlayerManager::Instance().WingmanPlay();
  for (const char* path : ResourcePath::ITEM_LIST) Continue(path);
}

// Unlike PoolFor, adds nothing for an unknown key and returns null instead.
const GameItemManager::List* GameItemManager::PoolOf(std::string_view key) const {
  auto it = _poolDic.find(key);
  return it == _poolDic.end() ? nullptr : &it->second;
}
