/*
 * Answers the board's price, unlock and gift questions from the plane table and the global game
 * data. Most answers are a row lookup plus a little arithmetic, with growth and sums capped so
 * that they stay finite. The rule stores no state, but opening an airdrop gift takes an entry from
 * the global queue, so that call is not repeatable.
 */
#include "economy/merge/GameMergeRule.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/GameUtils.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "economy/merge/MergeSystem.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"

using G = GameGlobalData;

namespace {

const MergeTargetStruct& Row(int planeId) {
  return GameDataHelper::Instance().GetPlaneStruct(planeId);
}

float Grow(float cost, double factor) {
  if (factor == 0) return cost;
  // Multiplied in double so that a product beyond float range can be capped: 3e38 times 1.5
  // becomes the largest float, not infinity.
  double next = static_cast<double>(cost) * factor;
  return static_cast<float>(std::min(next, static_cast<double>(std::numeric_limits<float>::max())));
}

}  // namespace

int GameMergeRule::GetID4Gift(int type) {
  const MergeTargetStruct& row = Row(G::unlockID);
  // Drawn before the switch, so the types that ignore the bonus use up a random number too.
  int bonus = engine::Runtime::Current().random().Range(0, 100) > 50 ? 1 : 0;
  switch (static_cast<GiftType>(type)) {
    case GiftType::Gaming:
      return std::max(1, row.BattleMinLevel + bonus);
    case GiftType::AirDrop: {
      if (G::planeAirdropGift.empty()) {
        engine::log::Error("空投掉落的飞机错误");
        return 1;
      }
      int id = G::planeAirdropGift.front();
      // An airdrop id is consumed once read, whereas PlaneUp below only looks at the front of its
      // list.
      G::planeAirdropGift.erase(G::planeAirdropGift.begin());
      return id;
    }
    case GiftType::Supply:
      return row.AirDropLevel;
    case GiftType::PlaneUp:
      return G::tempPlaneUpId.empty() ? 1 : G::tempPlaneUpId.front();
    case GiftType::Common:
    default:
      return row.AutoBagMinLevel + bonus;
  }
}

double GameMergeRule::GetOfflineEarning(double totalEarning, int earningDistance, int offlineTime) {
  if (earningDistance <= 0) return 0;
  // Integer division drops a started interval: 125 over 60 pays 2 times totalEarning.
  return static_cast<double>(offlineTime / earningDistance) * totalEarning;
}

float GameMergeRule::GetBuyCost(int id, float cost) {
  return Grow(cost, Row(id + 1).GoldDistance);
}

float GameMergeRule::GetBuyCostByDiamond(int id, float cost) {
  return Grow(cost, Row(id + 1).DiamondDistance);
}

int GameMergeRule::GetBuyState(int id, int unlockID) {
  const MergeTargetStruct& row = Row(unlockID);
  // The order of these tests decides the state. Without this one, plane 1 would be locked while it
  // is the highest unlocked.
  if (id == unlockID && id == 1) return BuyGold;
  if (id == unlockID) return id == row.UnLockBuyLevel ? Lock : Lock2;
  if (id > unlockID) return Lock;
  // The exact diamond and ad levels are tested before the gold limit, as they may lie above it.
  // With limits gold 4, ads 5, diamond 6 and plane 8 unlocked, plane 5 costs ads, 6 diamonds, 7 is
  // Lock2 and 4 costs gold.
  if (id == row.DiamondMaxLevel) return BuyDiamond;
  if (id == row.VideoMaxLevel) return BuyAds;
  if (id > row.GoldMaxLevel) return Lock2;
  return BuyGold;
}

double GameMergeRule::GetSaleCost(int id) {
  const auto& datas = _board.datas();
  if (datas.empty()) return 0;
  // Records count from 0, so index id is the plane after id. With 30 records, plane 30 is clamped
  // to index 29, its own row.
  auto next = static_cast<std::size_t>(std::clamp(id, 0, static_cast<int>(datas.size()) - 1));
  if (static_cast<int>(next) != id)
    engine::log::Warn("no plane after plane {} to price its sale; using row {}", id, next);
  return static_cast<double>(GameUtils::UnitToFloat(datas[next].goldCost)) / 3.0;
}

std::vector<int> GameMergeRule::GetBuyIdByGold() {
  std::vector<int> ids;
  for (const auto& row : G::mergeTargetJson())
    if (GetBuyState(row.ID, G::unlockID) == BuyGold) ids.push_back(row.ID);
  return ids;
}

int GameMergeRule::GetRecommendBuy(int maxUnLockID) {
  // The two formulas meet without a jump: 12 gives 3 and 13 gives 4. Levels below 4 give 0.
  return maxUnLockID < 13 ? maxUnLockID / 4 : maxUnLockID - 9;
}

int GameMergeRule::GetOpenBuyLevel(int id) {
  return Row(id + 1).UnLockBuyLevel;
}

int GameMergeRule::GetMinBuyID() {
  // Never below 1: unlock level 9 gives 1, and 12 gives 4.
  return std::max(0, G::unlockID - 9) + 1;
}

long double GameMergeRule::GeometricSum(long double r, long double terms) {
  if (terms <= 1) return 1;
  // A factor of 0 leaves the price unchanged when buying, so each purchase costs the same.
  if (r == 0 || r == 1) return terms;
  if (r < 0) return 1;
  // Closed form of the series: r 2 with 4 terms gives 15 / 1 = 15. It would divide by zero at r 1,
  // hence the earlier return.
  long double sum = (std::pow(r, terms) - 1) / (r - 1);
  return std::isfinite(sum) ? sum : std::numeric_limits<long double>::max();
}

float GameMergeRule::GetMostFavorableCostRatio(int startId, int maxId) {
  long double r = static_cast<float>(Row(startId).GoldDistance);
  // Levels 3 to 6 give 8 terms. A maxId below startId gives less than one term, for which the sum
  // is 1.
  long double sum = GeometricSum(r, std::exp2(static_cast<long double>(maxId - startId)));
  long double cap = std::numeric_limits<float>::max();
  return static_cast<float>(sum < cap ? sum : cap);
}
