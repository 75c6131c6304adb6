/*
 * Checks the value a notification carries, which is held under one exact kind and handed out by As
 * as a pointer. Texts are held as std::string and callables as std::function, whatever form they
 * came in. Asking for another kind gives null and one logged line, which the tests catch with a
 * LogCapture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/mvc/Body.h"
#include "engine/mvc/Notification.h"

using engine::mvc::Body;
using engine::mvc::Notification;

namespace {
enum class Kind { A, B };
// Unscoped, so C++ would turn it into an int by itself; the body must still keep the two apart.
enum Plain { PlainA, PlainB = 7 };
}  // namespace

TEST(Body, HoldsEachKindAsItself) {
  EXPECT_EQ(*Body(5).As<int>(), 5);
  EXPECT_EQ(*Body(2.5f).As<float>(), 2.5f);
  EXPECT_EQ(*Body(-1e12).As<double>(), -1e12);
  EXPECT_EQ(*Body(true).As<bool>(), true);
  EXPECT_EQ(*Body(Kind::B).As<Kind>(), Kind::B);
  EXPECT_EQ(*Body(PlainB).As<Plain>(), PlainB);
  EXPECT_EQ(*Body(std::vector<int>{3, 2}).As<std::vector<int>>(), (std::vector<int>{3, 2}));
}

TEST(Body, TextsAreHeldAsStrings) {
  std::string_view view = "view";
  const char* pointer = "pointer";
  EXPECT_EQ(*Body("literal").As<std::string>(), "literal");
  EXPECT_EQ(*Body(pointer).As<std::string>(), "pointer");
  EXPECT_EQ(*Body(view).As<std::string>(), "view");
  EXPECT_EQ(*Body(std::string("owned")).As<std::string>(), "owned");
}

TEST(Body, CallablesAreHeldAsTheFunctionOfTheirSignature) {
  bool got = false;
  // No signature is given here: the body works out void(bool) from the lambda.
  Body b = [&got](bool ok) { got = ok; };
  const auto* cb = b.As<std::function<void(bool)>>();
  ASSERT_NE(cb, nullptr);
  (*cb)(true);
  EXPECT_TRUE(got);

  engine::log::LogCapture capture;
  // A different signature counts as a different kind, so this gives null and one message.
  EXPECT_EQ(b.As<std::function<void()>>(), nullptr);
  EXPECT_EQ(capture.messages().size(), 1u);
}

TEST(Body, WrongKindGivesNothingAndNamesBothKinds) {
  struct Case {
    Body body;
    const char* message;
  };
  // Even an int or a float is not converted to double. The message holds the notification's name,
  // the kind held and the kind asked for.
  const Case cases[] = {
      {Body(5), "GOLD_UPDATE: body is int, expected double"},
      {Body(2.5f), "GOLD_UPDATE: body is float, expected double"},
      {Body(), "GOLD_UPDATE: body is nothing, expected double"},
      {Body("5"), "GOLD_UPDATE: body is string, expected double"},
      {Body(Kind::A), "GOLD_UPDATE: body is (anonymous namespace)::Kind, expected double"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so the comparison also proves that exactly one line was logged.
    engine::log::LogCapture capture;
    Notification n("GOLD_UPDATE", c.body);
    EXPECT_EQ(n.As<double>(), nullptr) << c.message;
    EXPECT_EQ(capture.messages(), std::vector<std::string>{c.message});
  }
}

TEST(Body, AnEnumIsNotItsNumber) {
  engine::log::LogCapture capture;
  Body b(PlainB);
  EXPECT_EQ(b.As<int>(), nullptr);
  EXPECT_FALSE(b.Is<int>());
  EXPECT_TRUE(b.Is<Plain>());
  EXPECT_EQ(capture.messages().size(), 1u);  // only As warns
}

TEST(Body, EmptyAndNull) {
  EXPECT_TRUE(Body().empty());
  EXPECT_TRUE(Body(nullptr).empty());
  // Zero is a value; only a default body and nullptr count as empty here.
  EXPECT_FALSE(Body(0).empty());
  EXPECT_EQ(Body().kind(), "nothing");
  // The kind comes from the element type, so an empty vector still has one.
  EXPECT_EQ(Body(std::vector<int>{}).kind(), "int array");
}
