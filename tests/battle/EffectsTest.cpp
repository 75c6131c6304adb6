// The effect pools and the hit and blast actions: caps, reuse, and which clock each kind counts.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "BattleFixture.h"
#include "battle/common/EffectManager.h"
#include "battle/common/SmallBullet.h"
#include "battle/cubes/CubeColor.h"
#include "core/widgets/WidgetTypes.h"
#include "engine/anim/Animator.h"
#include "engine/sprite/SpriteRenderer.h"

namespace battle_test {
namespace {

// The pools are reached through shared Instance() objects, yet the tests expect exact counts from
// their first spawn, so every test has to begin with empty pools.
class Effects : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    UIViewManager::Instance().SpawnLayer(120, 120, UIViewManager::Type::Sprite);
  }
};

TEST_F(Effects, ASecondActionOfAnIdKeepsTheFirst) {
  auto& mgr = EffectManager::Instance();
  auto first = std::make_unique<HitWeaponFireEffect>();
  // Taken before the move below empties the owner, so the test can compare identity afterwards.
  IEffectAction* kept = first.get();
  mgr.AddEffAction(3, std::move(first));
  mgr.AddEffAction(3, std::make_unique<HitWeaponLaserEffect>());
  // The second action is dropped, not swapped in, so pointers to the first stay valid. An id that
  // was never added gives null.
  EXPECT_EQ(mgr.GetEffAction(3), kept);
  EXPECT_EQ(mgr.GetEffAction(9), nullptr);
}

TEST_F(Effects, TheEleventhFireBallHitShowsNothingUntilOneFreesItself) {
  HitWeaponFireEffect fire;
  auto& mgr = EffectManager::Instance();
  // Eleven calls, k from 0 to 10: the first ten each make an effect, since none is free yet, and
  // the last meets the cap and makes nothing.
  for (int k = 0; k < 11; ++k) fire.Spawn(glm::vec3(static_cast<float>(k), 0, 0));
  EXPECT_EQ(fire.count(), 10);
  EXPECT_EQ(mgr.Count("eff_player_weapon2_hit"), 10);
  EXPECT_EQ(mgr.GetEffect("eff_player_weapon2_hit"), nullptr);  // all ten busy
  Step(31);                                                     // past their half second of life
  // Looking up a free effect does not reserve it, so the Spawn below takes this same object and
  // the checks can follow it.
  EffectBehaviour* freed = mgr.GetEffect("eff_player_weapon2_hit");
  ASSERT_TRUE(freed);
  fire.Spawn({4, 4, 0}, {2, 2, 2});
  EXPECT_TRUE(freed->object().activeSelf());
  EXPECT_EQ(freed->transform().localPosition, glm::vec3(4, 4, 0));
  EXPECT_EQ(freed->transform().localScale, glm::vec3(2, 2, 2));
  EXPECT_EQ(fire.count(), 10);
}

TEST_F(Effects, AReusedEffectKeepsTheSortingOffsetOfItsCreation) {
  HitMainEffect main;
  main.Spawn({0, 0, 0}, glm::vec4(1));
  auto* light = EffectManager::Instance().GetEffect("eff_player_main1_hit_light");
  EXPECT_EQ(light, nullptr);
  Step(30);
  light = EffectManager::Instance().GetEffect("eff_player_main1_hit_light");
  ASSERT_TRUE(light);
  auto* r = light->object().GetComponentInChildren<engine::SpriteRenderer>(true);
  // Parenting to the layer adds 75 to the renderer's own order of 3, giving 78.
  EXPECT_EQ(r->sortingOrder(), 3 + 75);
  // Another SetParent adds 75 again, 78 to 153. Reuse must therefore not parent the effect anew,
  // or it would climb in the drawing order with each life.
  light->SetParent(*layer75);  // again: the offset accumulates
  EXPECT_EQ(r->sortingOrder(), 3 + 150);
}

