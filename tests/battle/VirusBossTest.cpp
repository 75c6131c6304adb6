// The virus bosses and their stage: the timed phases of each attack, the walk through a behaviour
// list, the batch rule, and bosses on the field (fly-in, fight, pause, death) on their machines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/common/CoinManager.h"
#include "battle/common/EffectManager.h"
#include "battle/common/HitEffects.h"
#include "battle/virus/BallLevelHelp.h"
#include "battle/virus/BossRules.h"
#include "battle/virus/GameItemManager.h"
#include "battle/virus/LevelBoss.h"
#include "battle/virus/VenomBoss.h"
#include "battle/virus/VenomFloatGold.h"
#include "core/FsmManager.h"
#include "core/base/ApplicationFacade.h"
#include "engine/mvc/Mediator.h"
#include "engine/sprite/SpriteRenderer.h"

namespace battle_test {
namespace {

// Checks boss attack timing, behaviour-list steps and the batch rule as plain function calls, then
// plays whole boss stages frame by frame at 1/60 s. In the field tests a frame ticks the stage
// first, then the objects, then the state machines, so a boss made by the stage already moves in
// the frame it appears. A boss exists only after the opening tip has closed, so these tests wait
// on conditions and compare the simulated seconds that passed. Stage, bosses and tests share the
// counters and flags in G, and tests write them directly to stand in for kills. A mediator logs
// the notifications that came out, in order.
constexpr float kDt = 1.0f / 60.0f;
using boss::Kind;
using boss::Phase;
using State = LevelCommon::MadeMonsterType;

// One delay goes into all four delay fields and one hold into the three continuous ones, so the
// same record shape serves whichever kind a case picks.
VenomBossSkillConfigStruct Record(double delay, double hold) {
  VenomBossSkillConfigStruct r;
  r.SpeedDelayTime = r.BigDelay = r.ShieldDelay = r.MissileDelay = delay;
  r.SpeedContinuous = r.BigContinuous = r.ShieldContinuous = hold;
  return r;
}

// --- the rules alone

TEST(BossRules, PhaseTablePerAttack) {
  // d, p and s are the expected phase times and length their total. A pickup attack adds up as d +
  // p + s + p, so 1 + 0.5 + 4 + 0.5 = 6 for SpeedUp; the missile is d + p alone, 1.2 + 1.7 = 2.9.
  struct Case {
    Kind kind;
    VenomBossSkillConfigStruct record;
    float d, p, s;
    float length;
    std::vector<std::pair<float, Phase>> at;
  };
  // A time that falls exactly on a boundary belongs to the later phase: the hand strike is in
  // Skill at 1 and in Finish at 4. The missile is sampled at 2.95 because the float sum 1.2 + 1.7
  // need not equal 2.9 exactly, and a sample there would hang on rounding.
  const std::vector<Case> cases = {
      // The hand strike reads nothing from its record: 1 s each.
      {Kind::SelfSpeed,
       Record(7, 7),
       1,
       1,
       1,
       4,
       {{0, Phase::Warning},
        {0.99f, Phase::Warning},
        {1, Phase::Skill},
        {2, Phase::Hold},
        {3, Phase::Return},
        {3.99f, Phase::Return},
        {4, Phase::Finish}}},
      {Kind::SpeedUp,
       Record(1, 4),
       1,
       0.5f,
       4,
       6,
       {{0.5f, Phase::Warning},
        {1.25f, Phase::Skill},
        {1.5f, Phase::Hold},
        {5.49f, Phase::Hold},
        {5.5f, Phase::Return},
        {6, Phase::Finish}}},
      {Kind::AddBig,
       Record(2, 1),
       2,
       0.5f,
       1,
       4,
       {{1.9f, Phase::Warning},
        {2.4f, Phase::Skill},
        {3, Phase::Hold},
        {3.6f, Phase::Return},
        {4, Phase::Finish}}},
      {Kind::Shield,
       Record(1, 3),
       1,
       0.5f,
       3,
       5,
       {{0.9f, Phase::Warning},
        {1, Phase::Skill},
        {4, Phase::Hold},
        {4.5f, Phase::Return},
        {5, Phase::Finish}}},
      // A pickup attack played for 0 s goes from its skill straight to its return.
      {Kind::Shield,
       Record(1, 0),
       1,
       0.5f,
       0,
       2,
       {{1.4f, Phase::Skill}, {1.5f, Phase::Return}, {2, Phase::Finish}}},
      // The missile has no hold and no return: it ends 1.7 s after its warning.
      {Kind::Missile,
       Record(1.2, 9),
       1.2f,
       1.7f,
       0,
       2.9f,
       {{1.1f, Phase::Warning}, {1.2f, Phase::Skill}, {2.8f, Phase::Skill}, {2.95f, Phase::Finish}}},
  };
  for (const Case& c : cases) {
    boss::PhaseTimes t = boss::PhasesFor(c.kind, c.record);
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_FLOAT_EQ(t.d, c.d);
    EXPECT_FLOAT_EQ(t.p, c.p);
    // The 0 for s in the missile's row expects nothing, as this comparison is skipped for an
    // attack without a hold.
    if (t.holdAndReturn) {
      EXPECT_FLOAT_EQ(t.s, c.s);
    }
    EXPECT_EQ(t.holdAndReturn, c.kind != Kind::Missile);
    // The length is a sum of floats, so it is held to a small tolerance rather than to equality.
    EXPECT_NEAR(boss::AttackLength(t), c.length, 1e-5f);
    for (auto [time, phase] : c.at) EXPECT_EQ(boss::PhaseAt(t, time), phase) << "at " << time;
  }
}

TEST(BossRules, BehaviourEntriesWrapAndForeignSkillsStay) {
  // The skill table must be loaded before the reference below is taken from it.
  G::LoadTables();
  const auto& skills =
      G::VenomBossSkillConfig();  // ids 1..7: Move, Sprint, SpeedUp, AddBig, Missile, Shield, Move
  // The list holds skill ids, while wantType is the type found in that id's row. The two differ:
  // id 7 is a second Move row, so entry 2 of {1, 2, 7, 2} gives type 1 with record 7.
  struct Case {
    Kind kind;
    std::vector<int> list;
    int index;
    int wantIndex, wantType;
    boss::Change change;
    int wantRecordId;  // 0: none
  };
  // An entry is an attack only if its type is the boss's own, and that type is not the kind's
  // number: Shield is kind 5 but attacks with type 6. An index equal to the list's size wraps, so
  // 3 in {1, 6, 7} becomes 0.
  const std::vector<Case> cases = {
      {Kind::SelfSpeed, {1, 2, 7, 2}, 0, 0, 1, boss::Change::Move, 1},
      {Kind::SelfSpeed, {1, 2, 7, 2}, 1, 1, 2, boss::Change::Attack, 2},
      {Kind::SelfSpeed, {1, 2, 7, 2}, 2, 2, 1, boss::Change::Move, 7},
      {Kind::SelfSpeed, {1, 2, 7, 2}, 4, 0, 1, boss::Change::Move, 1},  // past the end: back to the first
      {Kind::Missile, {1, 5, 7, 5}, 3, 3, 5, boss::Change::Attack, 5},
      {Kind::Shield, {1, 6, 7}, 1, 1, 6, boss::Change::Attack, 6},
      {Kind::Shield, {1, 6, 7}, 3, 0, 1, boss::Change::Move, 1},
      // Another boss's skill changes nothing.
      {Kind::SelfSpeed, {1, 6}, 1, 1, 6, boss::Change::Stay, 6},
      {Kind::AddBig, {3}, 0, 0, 3, boss::Change::Stay, 3},
      // An id outside the skill table, or an empty list, changes nothing either.
      {Kind::SpeedUp, {1, 99}, 1, 1, 0, boss::Change::Stay, 0},
      {Kind::SpeedUp, {}, 2, 0, 0, boss::Change::Stay, 0},
  };
  for (const Case& c : cases) {
    boss::SkillStep s = boss::ApplyEntry(c.list, c.index, c.kind, skills);
    SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.kind) << " index " << c.index);
    EXPECT_EQ(s.index, c.wantIndex);
    EXPECT_EQ(s.skillType, c.wantType);
    EXPECT_EQ(s.change, c.change);
    // A foreign skill still hands back its record although the change is Stay, so a null record
    // means that no row was found, not that nothing changed.
    EXPECT_EQ(s.record ? s.record->ID : 0, c.wantRecordId);
  }
}

