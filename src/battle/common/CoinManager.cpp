/*
 * Turns a pickup kind into a pooled item and a kill or hit into coins that fly to CoinRecoverPos.
 * Pickups and coins both come from GameItemManager, keyed by template path, so the warming calls
 * and the spawning calls must use the same paths to share a pool. The warming calls belong before
 * play: they size the pools for the expected peak, and later spawns then draw from them.
 */
#include "battle/common/CoinManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/common/ItemDropManager.h"
#include "battle/virus/GameItemManager.h"
#include "battle/virus/ItemBase.h"
#include "battle/virus/ItemTest.h"
#include "battle/virus/VenomFloatGold.h"
#include "battle/virus/VirusItems.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

using G = GameGlobalData;

namespace {

engine::Random& Rand() {
  return engine::Runtime::Current().random();
}

template <class T>
ItemBase* SpawnItem(const char* path) {
  return GameItemManager::Instance().Spawn<T>(path, path);
}

}  // namespace

// The layer is looked up on first use and kept for every later coin.
engine::Transform& CoinManager::parent() {
  if (!_parent) _parent = &UIViewManager::Instance().GetLayerTran(kCoinLayer);
  return *_parent;
}

// Must name the same template as Sqawn for each type: WarmPickups fills pools by this path, and a
// differing one would leave Sqawn's pool cold.
std::string_view CoinManager::PathOf(ItemType type) {
  using P = ResourcePath;
  switch (type) {
    case ItemType::WeakenVenom:
      return P::ITEM_WEAKEN_VENOM;
    case ItemType::FastFireRate:
      return P::ITEM_FAST_FIRERATE;
    case ItemType::EnhanceBulletDamage:
      return P::ITEM_ENHANCED_BULLET_DAMAGE;
    case ItemType::CoinBullet:
      return P::ITEM_COIN_BULLET;
    case ItemType::SlowPlayer:
      return P::ITEM_SLOW_PLAYER;
    case ItemType::EnhanceVenom:
      return P::ITEM_ENHANCE_VENOM;
    case ItemType::ExpandVenom:
      return P::ITEM_EXPAND_VENOM;
    case ItemType::ItemWingman:
      return P::ITEM_SHIELD;
    default:
      return {};
  }
}

ItemBase* CoinManager::Sqawn(glm::vec2 position, ItemType type, glm::vec2 direction, bool isPlayer) {
  using P = ResourcePath;
  ItemBase* item = nullptr;
  switch (type) {
    case ItemType::WeakenVenom:
      item = SpawnItem<ItemWeakenVenom>(P::ITEM_WEAKEN_VENOM);
      break;
    case ItemType::FastFireRate:
      item = SpawnItem<ItemFastFireRate>(P::ITEM_FAST_FIRERATE);
      break;
    case ItemType::EnhanceBulletDamage:
      item = SpawnItem<ItemEnhanceBulletDamage>(P::ITEM_ENHANCED_BULLET_DAMAGE);
      break;
    case ItemType::CoinBullet:
      item = SpawnItem<ItemCoinBullet>(P::ITEM_COIN_BULLET);
      break;
    case ItemType::SlowPlayer:
      item = SpawnItem<ItemSlowPlayer>(P::ITEM_SLOW_PLAYER);
      break;
    case ItemType::EnhanceVenom:
      item = SpawnItem<ItemEnhanceVenom>(P::ITEM_ENHANCE_VENOM);
      break;
    case ItemType::ExpandVenom:
      item = SpawnItem<ItemExpandVenom>(P::ITEM_EXPAND_VENOM);
      break;
    // Type 8 spawns the shield pickup.
    case ItemType::ItemWingman:
      item = SpawnItem<ItemShield>(P::ITEM_SHIELD);
      break;
    default:
      engine::log::Error("ItemBase Type is nil");
      return nullptr;
  }
  // Runs on every spawn, reused items included, so the kind, place and drift of an earlier use are
  // replaced. A failed spawn is passed on as null.
  if (item) item->Init(glm::vec3(position, 0.0f), type, direction, isPlayer);
  return item;
}

void CoinManager::SpawnFloatCoin(int coinCount, glm::vec3 position, float splitAngle) {
  // One random start angle turns the whole fan; the spacing between its coins stays fixed.
  float a = static_cast<float>(Rand().Range(0, 360));
  auto& pool = GameItemManager::Instance();
  // Three times the coins at a third of the step cover the same arc: 4 coins at 90 degrees become
  // 12 at 30. Each is still set to 1, so the fan carries three times the value.
  if (G::IsPlayerCoinBullet) {
    for (int j = 0; j < 3 * coinCount; ++j)
      if (auto* coin =
              pool.Spawn<VenomFloatGold>(ResourcePath::NoAnimCoin, ResourcePath::NoAnimCoin, parent())) {
        coin->SetInit(1);
        coin->Moving(position, a + splitAngle / 3 * static_cast<float>(j));
      }
    return;
  }
  for (int i = 0; i < coinCount; ++i)
    if (auto* coin = pool.Spawn<VenomFloatGold>(ResourcePath::FLOATCOIN, ResourcePath::FLOATCOIN, parent())) {
      // The angle comes from the index, so a coin that fails to spawn leaves a gap and the others
      // keep their places. With a start of 10 and a step of 90 the coins leave at 10, 100, 190 and
      // 280.
      coin->SetInit(1);
      coin->Moving(position, a + static_cast<float>(i) * splitAngle);
    }
}

