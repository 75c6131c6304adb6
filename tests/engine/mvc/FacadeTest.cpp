/*
 * Exercises the facade that connects mediators, commands and proxies by name. Sending a
 * notification calls its observers one after another, in order of registration, before the send
 * returns; a mediator handles it itself, and a command runs on an object made for that run. Many
 * tests collect the calls in a shared trace and compare the whole list, which checks order,
 * repeats and missing calls at once. Commands report through static members instead, because the
 * facade creates the objects and a test can't reach them, so a test resets what it counts first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/mvc/Facade.h"

using engine::mvc::Facade;
using engine::mvc::Mediator;
using engine::mvc::Notification;
using engine::mvc::Proxy;
using engine::mvc::SimpleCommand;
using Trace = std::vector<std::string>;

namespace {

// A mediator whose interests and reaction a test sets; it records every call in the trace.
class TestMediator : public Mediator {
 public:
  using Handler = std::function<void(TestMediator&, const Notification&)>;
  TestMediator(std::string name, std::vector<std::string> interests, Trace& trace, Handler handler = {})
      : Mediator(std::move(name)),
        interests_(std::move(interests)),
        trace_(trace),
        handler_(std::move(handler)) {}

  std::vector<std::string> ListNotificationInterests() const override { return interests_; }
  void HandleNotification(const Notification& n) override {
    // Recorded before the handler runs, so whatever the handler sends shows up after this entry.
    trace_.push_back(name() + ":" + n.name());
    if (handler_) handler_(*this, n);
  }
  void OnRegister() override { trace_.push_back(name() + ":registered"); }
  void OnRemove() override { trace_.push_back(name() + ":removed"); }

 private:
  std::vector<std::string> interests_;
  // Shared by the mediators of a test, so one list shows the order of calls across them.
  Trace& trace_;
  Handler handler_;
};

// Counts its runs in a member: a command object reused for a second notification would show 2.
struct CountingCommand : SimpleCommand {
  static inline int executions = 0;
  static inline int runsOfSameObject = 0;
  int runs = 0;
  void Execute(const Notification&) override {
    ++executions;
    // A fresh object counts from 0, which makes this 1 on every run.
    runsOfSameObject = ++runs;
  }
};

// Adds the double body to a total; ignores a body of any other kind.
struct AddCommand : SimpleCommand {
  static inline double total = 0;
  void Execute(const Notification& n) override {
    // As gives null for any other kind and logs it, so the total stays as it was.
    if (const double* delta = n.As<double>()) total += *delta;
  }
};

// Answers "ASK" with "ANSWER", through its own send.
struct AnswerCommand : SimpleCommand {
  // ASK with 41 sends ANSWER with 42, delivered before this function returns.
  void Execute(const Notification& n) override { SendNotification("ANSWER", *n.As<int>() + 1); }
};

class FacadeTest : public ::testing::Test {
 protected:
  // Gives the mediator to the facade and returns a reference to it, which is good as long as the
  // facade keeps the mediator.
  TestMediator& Add(std::string name, std::vector<std::string> interests, TestMediator::Handler h = {}) {
    auto m = std::make_unique<TestMediator>(name, std::move(interests), trace, std::move(h));
    // Taken before the move below, which leaves m empty.
    TestMediator& ref = *m;
    EXPECT_TRUE(facade.RegisterMediator(std::move(m)));
    return ref;
  }
  Facade facade;
  Trace trace;
};

}  // namespace

TEST_F(FacadeTest, ObserversAreCalledInRegistrationOrder) {
  Add("A", {"X"});
  // B lists Y before X, yet is called second for X: the order of registration counts, not the
  // place in the interest list.
  Add("B", {"Y", "X"});
  Add("C", {"X"});
  // Drops the ":registered" entries, so that the trace holds deliveries alone.
  trace.clear();
  facade.SendNotification("X");
  facade.SendNotification("Y");
  EXPECT_EQ(trace, (Trace{"A:X", "B:X", "C:X", "B:Y"}));
}

TEST_F(FacadeTest, NestedNotificationIsDeliveredBeforeTheSenderContinues) {
  Add("A", {"OUTER"}, [](TestMediator& self, const Notification&) { self.SendNotification("INNER", 1); });
  Add("B", {"INNER"}, [](TestMediator& self, const Notification& n) {
    // B gets INNER with 1, then 2, then 3, and stops sending at 3. That makes three B entries, all
    // ahead of C, which is still waiting for OUTER.
    if (*n.As<int>() < 3) self.SendNotification("INNER", *n.As<int>() + 1);
  });
  Add("C", {"OUTER"});
  trace.clear();
  facade.SendNotification("OUTER");
  EXPECT_EQ(trace, (Trace{"A:OUTER", "B:INNER", "B:INNER", "B:INNER", "C:OUTER"}));
}

TEST_F(FacadeTest, ObserverRegisteredDuringDeliveryWaitsForTheNextNotification) {
  Add("A", {"X"}, [this](TestMediator&, const Notification&) {
    // The check keeps the second X from registering Late again. Late's OnRegister runs at once,
    // but the X being delivered passes it by.
    if (!facade.RetrieveMediator("Late")) Add("Late", {"X"});
  });
  trace.clear();
  facade.SendNotification("X");
  EXPECT_EQ(trace, (Trace{"A:X", "Late:registered"}));
  trace.clear();
  facade.SendNotification("X");
  EXPECT_EQ(trace, (Trace{"A:X", "Late:X"}));
}

TEST_F(FacadeTest, MediatorRemovedDuringDeliveryIsNotCalledAndStaysValid) {
  // A removes itself and B; B comes later in the copied list and must be skipped.
  Add("A", {"X"}, [this](TestMediator& self, const Notification&) {
    facade.RemoveMediator("B");
    facade.RemoveMediator("A");
    // Reads the name after A has been removed: the mediator must stay alive until its own handler
    // returns.
    trace.push_back(self.name() + ":still here");
  });
  Add("B", {"X"});
  trace.clear();
  facade.SendNotification("X");
  EXPECT_EQ(trace, (Trace{"A:X", "B:removed", "A:removed", "A:still here"}));
  trace.clear();
  // Both are gone by now, so nothing is called.
  facade.SendNotification("X");
  EXPECT_TRUE(trace.empty());
}

TEST_F(FacadeTest, MediatorInterestsRegistrationAndRemoval) {
  TestMediator& m = Add("M", {"X", "Y"});
  EXPECT_EQ(trace, Trace{"M:registered"});
  EXPECT_EQ(m.facade(), &facade);
  EXPECT_EQ(facade.RetrieveMediator("M"), &m);
  // The typed form gives the same object, cast to the class asked for.
  EXPECT_EQ(facade.RetrieveMediator<TestMediator>("M"), &m);

  facade.SendNotification("Z");  // not listed
  facade.SendNotification("Y");
  EXPECT_EQ(trace, (Trace{"M:registered", "M:Y"}));

  // Removal hands the mediator back, so m can still be compared below; its link to the facade has
  // been cleared.
  std::shared_ptr<Mediator> removed = facade.RemoveMediator("M");
  ASSERT_EQ(removed.get(), &m);
  EXPECT_EQ(removed->facade(), nullptr);
  EXPECT_EQ(facade.RetrieveMediator("M"), nullptr);
  // A second removal gives null and calls no OnRemove, as the single "M:removed" in the trace
  // shows.
  EXPECT_EQ(facade.RemoveMediator("M"), nullptr);
  facade.SendNotification("X");
  EXPECT_EQ(trace, (Trace{"M:registered", "M:Y", "M:removed"}));
}

TEST_F(FacadeTest, SecondMediatorOfANameIsDroppedWithAWarning) {
  TestMediator& first = Add("M", {"X"});
  engine::log::LogCapture capture;
  EXPECT_FALSE(
      facade.RegisterMediator(std::make_unique<TestMediator>("M", std::vector<std::string>{"X"}, trace)));
  EXPECT_TRUE(capture.Contains("Mediator M is already registered"));
  EXPECT_EQ(facade.RetrieveMediator("M"), &first);
  trace.clear();
  facade.SendNotification("X");
  // One entry, so the rejected mediator was not added as an observer of X either.
  EXPECT_EQ(trace, Trace{"M:X"});
}

TEST_F(FacadeTest, EveryNotificationRunsAFreshCommand) {
  // Static, so it would otherwise carry over from an earlier run in the same process.
  CountingCommand::executions = 0;
  facade.RegisterCommand<CountingCommand>("COUNT");
  facade.RegisterCommand<CountingCommand>("COUNT");  // once more: still one run per notification
  for (int i = 0; i < 3; ++i) {
    facade.SendNotification("COUNT");
    EXPECT_EQ(CountingCommand::runsOfSameObject, 1);
  }
  EXPECT_EQ(CountingCommand::executions, 3);
  EXPECT_TRUE(facade.HasCommand<CountingCommand>("COUNT"));
  // The name and the class must both match.
  EXPECT_FALSE(facade.HasCommand<AddCommand>("COUNT"));
  EXPECT_FALSE(facade.HasCommand<CountingCommand>("OTHER"));
}

// Sends its own name again from inside Execute until `depth` runs are nested, recording the object
// each run executed on and the member it found on entry: every run, nested or not, must start from a
// freshly constructed command.
struct ReenteringCommand : SimpleCommand {
  // How many runs are to be nested; set by the test before it sends.
  static inline int depth = 0;
  static inline int nesting = 0;
  static inline std::vector<const void*> objects;
  static inline std::vector<int> markOnEntry;
  // Objects built and not yet destroyed, so it shows whether a command outlives its send.
  static inline int alive = 0;
  int mark = 0;
  ReenteringCommand() { ++alive; }
  ~ReenteringCommand() override { --alive; }
  void Execute(const Notification& n) override {
    objects.push_back(this);
    markOnEntry.push_back(mark);
    // What a reused object would carry into the next run, different at each depth.
    const int mine = 100 + nesting;
    // 100 for the outermost run, 101 for the next and so on, so a write by a nested run into the
    // same object would be noticed below.
    mark = mine;
    // With a depth of 2 the first run counts to 1 and sends again, the second counts to 2 and
    // stops.
    if (++nesting < depth) SendNotification(n.name());
    EXPECT_EQ(mark, mine) << "a nested run wrote into this run's object";
    // Brings the count back to 0 by the end of the send, ready for the next one.
    --nesting;
  }
};

TEST_F(FacadeTest, ACommandReenteringItselfGetsItsOwnObjectAndNoStateLeaks) {
  facade.RegisterCommand<ReenteringCommand>("AGAIN");
  struct Case {
    int depth;
    std::size_t distinctInOneSend;
  };
  // Each nested run is expected to have an object of its own, so the number of distinct objects
  // equals the depth.
  for (Case c : {Case{1, 1}, Case{2, 2}, Case{4, 4}}) {
    SCOPED_TRACE(c.depth);
    ReenteringCommand::depth = c.depth;
    // Two sends in a row: the second reuses what the first gave back, and still starts fresh.
    for (int send = 0; send < 2; ++send) {
      ReenteringCommand::objects.clear();
      ReenteringCommand::markOnEntry.clear();
      facade.SendNotification("AGAIN");
      ASSERT_EQ(ReenteringCommand::objects.size(), static_cast<std::size_t>(c.depth));
      // Sorts a copy and drops repeats to count the different addresses. Nested runs are in
      // progress at the same time, so separate objects can't share one.
      std::vector<const void*> distinct = ReenteringCommand::objects;
      std::sort(distinct.begin(), distinct.end());
      distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
      EXPECT_EQ(distinct.size(), c.distinctInOneSend);
      EXPECT_EQ(ReenteringCommand::markOnEntry, std::vector<int>(static_cast<std::size_t>(c.depth), 0));
      // Every command has been destroyed by the time the send returns.
      EXPECT_EQ(ReenteringCommand::alive, 0);
    }
  }
}

// A command that registers its own name again while it runs keeps running on its object, and the
// next notification runs the new class.
struct ReplacingCommand : SimpleCommand {
  static inline Facade* target = nullptr;
  static inline std::vector<int> seen;
  // Read after the command was replaced, so a 5 in seen shows that the running object was still
  // intact.
  int value = 5;
  void Execute(const Notification&) override;
};
struct ReplacementCommand : SimpleCommand {
  void Execute(const Notification&) override { ReplacingCommand::seen.push_back(-1); }
};
// Defined outside the class because it needs ReplacementCommand, which itself needs the seen list
// above.
void ReplacingCommand::Execute(const Notification&) {
  target->RegisterCommand<ReplacementCommand>("SWAP");
  seen.push_back(value);
}

TEST_F(FacadeTest, ACommandReplacedWhileItRunsFinishesOnItsOwnObject) {
  ReplacingCommand::target = &facade;
  ReplacingCommand::seen.clear();
  facade.RegisterCommand<ReplacingCommand>("SWAP");
  facade.SendNotification("SWAP");
  facade.SendNotification("SWAP");
  // The first send ends on the old object and adds 5; the second runs the new class and adds -1.
  EXPECT_EQ(ReplacingCommand::seen, (std::vector<int>{5, -1}));
  EXPECT_TRUE(facade.HasCommand<ReplacementCommand>("SWAP"));
}

TEST_F(FacadeTest, CommandsAndMediatorsShareTheOrderOfRegistration) {
  Add("Before", {"ASK", "ANSWER"});
  facade.RegisterCommand<AnswerCommand>("ASK");
  Add("After", {"ASK", "ANSWER"});
  trace.clear();
  facade.SendNotification("ASK", 41);
  // The command sits between the two mediators. Its ANSWER reaches both of them before the ASK it
  // is handling moves on to After.
  EXPECT_EQ(trace, (Trace{"Before:ASK", "Before:ANSWER", "After:ANSWER", "After:ASK"}));
}

TEST_F(FacadeTest, BodyOfTheWrongKindIsLoggedAndIgnored) {
  AddCommand::total = 0;
  facade.RegisterCommand<AddCommand>("GOLD_UPDATE");
  engine::log::LogCapture capture;
  facade.SendNotification("GOLD_UPDATE", 2.5);
  facade.SendNotification("GOLD_UPDATE", 7);     // an int, not a double
  facade.SendNotification("GOLD_UPDATE", 1.0f);  // a float, not a double
  facade.SendNotification("GOLD_UPDATE", -0.5);
  // 2.5 - 0.5: the two bodies of other kinds add nothing. These values are exact in binary, so a
  // plain comparison works.
  EXPECT_EQ(AddCommand::total, 2.0);
  EXPECT_EQ(capture.messages(), (std::vector<std::string>{"GOLD_UPDATE: body is int, expected double",
                                                          "GOLD_UPDATE: body is float, expected double"}));
}

TEST_F(FacadeTest, ProxiesByName) {
  struct Data : Proxy {
    Data() : Proxy("Data", 3) {}
    void OnRegister() override { registered = true; }
    bool registered = false;
  };
  struct Other : Proxy {
    Other() : Proxy("Other") {}
  };
  auto owned = std::make_unique<Data>();
  // Kept so the object can still be reached after ownership moves to the facade.
  Data* data = owned.get();
  EXPECT_TRUE(facade.RegisterProxy(std::move(owned)));
  EXPECT_TRUE(data->registered);
  EXPECT_EQ(data->facade(), &facade);
  // The 3 given to the Proxy constructor is held as a body, so it is read back by its kind, int.
  EXPECT_EQ(*data->data().As<int>(), 3);
  EXPECT_TRUE(facade.RegisterProxy(std::make_unique<Other>()));

  EXPECT_EQ(facade.RetrieveProxy("Data"), data);
  EXPECT_EQ(facade.RetrieveProxy<Data>("Data"), data);
  // Names are case-sensitive.
  EXPECT_EQ(facade.RetrieveProxy("data"), nullptr);
  {
    engine::log::LogCapture capture;
    // The name exists but the class is wrong: null and a warning, not a cast to the wrong type.
    EXPECT_EQ(facade.RetrieveProxy<Data>("Other"), nullptr);
    EXPECT_TRUE(capture.Contains("Proxy Other is not of the class asked for"));
    EXPECT_FALSE(facade.RegisterProxy(std::make_unique<Other>()));
    EXPECT_TRUE(capture.Contains("Proxy Other is already registered"));
  }

  // Ownership comes back to the caller, so data stays valid while removed holds it.
  std::unique_ptr<Proxy> removed = facade.RemoveProxy("Data");
  EXPECT_EQ(removed.get(), data);
  EXPECT_EQ(removed->facade(), nullptr);
  EXPECT_EQ(facade.RetrieveProxy("Data"), nullptr);
  EXPECT_EQ(facade.RemoveProxy("Data"), nullptr);
}

TEST_F(FacadeTest, UnheardNotificationIsDroppedSilently) {
  engine::log::LogCapture capture;
  facade.SendNotification("NOBODY_LISTENS", 1);
  // Unlike a send outside a facade, this logs nothing.
  EXPECT_TRUE(capture.messages().empty());
}

// A long name is delivered as the facade's own lasting copy; a handler that keeps the notification
// keeps a copy that owns its name, readable after the facade is gone.
TEST(NotificationNames, AKeptNotificationOwnsItsNameBeyondTheFacade) {
  // Too long for the buffer that common std::string implementations keep inside the object, so a
  // name that was merely pointed to would not survive by luck.
  const std::string name = "A_NAME_LONGER_THAN_THE_INLINE_BUFFER";
  std::vector<Notification> kept;
  Trace trace;
  {
    Facade facade;
    facade.RegisterMediator(
        std::make_unique<TestMediator>("Keeper", std::vector<std::string>{name}, trace,
                                       [&](TestMediator&, const Notification& n) { kept.push_back(n); }));
    facade.SendNotification(name, 7);
    facade.SendNotification(std::string(name), 8);  // a temporary name: the lasting copy is the facade's
    ASSERT_EQ(kept.size(), 2u);
  }
  // Copies a copy after the facade is gone; it must bring its own name along.
  kept.push_back(kept[0]);
  for (const Notification& n : kept) EXPECT_EQ(n.name(), name);
  EXPECT_EQ(*kept[1].As<int>(), 8);
  // There is no "Keeper:removed": destroying the facade does not call OnRemove.
  EXPECT_EQ(trace, (Trace{"Keeper:registered", "Keeper:" + name, "Keeper:" + name}));
}

TEST(Notifier, SendingOutsideAFacadeIsDroppedWithAWarning) {
  Trace trace;
  // Never registered, so it has no facade to send through. Its own interest in X doesn't bring the
  // notification back to it, and the trace stays empty.
  TestMediator loose("Loose", {"X"}, trace);
  engine::log::LogCapture capture;
  loose.SendNotification("X");
  EXPECT_TRUE(capture.Contains("X sent outside a facade, dropped"));
  EXPECT_TRUE(trace.empty());
}