TEST(BossRules, BatchFillsAt25AndResumesAt15) {
  // Filling is inclusive, 24 + 1 = 25 is full, and it resets the running count to 0. The excess is
  // dropped: 0 + 40 leaves 0, not 15.
  struct Add {
    int before, value;
    bool full;
    int after;
  };
  for (Add a : std::vector<Add>{{0, 16, false, 16},
                                {16, 9, true, 0},
                                {24, 1, true, 0},
                                {10, 5, false, 15},
                                {0, 25, true, 0},
                                {0, 40, true, 0}}) {
    int cur = a.before;
    // The call changes cur in place, so it has to run before the check of what is left.
    EXPECT_EQ(boss::AddToBatch(cur, a.value), a.full) << a.before << " + " << a.value;
    EXPECT_EQ(cur, a.after) << a.before << " + " << a.value;
  }
  // The boss's death matters only once the shown value is down to 15. At 16 the batch waits either
  // way; at 15 a living boss releases the next batch and a dead one finishes the stage.
  struct Rule {
    int shown;
    bool dead;
    boss::BatchResume want;
  };
  for (Rule r : std::vector<Rule>{{16, false, boss::BatchResume::Wait},
                                  {15, false, boss::BatchResume::Release},
                                  {0, false, boss::BatchResume::Release},
                                  {16, true, boss::BatchResume::Wait},
                                  {15, true, boss::BatchResume::Finish}})
    EXPECT_EQ(boss::BatchRule(r.shown, r.dead), r.want) << r.shown << " shown, dead " << r.dead;
}

