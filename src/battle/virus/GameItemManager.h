#pragma once
// The pools of the virus battle's pickups and floating coins, one list per key (the template's
// path). A spawn reuses the first free item of its key, else builds one from the template, so a pool
// grows to the most items of its key in play at once. The battle flow pauses, resumes and cleans
// the pickups of kItemList together; the coins and the boss's virus shield are not in it.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/virus/VenomGameItem.h"
#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"

namespace engine {
class Transform;
}

class GameItemManager : public Singleton<GameItemManager> {
 public:
  using List = std::vector<engine::Handle<VenomGameItem>>;

  static constexpr const char* ITEM_WEAKEN_VENOM = "VenomItem/ItemWeakenVenom";
  static constexpr const char* ITEM_FAST_FIRERATE = "VenomItem/ItemFastFireRate";
  static constexpr const char* ITEM_ENHANCED_BULLET_DAMAGE = "VenomItem/ItemEnhancedBulletDamage";
  static constexpr const char* ITEM_COIN_BULLET = "VenomItem/ItemCoinBullet";
  static constexpr const char* ITEM_SLOW_PLAYER = "VenomItem/ItemSlowPlayer";
  static constexpr const char* ITEM_ENHANCE_VENOM = "VenomItem/ItemEnhanceVenom";
  static constexpr const char* ITEM_EXPAND_VENOM = "VenomItem/ItemExpandVenom";
  static constexpr const char* ITEM_WINGMAN = "VenomItem/ItemWingman";
  static constexpr const char* ITEM_SHIELD = "VenomItem/ItemShield";
  static constexpr const char* ITEM_SHIELD_VENOM = "VenomItem/ItemShieldVenom";
  static constexpr const char* FLOATCOIN = "VenomItem/FloatCoin";
  static constexpr const char* NoAnimCoin = "VenomItem/NoAnimCoin";
  static constexpr std::array<const char*, 9> kItemList = {
      ITEM_WEAKEN_VENOM, ITEM_FAST_FIRERATE, ITEM_ENHANCED_BULLET_DAMAGE,
      ITEM_COIN_BULLET,  ITEM_SLOW_PLAYER,   ITEM_ENHANCE_VENOM,
      ITEM_EXPAND_VENOM, ITEM_WINGMAN,       ITEM_SHIELD};

  // An item of kind T in play under sprite layer 75 (or `parent`), from the key's pool or built from
  // `resPath`. Null when the key's free item is of another kind or the template cannot be built.
  template <class T>
  T* Spawn(std::string_view key, std::string_view resPath) {
    return dynamic_cast<T*>(SpawnIn(key, resPath, parent()));
  }
  template <class T>
  T* Spawn(std::string_view key, std::string_view resPath, engine::Transform& parent) {
    return dynamic_cast<T*>(SpawnIn(key, resPath, parent));
  }

  // Clean, Pause or Continue every item of the key in play (the pool is made when absent).
  void Clean(std::string_view key);
  void Pause(std::string_view key);
  void Continue(std::string_view key);
  // Destroys every item of the key.
  void Destroy(std::string_view key);

  void CleanAllItems();
  // The wingman stops shooting too, and shoots again on ContinueAllItems.
  void PauseAllItems();
  void ContinueAllItems();
  bool isPause() const { return _isPause; }

  const List* PoolOf(std::string_view key) const;
  // Every pool, for the dump and the tests.
  const std::map<std::string, List, std::less<>>& pools() const { return _poolDic; }

 private:
  friend Singleton<GameItemManager>;
  GameItemManager();
  engine::Transform& parent();
  VenomGameItem* SpawnIn(std::string_view key, std::string_view resPath, engine::Transform& parent);
  List& PoolFor(std::string_view key);

  std::map<std::string, List, std::less<>> _poolDic;
  engine::Transform* _parent = nullptr;
  bool _isPause = false;
};
