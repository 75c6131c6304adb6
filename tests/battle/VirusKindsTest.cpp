// The special virus kinds: the blaster's chain, the healer's and the regenerator's rounding, the
// slower's factors, the teamer's capture rules, the copier's target rules and its copy, the
// spawner's children, the splasher's third virus and the sprinter's pace.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "PlayerSideFixture.h"
#include "battle/common/Bullet.h"
#include "battle/common/EffectManager.h"
#include "battle/common/Player.h"
#include "battle/virus/BallLevelHelp.h"
#include "battle/virus/LevelCommon.h"
#include "battle/virus/VenomBlaster.h"
#include "battle/virus/VenomCopy.h"
#include "battle/virus/VenomHealer.h"
#include "battle/virus/VenomObstacle.h"
#include "battle/virus/VenomRegenerationer.h"
#include "battle/virus/VenomScanner.h"
#include "battle/virus/VenomSlower.h"
#include "battle/virus/VenomSpawner.h"
#include "battle/virus/VenomSplasher.h"
#include "battle/virus/VenomSprinter.h"
#include "battle/virus/VenomTeamer.h"
#include "battle/virus/VenomTracker.h"
#include "battle/virus/VenomWalls.h"
#include "data/records/VenomStruct.h"
#include "engine/physics/Collider2D.h"

namespace battle_test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// The shipped rows come in blocks of five per kind, one per number of generations.
int Row(Venom kind, int generations) {
  return static_cast<int>(kind) * 5 + generations;
}

class ProbeBullet : public Bullet {
 public:
  ProbeBullet(BulletType t, float atk) {
    type = t;
    _atk = atk;
  }
  void OnTriggerLogic(float) override {}
};

class VirusKinds : public PlayerSide {
 protected:
  void SetUp() override {
    PlayerSide::SetUp();
    UIViewManager::Instance().SpawnLayer(85, 85, UIViewManager::Type::Sprite);
    UIViewManager::Screen_WF = 5.4f;
    G::BallRedValue = 10;
    G::GameState = GameState::Gaming;
    help = std::make_unique<BallLevelHelp>();
    help->OnInit();  // the planned level is never ticked: only the viruses made here play
    G::NeedHitCount = G::HitCount = 0;
    G::ShowValue = 0;
  }
  void TearDown() override {
    if (help) help->ResleaseLevel();
    help.reset();
    PlayerSide::TearDown();
  }
  // A virus of table row `id` with `hp` (0: the row's planned one) at `pos`, made as a special kind
  // makes one.
  template <class T = VenomCommon>
  T& Make(int id, float hp, glm::vec3 pos) {
    BarrierBase* b = help->CreateOne(pos, id, hp, 0);
    T* t = dynamic_cast<T*>(b);
    EXPECT_NE(t, nullptr) << "row " << id;
    return *t;
  }
  ProbeBullet& Probe(float atk) {
    auto& o = engine::Object::Create("probe", &layer75->object());
    return o.AddComponent<ProbeBullet>(BulletType::Rocket, atk);
  }
  // Adds copier rows of 1 to `dc` generations, each splitting into the one below (the shipped
  // levels have no copier); returns the id of the row of `dc` generations.
  int AddCopierRow(int dc) {
    auto& rows = const_cast<std::vector<VenomStruct>&>(G::venomConifg());
    int below = 0;
    for (int d = 1; d <= dc; ++d) {
      VenomStruct r = rows[static_cast<std::size_t>(Row(Venom::Common, d) - 1)];
      r.Type = static_cast<int>(Venom::Copy);
      r.DivideID = below;
      rows.push_back(r);
      below = static_cast<int>(rows.size());
    }
    return below;
  }
  // Stands still where it is (its clocks run on).
  static void Freeze(VenomCommon& v) { v.SetMoveSpeed(0, glm::vec2(0.0f)); }
  void Seconds(float s) { Step(static_cast<int>(std::lround(s / kDt))); }
  // A copier of two generations, woken, at the field's centre, next to a one-generation virus of 6
  // hit points that it starts to swallow in the next frame.
  struct Copy {
    VenomCopy& copier;
    VenomCommon& target;
  };
  Copy StartCopy() {
    auto& copier = Make<VenomCopy>(AddCopierRow(2), 10, {0, 0, 0});
    Seconds(2.05f);
    EXPECT_EQ(copier.copyState(), VenomCopy::CopyState::Hunting);
    copier.transform().localPosition = {0, 0, 0};
    auto& target = Make(Row(Venom::Common, 1), 6, {0.6f, 0, 0});
    return {copier, target};
  }