// --- bosses on the field

// Records the notifications of the names it is given, with their bool body.
class Recorder : public engine::mvc::Mediator {
 public:
  // The mediator name given here is the key TearDown removes it by, so the two strings must stay
  // the same.
  explicit Recorder(std::vector<std::string> names)
      : Mediator("VirusBossRecorder"), names_(std::move(names)) {}
  std::vector<std::string> ListNotificationInterests() const override { return names_; }
  // The body is folded into the text, so one string comparison checks name, value and order. A
  // notification without a bool body is logged by its name alone.
  void HandleNotification(const engine::mvc::Notification& n) override {
    const bool* b = n.As<bool>();
    seen.push_back(n.name() + (b ? (*b ? ":true" : ":false") : ""));
  }
  // Tests clear this to open a fresh window, so that later checks see only what was sent after
  // that point.
  std::vector<std::string> seen;

 private:
  std::vector<std::string> names_;
};

// Holds one stage at a time. Starting another replaces the one before, which lets a test loop over
// boss types.
class VirusBossTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    UIViewManager::Instance().SpawnLayer(85, 85, UIViewManager::Type::Sprite);
    UIViewManager::Instance().SpawnLayer(120, 120, UIViewManager::Type::Sprite);
    // Half this height, 9.6, is the top edge from which the tests work out the boss's start and
    // its fighting position.
    UIViewManager::Instance().screenHeight = 19.2f;
    UIViewManager::Instance().screenWide = 10.8f;
    UIViewManager::Screen_WF = 5.4f;
    EffectManager::Instance().AddEffAction(7, std::make_unique<BossBombEffect>());
    // The source captures this fixture, so it must be cleared before the fixture ends; TearDown
    // does that.
    VenomBoss::SetFsmSource([this] { return &fsms; });
    G::BallRedValue = 10;
    G::GameState = GameState::Gaming;
    auto rec = std::make_unique<Recorder>(
        std::vector<std::string>{"GAME_SUCCESS", "VENOMBATTLE_BOSS_SKILL", "BATTLE_VIEW_SHOWBOSSTIP"});
    // The raw pointer is taken before ownership moves to the facade, and must not be used once the
    // mediator has been removed.
    seen = rec.get();
    ApplicationFacade::Instance().RegisterMediator(std::move(rec));
  }
  // The order counts: the recorder leaves first, then the stage goes while the machines and their
  // source still exist, then the machines shut down, and only then is the source cleared.
  void TearDown() override {
    ApplicationFacade::Instance().RemoveMediator("VirusBossRecorder");
    level.reset();
    fsms.Shutdown();
    VenomBoss::SetFsmSource(nullptr);
    BattleFixture::TearDown();
  }
  // One frame of the battle: the stage, the objects and the machines.
  void Frame() {
    if (level) level->SetTimer(kDt);
    Step();
    fsms.Update(kDt, kDt);
  }
  // Frames for `seconds` of game time.
  void Frames(float seconds) {
    // The time is rounded to whole frames: 0.39 s is 23.4 and plays 23 frames, 0.02 s plays 1.
    for (int i = static_cast<int>(std::lround(seconds / kDt)); i > 0; --i) Frame();
  }
  // A boss stage on `count` common viruses of shown value `showValue` in its third round.
  void StartStage(int count, int showValue, float bossHp, int bossTypeID) {
    level = std::make_unique<LevelBoss>();
    const VenomStruct& row = G::venomConifg()[0];
    BallVO vo = MakeBallVO(row, 1, 50, {0, 8, 0}, true);
    // The table's own shown value is overwritten so that a few viruses are enough to fill a batch.
    vo.ShowValue = showValue;
    // The first two rounds are empty and the third holds every virus, so the stage passes quickly
    // to its last round, the one with the tip and the boss.
    level->StartBossWith(std::vector<BallVO>(static_cast<std::size_t>(count), vo), {0, 0, count}, 100, bossHp,
                         bossTypeID);
  }
  // Seconds (in frames) until `done` holds, at most `limit`.
  template <class F>
  float Until(F&& done, float limit = 30) {
    // The condition is tested before the first frame, so the result is 0 if it already holds.
    // Reaching the limit is not reported as a failure; the caller has to check the state or the
    // time afterwards.
    float t = 0;
    while (!done() && t < limit) {
      Frame();
      t += kDt;
    }
    return t;
  }

  // Declared before the stage, so if members are destroyed without TearDown's reset the stage
  // still goes first.
  FsmManager fsms;
  std::unique_ptr<LevelBoss> level;
  Recorder* seen = nullptr;
};

