#include "IdleScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/Payment.h"
#include "screens/idle/Popup.h"

namespace {

// A video button as a popup template has it: the button with its label and the dots label behind.
class VideoButtonTest : public idletest::IdleScreenFixture {
 protected:
  VideoButtonTest() {
    engine::Object& b = Box("btn_video", *root, {300, 100});
    button = &b.AddComponent<engine::Button>();
    label = &Box("txt", b, {200, 80}).AddComponent<engine::Label>();
    dots = &Box("txt_anim", b, {60, 80}).AddComponent<engine::Label>();
    video = idle::VideoButton({idle::Placement::Common, "speedup", &LanguageConfig::common_getReward3},
                              button, label, dots);
    GameGlobalData::AD_VEDIO = "video-common";
  }
  // Test mode counts every video as ready; without it and without a started network none is.
  static void Ready(bool ready) { AdManager::Instance().isTest = ready; }

  engine::Button* button = nullptr;
  engine::Label* label = nullptr;
  engine::Label* dots = nullptr;
  idle::VideoButton video;
};

TEST_F(VideoButtonTest, AReadyVideoEnablesTheButtonWithTheReadyText) {
  Ready(true);
  video.Refresh(true);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(label->text(), LanguageConfig::common_getReward3);
  EXPECT_EQ(dots->text(), "");
}

TEST_F(VideoButtonTest, AMissingVideoShowsTheLoadingTextAndDotsThatComeOneByOneAndRestart) {
  Ready(false);
  video.Refresh(true);
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(label->text(), LanguageConfig::common_loading);
  std::vector<std::string> seen;
  for (int f = 0; f < 75; ++f) {
    rt.StepFrames(1);
    if (seen.empty() || seen.back() != dots->text()) seen.push_back(dots->text());
  }
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 4),
            (std::vector<std::string>{"", ".", "..", "..."}));
  EXPECT_NE(dots->text(), "...");  // restarted after a second

  Ready(true);  // the video has loaded meanwhile
  video.Refresh(true);
  EXPECT_TRUE(button->interactable());
  Seconds(1.0);
  EXPECT_EQ(dots->text(), "");
}

TEST_F(VideoButtonTest, ARefreshWhileThePopupIsClosedChangesNothing) {
  Ready(false);
  label->SetText("before");
  video.Refresh(false);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(label->text(), "before");
}

TEST_F(VideoButtonTest, AFreeUseGrantsWithoutAskingForAVideo) {
  Ready(false);
  auto& rec = Watch({"TIP_VIEW_SHOW"});
  std::vector<bool> got;
  video.Click(true, [&](bool r) { got.push_back(r); });
  EXPECT_EQ(got, std::vector<bool>{true});
  EXPECT_EQ(rec.Count("TIP_VIEW_SHOW"), 0);
}

TEST_F(VideoButtonTest, AClickWithoutAReadyVideoGivesTheNoVideoToastOnly) {
  Ready(false);
  auto& rec = Watch({"TIP_VIEW_SHOW"});
  bool called = false;
  video.Click(false, [&](bool) { called = true; });
  EXPECT_FALSE(called);
  ASSERT_NE(rec.Last<std::string>("TIP_VIEW_SHOW"), nullptr);
  EXPECT_EQ(*rec.Last<std::string>("TIP_VIEW_SHOW"), LanguageConfig::common_noVedio);
}

TEST_F(VideoButtonTest, AReadyVideoIsShownAndItsAnswerDecides) {
  Ready(true);
  std::vector<bool> got;
  video.Click(false, [&](bool r) { got.push_back(r); });
  rt.StepFrames(2);
  EXPECT_EQ(got, std::vector<bool>{true});
}

TEST(VideoReward, RunsReportVideoReportGrantAndCloseInOrderOnlyWithTheReward) {
  std::vector<std::string> order;
  idle::RewardSteps steps{[&] { order.push_back("report"); }, false, [&] { order.push_back("grant"); },
                          [&] { order.push_back("close"); }};
  idle::OnVideoReward(false, "speedup", steps);
  EXPECT_TRUE(order.empty());
  idle::OnVideoReward(true, "speedup", steps);
  EXPECT_EQ(order, (std::vector<std::string>{"report", "grant", "close"}));
}

class PaymentTest : public idletest::IdleScreenFixture {};

TEST_F(PaymentTest, ADiamondPriceUpToTheBalanceIsPaidAndAHigherOneGivesTheToast) {
  auto& rec = Watch({"DIAMOND_UPDATE", "TIP_VIEW_SHOW"});
  GameGlobalData::diamond = 20;
  EXPECT_TRUE(idle::PayDiamond(20));
  ASSERT_NE(rec.Last<float>("DIAMOND_UPDATE"), nullptr);
  EXPECT_FLOAT_EQ(*rec.Last<float>("DIAMOND_UPDATE"), -20.0f);
  EXPECT_FALSE(idle::PayDiamond(21));
  EXPECT_EQ(rec.Count("DIAMOND_UPDATE"), 1);
  ASSERT_NE(rec.Last<std::string>("TIP_VIEW_SHOW"), nullptr);
  EXPECT_EQ(*rec.Last<std::string>("TIP_VIEW_SHOW"), LanguageConfig::common_notEnoughDiamond);
}

TEST_F(PaymentTest, GoldIsChargedAsANegativeDouble) {
  auto& rec = Watch({"GOLD_UPDATE"});
  idle::ChargeGold(123.5);
  ASSERT_NE(rec.Last<double>("GOLD_UPDATE"), nullptr);
  EXPECT_DOUBLE_EQ(*rec.Last<double>("GOLD_UPDATE"), -123.5);
}

TEST_F(PaymentTest, PricesAreTintedByAffordability) {
  auto& label = Box("price", *root, {100, 50}).AddComponent<engine::Label>();
  GameGlobalData::diamond = 10;
  GameGlobalData::gold = 100;
  struct Case {
    std::function<void()> tint;
    glm::vec4 colour;
  };
  for (const Case& k : {Case{[&] { idle::TintDiamondPrice(&label, 10); }, idle::kPriceWhite},
                        Case{[&] { idle::TintDiamondPrice(&label, 10.5f); }, idle::kPriceShort},
                        Case{[&] { idle::TintGoldPrice(&label, 100); }, idle::kPriceBlue},
                        Case{[&] { idle::TintGoldPrice(&label, 100.01); }, idle::kPriceShort}}) {
    label.SetColor(glm::vec4(0));
    k.tint();
    EXPECT_EQ(label.color(), k.colour);
  }
}

}  // namespace
