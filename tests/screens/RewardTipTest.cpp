/*
 * Checks the small tip that announces a reward. Its message body is a list of three strings, kind,
 * amount and title, and the kind picks the icon. Only one tip can be open: a second one is dropped
 * until the first is closed through its button. Bodies of the wrong type and bodies that are too
 * short are covered at the end, where the log is checked along with the popup.
 */
#include "IdleScreenFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/RewardTipView.h"

namespace {

using Body = std::vector<std::string>;

class RewardTip : public idletest::IdleScreenFixture {
 protected:
  RewardTip() { Register<RewardTipView>(); }
  void Open(Body body) {
    UIViewManager::Instance().ShowView<RewardTipView>("REWARD_TIP_VIEW_INIT", std::move(body));
  }
  RewardTipView& view() { return *Registered<RewardTipView>(); }
  RewardTipComponent& c() { return *view().component; }
  RewardTipMediator& mediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<RewardTipMediator>(RewardTipMediator::NAME);
  }
  void Close() { c().btnClose->onClick.Invoke(); }
};

TEST_F(RewardTip, OpensWithTheAmountTheTitleAndTheIconOfItsKind) {
  Open({"1", "40", "VIP 2!"});
  // Half a second is allowed for the opening before the state and the layout are read.
  Seconds(0.5);
  EXPECT_TRUE(view().IsShow());
  EXPECT_TRUE(DimmerOn());
  EXPECT_TRUE(mediator().isInit());
  EXPECT_EQ(c().txtReward->text(), "40");
  EXPECT_EQ(c().txtTitle->text(), "VIP 2!");
  EXPECT_EQ(c().imgReward->sprite().name, "luckdraw_zuanshi_icon");
  EXPECT_EQ(c().imgReward->rectTransform().sizeDelta(), glm::vec2(160, 160));  // the sprite's own size
  EXPECT_FLOAT_EQ(view().Root()->transform().localPosition.z, -1500.0f);
}

TEST_F(RewardTip, EachKindHasItsIcon) {
  struct Case {
    std::string kind;
    std::string icon;
  };
  // The kind is read as a number: spaces around it do no harm, so " 4 " equals "4". Text that is
  // no number, and numbers outside 1 to 4, fall back to the icon of kind 0.
  for (const Case& k : {Case{"1", "luckdraw_zuanshi_icon"}, Case{"2", "airdrop_3"},
                        Case{"3", "luckdraw_jingbi6_icon"}, Case{"4", "luckdraw_shouyi_icon"},
                        Case{"0", "luckdraw_jingbi1_icon"}, Case{"5", "luckdraw_jingbi1_icon"},
                        Case{" 4 ", "luckdraw_shouyi_icon"}, Case{"x", "luckdraw_jingbi1_icon"}}) {
    Open({k.kind, "1", "t"});
    EXPECT_EQ(c().imgReward->sprite().name, k.icon) << "kind " << k.kind;
    // Without this close the next kind's tip would be dropped and the old icon checked again.
    Close();
  }
}

TEST_F(RewardTip, ASecondTipWhileOneIsOpenIsDroppedAndClosingTurnsTheDimmerOff) {
  auto& rec = Watch({"REWARD_TIP_VIEW_CLOSE"});
  Open({"1", "40", "first"});
  Open({"1", "99", "second"});
  EXPECT_EQ(c().txtTitle->text(), "first");
  EXPECT_EQ(c().txtReward->text(), "40");
  Seconds(0.5);
  Close();
  EXPECT_FALSE(view().IsShow());
  EXPECT_FALSE(view().Root()->activeSelf());
  EXPECT_FALSE(DimmerOn());
  EXPECT_FALSE(mediator().isInit());
  EXPECT_EQ(rec.Count("REWARD_TIP_VIEW_CLOSE"), 1);
  // The tip dropped earlier does not come back; after the close a new one opens with its own text.
  Open({"3", "7", "third"});
  EXPECT_EQ(c().txtTitle->text(), "third");
}

TEST_F(RewardTip, ABodyOfAnotherKindIsLoggedAndIgnored) {
  engine::log::LogCapture log;
  // One string with commas is not the expected list of strings, so nothing opens and the log names
  // the message.
  UIViewManager::Instance().ShowView<RewardTipView>("REWARD_TIP_VIEW_INIT", std::string("1,40,t"));
  EXPECT_FALSE(mediator().isInit());
  EXPECT_FALSE(DimmerOn());
  EXPECT_TRUE(log.Contains("REWARD_TIP_VIEW_INIT"));
}

TEST_F(RewardTip, AShortBodyIsReportedAndShownWithWhatItHas) {
  engine::log::LogCapture log;
  // With the kind alone the tip still opens; the missing amount shows as an empty label instead of
  // stopping the popup.
  Open({"1"});
  EXPECT_TRUE(mediator().isInit());
  EXPECT_EQ(c().txtReward->text(), "");
  EXPECT_TRUE(log.Contains("kind, amount and title"));
}

}  // namespace