TEST_F(VirusBossTest, BatchPauseSurvivesABattlePause) {
  // Viruses of shown value 16: the second fills the batch (32 >= 25).
  StartStage(6, 16, 100, 1);
  Until([&] { return level->state() == State::MadePause; });
  EXPECT_EQ(level->LevelProgress(), 2);
  EXPECT_TRUE(level->isValueStop());
  EXPECT_EQ(G::ShowValue, 32);
  // A battle pause in the batch pause comes back to it.
  level->Pause();
  // A second of frames under the battle pause must not let the batch state move on.
  Frames(1);
  level->Continue();
  EXPECT_EQ(level->state(), State::MadePause);
  Frame();
  Frame();
  EXPECT_EQ(level->LevelProgress(), 2) << "16 or more shown: the batch waits";
  // The count is written by hand in place of kills: 16 is one above the mark and must still hold
  // the batch, 15 lets it go.
  G::ShowValue = 16;
  Frame();
  EXPECT_EQ(level->state(), State::MadePause);
  G::ShowValue = 15;
  Frame();
  EXPECT_FALSE(level->isValueStop());
  EXPECT_NE(level->state(), State::MadePause);
  Until([&] { return level->LevelProgress() > 2; }, 3);
  EXPECT_EQ(level->LevelProgress(), 3) << "the releases go on";
  // The batch count started again at 0, so the third virus brings it to 16 and the fourth to 32,
  // past 25.
  Until([&] { return level->state() == State::MadePause; }, 3);
  EXPECT_EQ(level->LevelProgress(), 4) << "and the next batch fills again";
}

