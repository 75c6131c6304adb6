#include "battle/common/ItemDropManager.h"

#include <algorithm>

#include "battle/virus/LevelStartPlanner.h"
#include "data/GameGlobalData.h"

int ItemDropManager::DropItemCount(int index) {
  const VenomModuleLevelStruct& level = CurVenomLevelRow();
  const int base = index == 3 ? level.ItemsDropNum3 : index == 2 ? level.ItemsDropNum2 : level.ItemsDropNum1;
  return base + TestNum + std::min(DropCountMax, std::max(GameGlobalData::levelFailCount - 1, 0));
}

std::vector<int> ItemDropManager::DropItemWeight() {
  std::vector<int> weights = CurVenomLevelRow().ItemsDropWeight;
  const std::vector<int> helpful = ForwardItem();
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (std::find(helpful.begin(), helpful.end(), static_cast<int>(i) + 1) == helpful.end()) weights[i] = 0;
  }
  return weights;
}