TEST_F(Effects, AMainHitWithoutAFreeLightMakesOneWithinTheCapNeverReadsNull) {
  HitMainEffect main;
  main.Spawn({1, 1, 0}, glm::vec4(1, 0, 0, 1));
  Step(30);  // both free
  // The light is kept busy (a longer life than its hit): the next hit finds no free light.
  auto* light = EffectManager::Instance().GetEffect("eff_player_main1_hit_light");
  ASSERT_TRUE(light);
  // Being active is all that makes the light busy to the pool; no play call is needed.
  light->object().SetActive(true);
  main.Spawn({2, 2, 0}, glm::vec4(0, 1, 0, 1));
  // The resting hit was reused, so its count stays at 1, while the light had to be made anew and
  // rises to 2.
  EXPECT_EQ(main.count(), 1);
  EXPECT_EQ(main.lightCount(), 2);
  EXPECT_EQ(EffectManager::Instance().Count("eff_player_main1_hit_light"), 2);
}

TEST_F(Effects, TheMainHitLightTurnsByWholeDegrees) {
  HitMainEffect main;
  std::set<int> angles;
  // No frame passes between the spawns, so nothing frees itself and all twenty lights stand side
  // by side, well under the cap of 35.
  for (int k = 0; k < 20; ++k) main.Spawn({0, 0, 0}, glm::vec4(1));
  auto* layer = &layer75->object();
  for (const auto& ch : layer->children()) {
    // The layer also holds the hits themselves and other children, so the lights are picked out by
    // name.
    if (ch->name() != "eff_player_main1_hit_light(Clone)") continue;
    auto* spr = ch->GetComponentInChildren<engine::SpriteRenderer>(true);
    float z = spr->transform().localEulerAngles().z;
    // The angle comes back through float rotation maths, hence the small tolerance around the
    // whole degree.
    EXPECT_NEAR(z, std::round(z), 1e-3f);
    angles.insert(static_cast<int>(std::round(z)));
  }
  // The set drops duplicates, so a size above 1 means that at least two lights were turned
  // differently.
  EXPECT_GT(angles.size(), 1u);
}

TEST_F(Effects, AVirusBurstTintsItsChipsByItsAnimationAndStopsMakingChipsAtTwo) {
  BombEffect bomb;
  bomb.Spawn({0, 0, 0});  // a position alone shows nothing
  EXPECT_EQ(bomb.count(), 0);
  for (int k = 0; k < 3; ++k) bomb.Spawn({1, 2, 0}, {4, 4, 4});
  EXPECT_EQ(bomb.count(), 3);
  // The third burst still plays but goes without chips, because the chip effect stops at two while
  // the burst has a cap of its own.
  EXPECT_EQ(bomb.chipEffect().count(), 2);
  EXPECT_EQ(EffectManager::Instance().Count("eff_venom_bomb_light"), 2);
  // The burst's scale of 4 is passed on to its light but not to its chips, which keep scale 1.
  for (const auto& ch : layer75->object().children()) {
    if (ch->name() == "eff_venom_bomb_chip(Clone)") {
      EXPECT_EQ(ch->transform().localScale, glm::vec3(1));
    }
    if (ch->name() == "eff_venom_bomb_light(Clone)") {
      EXPECT_EQ(ch->transform().localScale, glm::vec3(4));
    }
    if (ch->name() == "eff_venom_bomb(Clone)") {
      auto* anim = ch->GetComponentInChildren<engine::Animator>(true);
      // rfind with position 0 returning 0 is a prefix test; the rest of the state name is left
      // open.
      EXPECT_EQ(anim->currentState().rfind("anim_venom_bomb_", 0), 0u);
    }
  }
  // Colours are stored from 0 to 1, so 30 and 201 out of 255 become about 0.118 and 0.788.
  EXPECT_EQ(ChipEffect::kColors[2], glm::vec4(30 / 255.0f, 201 / 255.0f, 1, 1));
}