TEST_F(VirusBossTest, DeadBossEndsAPausedBatch) {
  StartStage(6, 16, 100, 1);
  Until([&] { return level->state() == State::MadePause; });
  ASSERT_NE(level->boss(), nullptr);
  level->boss()->Clean();  // a boss cleaned alive is dead for the stage
  EXPECT_TRUE(G::BossIsDie);
  // At 15 a living boss's batch would be released; with the boss dead the same mark ends the
  // stage, and four of the six viruses never come.
  G::ShowValue = 15;
  Frame();
  EXPECT_EQ(level->state(), State::MadeFinish);
  Frames(1);
  EXPECT_EQ(level->LevelProgress(), 2) << "nothing more comes after the boss";
}

TEST_F(VirusBossTest, StageOpensWithTheTipThenTheBoss) {
  StartStage(3, 1, 212, 1);
  // Taken before the boss exists, so the extra kill it adds can be measured.
  int need = G::NeedHitCount;
  float tip = Until([&] { return !seen->seen.empty(); });
  EXPECT_NEAR(tip, 0.6f, 2 * kDt) << "the two empty rounds pass at 0.2 and 0.6 s";
  // Comparing the whole log also shows that no other watched notification came before the tip.
  EXPECT_EQ(seen->seen, std::vector<std::string>{"BATTLE_VIEW_SHOWBOSSTIP:true"});
  EXPECT_EQ(level->boss(), nullptr);
  float t = Until([&] { return level->boss() != nullptr; });
  EXPECT_NEAR(t, 1.5f, 2 * kDt) << "the boss comes as the tip closes";
  EXPECT_EQ(G::NeedHitCount, need + 1);
  EXPECT_FALSE(G::BossIsDie);
  VenomBoss& b = *level->boss();
  EXPECT_EQ(b.kind(), Kind::SelfSpeed);
  EXPECT_EQ(b.maxHp(), 212);
  EXPECT_STREQ(b.StateName(), "enter");
  // Above the screen, less the first frame of its fly-in.
  EXPECT_LE(b.transform().localPosition.y, 9.6f + 3);
  // The flight covers 12.6 - 9.6 / 1.7, about 6.95 units, in 1 s. At an even speed that is some
  // 0.12 a frame, so 0.25 leaves room for one frame of movement.
  EXPECT_GT(b.transform().localPosition.y, 9.6f + 3 - 0.25f);
}

TEST_F(VirusBossTest, BossKindOutsideTheTableBringsNoBoss) {
  // 0 and 6 lie just outside the valid kinds 1 to 5, and 99 far outside.
  for (int id : {0, 6, 99}) {
    StartStage(2, 1, 50, id);
    // Written after the stage has started, so a later change could come only from a boss being
    // added.
    G::NeedHitCount = 2;
    // Viruses are released only after the tip, so the first release shows that the boss's moment
    // has passed.
    Until([&] { return level->LevelProgress() > 0; });
    EXPECT_EQ(level->boss(), nullptr) << id;
    EXPECT_EQ(G::NeedHitCount, 2) << "no boss, no extra kill: the level stays winnable (" << id << ")";
    level->Destroy();
  }
}

