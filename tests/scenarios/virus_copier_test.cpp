// A copier swallows a virus and the battle is paused in the middle of it, on the virus's way in or
// during the copier's charge, for 3 s: after the continue the copy goes on where it stopped, the new
// copier comes out, and shooting everything down wins the level (the counts stay winnable). Runs the
// virus spawner in process on the shipped templates, paused and resumed as the cube manager does.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/virus/BallLevelHelp.h"
#include "battle/virus/LevelCommon.h"
#include "battle/virus/VenomCopy.h"
#include "data/records/VenomStruct.h"
#include "engine/mvc/Mediator.h"

namespace {

using battle_test::BattleFixture;
using G = GameGlobalData;
constexpr float kDt = 1.0f / 60.0f;

class Wins : public engine::mvc::Mediator {
 public:
  Wins() : Mediator("VirusCopierWins") {}
  std::vector<std::string> ListNotificationInterests() const override { return {"GAME_SUCCESS"}; }
  void HandleNotification(const engine::mvc::Notification&) override { ++count; }
  int count = 0;
};

struct PauseCase {
  const char* name;
  float pauseAfterSwallow;  // seconds after the swallow began
};

class VirusCopier : public BattleFixture, public ::testing::WithParamInterface<PauseCase> {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    UIViewManager::Instance().SpawnLayer(85, 85, UIViewManager::Type::Sprite);
    UIViewManager::Instance().screenHeight = 19.2f;
    UIViewManager::Instance().screenWide = 10.8f;
    UIViewManager::Screen_WF = 5.4f;
    G::BallRedValue = 10;
    G::GameState = GameState::Gaming;
    auto wins = std::make_unique<Wins>();
    won = wins.get();
    ApplicationFacade::Instance().RegisterMediator(std::move(wins));
  }
  void TearDown() override {
    ApplicationFacade::Instance().RemoveMediator("VirusCopierWins");
    BattleFixture::TearDown();
  }
  void Seconds(float s) { Step(static_cast<int>(std::lround(s / kDt))); }
  std::vector<VenomCommon*> Alive(BallLevelHelp& help) {
    std::vector<VenomCommon*> out;
    help.curLevel()->ForEachPooled([&](BarrierBase& b) {
      if (b.object().activeSelf()) out.push_back(dynamic_cast<VenomCommon*>(&b));
    });
    return out;
  }
  Wins* won = nullptr;
};

TEST_P(VirusCopier, APauseMidCopyKeepsTheLevelWinnable) {
  // The level's table gets a copier of two generations (the shipped levels have none).
  auto& rows = const_cast<std::vector<VenomStruct>&>(G::venomConifg());
  VenomStruct one = rows[0], two = rows[1];
  one.Type = two.Type = static_cast<int>(Venom::Copy);
  rows.push_back(one);
  two.DivideID = static_cast<int>(rows.size());
  rows.push_back(two);
  const int copierRow = static_cast<int>(rows.size());

  {
    BallLevelHelp help;
    help.OnInit();
    // One round: the copier, then a one-generation virus.
    std::vector<BallVO> list = {
        MakeBallVO(rows[static_cast<std::size_t>(copierRow - 1)], copierRow, 8, {0, 0, 0}, true),
        MakeBallVO(rows[0], 1, 3, {0, 3, 0}, true)};
    help.OnResume();
    help.levelCommon()->StartWith(list, {2, 0, 0}, 100);
    G::NeedHitCount = 3;  // two leaves of the copier, one of the virus
    G::HitCount = 0;
    G::ShowValue = 0;
    // Both out (0.2 s and 0.4 s), then the copier's 2 s of waking.
    for (int i = 0; i < static_cast<int>(2.6f / kDt); ++i) {
      help.OnUpdate(kDt);
      Step(1);
    }
    VenomCopy* copier = nullptr;
    VenomCommon* prey = nullptr;
    for (auto* v : Alive(help))
      if (auto* c = dynamic_cast<VenomCopy*>(v))
        copier = c;
      else
        prey = v;
    ASSERT_NE(copier, nullptr);
    ASSERT_NE(prey, nullptr);
    ASSERT_EQ(copier->copyState(), VenomCopy::CopyState::Hunting);
    // The two meet in mid-field.
    copier->transform().localPosition = {0, 0, 0};
    prey->transform().localPosition = {0.6f, 0, 0};
    auto tick = [&](float secs) {
      for (int i = 0; i < static_cast<int>(std::lround(secs / kDt)); ++i) {
        help.OnUpdate(kDt);
        Step(1);
      }
    };
    tick(kDt);
    ASSERT_EQ(copier->copyState(), VenomCopy::CopyState::Swallowing);
    tick(GetParam().pauseAfterSwallow);
    VenomCopy::CopyState before = copier->copyState();
    help.OnPause();
    Seconds(3.0f);  // the cube manager ticks no spawner while paused; the frames go on
    EXPECT_EQ(copier->copyState(), before) << "nothing moves on while paused";
    help.OnResume();
    tick(3.2f);
    int copiers = 0;
    for (auto* v : Alive(help)) copiers += dynamic_cast<VenomCopy*>(v) != nullptr;
    EXPECT_EQ(copiers, 2) << "the new copier came out";
    EXPECT_EQ(G::NeedHitCount, 3 - 1 + 2);
    // Shoot everything down.
    for (int round = 0; round < 20 && won->count == 0; ++round) {
      for (auto* v : Alive(help)) v->Hitting(1000.0f);
      tick(0.1f);
    }
    EXPECT_EQ(won->count, 1);
    EXPECT_EQ(G::HitCount, G::NeedHitCount);
    EXPECT_EQ(G::ShowValue, 0);
    help.ResleaseLevel();
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, VirusCopier,
                         ::testing::Values(PauseCase{"OnTheWayIn", 0.5f}, PauseCase{"WhileCharging", 1.8f}),
                         [](const ::testing::TestParamInfo<PauseCase>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