TEST_F(Effects, AWarmedActionHoldsItsCapRestingAndMakesNoMoreWhileItPlays) {
  auto& mgr = EffectManager::Instance();
  HitWeaponFireEffect fire;
  HitMainEffect main;
  BombEffect bomb;
  struct Case {
    IEffectAction* action;
    const char* order;
    int cap;
  } cases[] = {
      {&fire, "eff_player_weapon2_hit", 10},     {&main, "eff_player_main1_hit", 35},
      {&main, "eff_player_main1_hit_light", 35}, {&bomb, "eff_venom_bomb", 10},
      {&bomb, "eff_venom_bomb_chip", 2},         {&bomb, "eff_venom_bomb_light", 2},
  };
  // The table lists main twice and bomb three times, so their Warm runs repeatedly here, and the
  // counts below must still equal the caps.
  for (const Case& c : cases) c.action->Warm();
  for (const Case& c : cases) {
    EXPECT_EQ(mgr.Count(c.order), c.cap) << c.order;
    EXPECT_NE(mgr.GetEffect(c.order), nullptr) << c.order << " rests free";
  }
  fire.Warm();
  EXPECT_EQ(mgr.Count("eff_player_weapon2_hit"), 10) << "a second warm makes none";
  // These three loops ask for exactly as many hits as each action's cap, without a frame between
  // them, so every warmed hit and burst is needed at once.
  for (int k = 0; k < 10; ++k) fire.Spawn(glm::vec3(static_cast<float>(k), 0, 0));
  for (int k = 0; k < 35; ++k) main.Spawn(glm::vec3(static_cast<float>(k), 0, 0), glm::vec4(1));
  for (int k = 0; k < 10; ++k) bomb.Spawn({1, 2, 0}, {4, 4, 4});
  for (const Case& c : cases)
    EXPECT_EQ(mgr.Count(c.order), c.cap) << c.order << ": the hits took warmed ones";
  EXPECT_EQ(mgr.GetEffect("eff_player_weapon2_hit"), nullptr) << "all ten busy";
  EXPECT_EQ(fire.count(), 10);
}

TEST_F(Effects, SpawnEffectMakesAFiftyFirstButNotAFiftySecond) {
  int made = 0;
  // The call with k = 50 makes the fifty-first effect; the one with k = 51 finds all of them busy
  // and gets null.
  for (int k = 0; k < 52; ++k) {
    auto* fx = EffectHelper::SpawnEffect<ParticleEffectComponent>(SmallBullet::kHitEffect);
    if (!fx) continue;
    // Playing marks the effect busy. Without it the next call would get the same one back and the
    // pool would never fill.
    fx->OnPlay();
    ++made;
  }
  EXPECT_EQ(made, 51);
  EXPECT_EQ(EffectHelper::Instance().Count(SmallBullet::kHitEffect), 51);
  // Clean ends the playing effects but leaves them in the pool, so the next spawn can succeed by
  // reuse although the pool is full.
  EffectHelper::Clean();
  EXPECT_TRUE(EffectHelper::SpawnEffect<ParticleEffectComponent>(SmallBullet::kHitEffect));
  // A member of another kind is no free member of the asked kind.
  EXPECT_FALSE(EffectHelper::SpawnEffect<AnimatorEffectComponent>(SmallBullet::kHitEffect));
}

// When a battle ends its resting effects are destroyed; a capped action then counts what is alive,
// so the next battle can make its effects again, up to the same cap, and busy ones are kept.
TEST_F(Effects, ReleasedEffectsAreMadeAgainUpToTheSameCap) {
  HitWeaponFireEffect fire;
  auto& mgr = EffectManager::Instance();
  for (int k = 0; k < 10; ++k) fire.Spawn(glm::vec3(static_cast<float>(k), 0, 0));
  EXPECT_EQ(mgr.ReleaseResting(), 0);  // all ten busy
  Step(31);                            // their half second of life is over
  fire.Spawn({1, 1, 0});               // one busy again
  // Of the ten, nine rest and are destroyed, and the busy one stays. The count falls at once,
  // without a frame in between.
  EXPECT_EQ(mgr.ReleaseResting(), 9);
  EXPECT_EQ(mgr.Count("eff_player_weapon2_hit"), 1);
  // One effect is alive, so nine of these eleven calls make a new one and the last two show
  // nothing.
  for (int k = 0; k < 11; ++k) fire.Spawn(glm::vec3(static_cast<float>(k), 2, 0));
  EXPECT_EQ(mgr.Count("eff_player_weapon2_hit"), 10);

  for (int k = 0; k < 3; ++k)
    if (auto* fx = EffectHelper::SpawnEffect<ParticleEffectComponent>(SmallBullet::kHitEffect)) fx->OnPlay();
  EffectHelper::Clean();
  // Takes one of the three that Clean put to rest, which leaves two for the release below.
  auto* busy = EffectHelper::SpawnEffect<ParticleEffectComponent>(SmallBullet::kHitEffect);
  ASSERT_TRUE(busy);
  busy->OnPlay();
  EXPECT_EQ(EffectHelper::ReleaseResting(), 2);
  EXPECT_EQ(EffectHelper::Instance().Count(SmallBullet::kHitEffect), 1);
  // For an effect component isDirty means it is playing, whereas on a cube or a bullet it marks
  // one that is finished.
  EXPECT_TRUE(busy->isDirty);
}