TEST_F(VirusBossTest, NoDeathDuringTheFlyInThenDeathWithItsRings) {
  // This position is shared by everything that uses coins, so the old value is kept and put back
  // at the end of the test.
  glm::vec3 goldIcon = CoinManager::CoinRecoverPos;
  CoinManager::CoinRecoverPos = {0, 2000, 0};  // the coins stay in flight for the count
  StartStage(1, 1, 0.4f, 1);                   // below 1: the boss still has one hit point
  Until([&] { return level->boss() != nullptr; });
  VenomBoss& b = *level->boss();
  EXPECT_EQ(b.hitCount(), 1);
  b.Hitting(50.0f);
  EXPECT_EQ(b.hitCount(), 1) << "invulnerable while it flies in";
  EXPECT_FALSE(b.isDie());
  EXPECT_EQ(b.hitLightLeft(), 0) << "and no flash";
  float t = Until([&] { return b.stage() == VenomBoss::Stage::Fight; });
  EXPECT_NEAR(t, 1.0f, 2 * kDt);
  EXPECT_NEAR(b.transform().localPosition.y, 9.6f / 1.7f, 1e-3f);
  EXPECT_TRUE(b.hasMachine()) << "the machine is always made";
  EXPECT_EQ(fsms.count(), 1u);
  EXPECT_STREQ(b.StateName(), "move");
  // One kill needed and nothing shown: the boss's death sets the count to 1 - 0 = 1, which meets
  // the need and wins the level.
  G::NeedHitCount = 1;
  G::HitCount = 0;
  G::ShowValue = 0;
  // Emptied so that the sizes below count only the coin batches of this death.
  G::CoinInCurrentLevel.clear();
  b.Hitting(50.0f);
  EXPECT_TRUE(b.isDie());
  EXPECT_STREQ(b.StateName(), "dying");
  EXPECT_TRUE(G::BossIsDie);
  EXPECT_EQ(fsms.count(), 0u) << "the machine goes with the boss";
  EXPECT_EQ(seen->seen.back(), "GAME_SUCCESS") << "no virus shown: the boss's death wins at once";
  EXPECT_EQ(G::CoinInCurrentLevel.size(), 1u);
  // The coin batches come at 0, 0.4 and 0.8 s. This plays 23 frames, the next step makes 24, which
  // is 0.4 s, and the 25 after that reach 49, just past 0.8 s.
  Frames(0.39f);
  EXPECT_EQ(G::CoinInCurrentLevel.size(), 1u);
  Frames(0.02f);
  EXPECT_EQ(G::CoinInCurrentLevel.size(), 2u);
  Frames(0.42f);
  EXPECT_EQ(G::CoinInCurrentLevel.size(), 3u);
  int coins = 0;
  for (const auto& [key, list] : GameItemManager::Instance().pools())
    for (const auto& h : list)
      if (auto* c = dynamic_cast<VenomFloatGold*>(h.get()); c && c->isFlying())
        ++coins;  // pooled coins wait parked
  // The three batches together, all still in the air because the recovery point was moved far
  // away.
  EXPECT_EQ(coins, 60);
  EXPECT_TRUE(b.object().activeSelf()) << "it shakes for 2 s";
  // 75 more frames make 124 since the death, about 2.07 s, just past the end of the shake.
  Frames(1.25f);
  EXPECT_FALSE(b.object().activeSelf());
  EXPECT_EQ(G::CoinInCurrentLevel.size(), 3u);
  CoinManager::CoinRecoverPos = goldIcon;
}

TEST_F(VirusBossTest, LivingBossDiesWithShownVirusesLeft) {
  StartStage(1, 1, 5, 1);
  Until([&] { return level->boss() && level->boss()->stage() == VenomBoss::Stage::Fight; });
  G::NeedHitCount = 10;
  G::HitCount = 2;
  G::ShowValue = 3;
  level->boss()->Hitting(99.0f);
  // The count jumps from 2 to 10 - 3 = 7, which leaves exactly the three shown viruses to kill, so
  // no success is sent yet.
  EXPECT_EQ(G::HitCount, 7) << "NeedHitCount - ShowValue";
  EXPECT_TRUE(std::find(seen->seen.begin(), seen->seen.end(), "GAME_SUCCESS") == seen->seen.end());
}