  std::unique_ptr<BallLevelHelp> help;
};

TEST(VirusKindRules, BlasterChainThreshold) {
  struct Case {
    float hp, full;
    bool setOff;
  } cases[] = {
      {2, 20, true},      // a tenth exactly
      {3, 20, false},     // 15 %
      {1, 5, true},       // 20 % but at most 1 hit point
      {2, 5, false},      // 40 % and 2 hit points
      {0.5f, 100, true},  // below a point
      {10, 100, true},    // 10 %
      {11, 100, false},   // 11 %
      {-3, 10, true},     // already past 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(VenomBlaster::IsSetOff(c.hp, c.full), c.setOff) << c.hp << "/" << c.full;
}

TEST(VirusKindRules, SlowerFactorsByKeys) {
  struct Case {
    std::size_t keys;
    float factor;
  } cases[] = {{0, 1.0f}, {1, 0.07f}, {2, 0.06f}, {3, 0.05f}, {4, 0.05f}, {9, 0.05f}};
  for (const Case& c : cases) EXPECT_NEAR(Player::VenomSlowFactor(c.keys), c.factor, 1e-5f) << c.keys;
  struct Radius {
    int divideCount;
    float radius;
  } radii[] = {{1, 3.5f}, {2, 5.0f}, {3, 6.0f}, {4, 8.0f}, {5, 10.0f}};
  for (const Radius& r : radii)
    EXPECT_FLOAT_EQ(VenomSlower::RadiusFor(r.divideCount), r.radius) << r.divideCount;
}

TEST_F(VirusKinds, BlasterBurstSetsOffOnlyNearlyDeadNeighbours) {
  int last = Row(Venom::Blaster, 1);
  auto& first = Make<VenomBlaster>(last, 20, {0, 2, 0});
  auto& weak = Make<VenomBlaster>(last, 20, {1.5f, 2, 0});                      // 2 of 20 left: set off
  auto& strong = Make<VenomBlaster>(last, 20, {-1.5f, 2, 0});                   // 3 of 20 left: untouched
  auto& far = Make<VenomBlaster>(last, 20, {0, -3, 0});                         // 1 left but 5 units away
  auto& parent = Make<VenomBlaster>(Row(Venom::Blaster, 2), 20, {0, 3.5f, 0});  // splits at once
  weak.SetHP(2);
  strong.SetHP(3);
  far.SetHP(1);
  parent.SetHP(1);
  for (VenomCommon* v : std::vector<VenomCommon*>{&first, &weak, &strong, &far, &parent}) Freeze(*v);
  first.Hitting({0, 0}, Probe(25));
  EXPECT_TRUE(first.isExploding()) << "a last-generation blaster swells first";
  EXPECT_FALSE(first.GetIsDie());
  EXPECT_EQ(first.shownText(), "0");
  // (A dead virus's object may be handed out again at once, so kills are read from the count.)
  int kills = G::HitCount;
  Seconds(0.5f);
  EXPECT_FALSE(first.GetIsDie()) << "still swelling";
  EXPECT_EQ(G::HitCount, kills);
  Seconds(0.55f);
  EXPECT_EQ(G::HitCount, kills + 1) << "the burst after 1 s";
  EXPECT_GE(EffectManager::Instance().Count(VenomBlasterExplo::kOrder), 1) << "the burst effect";
  EXPECT_TRUE(weak.isExploding());
  EXPECT_FALSE(strong.isExploding());
  EXPECT_FALSE(strong.GetIsDie());
  EXPECT_FALSE(far.isExploding());
  EXPECT_FALSE(parent.object().activeSelf()) << "an earlier generation splits without swelling";
  EXPECT_FALSE(parent.isExploding());
  Seconds(1.05f);
  EXPECT_EQ(G::HitCount, kills + 2) << "the chain goes on";
  EXPECT_FALSE(far.isExploding()) << "5 units is out of reach";
}

TEST_F(VirusKinds, BlasterBurstKillsOnlyAnUnprotectedPlaneWhileGaming) {
  struct Case {
    GameState state;
    bool hurt;
    bool dies;
  } cases[] = {
      {GameState::Gaming, false, true}, {GameState::Gaming, true, false}, {GameState::Pause, false, false}};
  for (const Case& c : cases) {
    G::isDie = false;
    G::GameState = c.state;
    G::IsHurt = c.hurt;
    auto& plane = engine::Object::Create("plane", &layer75->object());
    auto& pc = plane.AddComponent<engine::Collider2D>();
    pc.SetCircle(0.5f);
    pc.SetTag("Plane");
    auto& burst = engine::Object::Create("burst", &layer75->object());
    auto& explo = burst.AddComponent<VenomBlasterExplo>();
    explo.OnTriggerEnter2D(pc);
    EXPECT_EQ(G::isDie, c.dies);
  }
  G::IsHurt = false;
}

TEST_F(VirusKinds, HealingRoundsTheGainUpAndTheResultDown) {
  struct Case {
    float full, hp, rating, after;
  } cases[] = {
      {150, 100, 0.02f, 103},                       // ceil 3
      {150, 149, 0.02f, 150},                       // never past full
      {10, 5, 0.02f, 6},                            // ceil 0.2 = 1
      {150, 100, 0.01f, 102},                       // ceil 1.5 = 2
      {100, 50, 0.01f, 51},   {7.5f, 3, 0.02f, 4},  // ceil 0.15 = 1
      {7.5f, 7, 0.02f, 7},                          // 8 is past the full 7.5: floored to 7
  };
  for (const Case& c : cases) {
    auto& v = Make(Row(Venom::Common, 1), c.full, {0, 0, 0});
    v.SetHP(c.hp);
    v.AddHPRating(c.rating);
    EXPECT_EQ(v.hitCount(), c.after) << c.full << " at " << c.hp << " by " << c.rating;
  }
  // The regenerator heals itself so, every 0.5 s.
  auto& r = Make<VenomRegenerationer>(Row(Venom::Rengenerationer, 1), 150, {0, 0, 0});
  Freeze(r);
  r.SetHP(100);
  Seconds(0.55f);
  EXPECT_EQ(r.hitCount(), 102) << "ceil(1 %) of 150";
  r.Pause();
  Seconds(2.0f);
  EXPECT_EQ(r.hitCount(), 102) << "nothing while paused";
}

TEST_F(VirusKinds, HealerHealsUpToThreeWoundedNonHealers) {
  auto& healer = Make<VenomHealer>(Row(Venom::Healer, 1), 10, {0, 0, 0});
  std::vector<VenomCommon*> wounded;
  for (int i = 0; i < 4; ++i) {
    auto& v = Make(Row(Venom::Common, 1), 150, {0.5f * static_cast<float>(i) - 0.75f, 1.0f, 0});
    v.SetHP(100);
    wounded.push_back(&v);
  }
  auto& full = Make(Row(Venom::Common, 1), 150, {0, -1, 0});
  auto& other = Make<VenomHealer>(Row(Venom::Healer, 1), 10, {1, -1, 0});
  other.SetHP(5);
  for (auto* v : wounded) Freeze(*v);
  Freeze(full);
  other.Pause();  // its own lines heal nothing while it is paused
  Freeze(healer);
  Step(8);  // the template's scanner looks every 0.1 s
  EXPECT_EQ(healer.lineCount(), 3);
  for (const auto& m : healer.lines()) {
    ASSERT_TRUE(m.active());
    EXPECT_NE(m.Target(), &full) << "a full virus gets no line";
    EXPECT_NE(m.Target(), &other) << "healers never heal healers";
  }
  Seconds(0.55f);
  int healed = 0;
  for (auto* v : wounded) healed += v->hitCount() == 103;
  EXPECT_EQ(healed, 3) << "150 at 100 gains ceil(3) a step, three at a time";
  EXPECT_EQ(other.hitCount(), 5);
}

TEST_F(VirusKinds, HealLineNeverHealsARecycledTarget) {
  auto& healer = Make<VenomHealer>(Row(Venom::Healer, 1), 10, {0, 0, 0});
  auto& v = Make(Row(Venom::Common, 1), 150, {0.5f, 0.5f, 0});
  v.SetHP(100);
  Freeze(v);
  Freeze(healer);
  Step(8);
  ASSERT_EQ(healer.lineCount(), 1);
  Seconds(0.45f);  // the line's step is almost due
  // The virus dies and its object comes back as another virus at once, wounded, in the same place.
  v.Hitting(1000.0f);
  BallVO again = v.GetBallVO();
  again.InitPos = {0.5f, 0.5f, 0};
  v.object().SetActive(true);
  v.Spawn(again);
  v.SetHP(40);
  Freeze(v);
  Seconds(0.1f);
  EXPECT_EQ(v.hitCount(), 40) << "the old line is gone; a new one waits its own 0.5 s";
}

TEST_F(VirusKinds, SlowersHoldThePlaneUnderTheirOwnKeys) {
  Player& plane = Spawn(LevelType::Virus);
  glm::vec3 at = plane.transform().position();
  std::vector<VenomSlower*> slowers;
  for (int i = 0; i < 3; ++i) {
    auto& s = Make<VenomSlower>(Row(Venom::Slower, 1), 10,
                                {at.x + 0.5f * static_cast<float>(i) - 0.5f, at.y + 1, 0});
    Freeze(s);
    slowers.push_back(&s);
  }
  Step(2);
  EXPECT_EQ(plane.venomSlowKeys(), 3u);
  EXPECT_NE(slowers[0]->key(), slowers[1]->key());
  slowers[0]->Hitting(1000.0f);
  Step(1);
  EXPECT_EQ(plane.venomSlowKeys(), 2u) << "a dead slower lets go";
  help->ResleaseLevel();
  EXPECT_EQ(plane.venomSlowKeys(), 0u) << "the clean-up lets go too";
}

TEST_F(VirusKinds, TeamerCaptureRules) {
  struct Case {
    const char* what;
    int owner;
    Venom kind;
    int generations;
    bool takes;
  } cases[] = {{"smaller", 2, Venom::Common, 1, true},      {"as big", 2, Venom::Common, 2, true},
               {"bigger", 2, Venom::Common, 3, false},      {"one of one", 1, Venom::Common, 1, true},
               {"two for one", 1, Venom::Common, 2, false}, {"four for five", 5, Venom::Common, 4, true},
               {"obstacle", 2, Venom::Obstacle, 1, false},  {"sprinter", 2, Venom::Sprinter, 2, true},
               {"teamer", 3, Venom::Teamer, 2, true}};
  for (const Case& c : cases) {
    auto& v = Make(Row(c.kind, c.generations), 10, {0, 0, 0});
    EXPECT_EQ(VenomTeamerHand::CanTake(c.owner, v), c.takes) << c.what;
  }
  // Held already, or on its way into a copier: never.
  auto& teamer = Make<VenomTeamer>(Row(Venom::Teamer, 2), 10, {2, 2, 0});
  auto& held = Make(Row(Venom::Common, 1), 10, {0, 0, 0});
  ASSERT_FALSE(teamer._hands.empty());
  teamer._hands[0]->SetCapturedVenom(held);
  EXPECT_FALSE(VenomTeamerHand::CanTake(2, held));
  int copier = AddCopierRow(2);
  auto& copy = Make<VenomCopy>(copier, 10, {-2, -2, 0});
  auto& flying = Make(Row(Venom::Common, 1), 10, {1, -1, 0});
  flying.HandleCopyProess(copy.transform().position(), copy);
  EXPECT_FALSE(VenomTeamerHand::CanTake(2, flying));
  // A copier may be taken only while it is not copying (and not in its first 2 s).
  Seconds(2.1f);
  EXPECT_TRUE(VenomTeamerHand::CanTake(2, copy));
}

TEST_F(VirusKinds, ATeamerReleasesOnlyItsOwnHold) {
  auto& a = Make<VenomTeamer>(Row(Venom::Teamer, 2), 10, {2, 2, 0});
  auto& b = Make<VenomTeamer>(Row(Venom::Teamer, 2), 10, {-2, 2, 0});
  auto& v = Make(Row(Venom::Common, 1), 10, {0, 0, 0});
  a._hands[0]->SetCapturedVenom(v);
  Step(1);
  EXPECT_TRUE(VenomTeamerCaptured::Of(v.object()));
  // The held virus dies; its object comes back as another virus that b takes.
  v.Hitting(100.0f);
  Step(1);
  BallVO again = v.GetBallVO();
  v.object().SetActive(true);
  v.Spawn(again);
  b._hands[0]->SetCapturedVenom(v);
  Step(1);
  a.Hitting(100.0f);  // a dies and lets go of its hands
  Step(1);
  VenomTeamerCaptured* hold = VenomTeamerCaptured::Of(v.object());
  ASSERT_NE(hold, nullptr) << "b's hold stands";
  EXPECT_EQ(hold->hand(), b._hands[0]);
  b.Hitting(100.0f);
  Step(1);
  EXPECT_EQ(VenomTeamerCaptured::Of(v.object()), nullptr) << "b's death frees it";
}

TEST_F(VirusKinds, CopierTargetRules) {
  int copier = AddCopierRow(3);
  auto& copy = Make<VenomCopy>(copier, 10, {0, 0, 0});
  auto& small = Make(Row(Venom::Common, 2), 10, {3, 3, 0});
  EXPECT_FALSE(copy.CanTake(small)) << "waking: no copy in the first 2 s";
  Seconds(2.05f);
  ASSERT_EQ(copy.copyState(), VenomCopy::CopyState::Hunting);
  copy.Pause();
  struct Case {
    const char* what;
    int row;
    bool paused, dead, takes;
  } cases[] = {{"smaller", Row(Venom::Common, 2), false, false, true},
               {"one generation", Row(Venom::Common, 1), false, false, true},
               {"a special kind", Row(Venom::Blaster, 2), false, false, true},
               {"as big", Row(Venom::Common, 3), false, false, false},
               {"bigger", Row(Venom::Common, 4), false, false, false},
               {"paused", Row(Venom::Common, 1), true, false, false},
               {"dead", Row(Venom::Common, 1), false, true, false},
               {"another copier", copier - 2, false, false, false}};
  for (const Case& c : cases) {
    auto& t = Make(c.row, 10, {3, -3, 0});
    if (c.paused) t.Pause();
    if (c.dead) t.Hitting(1000.0f);
    EXPECT_EQ(copy.CanTake(t), c.takes) << c.what;
  }
  // Near a field edge it takes nothing.
  struct Edge {
    glm::vec3 at;
    bool near;
  } edges[] = {
      {{0, 0, 0}, false}, {{0, 8, 0}, true}, {{0, -8, 0}, true}, {{3.5f, 0, 0}, true}, {{3, 7, 0}, false}};
  for (const Edge& e : edges) {
    copy.transform().localPosition = e.at;
    EXPECT_EQ(copy.CheckBounds(), e.near) << e.at.x << "," << e.at.y;
  }
}

TEST_F(VirusKinds, ACopyMovesTheCountsToTheNewCopier) {
  auto [copy, target] = StartCopy();
  int need = G::NeedHitCount, shown = G::ShowValue;
  Step(1);
  ASSERT_EQ(copy.copyState(), VenomCopy::CopyState::Swallowing);
  EXPECT_TRUE(target.GetIsCopyProess());
  Seconds(1.05f);
  EXPECT_FALSE(target.object().activeSelf()) << "swallowed, not dead";
  EXPECT_FALSE(target.GetIsDie());
  EXPECT_EQ(copy.copyState(), VenomCopy::CopyState::Charging);
  Seconds(2.05f);
  EXPECT_EQ(copy.copyState(), VenomCopy::CopyState::Resting);
  VenomCopy* made = nullptr;
  help->curLevel()->ForEachPooled([&](BarrierBase& b) {
    if (auto* c = dynamic_cast<VenomCopy*>(&b); c && c != &copy && c->object().activeSelf()) made = c;
  });
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->hitCount(), 6) << "the new copier carries the swallowed virus's hit points";
  EXPECT_EQ(made->ballVO().BallID, copy.ballVO().BallID);
  // Out went the swallowed virus's leaf and shown share, in came the new copier's two of each.
  EXPECT_EQ(G::NeedHitCount, need - 1 + 2);
  EXPECT_EQ(G::ShowValue, shown - 1 + 2);
  Seconds(4.0f);
  EXPECT_EQ(copy.copyState(), VenomCopy::CopyState::Hunting) << "6 s after the arrival";
}