// At its cap an action shows nothing, however often it is asked, until one of its effects is gone
// by any way - here destroyed with a parent of its own, outside the effect lists' knowledge - and
// then makes one again, up to the same cap.
TEST_F(Effects, AnActionAtItsCapMakesOneAgainOnlyOnceAnEffectIsGone) {
  HitWeaponFireEffect fire;
  auto& mgr = EffectManager::Instance();
  const std::string order = "eff_player_weapon2_hit";
  // Fills the action to its cap; the five calls after it find every effect busy and must neither
  // make one nor raise the count.
  for (int k = 0; k < 10; ++k) fire.Spawn(glm::vec3(static_cast<float>(k), 0, 0));
  for (int k = 0; k < 5; ++k) fire.Spawn({0, 1, 0});
  EXPECT_EQ(fire.count(), 10);
  EXPECT_EQ(mgr.Count(order), 10);

  engine::Object* victim = nullptr;
  for (const auto& ch : layer75->object().children())
    if (ch->name() == order + "(Clone)") victim = ch.get();
  ASSERT_TRUE(victim);
  engine::Object& holder = engine::Object::Create("Holder", &layer75->object());
  // Moved only after the search loop has ended, because reparenting changes the layer's list of
  // children that the loop walks.
  victim->transform().SetParent(&holder);
  // The effect goes down with its parent, so the pool gets no call about it and has to notice the
  // loss by itself.
  holder.scene().Destroy(holder);
  fire.Spawn({0, 2, 0});  // not yet gone: its destruction waits for the frame's end
  EXPECT_EQ(mgr.Count(order), 10);
  Step();
  // The count leaves out the destroyed effect, and that opens one place under the cap.
  EXPECT_EQ(mgr.Count(order), 9);
  fire.Spawn({0, 3, 0});
  EXPECT_EQ(mgr.Count(order), 10);
  EXPECT_EQ(fire.count(), 10);
  fire.Spawn({0, 4, 0});
  EXPECT_EQ(mgr.Count(order), 10);
}

TEST_F(Effects, SlowMotionStretchesEffectBehavioursButNotEffectComponents) {
  HitWeaponFireEffect fire;  // half a second of game time
  fire.Spawn({0, 0, 0});
  auto* fx = EffectHelper::SpawnEffect<ParticleEffectComponent>(SmallBullet::kHitEffect);  // 0.3 s real time
  ASSERT_TRUE(fx);
  EXPECT_FLOAT_EQ(fx->duration, 0.3f);
  fx->OnPlay();
  runtime_->time().SetTimeScale(0.1f);
  // 30 frames are 0.5 s of real time, past the component's 0.3 s, but at a tenth of the speed only
  // 0.05 s of game time.
  Step(30);  // half a second of real time
  EXPECT_FALSE(fx->isDirty);
  EXPECT_FALSE(fx->object().activeSelf());
  EXPECT_EQ(EffectManager::Instance().GetEffect("eff_player_weapon2_hit"), nullptr);  // still showing
  // With the 30 frames before, this makes 301: about 5.017 s real and 0.502 s of game time, just
  // over the half second needed.
  Step(30 * 9 + 1);  // five seconds in all: half a second of game time
  EXPECT_NE(EffectManager::Instance().GetEffect("eff_player_weapon2_hit"), nullptr);
}

