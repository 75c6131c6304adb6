#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/NameDispatch.h"
#include "engine/log/Log.h"

namespace {

using engine::mvc::Notification;

// A command-like owner: a handler gets the very object it runs for.
struct Owner {
  std::vector<std::string> trace;
  void WithBody(const Notification& n) {
    const int* v = n.As<int>();
    trace.push_back("body " + (v ? std::to_string(*v) : std::string("none")));
  }
  bool WithoutBody() {
    trace.push_back("no body");
    return false;  // dropped
  }
};

const NameDispatch<Owner>& Table() {
  static const NameDispatch<Owner> kTable(
      "Owner", {{"A", &Owner::WithBody},
                {"B", &Owner::WithoutBody},
                {"C", [](Owner& o, const Notification& n) { o.trace.push_back("lambda " + n.name()); }}});
  return kTable;
}

int Count(const engine::log::LogCapture& log, const std::string& text) {
  int n = 0;
  for (const std::string& m : log.messages()) n += m.find(text) != std::string::npos;
  return n;
}

TEST(NameDispatch, EveryKnownNameReachesItsOwnHandler) {
  struct Case {
    Notification n;
    std::string expected;
  };
  const Case cases[] = {
      {Notification("A", 7), "body 7"},
      {Notification("A", 2.5), "body none"},  // the wrong kind reaches the handler, which ignores it
      {Notification("B", 7), "no body"},
      {Notification("C"), "lambda C"}};
  engine::log::LogCapture log;
  for (const Case& c : cases) {
    Owner owner;
    EXPECT_TRUE(Table().Dispatch(owner, c.n)) << c.n.name();
    EXPECT_EQ(owner.trace, std::vector<std::string>{c.expected}) << c.n.name();
  }
  EXPECT_EQ(Count(log, "has no case"), 0);
  EXPECT_EQ(Table().Names(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(Table().Has("C"));
  EXPECT_FALSE(Table().Has("c")) << "names are exact";
}

TEST(NameDispatch, AnUnknownNameIsLoggedOncePerNameAndChangesNothing) {
  // A table of its own, so no other test has reported these names already.
  const NameDispatch<Owner> table("Picky", {{"A", &Owner::WithBody}});
  engine::log::LogCapture log;
  Owner owner;
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(table.Dispatch(owner, Notification("X")));
    EXPECT_FALSE(table.Dispatch(owner, Notification("Y")));
  }
  EXPECT_TRUE(owner.trace.empty());
  EXPECT_EQ(Count(log, "Picky has no case for X"), 1);
  EXPECT_EQ(Count(log, "Picky has no case for Y"), 1);
  EXPECT_EQ(Count(log, "has no case"), 2);
}

TEST(NameDispatch, WithoutAnOwnerTheHandlersTakeTheNotificationAlone) {
  std::vector<std::string> seen;
  NameDispatch<>::Table cases;
  cases["P"] = [&seen](const Notification& n) { seen.push_back(n.name()); };
  cases["Q"] = [&seen](const Notification& n) { seen.push_back(n.name()); };
  const NameDispatch<> table("Mediator", std::move(cases));
  engine::log::LogCapture log;
  EXPECT_TRUE(table.Dispatch(Notification("Q")));
  EXPECT_FALSE(table.Dispatch(Notification("R")));
  EXPECT_FALSE(table.Dispatch(Notification("R")));
  EXPECT_EQ(seen, std::vector<std::string>{"Q"});
  EXPECT_EQ(Count(log, "Mediator has no case for R"), 1);
  EXPECT_EQ(table.Names(), (std::vector<std::string>{"P", "Q"}));
}

}  // namespace