TEST_F(VirusKinds, ACopierThatDiesWhileChargingGivesTheVirusBack) {
  auto [copy, target] = StartCopy();
  Step(1);
  Seconds(1.05f);
  ASSERT_EQ(copy.copyState(), VenomCopy::CopyState::Charging);
  ASSERT_FALSE(target.object().activeSelf());
  int need = G::NeedHitCount, shown = G::ShowValue;
  copy.Hitting(1000.0f);  // a hit by number, which the copier's bullet guard does not stop
  EXPECT_EQ(G::NeedHitCount, need) << "a split and a give-back change no count";
  EXPECT_EQ(G::ShowValue, shown);
  EXPECT_TRUE(target.object().activeSelf()) << "the swallowed virus plays again";
  EXPECT_EQ(target.hitCount(), 6);
}

TEST_F(VirusKinds, ACopierThatDiesWhileSwallowingLetsTheVirusGo) {
  auto [copy, target] = StartCopy();
  Step(1);
  ASSERT_TRUE(target.GetIsCopyProess());
  copy.Hitting(1000.0f);
  EXPECT_FALSE(target.GetIsCopyProess());
  Step(2);
  EXPECT_TRUE(target.object().activeSelf());
  EXPECT_TRUE(target.isCanHit());
}

TEST_F(VirusKinds, SpawnerChildren) {
  auto& s = Make<VenomSpawner>(Row(Venom::Spawner, 2), 100, {0, 3, 0});
  Freeze(s);
  int need = G::NeedHitCount;
  Seconds(5.05f);
  std::vector<VenomCommon*> kids;
  help->curLevel()->ForEachPooled([&](BarrierBase& b) {
    if (&b != &s && b.object().activeSelf()) kids.push_back(dynamic_cast<VenomCommon*>(&b));
  });
  ASSERT_EQ(kids.size(), 1u) << "the first child 5 s in";
  EXPECT_EQ(kids[0]->ballVO().HitCount, 5) << "ceil(5 %)";
  EXPECT_EQ(kids[0]->ballVO().ChildFlag, 1);
  EXPECT_EQ(G::NeedHitCount, need + 1);
  // A last-generation spawner never sheds; one in the bottom fifth skips its moments.
  auto& last = Make<VenomSpawner>(Row(Venom::Spawner, 1), 100, {0, 3, 0});
  auto& low = Make<VenomSpawner>(Row(Venom::Spawner, 2), 100, {0, -8, 0});
  Freeze(last);
  Freeze(low);
  Seconds(5.1f);
  EXPECT_EQ(last.attemptsMade(), 0) << "a last-generation spawner never sheds";
  EXPECT_EQ(low.attemptsMade(), 1);
  int before = G::NeedHitCount;
  low.SpawnChild();
  EXPECT_EQ(G::NeedHitCount, before) << "the bottom fifth";
  // A child of another kind (table data) is made and keeps its own heading.
  low.transform().localPosition = {0, 3, 0};
  low._divideID = Row(Venom::Common, 1);
  low.SpawnChild();
  EXPECT_EQ(G::NeedHitCount, before + 1);
}

