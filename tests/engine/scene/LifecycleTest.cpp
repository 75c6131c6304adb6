#include <gtest/gtest.h>

#include "engine/EngineTest.h"
#include "engine/Recorder.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

using namespace engine;

class Lifecycle : public EngineTest {
 protected:
  // The objects go before the journal their OnDestroy writes to.
  void TearDown() override { rt.scene().Clear(); }
  Journal j;
  // The journal since the last call.
  Journal Take() { return std::exchange(j, {}); }
};

TEST_F(Lifecycle, AddingToAnActiveObjectWakesAndEnablesAtOnce) {
  Object& o = Object::Create("o");
  o.AddComponent<Recorder>(j);
  EXPECT_EQ(Take(), (Journal{"Awake", "OnEnable"}));
}

TEST_F(Lifecycle, AddingToAnInactiveObjectWaitsForItsActivation) {
  Object& parent = Object::Create("parent");
  Object& child = Object::Create("child", &parent);
  parent.SetActive(false);
  child.AddComponent<Recorder>(j);
  rt.StepFrames(2);
  EXPECT_TRUE(Take().empty());

  parent.SetActive(true);
  EXPECT_EQ(Take(), (Journal{"Awake", "OnEnable"}));
  rt.Step(1.0f / 60);
  EXPECT_EQ(Take(), (Journal{"Start", "Update", "LateUpdate"}));
  parent.SetActive(false);
  EXPECT_EQ(Take(), (Journal{"OnDisable"}));
  parent.SetActive(true);
  EXPECT_EQ(Take(), (Journal{"OnEnable"}));  // Awake only once
}

TEST_F(Lifecycle, SetEnabledSwitchesEnableAndDisableAndTheFrameCalls) {
  Object& o = Object::Create("o");
  auto& rec = o.AddComponent<Recorder>(j);
  Take();
  rec.SetEnabled(false);
  EXPECT_EQ(Take(), (Journal{"OnDisable"}));
  rt.StepFrames(2);
  EXPECT_TRUE(Take().empty());  // a disabled behaviour neither starts nor updates
  rec.SetEnabled(false);
  EXPECT_TRUE(Take().empty());
  rec.SetEnabled(true);
  EXPECT_EQ(Take(), (Journal{"OnEnable"}));
  rt.Step(1.0f / 60);
  EXPECT_EQ(Take(), (Journal{"Start", "Update", "LateUpdate"}));
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdate) {
  Object& o = Object::Create("o");
  o.AddComponent<Recorder>(j);
  Take();
  rt.StepFrames(3);
  EXPECT_EQ(Take(),
            (Journal{"Start", "Update", "LateUpdate", "Update", "LateUpdate", "Update", "LateUpdate"}));
}

TEST_F(Lifecycle, BehaviourAddedDuringUpdateStartsNextFrame) {
  Object& o = Object::Create("o");
  auto& first = o.AddComponent<Recorder>(j, "a");
  bool added = false;
  first.onUpdate = [&] {
    if (!std::exchange(added, true)) o.AddComponent<Recorder>(j, "b");
  };
  Take();
  rt.Step(1.0f / 60);
  EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  rt.Step(1.0f / 60);
  EXPECT_EQ(Take(), (Journal{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrame) {
  Object& o = Object::Create("o");
  Object& child = Object::Create("child", &o);
  auto& rec = o.AddComponent<Recorder>(j, "o");
  child.AddComponent<Recorder>(j, "child");
  Handle<Object> ho = o.handle();
  Handle<Object> hc = child.handle();
  Handle<Recorder> hr = rec.handle<Recorder>();
  rec.onUpdate = [&] {
    rt.scene().Destroy(o);
    EXPECT_TRUE(o.IsPendingDestroy());
    EXPECT_FALSE(ho.IsDestroyed());
  };
  Take();
  rt.Step(1.0f / 60);
  EXPECT_EQ(Take(),
            (Journal{"o.Start", "child.Start", "o.Update", "child.Update", "o.LateUpdate", "child.LateUpdate",
                     "o.OnDisable", "child.OnDisable", "o.OnDestroy", "child.OnDestroy"}));
  EXPECT_TRUE(ho.IsDestroyed());
  EXPECT_TRUE(hc.IsDestroyed());
  EXPECT_TRUE(hr.IsDestroyed());
  EXPECT_EQ(ho.get(), nullptr);
  EXPECT_EQ(rt.scene().Find("o"), nullptr);
  EXPECT_TRUE(ho.weak().expired());  // freed, and the handle still answers
  rt.Step(1.0f / 60);
  EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsObject) {
  Object& o = Object::Create("o");
  auto& rec = o.AddComponent<Recorder>(j);
  Handle<Recorder> h = rec.handle<Recorder>();
  Take();
  rt.scene().Destroy(rec);
  rt.Step(1.0f / 60);
  EXPECT_EQ(Take(), (Journal{"Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"}));
  EXPECT_TRUE(h.IsDestroyed());
  EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
  EXPECT_FALSE(o.IsDestroyed());
}

TEST_F(Lifecycle, InactiveBehaviourThatNeverWokeGetsNoDestroyCall) {
  Object& o = Object::Create("o");
  o.SetActive(false);
  o.AddComponent<Recorder>(j);
  rt.scene().Destroy(o);
  rt.Step(1.0f / 60);
  EXPECT_TRUE(Take().empty());
}
