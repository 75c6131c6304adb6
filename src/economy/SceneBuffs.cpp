// The bonuses of the owned backdrop scenes: applied at start-up from the owned list and when the
// scene shop sells one. The earning boost of a scene is saved by the earning buffs and comes back
// with them, so start-up applies every bonus but that one.
#include <algorithm>

#include "core/base/Condition.h"
#include "core/base/Notify.h"
#include "data/GameDataHelper.h"
#include "economy/EarningBuffManager.h"
#include "economy/SceneProxy.h"
#include "engine/log/Log.h"

using G = GameGlobalData;

SceneProxy::SceneProxy() : Proxy(NAME) {
  for (const SceneStruct& row : G::sceneJson())
    if (row.Cost != 0) _dataList.push_back(row);
}

const SceneStruct& SceneProxy::GetData(int id) const {
  static const SceneStruct kNone{};
  auto it =
      std::find_if(_dataList.begin(), _dataList.end(), [id](const SceneStruct& s) { return s.ID == id; });
  return it == _dataList.end() ? kNone : *it;
}

void GameDataHelper::SetSceneBuffs() {
  for (int id : {Condition::SCENE_DEFAULT_MERGE_ID, Condition::SCENE_DEFAULT_BATTLE_ID})
    if (std::find(G::sceneBoughtIDs.begin(), G::sceneBoughtIDs.end(), id) == G::sceneBoughtIDs.end())
      G::sceneBoughtIDs.push_back(id);
  for (const SceneStruct& row : G::sceneJson())
    if (std::find(G::sceneBoughtIDs.begin(), G::sceneBoughtIDs.end(), row.ID) != G::sceneBoughtIDs.end())
      SetSceneBuffWithOutEarning(row.ID);
}

void GameDataHelper::SetSceneBuffWithOutEarning(int id) {
  const auto& rows = G::sceneJson();
  if (id < 1 || id > static_cast<int>(rows.size())) {
    engine::log::Warn("scene id {} is outside the Scene table; its bonus is skipped", id);
    return;
  }
  if (rows[static_cast<std::size_t>(id - 1)].EffectType == 1) return;
  SetSceneBuff(id);
}

void GameDataHelper::SetSceneBuff(int id) {
  const auto& rows = G::sceneJson();
  auto it = std::find_if(rows.begin(), rows.end(), [id](const SceneStruct& s) { return s.ID == id; });
  if (it == rows.end()) {
    engine::log::Warn("scene id {} is not in the Scene table; no bonus is applied", id);
    return;
  }
  switch (it->EffectType) {
    case 1:
      EarningBuffManager::Instance().AddListAndStartBuff(it->EffectValue / 100.0,
                                                         EarningBuffManager::kPermanentSeconds);
      break;
    case 2:
      G::sceneBuffBuyCost = it->EffectValue;
      notify::Send("MAIN_VIEW_SET_COST");
      break;
    case 3:
      G::sceneBuffBattleGold = 1.0 + it->EffectValue / 100.0;
      break;
    case 4:
      G::ScaleItemTimes(1.0 + it->EffectValue / 100.0);
      break;
    default:
      break;
  }
}
