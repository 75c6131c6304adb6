/*
 * Checks two ways of reusing objects: pools of engine components copied from a template under a
 * layer, reached directly or through a per-type manager, and a plain pool fed by a factory
 * function. Elements of the first kind travel as handles that turn false once their object is
 * destroyed, so tests flush destroys or step a frame before looking at one. The component pools
 * refuse dead or already recycled elements, while the plain pool takes whatever it is given. The
 * manager is a shared singleton, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/pool/BehviourObjectPoolMgr.h"
#include "core/pool/SimpleObjectPool.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/res/ComponentRegistry.h"

namespace {

// The counter tells an accepted recycle from a refused one, since a refused one must not reach
// OnRecycle. The element switches its own object off here.
struct TestPoolItem : engine::Behaviour, IPoolBehaviour {
  int recycles = 0;
  void OnRecycle() override {
    ++recycles;
    object().SetActive(false);
  }
};
// Stands for a type that cannot be supplied: no test registers it as a component or gives the
// manager a pool for it.
struct UnpooledItem : engine::Behaviour, IPoolBehaviour {
  void OnRecycle() override {}
};

class BehviourPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::res::ComponentRegistry::Instance().Register<TestPoolItem>("TestPoolItem");
    BehviourObjectPoolMgr::ResetForTests();
  }
  // Runs before the members are destroyed, so the manager drops its pools while the runtime is
  // still alive.
  void TearDown() override { BehviourObjectPoolMgr::ResetForTests(); }
  // Must stay above layer: members are initialised in declaration order, and the layer is created
  // in this runtime's scene.
  engine::Runtime rt;
  engine::Object& layer = engine::Object::Create("ItemLayer");
};

TEST_F(BehviourPoolTest, ARecycledElementComesBackFresh) {
  BehviourObjectPool<TestPoolItem> pool("Test/pool_item", &layer);
  engine::Handle<TestPoolItem> a = pool.Allocate();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->object().parent(), &layer);
  EXPECT_EQ(a->object().name(), "pool_item(Clone)");
  EXPECT_FALSE(a->isRecycled);

  EXPECT_TRUE(pool.Recycle(a));
  EXPECT_TRUE(a->isRecycled);
  // The handle is still alive here, so the refusal comes from the element being marked as
  // recycled. Caching it twice would later hand one object to two callers.
  EXPECT_FALSE(pool.Recycle(a));  // twice: refused, cached once
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_EQ(a->recycles, 1);

  engine::Handle<TestPoolItem> b = pool.Allocate();
  EXPECT_EQ(b.get(), a.get());
  EXPECT_FALSE(b->isRecycled);
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_NE(pool.Allocate().get(), a.get());  // empty cache: a new copy
}

// With a bound of 2, a and b use it up and the third request gives an empty handle. Recycling b
// makes one element available but no room for a new one, so the next request returns b and the one
// after it fails again.
TEST_F(BehviourPoolTest, ABoundedPoolMakesNoMoreThanItsMaximum) {
  BehviourObjectPool<TestPoolItem> pool("Test/pool_item", &layer, 2);
  auto a = pool.Allocate();
  auto b = pool.Allocate();
  ASSERT_TRUE(a && b);
  EXPECT_FALSE(pool.Allocate());
  ASSERT_TRUE(pool.Recycle(b));
  EXPECT_EQ(pool.Allocate().get(), b.get());
  EXPECT_FALSE(pool.Allocate());
  EXPECT_EQ(layer.children().size(), 2u);
}

// Of three elements two are recycled and released, which leaves one in existence. Under the bound
// of 3 that allows two new copies and refuses the next.
TEST_F(BehviourPoolTest, ReleasingDestroysOnlyTheRestingElementsAndFreesTheirBound) {
  BehviourObjectPool<TestPoolItem> pool("Test/pool_item", &layer, 3);
  auto inPlay = pool.Allocate();
  auto a = pool.Allocate();
  auto b = pool.Allocate();
  ASSERT_TRUE(inPlay && a && b);
  ASSERT_TRUE(pool.Recycle(a));
  ASSERT_TRUE(pool.Recycle(b));
  EXPECT_EQ(pool.ReleaseResting(), 2);
  // Carries out the pending destroys, so that the handles to the released elements can be seen to
  // have gone false.
  rt.scene().FlushDestroys();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  ASSERT_TRUE(inPlay);
  EXPECT_EQ(pool.Count(), 0);
  // The bound counts what exists: two new copies may be made, not a third.
  EXPECT_TRUE(pool.Allocate());
  EXPECT_TRUE(pool.Allocate());
  EXPECT_FALSE(pool.Allocate());
  // The element in play comes back as usual and is handed out again.
  ASSERT_TRUE(pool.Recycle(inPlay));
  EXPECT_EQ(pool.Allocate().get(), inPlay.get());
  // Every remaining element is in play again, so there is nothing to release.
  EXPECT_EQ(pool.ReleaseResting(), 0);
}

TEST_F(BehviourPoolTest, NullAndDestroyedElementsAreRefusedAndNeverHandedOut) {
  BehviourObjectPool<TestPoolItem> pool("Test/pool_item", &layer);
  EXPECT_FALSE(pool.Recycle({}));
  auto gone = pool.Allocate();
  rt.scene().Destroy(gone->object());
  rt.StepFrames(1);
  EXPECT_FALSE(pool.Recycle(gone));

  auto cached = pool.Allocate();
  ASSERT_TRUE(pool.Recycle(cached));
  // Destroyed behind the pool's back while resting in its cache. Allocate has to pass over the
  // dead entry and make a new copy, and the count of 0 shows the entry is gone.
  rt.scene().Destroy(cached->object());
  rt.StepFrames(1);
  auto fresh = pool.Allocate();
  ASSERT_TRUE(fresh);
  EXPECT_FALSE(fresh->isRecycled);
  EXPECT_EQ(pool.Count(), 0);
}

TEST_F(BehviourPoolTest, ATemplateThatFailsGivesNothing) {
  engine::log::LogCapture log;
  BehviourObjectPool<TestPoolItem> missing("Test/no_such_item", &layer);
  EXPECT_FALSE(missing.Allocate());
  // This template exists but lacks the wanted component, a different failure from the missing
  // template above. The empty layer at the end shows that no copy is left behind.
  BehviourObjectPool<UnpooledItem> wrong("Test/pool_item", &layer, 1);
  EXPECT_FALSE(wrong.Allocate());
  EXPECT_TRUE(log.Contains("template Test/no_such_item: not found"));
  EXPECT_TRUE(log.Contains("template Test/pool_item: no"));
  EXPECT_TRUE(layer.children().empty());
}

TEST_F(BehviourPoolTest, TheManagerKeepsTheFirstPoolOfAType) {
  auto& mgr = BehviourObjectPoolMgr::Instance();
  auto first = std::make_unique<BehviourObjectPool<TestPoolItem>>("Test/pool_item", &layer);
  // Taken before the move, which leaves first null. The address stays good because the manager
  // then owns the same pool.
  auto* firstPtr = first.get();
  mgr.RegisterPool(std::move(first));
  // Built on a missing template and no layer, so the Get below would fail if this pool had
  // replaced the first.
  mgr.RegisterPool(std::make_unique<BehviourObjectPool<TestPoolItem>>("Test/no_such_item", nullptr));
  EXPECT_EQ(mgr.GetPool<TestPoolItem>(), firstPtr);

  auto item = mgr.Get<TestPoolItem>();
  ASSERT_TRUE(item);
  EXPECT_TRUE(mgr.Push(item));
  EXPECT_FALSE(mgr.Push(item));
  EXPECT_EQ(firstPtr->Count(), 1);
}

TEST_F(BehviourPoolTest, TheManagerWithoutAPoolLogsTheMistake) {
  engine::log::LogCapture log;
  auto& mgr = BehviourObjectPoolMgr::Instance();
  EXPECT_EQ(mgr.GetPool<UnpooledItem>(), nullptr);
  EXPECT_FALSE(mgr.Get<UnpooledItem>());
  EXPECT_FALSE(mgr.Push(engine::Handle<UnpooledItem>()));
  EXPECT_TRUE(log.Contains("no pool registered for"));
}

TEST(SimpleObjectPool, MakesItsInitialElementsAndRecyclesWithoutAGuard) {
  int made = 0, recycled = 0;
  SimpleObjectPool<std::shared_ptr<int>> pool([&] { return std::make_shared<int>(++made); },
                                              [&](std::shared_ptr<int>& p) { ++recycled, *p = 0; }, 3);
  EXPECT_EQ(pool.Count(), 3);
  EXPECT_EQ(made, 3);
  auto last = pool.Allocate();
  EXPECT_EQ(*last, 3);  // last in, first out
  EXPECT_EQ(pool.Count(), 2);

  EXPECT_TRUE(pool.Recycle(last));
  // The same pointer is now cached twice, taking the count from 2 to 4 and running the hook twice.
  // Callers of this pool must avoid double recycling themselves.
  EXPECT_TRUE(pool.Recycle(last));
  EXPECT_EQ(recycled, 2);
  EXPECT_EQ(pool.Count(), 4);
  EXPECT_EQ(pool.Allocate(), last);

  // Without an initial count nothing is made up front, so the shared counter goes from 3 to 4 only
  // at Allocate. A null recycle hook is allowed, and so is an element the pool did not make.
  SimpleObjectPool<std::shared_ptr<int>> bare([&] { return std::make_shared<int>(++made); }, nullptr);
  EXPECT_EQ(bare.Count(), 0);
  EXPECT_EQ(*bare.Allocate(), 4);
  EXPECT_TRUE(bare.Recycle(std::make_shared<int>(9)));
  EXPECT_EQ(bare.Count(), 1);
}

}  // namespace
