/*
 * Works out pickup counts and drop weights from the current virus level row, adding help after
 * repeated failures.
 */
#include "battle/common/ItemDropManager.h"

#include <algorithm>

#include "battle/common/CoinManager.h"
#include "battle/virus/LevelStartPlanner.h"
#include "data/GameGlobalData.h"

using G = GameGlobalData;

const VenomModuleLevelStruct* ItemDropManager::CurrentRow() {
  if (G::venomModuleLevelConifg().empty()) return nullptr;
  return &CurVenomLevelRow();
}

int ItemDropManager::DropItemCount(int index) const {
  const VenomModuleLevelStruct* row = CurrentRow();
  int own = 0;
  if (row) own = index == 3 ? row->ItemsDropNum3 : index == 2 ? row->ItemsDropNum2 : row->ItemsDropNum1;
  // With DropCountMax at 2, 1 failure adds 0, 2 add 1, and 3 or more add 2.
  return own + TestNum + std::min(DropCountMax, std::max(G::levelFailCount - 1, 0));
}

const std::vector<int>& ItemDropManager::DropItemWeight() {
  const VenomModuleLevelStruct* row = CurrentRow();
  if (!row) {
    _weights.clear();
    return _weights;
  }
  _weights.assign(row->ItemsDropWeight.begin(), row->ItemsDropWeight.end());
  // Kinds are numbered from 1, so entry 0 is kind 1.
  for (std::size_t i = 0; i < _weights.size(); ++i)
    if (!CoinManager::IsForward(static_cast<int>(i) + 1)) _weights[i] = 0;
  return _weights;
}