TEST_F(Effects, AnEffectComponentEndsByItsDuration) {
  struct Case {
    float duration;
    int frames;
    // A negative duration never ends by itself (600 frames are 10 s) and zero ends on the first
    // frame. Half a second is 30 frames, so 29 and 31 test both sides without resting on rounding
    // at the limit.
    bool busy;
  } cases[] = {{-1, 600, true}, {0, 1, false}, {0.5f, 29, true}, {0.5f, 31, false}};
  for (const Case& c : cases) {
    auto& o = engine::Object::Create("fx");
    auto& fx = o.AddComponent<EffectComponent>();
    fx.duration = c.duration;
    int completed = 0;
    fx.onComplete = [&](EffectComponent&) { ++completed; };
    fx.OnPlay();
    Step(c.frames);
    EXPECT_EQ(fx.isDirty, c.busy) << c.duration;
    EXPECT_EQ(o.activeSelf(), c.busy) << c.duration;
    EXPECT_EQ(completed, c.busy ? 0 : 1) << c.duration;
    // The callback refers to the local counter of this pass, and the busy cases have not completed
    // yet, so it is removed before the counter goes out of scope.
    fx.onComplete = nullptr;
    runtime_->scene().Destroy(o);
  }
}

TEST_F(Effects, AMainGunHitOnACubeShowsASparkOfTheCubesColour) {
  // Values 2 and 9 pick that entry of the cube colours, while 10 and -1 fall outside the range and
  // give plain white.
  struct Case {
    float value;
    glm::vec4 tint;
  } cases[] = {
      {2, CubeColor::cubeColor[2]}, {9, CubeColor::cubeColor[9]}, {10, glm::vec4(1)}, {-1, glm::vec4(1)}};
  // The game type decides whether a spark is shown at all, so it is set before any bullet hits.
  G::gameType = LevelType::Level;
  for (const Case& c : cases) {
    auto* b = BulletManager::Instance().Spawn<SmallBullet>(SmallBulletType::small, SmallBullet::kPath);
    b->transform().localPosition = {1, 2, 0};
    b->OnTriggerLogic(c.value);
    EXPECT_TRUE(b->isDirty);
    ParticleEffectComponent* spark = nullptr;
    for (const auto& ch : layer75->object().children())
      if (auto* p = ch->GetComponent<ParticleEffectComponent>(); p && p->isDirty) spark = p;
    ASSERT_TRUE(spark) << c.value;
    EXPECT_NEAR(spark->transform().position().x, 1, 1e-5f);
    EXPECT_NEAR(spark->transform().position().y, 2, 1e-5f);
    ASSERT_FALSE(spark->changeColorParticles.empty());
    EXPECT_EQ(spark->changeColorParticles[0]->startColor(), c.tint) << c.value;
    // Ends this spark so that the next case's search, which looks for a playing one, finds only
    // its own.
    spark->OnClear();
  }
}

TEST_F(Effects, AMainGunHitInTheVirusBattleShowsNoSpark) {
  G::gameType = LevelType::Virus;
  auto* b = BulletManager::Instance().Spawn<SmallBullet>(SmallBulletType::small, SmallBullet::kPath);
  b->OnTriggerLogic(0);
  EXPECT_TRUE(b->isDirty);
  // The bullet is used up as usual, but no spark is even created, which a count of 0 shows and a
  // hidden one would not.
  EXPECT_EQ(EffectHelper::Instance().Count(SmallBullet::kHitEffect), 0);
}

TEST_F(Effects, TheShockWaveColliderGrowsOverThreeSecondsThenFlattens) {
  ImpactWaveEffect wave;
  wave.Spawn({1, -4, 0});
  engine::Transform* collider = wave.colliderImpactWave();
  ASSERT_TRUE(collider);
  EXPECT_EQ(collider->object().tag, "ImpactWave");
  EXPECT_FLOAT_EQ(collider->localScale.y, 0);
  // The wave's object sits half a unit above the point asked for: -4 becomes -3.5.
  EXPECT_EQ(collider->object().parent()->transform().localPosition, glm::vec3(1, -3.5f, 0));
  Step(90);
  // 90 frames are 1.5 s, half of the three seconds, so the height is about 0.5. A frame adds
  // roughly 0.0056, so the tolerance allows for a few frames.
  EXPECT_NEAR(collider->localScale.y, 0.5f, 0.02f);
  Step(91);
  // After 181 frames, just past three seconds, the scale is zero on every axis, not only in
  // height.
  EXPECT_EQ(collider->localScale, glm::vec3(0));
}

}  // namespace
}  // namespace battle_test
