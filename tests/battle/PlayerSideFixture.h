#pragma once
// The plane of a battle on the headless 1080 x 1920 screen (10.8 x 19.2 units), spawned from its
// shipped template at its start place.
#include "BattleFixture.h"
#include "battle/common/Player.h"
#include "core/base/Condition.h"
#include "engine/tween/TweenManager.h"

namespace battle_test {

class PlayerSide : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    runtime_->Get<engine::TweenManager>();
    auto& ui = UIViewManager::Instance();
    ui.uiWide = 1080;
    ui.uiHeight = 1920;
    ui.screenWide = 10.8f;
    ui.screenHeight = 19.2f;
    Condition::planeInitPos = {0, -7, 0};
  }
  void TearDown() override {
    Condition::planeInitPos = {};
    BattleFixture::TearDown();
  }

  PlayerManager& M() { return PlayerManager::Instance(); }

  Player& Spawn(LevelType kind = LevelType::Level, int unlock = 7) {
    G::gameType = kind;
    G::unlockID = unlock;
    G::planeID = 1;
    G::GameState = GameState::Gaming;
    Player* p = M().LeaderSpawn();
    EXPECT_TRUE(p);
    M().LeaderRest();
    return *p;
  }
};

}  // namespace battle_test
