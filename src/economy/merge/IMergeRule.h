#pragma once
// The game's economic rule for the board: gift contents, offline gold, price growth, buy states, the
// sale price and the search bounds of the most favourable plane.
#include <vector>

class IMergeRule {
 public:
  virtual ~IMergeRule() = default;
  virtual int GetID4Gift(int type) = 0;
  virtual double GetOfflineEarning(double totalEarning, int earningDistance, int offlineTime) = 0;
  virtual float GetBuyCost(int id, float cost) = 0;
  virtual float GetBuyCostByDiamond(int id, float cost) = 0;
  virtual int GetBuyState(int id, int unlockID) = 0;
  virtual int GetRecommendBuy(int maxUnLockID) = 0;
  virtual double GetSaleCost(int id) = 0;
  virtual std::vector<int> GetBuyIdByGold() = 0;
  virtual int GetOpenBuyLevel(int id) = 0;
  virtual int GetMinBuyID() = 0;
  virtual float GetMostFavorableCostRatio(int startId, int maxId) = 0;
};