TEST_F(VirusKinds, SplasherSplitsIntoThree) {
  auto& s = Make<VenomSplasher>(Row(Venom::Splasher, 2), 8, {0, 3, 0});
  int need = G::NeedHitCount;
  s.Hitting(100.0f);
  std::vector<VenomCommon*> kids;
  help->curLevel()->ForEachPooled([&](BarrierBase& b) {
    if (&b != &s && b.object().activeSelf()) kids.push_back(dynamic_cast<VenomCommon*>(&b));
  });
  ASSERT_EQ(kids.size(), 3u);
  VenomCommon* third = nullptr;
  for (auto* k : kids)
    if (k->ballVO().Dir == 0) third = k;
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->ballVO().HitCount, 4) << "half the full hit points";
  EXPECT_NEAR(third->GetCurrMoveSpeed().x, 0, 1e-5);
  EXPECT_GT(third->GetCurrMoveSpeed().y, 0) << "straight up";
  EXPECT_EQ(G::NeedHitCount, need + 1);
}

TEST_F(VirusKinds, SprinterCoversMoreInItsSprint) {
  auto& s = Make<VenomSprinter>(Row(Venom::Sprinter, 1), 10, {-4.5f, 0, 0});
  s.SetMoveSpeed(-90, s.GetInitMoveSpeed());  // to the right, across the field
  auto travelled = [&](float secs) {
    glm::vec3 a = s.transform().localPosition;
    Seconds(secs);
    return glm::length(s.transform().localPosition - a);
  };
  float cruise = travelled(0.5f);
  Seconds(1.1f);
  float sprint = travelled(0.5f);
  EXPECT_NEAR(sprint / cruise, 1.4f, 0.05f);
}

}  // namespace
}  // namespace battle_test
