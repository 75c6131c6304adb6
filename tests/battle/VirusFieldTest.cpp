// The virus field: the wave spawner's bursts and waits, the split, the hit-point colours, what each
// bullet kind does to a virus, and the wall bounces.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "BattleFixture.h"
#include "battle/common/Bullet.h"
#include "battle/virus/BallLevelHelp.h"
#include "battle/virus/LevelBoss.h"
#include "battle/virus/LevelCommon.h"
#include "battle/virus/VenomCommon.h"
#include "battle/virus/VenomWalls.h"
#include "battle/virus/VirusItems.h"
#include "core/base/ApplicationFacade.h"
#include "core/res/SpriteResComponent.h"
#include "core/widgets/TextMesh.h"
#include "core/widgets/WidgetTypes.h"
#include "engine/physics/Physics2D.h"

namespace battle_test {
namespace {

constexpr float kDt = 1.0f / 60.0f;
using State = LevelCommon::MadeMonsterType;

// A common virus record of table row `id` with `hp`, at `pos`.
BallVO Ball(float hp, glm::vec3 pos = {0, 5, 0}, int id = 1) {
  const VenomStruct& row = G::venomConifg()[static_cast<std::size_t>(id - 1)];
  BallVO vo = MakeBallVO(row, id, hp, pos, true);
  return vo;
}

// A bullet that records what the virus tells it.
class ProbeBullet : public Bullet {
 public:
  ProbeBullet(BulletType t, float atk) {
    type = t;
    _atk = atk;
  }
  void OnTriggerLogic(float value) override {
    told = true;
    value_ = value;
  }
  bool told = false;
  float value_ = -1;
};

class VirusFieldTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    UIViewManager::Instance().SpawnLayer(85, 85, UIViewManager::Type::Sprite);
    // The phone's field: 10.8 x 19.2 units.
    UIViewManager::Instance().screenHeight = 19.2f;
    UIViewManager::Instance().screenWide = 10.8f;
    UIViewManager::Screen_WF = 5.4f;
    level = std::make_unique<LevelCommon>();
    G::BallRedValue = 10;
    G::GameState = GameState::Gaming;
  }
  void TearDown() override {
    level.reset();
    BattleFixture::TearDown();
  }
  // A common virus spawned from `vo` by a level of its own.
  VenomCommon& SpawnOne(const BallVO& vo) {
    auto* v = level->GetBall<VenomCommon>(LevelBase::GetVenomPath(0));
    EXPECT_NE(v, nullptr);
    v->SetParent(VenomLayer());
    v->Spawn(vo);
    return *v;
  }
  ProbeBullet& Probe(BulletType t, float atk) {
    auto& o = engine::Object::Create("probe", &layer75->object());
    return o.AddComponent<ProbeBullet>(t, atk);
  }
  // Ticks the spawner frame by frame for `seconds` and returns the moments (from the start) at which
  // the spawn count grew.
  std::vector<float> SpawnTimes(LevelCommon& l, float seconds) {
    std::vector<float> times;
    int last = l.LevelProgress();
    int frames = static_cast<int>(std::lround(seconds / kDt));
    for (int f = 1; f <= frames; ++f) {
      l.SetTimer(kDt);
      if (l.LevelProgress() != last) times.push_back(static_cast<float>(f) * kDt);
      last = l.LevelProgress();
    }
    return times;
  }

  std::unique_ptr<LevelCommon> level;
};

// Records the notifications of the names it is given.
class Recorder : public engine::mvc::Mediator {
 public:
  explicit Recorder(std::vector<std::string> names)
      : Mediator("VirusFieldRecorder"), names_(std::move(names)) {}
  std::vector<std::string> ListNotificationInterests() const override { return names_; }
  void HandleNotification(const engine::mvc::Notification& n) override { seen.push_back(n.name()); }
  std::vector<std::string> seen;

 private:
  std::vector<std::string> names_;
};

void ExpectTimes(const std::vector<float>& got, const std::vector<float>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], kDt + 1e-4f) << "spawn " << i;
}

