/*
 * Checks the timing of animators, particles, sprite flip-books and skeleton animations by stepping
 * whole frames and reading their state. A step is 1/60 s, so each frame count below is a time in
 * disguise. Components are added to one object and then driven by the runtime alone, apart from
 * direct calls such as Play and Stop.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteFrameAnimation.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Image.h"

using engine::Object;

namespace {

class AnimStandIns : public ::testing::Test {
 protected:
  // Declared before obj because members are built in this order, and Object::Create is given no
  // runtime and needs one to exist.
  engine::Runtime rt;
  Object& obj = Object::Create("fx");
};

TEST_F(AnimStandIns, AnimatorPlaysNamedStatesToTheirEnd) {
  auto& anim = obj.AddComponent<engine::Animator>();
  anim.AddState({"idle", 1.0f, true});
  anim.AddState({"open", 0.5f, false});
  EXPECT_EQ(anim.currentState(), "idle") << "the first state is the entry state";
  anim.Play("open");
  // 15 frames are 0.25 s, half of the 0.5 s state.
  rt.StepFrames(15);
  EXPECT_NEAR(anim.normalizedTime(), 0.5f, 1e-4);
  rt.StepFrames(30);
  EXPECT_FLOAT_EQ(anim.normalizedTime(), 1.0f) << "a single run stops at its end";
  // The second argument is the normalised start: 0.5 plus 90 frames, or 1.5 runs of a one-second
  // state, gives 2.0.
  anim.Play("idle", 0.5f);
  rt.StepFrames(90);
  EXPECT_NEAR(anim.normalizedTime(), 2.0f, 1e-3) << "a loop counts on";
  anim.SetEnabled(false);
  rt.StepFrames(30);
  EXPECT_NEAR(anim.normalizedTime(), 2.0f, 1e-3) << "a disabled animator holds";
  engine::log::LogCapture log;
  // An unknown name is logged and the current state stays.
  anim.Play("missing");
  EXPECT_EQ(anim.currentState(), "idle");
  EXPECT_TRUE(log.Contains("missing"));
}

TEST_F(AnimStandIns, AnimatorOnUnscaledTimeIgnoresTheTimeScale) {
  auto& anim = obj.AddComponent<engine::Animator>();
  anim.AddState({"pulse", 1.0f, true});
  anim.SetUnscaledTime(true);
  rt.time().SetTimeScale(0);
  rt.StepFrames(30);
  EXPECT_NEAR(anim.normalizedTime(), 0.5f, 1e-3);
}

TEST_F(AnimStandIns, ParticlesPlayOnEnableAndStopAfterTheirDuration) {
  // Inactive while the settings are made, so the first enable already plays with them.
  obj.SetActive(false);
  auto& ps = obj.AddComponent<engine::ParticleSystem>();
  ps.SetLoop(false);
  ps.SetDuration(0.5f);
  ps.SetStartColor({1, 0, 0, 1});
  EXPECT_FALSE(ps.isPlaying());
  obj.SetActive(true);
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.liveParticleColor(), glm::vec4(1, 0, 0, 1));
  rt.StepFrames(20);
  EXPECT_TRUE(ps.isPlaying());
  // 40 frames in all are about 0.67 s, past the 0.5 s duration; after 20 it was still playing.
  rt.StepFrames(20);
  EXPECT_TRUE(ps.isStopped());
  ps.Play();
  ps.SetLoop(true);
  rt.StepFrames(60);
  EXPECT_TRUE(ps.isPlaying());
  ps.Stop();
  EXPECT_FALSE(ps.isPlaying());
  obj.SetActive(false);
  // With play on awake off, enabling the object again no longer starts it.
  ps.SetPlayOnAwake(false);
  obj.SetActive(true);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(AnimStandIns, ANonLoopingFlipBookEndsAfterItsFramesAndCompletesOnce) {
  auto& img = obj.AddComponent<engine::Image>();
  auto& flip = obj.AddComponent<engine::SpriteFrameAnimation>();
  flip.SetFrames({"f0", "f1", "f2", "f3"});
  flip.SetLoop(false);
  int completes = 0;
  flip.onComplete.AddListener([&] { ++completes; });
  rt.StepFrames(1);  // starts, shows the first frame
  EXPECT_TRUE(flip.isPlaying());
  EXPECT_EQ(img.sprite().name, "f0");
  // 20 frames a second: a step every 0.05 s, three frames of 1/60 s; four steps end it.
  rt.StepFrames(9);
  EXPECT_TRUE(flip.isPlaying());
  EXPECT_EQ(img.sprite().name, "f3");
  // The fourth step has no new frame to show: it gives f3 its full time, then ends the run and
  // fires the event.
  rt.StepFrames(3);
  EXPECT_FALSE(flip.isPlaying());
  EXPECT_EQ(img.sprite().name, "f3");
  EXPECT_EQ(completes, 1);
  rt.StepFrames(10);
  EXPECT_EQ(completes, 1);
  // Shows the first frame at once, without waiting for a step.
  flip.Play();
  EXPECT_EQ(flip.frameIndex(), 0);
  EXPECT_EQ(img.sprite().name, "f0");
}

TEST_F(AnimStandIns, FlipBookStepsAtItsRateAndLoops) {
  auto& sprite = obj.AddComponent<engine::SpriteRenderer>();  // a flip-book in the world
  auto& flip = obj.AddComponent<engine::SpriteFrameAnimation>();
  flip.SetFrames({"a", "b", "c"});
  flip.SetFramesPerSecond(10);
  // The first frame only starts the flip-book; its time counts from the next.
  rt.StepFrames(1);
  rt.StepFrames(6);  // 0.1 s
  EXPECT_EQ(flip.currentFrame(), "b");
  EXPECT_EQ(sprite.sprite().name, "b");
  // 12 frames are two steps of 0.1 s: from b to c, then round to a.
  rt.StepFrames(12);
  EXPECT_EQ(flip.currentFrame(), "a") << "wrapped after the last frame";
  EXPECT_TRUE(flip.isPlaying());
}

TEST_F(AnimStandIns, SkeletonPlaysNTimesThenCompletes) {
  auto& sk = obj.AddComponent<engine::SkeletonAnimation>();
  sk.AddAnimation("speedup_cn", 0.5f);
  std::vector<std::string> done;
  sk.onComplete.AddListener([&](const std::string& n) { done.push_back(n); });
  ASSERT_TRUE(sk.Play("speedup_cn", 2));
  // 45 frames are 0.75 s, inside the second of two 0.5 s runs; 20 more pass the full second, and
  // the event comes once for the whole play, not per run.
  rt.StepFrames(45);
  EXPECT_TRUE(sk.isPlaying());
  EXPECT_EQ(sk.timesPlayed(), 1);
  EXPECT_TRUE(done.empty());
  rt.StepFrames(20);
  EXPECT_FALSE(sk.isPlaying());
  EXPECT_EQ(done, (std::vector<std::string>{"speedup_cn"}));
  rt.StepFrames(60);
  EXPECT_EQ(done.size(), 1u);

  ASSERT_TRUE(sk.Play("speedup_cn", 0));
  // Five seconds hold ten runs, and none of them reports completion.
  rt.StepFrames(300);
  EXPECT_TRUE(sk.isPlaying()) << "0 plays for ever";
  EXPECT_EQ(done.size(), 1u);

  engine::log::LogCapture log;
  EXPECT_FALSE(sk.Play("speedup_kor"));
  EXPECT_TRUE(log.Contains("speedup_kor"));
}

}  // namespace
