#pragma once
// The game's buy rule over the plane table, stateless. A plane id n reads its own row (row n-1), or
// the row after it (row n) where a definition says so; the limits of the buy states come from the
// own row of the highest plane unlocked; the sale price reads the plane records of its board.
#include <vector>

#include "economy/merge/IMergeRule.h"

class MergeSystem;

class GameMergeRule : public IMergeRule {
 public:
  explicit GameMergeRule(const MergeSystem& board) : _board(board) {}

  enum BuyState { Lock = 0, BuyGold = 1, BuyAds = 2, BuyDiamond = 3, Lock2 = 4 };
  enum class GiftType { Common = 0, Gaming = 1, AirDrop = 2, Supply = 3, PlaneUp = 4 };

  // The plane a gift box holds; Common and Gaming add one level 49 times in 100.
  int GetID4Gift(int type) override;
  // (offlineTime / earningDistance, whole) x totalEarning.
  double GetOfflineEarning(double totalEarning, int earningDistance, int offlineTime) override;
  // The price after one more purchase: cost x the growth factor of the row after plane id's own, or
  // cost unchanged when that factor is 0. Never past the largest float, so a price never overflows.
  float GetBuyCost(int id, float cost) override;
  float GetBuyCostByDiamond(int id, float cost) override;
  int GetBuyState(int id, int unlockID) override;
  // A quarter of the level below 13, else nine levels below it.
  int GetRecommendBuy(int maxUnLockID) override;
  // A third of the base gold price of the next plane level, read as a unit text like the buy price.
  double GetSaleCost(int id) override;
  // The ids of every plane that can be bought with gold now, in table order.
  std::vector<int> GetBuyIdByGold() override;
  // UnLockBuyLevel of the row after plane id's own.
  int GetOpenBuyLevel(int id) override;
  int GetMinBuyID() override;
  // 1 + r + r^2 + ... for 2^(maxId - startId) terms, r the growth factor of startId's own row: the
  // limit 2^(maxId - startId) when r is 1 (or 0, which buying treats as no growth), and the largest
  // float rather than infinity when the sum is larger.
  float GetMostFavorableCostRatio(int startId, int maxId) override;

  // That sum in long double, which holds it for any factor a table could sensibly carry; the
  // largest long double beyond.
  static long double GeometricSum(long double r, long double terms);

 private:
  const MergeSystem& _board;
};