TEST_F(VirusFieldTest, RoundsReleaseInBurstsAtTheirMoments) {
  // Round 1 holds one virus, round 2 seven, round 3 two; the bound lets each round start at once.
  std::vector<BallVO> list(10, Ball(2));
  level->StartWith(list, {1, 7, 2}, 100);
  std::vector<float> t = SpawnTimes(*level, 4.0f);
  // Round 1 at 0.2 s; its 0.4 s attempt finds the round's end and round 2 starts at once, its first
  // burst from the second moment: 4 viruses 0.4, 0.55, 0.65, 0.7 s after that.
  // The next burst starts 1.0 s after the burst's last attempt: 3 viruses at 0.2, 0.4, 0.55 s.
  ExpectTimes(std::vector<float>(t.begin(), t.begin() + 8),
              {0.2f, 0.8f, 0.95f, 1.05f, 1.1f, 2.3f, 2.5f, 2.65f});
  EXPECT_EQ(level->LevelProgress(), 8) << "the last round waits behind its 1.5 s tip";
  EXPECT_EQ(level->state(), State::EndRound);
}

TEST_F(VirusFieldTest, AStageStartFillsItsPoolsForTheMostItCanShow) {
  // Rows 1, 2 and 3 show 1, 2 and 4 viruses (their leaves). A pool holds the most the stage can show
  // at once (the largest round on top of the bound the round before leaves), at most the list's own,
  // and one more for a parent still in play while its children are taken.
  struct Case {
    int row, listed;
    std::vector<int> rounds;
    int bound;
    int most, pooled;
  } cases[] = {
      {1, 10, {1, 7, 2}, 100, 107, 11},  // the list holds fewer than the bound would allow
      {2, 6, {2, 2, 2}, 1, 5, 6},        // 4 of a round on top of the 1 left
      {3, 3, {3, 0, 0}, 0, 12, 13},      // one round: all of its leaves
  };
  for (const Case& c : cases) {
    LevelCommon l;
    l.StartWith(std::vector<BallVO>(static_cast<std::size_t>(c.listed), Ball(2, {0, 5, 0}, c.row)), c.rounds,
                c.bound);
    EXPECT_EQ(l.MostShownAtOnce(), c.most) << "row " << c.row;
    auto it = l.pools().find(LevelBase::GetVenomPath(0));
    ASSERT_NE(it, l.pools().end());
    EXPECT_EQ(static_cast<int>(it->second.size()), c.pooled) << "row " << c.row;
    for (const auto& h : it->second) {
      ASSERT_NE(h.get(), nullptr);
      EXPECT_FALSE(h->object().activeSelf()) << "parked until spawned";
      EXPECT_EQ(h->object().parent(), &VenomLayer().object());
      auto* text = h->object().FindChild("Parent")->FindChild("HitText")->GetComponent<TextMesh>();
      EXPECT_GE(text->entries().size(), static_cast<std::size_t>(VenomCommon::kLongestText))
          << "the digits of the longest number are made";
    }
    int pooled = static_cast<int>(it->second.size());
    for (int f = 0; f < 600; ++f) l.SetTimer(kDt);
    EXPECT_EQ(static_cast<int>(it->second.size()), pooled) << "the releases took the warmed viruses";
    l.Destroy();
  }
}

TEST_F(VirusFieldTest, ABossStageShowsAtMostAFullBatchOnTopOfTheResumeMark) {
  struct Case {
    int row, listed, most;
  } cases[] = {
      {1, 30, 30},   // fewer listed than a batch could bring
      {1, 100, 40},  // 15 left, 24 released, and the one that fills the batch
      {3, 30, 43},   // the filling virus shows 4
  };
  for (const Case& c : cases) {
    LevelBoss l;
    l.StartBossWith(std::vector<BallVO>(static_cast<std::size_t>(c.listed), Ball(2, {0, 5, 0}, c.row)),
                    {0, 0, c.listed}, 5, 10, 0);
    EXPECT_EQ(l.MostShownAtOnce(), c.most) << c.listed << " of row " << c.row;
    l.Destroy();
  }
}