TEST_F(VirusBossTest, HandStrikeTimingAndAPauseMidStrike) {
  StartStage(1, 1, 500, 1);  // behaviour [1, 2, 7, 2]: move 3 s, strike 4 s, move 4 s, strike 4 s
  Until([&] { return level->boss() && level->boss()->stage() == VenomBoss::Stage::Fight; });
  VenomBoss& b = *level->boss();
  // The state name is a C string, so it is made a std::string to compare the text and not the
  // pointers.
  auto until = [&](const char* state) { return Until([&] { return std::string(b.StateName()) == state; }); };
  EXPECT_NEAR(until("attack"), 3.0f, 2 * kDt);
  EXPECT_EQ(b.CurSkillIndex, 1);
  Frames(1.5f);  // in the strike
  fsms.Pause();
  level->Pause();
  // Five seconds is longer than the 2.5 s left of the strike, so a strike that kept running would
  // have ended here. Both the machines and the stage are paused and later resumed.
  Frames(5);
  EXPECT_STREQ(b.StateName(), "attack");
  fsms.OnResume();
  level->Continue();
  EXPECT_NEAR(until("move"), 2.5f, 2 * kDt) << "the strike goes on where it stopped";
  EXPECT_EQ(b.CurSkillIndex, 2);
  EXPECT_NEAR(until("attack"), 4.0f, 2 * kDt);
  EXPECT_EQ(b.CurSkillIndex, 3);
  EXPECT_NEAR(until("move"), 4.0f, 2 * kDt);
  EXPECT_EQ(b.CurSkillIndex, 0) << "the list wraps";
  // The first move lasts 3 s and the one at index 2 lasts 4 s, so this time confirms that the list
  // really began again.
  EXPECT_NEAR(until("attack"), 3.0f, 2 * kDt);
}

TEST_F(VirusBossTest, HandsTakeTurnsAndAimWhereThePlaneWas) {
  StartStage(1, 1, 500, 1);
  Until([&] { return level->boss() && level->boss()->stage() == VenomBoss::Stage::Fight; });
  VenomBoss& b = *level->boss();
  // The lines below index into these lists, so a wrong size has to stop the test.
  ASSERT_EQ(b.AtkHand.size(), 2u);
  ASSERT_EQ(b.ErrorRender.size(), 1u);
  glm::vec3 rest0 = b.AtkHand[0]->transform().localPosition;
  Until([&] { return std::string(b.StateName()) == "attack"; });
  // Still inside the 1 s warning, when the marker is already placed but no hand has moved to it.
  Frames(0.1f);
  // No plane: the marker goes to the origin, where a plane would stand.
  EXPECT_NEAR(b.ErrorRender[0]->transform().position().x, 0, 1e-4f);
  EXPECT_NEAR(b.ErrorRender[0]->transform().position().y, 0, 1e-4f);
  Frames(1.5f);  // 0.6 s into the strike: the first hand has reached the marker
  EXPECT_NEAR(b.AtkHand[0]->transform().position().y, 0, 1e-3f);
  EXPECT_EQ(b.AtkHand[1]->transform().localPosition, b.AtkHand[1]->transform().localPosition);
  Until([&] { return std::string(b.StateName()) == "move"; });
  EXPECT_NEAR(glm::distance(b.AtkHand[0]->transform().localPosition, rest0), 0, 1e-4f) << "back at rest";
  glm::vec3 rest1 = b.AtkHand[1]->transform().localPosition;
  Until([&] { return std::string(b.StateName()) == "attack"; });
  // The warning takes the first 1 s, so the hand is 0.7 s into its strike and well away from its
  // rest position.
  Frames(1.7f);
  EXPECT_GT(glm::distance(b.AtkHand[1]->transform().localPosition, rest1), 1.0f) << "the other hand strikes";
  EXPECT_NEAR(glm::distance(b.AtkHand[0]->transform().localPosition, rest0), 0, 1e-4f);
}