void CoinManager::SpawnCoinBulletCoin(float money, glm::vec3 position) {
  // Returns before the pool is touched, so a worthless hit takes no coin.
  if (money == 0) return;
  auto* coin = GameItemManager::Instance().Spawn<VenomFloatGold>(ResourcePath::NoAnimCoin,
                                                                 ResourcePath::NoAnimCoin, parent());
  if (!coin) return;
  coin->SetInit(money);
  glm::vec3 r = CoinRecoverPos;
  // A random point of the disc of radius 0.5.
  float angle = Rand().Range(0.0f, 6.2831853f);
  // The square root spreads the points evenly over the disc; a plain random radius would crowd
  // them at the centre. A draw of 0.25 gives 0.25, half the radius, and the inner half does hold a
  // quarter of the area.
  float dist = 0.5f * std::sqrt(Rand().Value());
  // The bend lies 2 below the icon and a quarter of the way back towards the start in x. With the
  // icon at (0, 8) and a hit at x = 4, it is centred on (1, 6) before the random offset.
  glm::vec3 mid(r.x + (position.x - r.x) * 0.25f + dist * std::cos(angle), r.y - 2 + dist * std::sin(angle),
                r.z);
  const std::array<glm::vec3, 2> path{mid, r};
  coin->Moving(position, VenomFloatGold::kPathSeconds, path);
}

namespace {
// Takes `count` coins of `path` at once (the free ones first, then new ones), flies each and cuts the
// flight short: completing the burst starts the flight to the icon, completing that cleans the coin,
// which parks it worth nothing. Their tweens' blocks go back to the tween pool on the next frame.
template <class Fly>
void Rehearse(const char* path, int count, engine::Transform& parent, Fly&& fly) {
  auto& pool = GameItemManager::Instance();
  // All coins are taken before any is finished. Finishing each at once would free it, and the next
  // spawn would take the same coin again instead of growing the pool.
  std::vector<VenomFloatGold*> coins;
  // A negative count is raised to 0, since converting it to size_t would ask for a huge reserve.
  coins.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i)
    if (auto* coin = pool.Spawn<VenomFloatGold>(path, path, parent)) {
      coin->SetInit();
      fly(*coin);
      coins.push_back(coin);
    }
  auto& tweens = engine::TweenManager::Current();
  // Completing one leg may start the next, so Kill is repeated until it finds nothing to end; the
  // bound of 3 keeps the loop finite.
  for (VenomFloatGold* coin : coins)
    for (int leg = 0; leg < 3 && tweens.Kill(coin->object(), true) > 0; ++leg) {
    }
}
}  // namespace

int CoinManager::MostPlainCoins(int virusesAtOnce) {
  const int perVirus =
      3 * kMostFanCoins + static_cast<int>(std::ceil(VenomFloatGold::kPathSeconds / kCoinBulletCoinPeriod));
  return virusesAtOnce * perVirus;
}

void CoinManager::WarmCoins(int fanCoins, int plainCoins) {
  const glm::vec3 from = CoinRecoverPos - glm::vec3(0.0f, 4.0f, 0.0f);
  Rehearse(ResourcePath::FLOATCOIN, fanCoins, parent(), [&](VenomFloatGold& c) { c.Moving(from, 0.0f); });
  const std::array<glm::vec3, 2> path{from, CoinRecoverPos};
  Rehearse(ResourcePath::NoAnimCoin, plainCoins, parent(),
           [&](VenomFloatGold& c) { c.Moving(from, VenomFloatGold::kPathSeconds, path); });
}

void CoinManager::WarmPickups(int drops) {
  if (drops <= 0) return;
  const std::vector<int>& weights = ItemDropManager::Instance().DropItemWeight();
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    // Weights start at index 0 and types at 1, so weights[0] belongs to WeakenVenom. An index past
    // the eighth gives an empty path and is skipped.
    std::string_view path = PathOf(static_cast<ItemType>(static_cast<int>(i) + 1));
    if (!path.empty()) GameItemManager::Instance().Warm(path, path, drops);
  }
  // Each drop writes its kind and a comma.
  G::GetDropItemsInGame.reserve(G::GetDropItemsInGame.size() + 3 * static_cast<std::size_t>(drops));
}

CoinManager::ItemType ItemTest::Pick(int divideCount) {
  ItemTest* test = Instance;
  if (!test) return CoinManager::ItemType::NONE;
  int t = static_cast<int>(test->TestItem);
  // The range test turns away the enum's markers 0, 9 and 10, which name no pickup.
  if (divideCount < test->MinVenomLevel || t < 1 || t > 8) return CoinManager::ItemType::NONE;
  // Drawn last, so a call refused above uses up no random number. The strict comparison makes a
  // Chance of 0 fail even on a draw of 0.
  if (!(Rand().Value() < test->Chance)) return CoinManager::ItemType::NONE;
  return test->TestItem;
}