TEST_F(VirusFieldTest, LastRoundWaitsForTheBoundThenTheTip) {
  std::vector<BallVO> list(3, Ball(2));
  level->StartWith(list, {1, 1, 1}, 1);
  SpawnTimes(*level, 0.25f);  // round 1's virus (ShowValue 1 <= bound 1: round 2 starts at once)
  std::vector<float> r2 = SpawnTimes(*level, 1.0f);
  ExpectTimes(r2, {0.55f});  // 0.15 s left of the 0.4 s moment after round 1, then 0.4 s
  // Two shown now, bound 1: round 3 waits.
  EXPECT_TRUE(SpawnTimes(*level, 3.0f).empty());
  EXPECT_EQ(level->state(), State::WaitNextRound);
  G::ShowValue = 1;
  std::vector<float> r3 = SpawnTimes(*level, 2.5f);
  // The tip lasts 1.5 s, then the first virus comes 0.4 s after it closes.
  ExpectTimes(r3, {1.5f + 0.4f + kDt});
}

TEST_F(VirusFieldTest, PauseInEveryStateResumesWhereItStopped) {
  for (float at : {0.1f, 0.3f, 1.5f, 3.0f, 5.0f}) {
    LevelCommon l;
    std::vector<BallVO> list(6, Ball(2));
    l.StartWith(list, {1, 5, 0}, 100);
    SpawnTimes(l, at);
    State before = l.state();
    int progress = l.LevelProgress();
    l.Pause();
    l.Pause();  // a second pause keeps the first remembered state
    SpawnTimes(l, 3.0f);
    EXPECT_EQ(l.state(), State::GamePause);
    EXPECT_EQ(l.LevelProgress(), progress);
    l.Continue();
    EXPECT_EQ(l.state(), before) << "paused at " << at;
    // The rest plays as if the pause had not been.
    LevelCommon ref;
    ref.StartWith(list, {1, 5, 0}, 100);
    SpawnTimes(ref, at);
    EXPECT_EQ(SpawnTimes(l, 4.0f), SpawnTimes(ref, 4.0f)) << "paused at " << at;
    l.Destroy();
    ref.Destroy();
  }
}

TEST_F(VirusFieldTest, PausedVirusStandsStill) {
  VenomCommon& v = SpawnOne(Ball(5));
  Step(5);
  level->Pause();
  glm::vec3 p = v.transform().localPosition;
  Step(120);
  EXPECT_EQ(v.transform().localPosition, p);
  level->Continue();
  Step(5);
  EXPECT_NE(v.transform().localPosition, p);
}

TEST_F(VirusFieldTest, SplitHalvesTheHitCount) {
  struct Case {
    float hp;
    float first, second;
  } cases[] = {{7, 4, 3}, {0.5f, 1, 1}, {1, 1, 1}, {8, 4, 4}};
  for (const Case& c : cases) {
    LevelCommon l;
    BallVO parent = Ball(c.hp, {1, 2, 0}, 2);  // row 2 splits into row 1
    l.Divide({1, 2, 0}, parent);
    std::vector<VenomCommon*> kids;
    l.ForEachPooled([&](BarrierBase& b) { kids.push_back(dynamic_cast<VenomCommon*>(&b)); });
    ASSERT_EQ(kids.size(), 2u);
    EXPECT_EQ(kids[0]->ballVO().HitCount, c.first) << c.hp;
    EXPECT_EQ(kids[1]->ballVO().HitCount, c.second) << c.hp;
    EXPECT_EQ(kids[0]->ballVO().Dir, 1);
    EXPECT_EQ(kids[1]->ballVO().Dir, -1);
    EXPECT_EQ(kids[0]->ballVO().BallID, 1);
    EXPECT_EQ(kids[1]->ballVO().DivideValue, 1);
    EXPECT_TRUE(kids[0]->isTop());
    EXPECT_FLOAT_EQ(kids[0]->curDivideSpeed(), 5.0f) << "children leap apart";
    l.Destroy();
  }
}

TEST_F(VirusFieldTest, BallColourFollowsTheReference) {
  const auto& c = G::BallColors;
  struct Case {
    float value;
    glm::vec4 want;
  } cases[] = {
      {10, c[8]},
      {25, c[8]},
      {8.9f, c[7]},
      {0, c[0]},
      {1, glm::mix(c[0], c[1], 0.4f)},
      {5, glm::mix(c[3], c[4], (0.5f - 0.442f) * 4)},
      {9.5f, glm::mix(c[7], c[8], std::min((0.95f - 0.89f) * 4, 1.0f))},
  };
  for (const Case& k : cases) {
    glm::vec4 got = VenomCommon::GetBallColor(k.value);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], k.want[i], 1e-5f) << "value " << k.value;
  }
}

