/*
 * Sends tip messages as TIP_VIEW_SHOW notices and reads the panel, its text and its opacity while
 * frames advance. Messages queue up and each one occupies two seconds, so the checks are placed at
 * chosen points of that cycle. The fixture shows the view once, before any message, and the tests
 * then read the same widgets throughout.
 */
#include "IdleScreenFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/TipView.h"

namespace {

class Toast : public idletest::IdleScreenFixture {
 protected:
  Toast() {
    Register<TipView>();
    UIViewManager::Instance().ShowView<TipView>();
    view = Registered<TipView>();
  }
  TipViewComponent& c() { return *view->component; }
  bool PanelOn() { return c().rectTranTip->object().activeSelf(); }
  std::string Text() { return c().txtTip->text(); }
  float Alpha() { return c().canvasGroupTip->alpha(); }
  TipViewMediator& mediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<TipViewMediator>(TipViewMediator::NAME);
  }

  TipView* view = nullptr;
};

TEST_F(Toast, IsIdleUntilAMessageArrives) {
  ASSERT_NE(view->component, nullptr);
  // The root stays active while idle and only the tip panel is switched off, so visibility is
  // judged by the panel.
  EXPECT_TRUE(view->Root()->activeSelf());
  EXPECT_FALSE(PanelOn());
}

TEST_F(Toast, MessagesFollowEachOtherFadingInHoldingAndFadingOut) {
  Send("TIP_VIEW_SHOW", std::string("first"));
  Send("TIP_VIEW_SHOW", std::string("second"));
  Seconds(0.25);
  EXPECT_TRUE(PanelOn());
  EXPECT_EQ(Text(), "first");
  EXPECT_GT(Alpha(), 0.2f);
  EXPECT_LT(Alpha(), 1.0f);
  Seconds(0.5);  // 0.75 s: held
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  Seconds(1.0);  // 1.75 s: fading out
  EXPECT_EQ(Text(), "first");
  EXPECT_LT(Alpha(), 1.0f);
  Seconds(0.5);  // 2.25 s: the second one fades in
  EXPECT_EQ(Text(), "second");
  EXPECT_LT(Alpha(), 1.0f);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  Seconds(1.0);  // 4.25 s: both done
  EXPECT_FALSE(PanelOn());
  EXPECT_TRUE(mediator().animTip().empty());
}

TEST_F(Toast, AnEmptyTextShowsNothingAndLeavesTheMessageOnScreen) {
  Send("TIP_VIEW_SHOW", std::string(""));
  Seconds(0.2);
  EXPECT_FALSE(PanelOn());
  Send("TIP_VIEW_SHOW", std::string("full"));
  Seconds(1.0);
  // This arrives 1.0 s into "full". The queue size of 1 below shows it was not queued, so the
  // panel is off at 2.1 s.
  Send("TIP_VIEW_SHOW", std::string(""));
  Seconds(0.1);
  EXPECT_EQ(Text(), "full");
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  EXPECT_EQ(mediator().animTip().size(), 1u);
  Seconds(1.0);
  EXPECT_FALSE(PanelOn());
}

TEST_F(Toast, TheSameTextTwiceIsShownTwice) {
  Send("TIP_VIEW_SHOW", std::string("again"));
  Send("TIP_VIEW_SHOW", std::string("again"));
  // The first showing ends at 2.0 s, so a panel still on at 2.2 s belongs to the second.
  Seconds(2.2);
  EXPECT_TRUE(PanelOn());
  EXPECT_EQ(Text(), "again");
  Seconds(2.0);
  EXPECT_FALSE(PanelOn());
}

TEST_F(Toast, ThreeMessagesInOneFrameTakeSixSeconds) {
  for (const char* t : {"a", "b", "c"}) Send("TIP_VIEW_SHOW", std::string(t));
  std::vector<std::string> seen;
  for (int f = 0; f < 6 * 60 + 10; ++f) {
    rt.StepFrames(1);
    // A text is noted only when it differs from the last one, so equal neighbours would merge;
    // hence three different letters.
    if (PanelOn() && (seen.empty() || seen.back() != Text())) seen.push_back(Text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(PanelOn());
}

TEST_F(Toast, ABodyOfAnotherKindIsLoggedAndIgnored) {
  engine::log::LogCapture log;
  Send("TIP_VIEW_SHOW", 42);
  Seconds(0.2);
  EXPECT_FALSE(PanelOn());
  EXPECT_TRUE(mediator().animTip().empty());
  EXPECT_TRUE(log.Contains("TIP_VIEW_SHOW"));
}

}  // namespace
