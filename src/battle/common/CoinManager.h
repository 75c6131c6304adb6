#pragma once
// Spawns the virus battle's pooled pickups by kind and its floating coins: a fan of coins from a
// kill and the single coin of a coin-bullet hit fly to the display's gold icon and pay on arrival.
// Pickups live under sprite layer 75 (GameItemManager's parent), the coins under sprite layer 120.
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "core/base/Singleton.h"

namespace engine {
class Transform;
}
class ItemBase;

class CoinManager : public Singleton<CoinManager> {
 public:
  enum class ItemType {
    ITEM_INDEX = 0,
    WeakenVenom = 1,
    FastFireRate = 2,
    EnhanceBulletDamage = 3,
    CoinBullet = 4,
    SlowPlayer = 5,
    EnhanceVenom = 6,
    ExpandVenom = 7,
    ItemWingman = 8,
    COUNT = 9,
    NONE = 10
  };
  static constexpr int kCoinLayer = 120;

  // Where the coins fly: the world position of the virus display's gold icon, which the display
  // stores when it registers.
  static inline glm::vec3 CoinRecoverPos{0.0f, 8.0f, 0.0f};

  // The pickup of `type` (1..8; 8 is the shield) at `position`, drifting; any other type is logged
  // and spawns nothing (null).
  ItemBase* Sqawn(glm::vec2 position, ItemType type, glm::vec2 direction, bool isPlayer);
  // The template of a pickup type; empty outside 1..8.
  static std::string_view PathOf(ItemType type);
  // The helpful kinds a virus may drop.
  static std::vector<int> ForwardItem() { return {1, 2, 3, 4, 8}; }
  static bool IsForward(int type) { return type == 1 || type == 2 || type == 3 || type == 4 || type == 8; }

  // A fan of `coinCount` coins from a random angle, `splitAngle` degrees apart (with coin bullets on,
  // three times as many unanimated coins a third of the step apart).
  void SpawnFloatCoin(int coinCount, glm::vec3 position, float splitAngle);
  // One unanimated coin worth `money` along a short curve to the gold icon; nothing for 0.
  void SpawnCoinBulletCoin(float money, glm::vec3 position);

  engine::Transform& parent();

  // Fills the coin pools to hold `fanCoins` coins of the kill fans and `plainCoins` unanimated coins
  // (coin-bullet coins and the fans fired with coin bullets on), each flown once and cut short at
  // once: a stage's peak of coins in flight then takes the coins, and the blocks of their tweens,
  // from the pools instead of the heap. Coins already pooled count; none is removed.
  void WarmCoins(int fanCoins, int plainCoins);
  // The most coins in flight at once of a stage that can have `virusesAtOnce` viruses on the screen,
  // for WarmCoins: each of them dying within one coin's flight and dropping the largest fan, and,
  // while coin bullets are on, the fans of unanimated coins and every virus under fire dropping a
  // coin-bullet coin as often as it may for as long as such a coin flies.
  static constexpr int kMostFanCoins = 7;
  static constexpr float kCoinBulletCoinPeriod = 0.1f;
  static int MostFanCoins(int virusesAtOnce) { return virusesAtOnce * kMostFanCoins; }
  static int MostPlainCoins(int virusesAtOnce);
  // Fills the pool of every pickup kind the current level's viruses may drop to `drops` items (the
  // drops its spawn list carries), and makes room in the drop record for as many.
  void WarmPickups(int drops);

 private:
  friend Singleton<CoinManager>;
  CoinManager() = default;
  engine::Transform* _parent = nullptr;
};