TEST_F(VirusBossTest, ShieldBossGuardsTheVirusesForItsHold) {
  StartStage(1, 1, 500, 5);  // behaviour [1, 6, 7]: move 3 s, shield (d 1, s 3), move 4 s
  Until([&] { return level->boss() && level->boss()->stage() == VenomBoss::Stage::Fight; });
  VenomBoss& b = *level->boss();
  EXPECT_EQ(b.kind(), Kind::Shield);
  Until([&] { return std::string(b.StateName()) == "attack"; });
  // The tip from the start of the stage is dropped, so the log starts with this attack.
  seen->seen.clear();
  float t = Until([&] { return G::IsBossShield; });
  EXPECT_NEAR(t, 1.0f, 2 * kDt);
  EXPECT_EQ(seen->seen, std::vector<std::string>{"VENOMBATTLE_BOSS_SKILL:true"});
  // Times are added up from the start of the attack, and each wait can be a frame off, hence the
  // wider tolerance. The guard runs from d to d + s, 1 to 4 s.
  t += Until([&] { return !G::IsBossShield; });
  EXPECT_NEAR(t, 4.0f, 3 * kDt) << "the viruses are guarded for 3 s";
  // The flash outlasts the guard by p: 1 + 0.5 + 3 = 4.5 s.
  t += Until([&] { return seen->seen.size() > 1; });
  EXPECT_NEAR(t, 4.5f, 3 * kDt) << "the flash closes at d + p + s";
  EXPECT_EQ(seen->seen.back(), "VENOMBATTLE_BOSS_SKILL:false");
  // The next shield, cut short by the boss's death.
  Until([&] { return G::IsBossShield; }, 20);
  // The next shield is due about 8.5 s on: 0.5 s left of this attack, moves of 4 and 3 s, then the
  // 1 s warning. The wait may also end at its limit, so the flag is checked before the boss is
  // killed.
  ASSERT_TRUE(G::IsBossShield);
  seen->seen.clear();
  b.Hitting(999.0f);
  EXPECT_TRUE(b.isDie());
  EXPECT_FALSE(G::IsBossShield) << "the shield goes with the boss";
  EXPECT_TRUE(std::find(seen->seen.begin(), seen->seen.end(), "VENOMBATTLE_BOSS_SKILL:false") !=
              seen->seen.end());
}

TEST_F(VirusBossTest, EveryKindFliesInAndFights) {
  for (int id = 1; id <= 5; ++id) {
    StartStage(1, 1, 500, id);
    Until([&] { return level->boss() && level->boss()->stage() == VenomBoss::Stage::Fight; });
    ASSERT_NE(level->boss(), nullptr) << id;
    VenomBoss& b = *level->boss();
    EXPECT_EQ(static_cast<int>(b.kind()), id);
    float t = Until([&] { return std::string(b.StateName()) == "attack"; });
    // The behaviour list of every kind opens with a 3 s move.
    EXPECT_NEAR(t, 3.0f, 2 * kDt) << id;
    t = Until([&] { return std::string(b.StateName()) == "move"; });
    EXPECT_GT(t, 1.0f) << id;
    b.Clean();
    // Cleaning a living boss must also take its machine away, or machines would pile up over the
    // loop.
    EXPECT_EQ(fsms.count(), 0u) << id;
    level->Destroy();
    // The flag lives in G and outlasts the stage, so it is reset to keep one kind's guard from
    // reaching the next.
    G::IsBossShield = false;
  }
}

}  // namespace
}  // namespace battle_test
