// Tweens take their memory from the manager's pool: a tween started on recycled blocks must behave
// exactly as one started on new ones, and a dead tween's handle must never reach the new owner.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/tween/TweenFixture.h"
#include "engine/tween/TweenPool.h"

using namespace engine;

namespace {

// One tween's settings and the frames it is looked at.
struct Shape {
  const char* name;
  LoopType type;
  int loops;
  float delay;
  double killAt;  // seconds after the start; negative: never killed
};

// What a tween of `shape` on `value` writes frame by frame over 3.5 s, and how often its callbacks ran.
struct Trace {
  std::vector<float> values;
  int updates = 0;
  int completes = 0;
  bool operator==(const Trace&) const = default;
};

// Plays `shape` on `value` (from 2 to 10 in 1 s, linearly) in the current runtime, then lets the dead
// tween give its blocks back.
Trace Play(Runtime& rt, float& value, const Shape& s) {
  value = 2;
  Trace tr;
  Tween t = Tween::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, 10.0f, 1)
                .SetEase(Ease::Linear)
                .SetLoops(s.loops, s.type)
                .SetDelay(s.delay)
                .OnUpdate([&tr] { ++tr.updates; })
                .OnComplete([&tr] { ++tr.completes; });
  for (int frame = 0; frame < 210; ++frame) {
    if (s.killAt >= 0 && frame == static_cast<int>(s.killAt * 60)) t.Kill();
    rt.Step(1.0f / 60);
    tr.values.push_back(value);
  }
  t.Kill();
  rt.Step(1.0f / 60);
  return tr;
}

}  // namespace

class TweenReuse : public TweenTest {
 protected:
  engine::TweenPool& pool() { return *tm.pool(); }

  // Tweens of other kinds, settings and callbacks, played part-way and killed: their blocks wait in
  // the pool for the next tweens.
  void Churn() {
    float other = 5;
    std::vector<Tween> held;
    for (int i = 0; i < 8; ++i) {
      auto set = [&other](const float& v) { other = v; };
      held.push_back(Tween::To<float>([&other] { return other; }, set, -40.0f + static_cast<float>(i), 0.3f)
                         .SetLoops(-1, LoopType::Incremental)
                         .SetDelay(0.05f)
                         .SetEase(Ease::OutBack)
                         .OnComplete([&other] { other = 999; }));
      held.push_back(Tween::MoveLocalX(obj, static_cast<float>(i), 0.5f).SetLoops(3, LoopType::Yoyo));
    }
    Sequence::Create().Append(Tween::ScaleY(obj, 3, 0.2f)).AppendCallback([&other] { other = -1; });
    rt.StepFrames(10);
    for (auto& t : held) t.Kill();
    tm.KillAll();
    held.clear();  // the nodes go back once their last handle is gone
    rt.Step(1.0f / 60);
    obj.transform().localPosition = {};
    obj.transform().localScale = glm::vec3(1);
  }
};

TEST_F(TweenReuse, ARecycledTrackBehavesLikeAFreshOne) {
  const Shape shapes[] = {
      {"once", LoopType::Restart, 1, 0, -1},
      {"restart x3", LoopType::Restart, 3, 0, -1},
      {"yoyo x2 after a delay", LoopType::Yoyo, 2, 0.4f, -1},
      {"endless yoyo", LoopType::Yoyo, -1, 0, -1},
      {"incremental x3", LoopType::Incremental, 3, 0.25f, -1},
      {"killed mid-way", LoopType::Restart, 2, 0, 0.7},
      {"killed in its delay", LoopType::Yoyo, 2, 1.0f, 0.5},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    // Fresh: a new runtime's pool has nothing to give yet.
    Trace fresh;
    {
      Runtime other;
      other.SetClock(std::make_unique<ManualClock>(1.7e9));
      ASSERT_EQ(other.Get<TweenManager>().pool()->madeBlocks(), 0u);
      float v = 0;
      fresh = Play(other, v, s);
    }
    Churn();
    const std::size_t made = pool().madeBlocks();
    ASSERT_GT(pool().idleBlocks(), 0u);
    Trace recycled = Play(rt, value, s);
    EXPECT_EQ(pool().madeBlocks(), made) << "the tween took new blocks instead of the churned ones";
    EXPECT_EQ(recycled, fresh);
    EXPECT_EQ(recycled.updates > 0, s.killAt < 0 || s.killAt > s.delay);  // none when killed in its delay
    EXPECT_EQ(recycled.completes, s.killAt >= 0 || s.loops < 0 ? 0 : 1);
  }
}