TEST_F(VirusFieldTest, EachBulletKindHitsItsOwnWay) {
  struct Case {
    BulletType type;
    float atk;
    bool told;
    float value;  // what the bullet is told
    float hpAfter;
    float slow;  // the slow factor after the hit
    bool top;
  } cases[] = {
      {BulletType::SmallBullet, 1, true, 0, 9, 0.3f, false},
      {BulletType::EnhancedSmallBullet, 2, true, 0, 8, 0.3f, false},
      {BulletType::GreenBall, 2, true, 10, 8, 1, true},
      {BulletType::FireBall, 3, true, 0, 7, 0.3f, false},
      {BulletType::Lase, 1, false, -1, 9, 1, false},
      {BulletType::Rocket, 4, true, 6, 6, 1, false},
      {BulletType::RocketBomb, 4, true, 6, 6, 1, false},
      {BulletType::Thunder, 4, true, 6, 6, 1, false},
      {BulletType::ThunderBomb, 4, true, 6, 6, 0, false},
      {BulletType::shotgun, 4, false, -1, 6, 1, false},
  };
  for (const Case& k : cases) {
    VenomCommon& v = SpawnOne(Ball(10));
    ProbeBullet& b = Probe(k.type, k.atk);
    v.Hitting({0, 0}, b);
    EXPECT_EQ(b.told, k.told) << static_cast<int>(k.type);
    if (k.told) {
      EXPECT_FLOAT_EQ(b.value_, k.value) << static_cast<int>(k.type);
    }
    EXPECT_FLOAT_EQ(v.hitCount(), k.hpAfter) << static_cast<int>(k.type);
    EXPECT_FLOAT_EQ(v.slowDownSpeed(), k.slow) << static_cast<int>(k.type);
    EXPECT_EQ(v.isTop(), k.top) << static_cast<int>(k.type);
    EXPECT_EQ(v.ballVO().isLaserHit, k.type == BulletType::Lase);
    v.Clean();
  }
}

TEST_F(VirusFieldTest, LaserMarkShieldAndFloor) {
  VenomCommon& v = SpawnOne(Ball(10));
  v.Hitting({0, 0}, Probe(BulletType::Lase, 3));
  v.Hitting({0, 0}, Probe(BulletType::Rocket, 3));
  EXPECT_FLOAT_EQ(v.hitCount(), 7) << "the laser's own hit counts; the next one only clears the mark";
  EXPECT_FALSE(v.ballVO().isLaserHit);
  G::IsBossShield = true;
  ProbeBullet& s = Probe(BulletType::SmallBullet, 3);
  v.Hitting({0, 0}, s);
  EXPECT_FLOAT_EQ(v.hitCount(), 7) << "the shield takes no hit points";
  EXPECT_TRUE(s.told);
  EXPECT_FLOAT_EQ(v.slowDownSpeed(), 0.3f) << "but the slow still applies";
  G::IsBossShield = false;
  v.Hitting({0, 0}, Probe(BulletType::SmallBullet, 6.5f));
  EXPECT_TRUE(v.GetIsDie()) << "0.5 left is floored to 0";
  EXPECT_FALSE(v.object().activeSelf());
  EXPECT_EQ(G::HitCount, 1);
  EXPECT_EQ(G::ShowValue, 0);
}

