#pragma once
// The idle screens over a board as start-up builds it, on a fresh store in a data folder of the test
// and a clock standing at noon on the last day of 2026.
#include "IdleScreenFixture.h"
#include "core/base/DateTime.h"
#include "data/GameDataManager.h"
#include "economy/merge/MergeGiftData.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/OfflineSetting.h"
#include "economy/merge/PlaneMGiftHelper.h"
#include "engine/settings/DataDir.h"
#include "engine/time/Clock.h"
#include "support/TempDir.h"

namespace idletest {

class BoardScreenFixture : public IdleScreenFixture {
 protected:
  BoardScreenFixture() {
    engine::SetDataDir(data.path());
    auto owned = std::make_unique<engine::ManualClock>(Noon());
    clock = owned.get();
    rt.SetClock(std::move(owned));
    BuildBoard();
  }
  ~BoardScreenFixture() override { engine::SetDataDir({}); }

  static void BuildBoard() {
    GameGlobalData::LoadTables();
    GameDataManager::Instance().InitData();
    UIViewManager& ui = UIViewManager::Instance();
    auto& board = MergeSystem::Instance();
    board.SetMergeRule();
    board.SetMergeEvent();
    board.InitEarningTip(ui.GetLayerTran(80));
    board.Init(ui.GetLayerTran(70), MergeTargetData::FromTable(GameGlobalData::mergeTargetJson()));
    board.InitPlaceAndTarget(MergePlaceSetting::ForScreenHeightHalf(9.6f));
    board.InitGift(MergeGiftData::FromTable(GameGlobalData::mergeGiftJson()),
                   std::make_unique<PlaneMGiftHelper>());
    board.InitOffline(OfflineSetting{});
    board.Start();
  }
  static double Noon() { return DateTime::FromCivil(2026, 12, 31, 12, 0).SecondsSince1970(); }

  TempDir data;
  engine::ManualClock* clock = nullptr;
};

}  // namespace idletest