TEST_F(TweenReuse, ADeadTweensHandleDoesNotTouchTheNewOwner) {
  struct Case {
    const char* name;
    bool completed;  // dead by completing rather than by a kill
  };
  for (const Case c : {Case{"killed", false}, Case{"completed", true}}) {
    SCOPED_TRACE(c.name);
    int oldCompletes = 0, newCompletes = 0, oldUpdates = 0;
    Tween old = Value(4, c.completed ? 0.1f : 1).OnComplete([&] { ++oldCompletes; });
    if (c.completed)
      Seconds(0.2);
    else
      old.Kill();
    rt.Step(1.0f / 60);  // released: its track's block is free
    ASSERT_FALSE(old.IsActive());
    const int before = oldCompletes;
    const std::size_t idle = pool().idleBlocks();
    value = 0;
    Tween now = Value(10, 1).OnComplete([&] { ++newCompletes; });
    EXPECT_LT(pool().idleBlocks(), idle) << "the new tween did not reuse the freed track";
    EXPECT_FALSE(old == now);

    // Every call on the dead handle does nothing.
    old.SetEase(Ease::InQuad).SetLoops(5, LoopType::Yoyo).SetDelay(3).SetAutoKill(false).SetTarget(obj);
    old.OnComplete([&] { ++oldCompletes; }).OnUpdate([&] { ++oldUpdates; });
    old.Pause();
    old.Restart();
    old.Play();
    old.Kill(true);
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_FALSE(tm.IsTweening(obj));

    Seconds(0.5);
    EXPECT_NEAR(value, 5, 1e-3);
    EXPECT_TRUE(now.IsPlaying());
    Seconds(0.5);
    EXPECT_NEAR(value, 10, 1e-3);
    EXPECT_EQ(newCompletes, 1);
    EXPECT_EQ(oldCompletes, before);
    EXPECT_EQ(oldUpdates, 0);
  }
}

TEST_F(TweenReuse, SteadyTweeningTakesNoNewBlocks) {
  // A round of what a battle frame starts: transform tweens with small callbacks, a fade, a
  // rotation, a two-leg sequence, all ending within the round.
  struct Look : Component, Coloured {
    glm::vec4 rgba{1, 1, 1, 1};
    glm::vec4 colour() const override { return rgba; }
    void SetColour(const glm::vec4& c) override { rgba = c; }
  };
  Look& look = obj.AddComponent<Look>();
  int done = 0;
  auto round = [&] {
    for (int i = 0; i < 20; ++i) {
      Tween::MoveLocal(obj, {1, 2, 0}, 0.2f).OnComplete([this, &done] {
        ++done;
        Tween::Move(obj, {0, 0, 0}, 0.1f).SetEase(Ease::Linear);
      });
      Tween::ScaleX(obj, 2, 0.3f).SetLoops(2, LoopType::Yoyo);
      Tween::Fade(look, 0, 0.25f).SetDelay(0.05f);
      Tween::RotateLocal(obj, {0, 0, 90}, 0.2f);
    }
    Sequence::Create()
        .Append(Tween::MoveLocalY(obj, 3, 0.1f))
        .Join(Tween::Scale(obj, 1.5f, 0.1f))
        .AppendCallback([&done] { ++done; })
        .Append(Tween::MoveLocalY(obj, 0, 0.1f));
    rt.StepSeconds(1);
  };
  round();
  round();
  const std::size_t made = pool().madeBlocks();
  for (int i = 0; i < 5; ++i) round();
  EXPECT_EQ(pool().madeBlocks(), made);
  EXPECT_EQ(tm.activeCount(), 0u);
  EXPECT_EQ(done, 7 * 21);
}