TEST_F(VirusFieldTest, WallRulesMirrorOnTheNormal) {
  VenomCommon& v = SpawnOne(Ball(10));
  auto heading = [&] { return glm::vec2(v.GetCurrMoveSpeed()); };
  glm::vec2 before = heading();
  ASSERT_LT(before.y, 0) << "a new virus falls";
  // The left wall's normal points right: the x part turns, the y part stays.
  if (before.x > 0) v.OnWall(BarrierBase::TAG_WALLRIGHT, {-1, 0});
  glm::vec2 in = heading();
  glm::vec2 wallN = in.x < 0 ? glm::vec2(1, 0) : glm::vec2(-1, 0);
  v.OnWall(in.x < 0 ? BarrierBase::TAG_WALLLEFT : BarrierBase::TAG_WALLRIGHT, wallN);
  glm::vec2 out = heading();
  EXPECT_NEAR(out.x, -in.x, 1e-4f);
  EXPECT_NEAR(out.y, in.y, 1e-4f);
  // Moving away already: a second contact of the same bounce changes nothing.
  v.OnWall(in.x < 0 ? BarrierBase::TAG_WALLLEFT : BarrierBase::TAG_WALLRIGHT, wallN);
  EXPECT_NEAR(heading().x, out.x, 1e-4f);
  // The top wall bounces only a virus sent upwards.
  glm::vec2 h = heading();
  v.OnWall(BarrierBase::TAG_WALLTOP, {0, -1});
  EXPECT_EQ(heading(), h);
  // The bottom wall sends it back in at the top, x clamped, heading down and inwards.
  v.transform().localPosition = {-5.3f, -9.5f, 0};
  v.OnWall(BarrierBase::TAG_WALLBUTTOM, {0, 1});
  float w = UIViewManager::Screen_WF;
  float top = UIViewManager::Instance().screenHeightHalf() * 10.2f / 9.6f;
  EXPECT_FLOAT_EQ(v.transform().localPosition.x, 2 - w);
  EXPECT_FLOAT_EQ(v.transform().localPosition.y, top);
  EXPECT_FLOAT_EQ(v.ballVO().InitPos.y, top);
  EXPECT_LT(heading().y, 0);
  EXPECT_GT(heading().x, 0) << "from the left half it heads right";
}

TEST_F(VirusFieldTest, WallContactBouncesInTheField) {
  VenomWalls::Ensure(VenomLayer());
  float w = UIViewManager::Screen_WF;
  VenomCommon& v = SpawnOne(Ball(10, {-w + 1.0f, 0, 0}));
  // Head left and a little down, straight into the left wall.
  v.SetMoveSpeed(100, v.GetInitMoveSpeed());
  ASSERT_LT(v.GetCurrMoveSpeed().x, 0);
  float lowest = v.transform().localPosition.x;
  for (int f = 0; f < 120; ++f) {
    Step();
    lowest = std::min(lowest, v.transform().localPosition.x);
  }
  EXPECT_GT(v.GetCurrMoveSpeed().x, 0) << "bounced";
  EXPECT_GT(lowest, -w - 0.1f) << "never went through the wall";
  EXPECT_LT(v.GetCurrMoveSpeed().y, 0) << "still falling";
}

TEST_F(VirusFieldTest, DestroyedVirusesHearNoGrowth) {
  int before = VenomCommon::ExpandListenerCount();
  SpawnOne(Ball(3));
  SpawnOne(Ball(3));
  EXPECT_EQ(VenomCommon::ExpandListenerCount(), before + 2);
  level->DestroyWithOutType({0});
  EXPECT_EQ(VenomCommon::ExpandListenerCount(), before + 2) << "kept kinds keep listening";
  level->DestroyWithOutType({});
  EXPECT_EQ(VenomCommon::ExpandListenerCount(), before);
  ItemExpandVenom::EventOnGetExpandVenomItem.Invoke();  // reaches nobody
  Step(2);
  EXPECT_EQ(level->GetBarrierTran(), nullptr);
}

TEST_F(VirusFieldTest, KillsCountUnderTheMapKindOnly) {
  G::CurMapKillCount.assign(11, 0);
  G::KillType.assign(11, -1);
  VenomCommon& v = SpawnOne(Ball(1));
  v.Hitting(5.0f);
  EXPECT_EQ(G::CurMapKillCount[0], 1);
  EXPECT_EQ(G::KillType[0], 1);
  BallVO copy = Ball(1);
  copy.Type = static_cast<int>(Venom::Copy);
  VenomCommon& c = SpawnOne(copy);
  c.Hitting(5.0f);  // the copier has no map entry: nothing is written past the lists
  EXPECT_EQ(G::CurMapKillCount.size(), 11u);
  EXPECT_EQ(G::HitCount, 2);
}

