/*
 * Drives scenes frame by frame and compares the calls that behaviours receive with an exact
 * expected list. Recorder and the small Writes types append a line per call to the fixture's
 * journal, and Take hands over what has gathered and empties it, so a comparison covers just the
 * steps since the previous Take. The tests go from waking, enabling and starting through the order
 * of the frame phases to destruction. BehaviourPhases checks, without a scene, which phases are
 * read from a type. The table-driven tests clear the scene after each case, so that no behaviour
 * or journal line carries over.
 */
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
  // A member of this class is destroyed before what the base class owns, so a scene cleared later
  // would write into a dead journal. TearDown therefore clears it while j still exists.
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
  // The child is active itself; it is the parent that keeps it asleep, and stepping frames does
  // not change that.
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
  // Setting the state it already has must not send a second OnDisable.
  rec.SetEnabled(false);
  EXPECT_TRUE(Take().empty());
  rec.SetEnabled(true);
  EXPECT_EQ(Take(), (Journal{"OnEnable"}));
  rt.Step(1.0f / 60);
  // It had never started before being disabled, so Start still comes, once, after the re-enable.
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
    // exchange returns the old value, so b is added in the first Update and not in every one after
    // it.
    if (!std::exchange(added, true)) o.AddComponent<Recorder>(j, "b");
  };
  Take();
  rt.Step(1.0f / 60);
  // b wakes at once, inside a's Update, but neither updates nor late-updates in this frame,
  // because it has not been through a start phase.
  EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  rt.Step(1.0f / 60);
  // A phase finishes for all behaviours before the next begins: b.Start precedes a.Update although
  // a was registered first.
  EXPECT_EQ(Take(), (Journal{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrame) {
  Object& o = Object::Create("o");
  Object& child = Object::Create("child", &o);
  auto& rec = o.AddComponent<Recorder>(j, "o");
  child.AddComponent<Recorder>(j, "child");
  // Handles are taken while the objects live; o, child and rec dangle after the step, so only the
  // handles may be asked from then on.
  Handle<Object> ho = o.handle();
  Handle<Object> hc = child.handle();
  Handle<Recorder> hr = rec.handle<Recorder>();
  rec.onUpdate = [&] {
    rt.scene().Destroy(o);
    // Marked, yet still alive: a pending object counts as destroyed only once the frame ends.
    EXPECT_TRUE(o.IsPendingDestroy());
    EXPECT_FALSE(ho.IsDestroyed());
  };
  Take();
  rt.Step(1.0f / 60);
  // Both objects finish the frame, LateUpdate included. Then OnDisable runs for the whole subtree
  // before the first OnDestroy, parent ahead of child in both rounds.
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
  // Added while the object is inactive, so Awake never runs; OnDestroy goes only to a behaviour
  // that woke.
  o.AddComponent<Recorder>(j);
  rt.scene().Destroy(o);
  rt.Step(1.0f / 60);
  EXPECT_TRUE(Take().empty());
}

// The scene walks each frame phase over only the behaviours with code of their own for it; these
// check that the lists it keeps for that miss nobody and keep the registration order.
namespace {

struct Plain : Behaviour {};
struct OnlyStart : Behaviour {
  void Start() override {}
};
struct OnlyUpdate : Behaviour {
  void Update() override {}
};
struct OnlyLateUpdate : Behaviour {
  void LateUpdate() override {}
};
struct UpdateFromBase : OnlyUpdate {};
// A private override is still called through the virtual, so access must not hide it from the
// detection.
class PrivateLateUpdate : public Behaviour {
  void LateUpdate() override {}
};
// With two overloads, &T::Update is ambiguous unless a signature picks one, so the detection has
// to cope with the extra Update(int).
struct OverloadedUpdate : Behaviour {
  void Update() override {}
  void Update(int) {}
};

// Each writes the one phase it has into a journal.
struct Writes : Behaviour {
  // Keeps a reference, so the journal must outlive the behaviour. Lines read name.phase, such as
  // late.LateUpdate.
  explicit Writes(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
  void Note(const char* what) { journal.push_back(name + "." + what); }
  Journal& journal;
  std::string name;
};
struct WritesStart : Writes {
  using Writes::Writes;
  void Start() override { Note("Start"); }
};
struct WritesUpdate : Writes {
  using Writes::Writes;
  void Update() override { Note("Update"); }
};
struct WritesLateUpdate : Writes {
  using Writes::Writes;
  void LateUpdate() override { Note("LateUpdate"); }
};
struct WritesPause : Writes {
  using Writes::Writes;
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
};

}  // namespace

TEST(BehaviourPhases, FoundFromTheType) {
  struct Case {
    const char* what;
    std::uint8_t found, expected;
  };
  const Case cases[] = {
      {"none of its own", Behaviour::PhasesOf<Plain>(), 0},
      {"Start", Behaviour::PhasesOf<OnlyStart>(), Behaviour::kStartPhase},
      {"Update", Behaviour::PhasesOf<OnlyUpdate>(), Behaviour::kUpdatePhase},
      {"LateUpdate", Behaviour::PhasesOf<OnlyLateUpdate>(), Behaviour::kLateUpdatePhase},
      {"from a base class", Behaviour::PhasesOf<UpdateFromBase>(), Behaviour::kUpdatePhase},
      {"a private override", Behaviour::PhasesOf<PrivateLateUpdate>(), Behaviour::kLateUpdatePhase},
      {"overloaded", Behaviour::PhasesOf<OverloadedUpdate>(), Behaviour::kUpdatePhase},
      {"all three", Behaviour::PhasesOf<Recorder>(), Behaviour::kAllPhases},
  };
  // Cast to int because a uint8_t is a character type to the stream, and a failure would print a
  // character instead of a number.
  for (const Case& c : cases) EXPECT_EQ(int(c.found), int(c.expected)) << c.what;
}

// Update and LateUpdate wait for the start phase even in a behaviour without a Start of its own, and
// the application's events reach one without any frame phase.
TEST_F(Lifecycle, EachPhaseReachesTheBehavioursThatHaveIt) {
  Object& o = Object::Create("o");
  // Registered against the order of the phases, LateUpdate first and Start last, so the expected
  // journal can only come from walking phase by phase.
  o.AddComponent<WritesLateUpdate>(j, "late");
  o.AddComponent<WritesPause>(j, "pause");
  o.AddComponent<WritesUpdate>(j, "update");
  o.AddComponent<WritesStart>(j, "start");
  rt.StepFrames(2);
  EXPECT_EQ(Take(),
            (Journal{"start.Start", "update.Update", "late.LateUpdate", "update.Update", "late.LateUpdate"}));
  rt.ApplicationPause(true);
  rt.ApplicationPause(false);
  EXPECT_EQ(Take(), (Journal{"pause.Pause", "pause.Resume"}));
}

// A behaviour that could not start (disabled, inactive, under an inactive parent) and is made able
// to: between frames it starts in the next frame; from inside a frame's Update or LateUpdate it
// starts in the frame after, never in the one under way, and it is not forgotten.
TEST_F(Lifecycle, BehaviourMadeStartableStartsInTheNextStartPhase) {
  struct Case {
    const char* what;
    // block keeps b from starting and allow lifts that. off is an inactive object and on an active
    // one, for the cases in which o changes parent.
    std::function<void(Object&o, Recorder&b, Object&off, Object&on)> block, allow;
  };
  const Case cases[] = {
      {"enabled", [](Object&, Recorder& b, Object&, Object&) { b.SetEnabled(false); },
       [](Object&, Recorder& b, Object&, Object&) { b.SetEnabled(true); }},
      {"its object activated", [](Object& o, Recorder&, Object&, Object&) { o.SetActive(false); },
       [](Object& o, Recorder&, Object&, Object&) { o.SetActive(true); }},
      {"its parent activated",
       [](Object& o, Recorder&, Object& off, Object&) { o.transform().SetParent(&off); },
       [](Object&, Recorder&, Object& off, Object&) { off.SetActive(true); }},
      {"moved under an active parent",
       [](Object& o, Recorder&, Object& off, Object&) { o.transform().SetParent(&off); },
       [](Object& o, Recorder&, Object&, Object& on) { o.transform().SetParent(&on); }},
  };
  enum class When { BetweenFrames, InUpdate, InLateUpdate };
  for (const Case& c : cases)
    for (When when : {When::BetweenFrames, When::InUpdate, When::InLateUpdate}) {
      const std::string what = std::string(c.what) + (when == When::BetweenFrames ? " between frames"
                                                      : when == When::InUpdate    ? " in Update"
                                                                                  : " in LateUpdate");
      // driver comes first, so a's Update runs while b's place in the same phase is still ahead. A
      // b that joined the lists at once would be updated in that very frame.
      Object& driver = Object::Create("driver");
      auto& a = driver.AddComponent<Recorder>(j, "a");
      Object& off = Object::Create("off");
      off.SetActive(false);
      Object& on = Object::Create("on");
      Object& o = Object::Create("o");
      auto& b = o.AddComponent<Recorder>(j, "b");
      // b has already had Awake and OnEnable here; blocking it before the first step means it has
      // not started.
      c.block(o, b, off, on);
      rt.Step(1.0f / 60);
      Take();
      bool done = false;
      auto allow = [&] {
        if (!std::exchange(done, true)) c.allow(o, b, off, on);
      };
      if (when == When::BetweenFrames) allow();
      if (when == When::InUpdate) a.onUpdate = allow;
      if (when == When::InLateUpdate) a.onLateUpdate = allow;
      Journal b1, b2;
      // Keeps b's three frame calls and drops a's lines and b's OnEnable, which are not in
      // question here.
      auto ofB = [](const Journal& all) {
        Journal mine;
        for (const auto& e : all)
          if (e == "b.Start" || e == "b.Update" || e == "b.LateUpdate") mine.push_back(e);
        return mine;
      };
      rt.Step(1.0f / 60);
      b1 = ofB(Take());
      rt.Step(1.0f / 60);
      b2 = ofB(Take());
      const Journal full{"b.Start", "b.Update", "b.LateUpdate"};
      // Allowed between frames, b gets a full frame in the first step and no second Start after
      // it. Allowed from inside a frame, its first step is empty and the second one full, so Start
      // is late by one frame but not lost.
      if (when == When::BetweenFrames) {
        EXPECT_EQ(b1, full) << what;
        EXPECT_EQ(b2, (Journal{"b.Update", "b.LateUpdate"})) << what;
      } else {
        EXPECT_TRUE(b1.empty()) << what;
        EXPECT_EQ(b2, full) << what;
      }
      // The hooks refer to locals of this iteration, so the objects must go before it ends; Take
      // then removes the lines their destruction wrote.
      rt.scene().Clear();
      Take();
    }
}

// Destroyed objects and components leave the frame lists; the others keep their order.
TEST_F(Lifecycle, DestroyedBehaviourIsNeverCalledAgain) {
  struct Case {
    const char* what;
    bool inOwnUpdate;  // else in the Update of the behaviour before it
    std::function<void(Scene&, Object& ob, Recorder& b)> destroy;
    Journal frame;  // the frame the destroy happens in
  };
  // With b removed while the Update list is being walked, c must not be skipped: in the first case
  // b gets no Update at all, in the second it is destroyed inside its own call, and c still
  // follows. The end-of-frame cases let b finish, LateUpdate included.
  const Case cases[] = {
      {"object destroyed at once, earlier in the list",
       false,
       [](Scene& s, Object& ob, Recorder&) { s.DestroyImmediate(ob); },
       {"a.Update", "b.OnDisable", "b.OnDestroy", "c.Update", "a.LateUpdate", "c.LateUpdate"}},
      {"object destroyed at once in its own Update",
       true,
       [](Scene& s, Object& ob, Recorder&) { s.DestroyImmediate(ob); },
       {"a.Update", "b.Update", "b.OnDisable", "b.OnDestroy", "c.Update", "a.LateUpdate", "c.LateUpdate"}},
      {"object destroyed at the end of the frame",
       false,
       [](Scene& s, Object& ob, Recorder&) { s.Destroy(ob); },
       {"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate", "b.OnDisable",
        "b.OnDestroy"}},
      {"component destroyed at the end of the frame",
       true,
       [](Scene& s, Object&, Recorder& b) { s.Destroy(b); },
       {"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate", "b.OnDisable",
        "b.OnDestroy"}},
  };
  for (const Case& c : cases) {
    Object& oa = Object::Create("a");
    Object& ob = Object::Create("b");
    Object& oc = Object::Create("c");
    auto& a = oa.AddComponent<Recorder>(j, "a");
    auto& b = ob.AddComponent<Recorder>(j, "b");
    oc.AddComponent<Recorder>(j, "c");
    // All three are started first, so no Start line appears in the expected frames.
    rt.Step(1.0f / 60);
    Take();
    bool done = false;
    (c.inOwnUpdate ? b.onUpdate : a.onUpdate) = [&] {
      // Must act once only: a's hook stays set in the later frames, when ob and b refer to
      // destroyed objects.
      if (!std::exchange(done, true)) c.destroy(rt.scene(), ob, b);
    };
    rt.Step(1.0f / 60);
    EXPECT_EQ(Take(), c.frame) << c.what;
    rt.StepFrames(2);
    EXPECT_EQ(Take(), (Journal{"a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate", "a.Update", "c.Update",
                               "a.LateUpdate", "c.LateUpdate"}))
        << c.what;
    rt.scene().Clear();
    Take();
  }
}

// A started behaviour that stops (disabled, its object or a parent made inactive, moved under an
// inactive parent) gets no frame calls until it may run again, then Update and LateUpdate without a
// second Start.
TEST_F(Lifecycle, StoppedBehaviourResumesWithoutStartingAgain) {
  struct Case {
    const char* what;
    std::function<void(Object&o, Recorder&b, Object&parent, Object&off)> stop, resume;
  };
  const Case cases[] = {
      {"disabled", [](Object&, Recorder& b, Object&, Object&) { b.SetEnabled(false); },
       [](Object&, Recorder& b, Object&, Object&) { b.SetEnabled(true); }},
      {"object made inactive", [](Object& o, Recorder&, Object&, Object&) { o.SetActive(false); },
       [](Object& o, Recorder&, Object&, Object&) { o.SetActive(true); }},
      {"parent made inactive", [](Object&, Recorder&, Object& p, Object&) { p.SetActive(false); },
       [](Object&, Recorder&, Object& p, Object&) { p.SetActive(true); }},
      {"moved under an inactive parent",
       [](Object& o, Recorder&, Object&, Object& off) { o.transform().SetParent(&off); },
       [](Object& o, Recorder&, Object& p, Object&) { o.transform().SetParent(&p); }},
  };
  for (const Case& c : cases) {
    Object& parent = Object::Create("parent");
    Object& off = Object::Create("off");
    off.SetActive(false);
    Object& o = Object::Create("o", &parent);
    auto& b = o.AddComponent<Recorder>(j);
    rt.Step(1.0f / 60);
    Take();
    c.stop(o, b, parent, off);
    EXPECT_EQ(Take(), (Journal{"OnDisable"})) << c.what;
    rt.StepFrames(2);
    EXPECT_TRUE(Take().empty()) << c.what;
    c.resume(o, b, parent, off);
    EXPECT_EQ(Take(), (Journal{"OnEnable"})) << c.what;
    rt.Step(1.0f / 60);
    EXPECT_EQ(Take(), (Journal{"Update", "LateUpdate"})) << c.what;
    rt.scene().Clear();
    Take();
  }
}