TEST_F(TweenReuse, HandlesMayOutliveTheirManager) {
  Tween kept;
  Sequence seq;
  {
    Runtime other;
    Object& o = Object::Create("o");
    kept = Tween::MoveLocalX(o, 3, 1).SetAutoKill(false);
    seq = Sequence::Create().Append(Tween::ScaleX(o, 2, 1));
    other.StepFrames(3);
  }
  EXPECT_FALSE(kept.IsActive());
  EXPECT_FALSE(seq.IsActive());
  kept.Restart();
  seq.Kill(true);
  kept = {};  // the last handles give their blocks to a pool their manager no longer holds
  seq = {};
}

TEST(TweenPoolBlocks, SizeClassesAreReusedAndLargeBlocksAreNot) {
  engine::TweenPool pool;
  void* a = pool.Take(24);
  void* b = pool.Take(40);
  EXPECT_EQ(pool.madeBlocks(), 2u);
  pool.Give(a, 24);
  EXPECT_EQ(pool.Take(17), a);  // same 32-byte class
  EXPECT_EQ(pool.idleBlocks(), 0u);
  pool.Give(b, 40);
  void* c = pool.Take(8);  // another class: a new block
  EXPECT_NE(c, b);
  EXPECT_EQ(pool.madeBlocks(), 3u);
  void* big = pool.Take(4096);  // beyond the classes: straight from the heap, not counted
  EXPECT_EQ(pool.madeBlocks(), 3u);
  pool.Give(big, 4096);
  EXPECT_EQ(pool.idleBlocks(), 1u);
  pool.Give(a, 17);
  pool.Give(c, 8);
  EXPECT_EQ(pool.idleBlocks(), 3u);
}

// A class grows by half when it runs dry, so a later peak a little above the first finds its blocks
// made; growth stays in proportion to the peak.
TEST(TweenPoolBlocks, AClassThatRunsDryGrowsByHalfSoALaterPeakFindsItsBlocks) {
  engine::TweenPool pool;
  std::vector<void*> held;
  for (int i = 0; i < 8; ++i) held.push_back(pool.Take(32));
  const std::size_t made = pool.madeBlocks();
  EXPECT_EQ(made, 11u);  // 1, 1, 2, 3 and 4 blocks as it ran dry at the 1st, 2nd, 3rd, 5th and 8th takes
  EXPECT_EQ(pool.idleBlocks(), made - held.size());
  for (void* p : held) pool.Give(p, 32);
  held.clear();
  for (std::size_t i = 0; i < made; ++i) held.push_back(pool.Take(32));
  EXPECT_EQ(pool.madeBlocks(), made) << "a higher peak within the growth took new blocks";
  EXPECT_EQ(pool.idleBlocks(), 0u);
  for (void* p : held) pool.Give(p, 32);
}

// Readied shakes: the first shakes played afterwards take no new blocks, and readying them drew no
// random number (a seeded run plays the same) and moved nothing.
TEST_F(TweenReuse, ReservedShakesStartOnReadyBlocksAndDrawNoRandomNumber) {
  rt.random().Seed(7);
  Tween::ReserveShakes(3, 0.15f, 10);
  Seconds(0.1);
  const float drawn = rt.random().Range(0.0f, 1.0f);
  rt.random().Seed(7);
  EXPECT_EQ(rt.random().Range(0.0f, 1.0f), drawn);
  EXPECT_EQ(local(), glm::vec3(0.0f));

  const std::size_t made = pool().madeBlocks();
  std::vector<Object*> shaken;
  for (int i = 0; i < 3; ++i) {
    shaken.push_back(&Object::Create("shaken"));
    Tween::ShakePosition(*shaken.back(), 0.15f, {glm::vec3(2.0f), 10, 45, false, false});
  }
  Seconds(0.05);
  EXPECT_NE(shaken[0]->transform().localPosition, glm::vec3(0.0f)) << "the shake did not play";
  EXPECT_EQ(pool().madeBlocks(), made) << "a readied shake took new blocks";
  Seconds(0.5);
}