TEST_F(VirusFieldTest, TheLeafThatCompletesTheCountWins) {
  auto rec =
      std::make_unique<Recorder>(std::vector<std::string>{"GAME_SUCCESS", "BATTLE_VENOM_VIEW_PROGRESS"});
  Recorder* seen = rec.get();
  ApplicationFacade::Instance().RegisterMediator(std::move(rec));
  BallLevelHelp help;
  help.OnInit();
  help.OnPause();  // the planned level stays still; only our own virus plays
  G::NeedHitCount = 0;
  G::HitCount = 0;
  BarrierBase* parent = help.CreateOne({0, 5, 0}, 2, 2, 1);  // row 2 splits once: two leaves
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(G::NeedHitCount, 2);
  dynamic_cast<VenomCommon*>(parent)->Hitting(5.0f);
  EXPECT_TRUE(seen->seen.empty()) << "a split is no kill";
  std::vector<VenomCommon*> kids;
  help.curLevel()->ForEachPooled([&](BarrierBase& b) {
    if (b.object().activeSelf() && b.ballVO().BallID == 1 && &b != parent)
      kids.push_back(dynamic_cast<VenomCommon*>(&b));
  });
  ASSERT_EQ(kids.size(), 2u);
  EXPECT_EQ(kids[0]->ballVO().ChildFlag, 1) << "children keep the flag (no coins)";
  kids[0]->Hitting(5.0f);
  EXPECT_EQ(seen->seen, std::vector<std::string>{"BATTLE_VENOM_VIEW_PROGRESS"});
  kids[1]->Hitting(5.0f);
  EXPECT_EQ(seen->seen, (std::vector<std::string>{"BATTLE_VENOM_VIEW_PROGRESS", "BATTLE_VENOM_VIEW_PROGRESS",
                                                  "GAME_SUCCESS"}));
  EXPECT_EQ(G::HitCount, 2);
  help.ResleaseLevel();
  ApplicationFacade::Instance().RemoveMediator("VirusFieldRecorder");
}

TEST_F(VirusFieldTest, EveryRowTypeGetsALevelToTick) {
  struct Case {
    int type;
    bool boss;
  } cases[] = {{0, false}, {1, false}, {7, false}, {-1, false}, {2, true}};
  for (const Case& c : cases) {
    BallLevelHelp help;
    VenomModuleLevelStruct row = G::venomModuleLevelConifg()[0];
    row.Type = c.type;
    help.Init(0, row);
    ASSERT_NE(help.curLevel(), nullptr) << c.type;
    EXPECT_EQ(help.curLevel() == help.levelCommon(), !c.boss) << c.type;
    help.OnResume();
    help.OnUpdate(kDt);  // ticks the chosen level, never a missing one
    help.ResleaseLevel();
  }
}

TEST_F(VirusFieldTest, SpawnerTicksOnlyWhileStarted) {
  BallLevelHelp help;
  help.OnUpdate(1.0f);  // before OnInit: nothing
  EXPECT_EQ(help.curLevel(), nullptr);
  EXPECT_EQ(help.GetProgress(), 0);
  help.levelCommon()->StartWith(std::vector<BallVO>(3, Ball(2)), {1, 2, 0}, 100);
  help.Init(0, G::venomModuleLevelConifg()[0]);
  help.OnResume();
  help.levelCommon()->StartWith(std::vector<BallVO>(3, Ball(2)), {1, 2, 0}, 100);
  for (int i = 0; i < 15; ++i) help.OnUpdate(kDt);
  EXPECT_EQ(help.GetProgress(), 1);
  help.OnPause();
  for (int i = 0; i < 120; ++i) help.OnUpdate(kDt);
  EXPECT_EQ(help.GetProgress(), 1);
  help.OnStop();
  ASSERT_NE(help.GetBarrierTran(), nullptr);
  int listeners = VenomCommon::ExpandListenerCount();
  int pooled = 0;  // the spawned virus and those warmed for the stage
  help.curLevel()->ForEachPooled([&](BarrierBase&) { ++pooled; });
  EXPECT_GT(pooled, 1);
  help.ResleaseLevel();
  EXPECT_FALSE(help.isStart());
  EXPECT_EQ(VenomCommon::ExpandListenerCount(), listeners - pooled) << "clean-up ends the listeners";
  EXPECT_EQ(help.GetBarrierTran(), nullptr);
}

}  // namespace
}  // namespace battle_test
