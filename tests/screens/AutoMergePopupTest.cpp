/*
 * Drives the auto-merge popup through its own buttons and judges the outcome by the notifications
 * sent, the reported events and the diamond balance. MergeAutoManager's run count decides what an
 * opening offers: with no run yet it is a free one, afterwards a video or diamonds. Each test that
 * counts notifications starts watching before it presses anything. A started run closes the popup,
 * while a refused payment or an unrewarded video leaves it open.
 */
#include "PopupFixture.h"
#include "economy/MergeAutoManager.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/idle/Payment.h"

namespace {

using G = GameGlobalData;

class AutoMergePopup : public idletest::PopupFixture {
 protected:
  AutoMergePopup() {
    Register<AutoMergeView>();
    G::planeID = 9;  // past the feature's opening level
  }
  void Open() { UIViewManager::Instance().ShowView<AutoMergeView>("AUTOMERGE_VIEW_INIT"); }
  ui_autoMergeViewComponent& c() { return *Registered<AutoMergeView>()->component; }
  AutoMergeViewMediator& mediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<AutoMergeViewMediator>(
        AutoMergeViewMediator::NAME);
  }
  static bool On(engine::Component* k) { return k->object().activeSelf(); }
  static std::string Sentence(int minutes) {
    return engine::Format(LanguageConfig::automerge_content, minutes);
  }
};

TEST_F(AutoMergePopup, TheFirstRunIsFreeForTwoMinutesAndLaterRunsCostAVideoOrDiamondsForTen) {
  auto& rec = Watch({"UPDATE_AUTO_MERGE_TIME"});
  Open();
  EXPECT_TRUE(On(c().btn_ads_free));
  EXPECT_FALSE(On(c().btn_ads_But));
  EXPECT_FALSE(On(c().btn_diamond_But));
  EXPECT_EQ(c().txt_content_Tex->text(), Sentence(2));
  c().btn_ads_free->onClick.Invoke();
  EXPECT_FALSE(mediator().isInit()) << "a started run closes the popup";
  ASSERT_NE(rec.Last<int>("UPDATE_AUTO_MERGE_TIME"), nullptr);
  // The notification carries seconds while the sentence shows minutes: 2 minutes are 120 here, and
  // the later 10 minutes are 600.
  EXPECT_EQ(*rec.Last<int>("UPDATE_AUTO_MERGE_TIME"), 120);
  // Reopening is what switches the offer: the free run just taken has been counted, so the same
  // popup now shows the two paid buttons.
  Open();
  EXPECT_FALSE(On(c().btn_ads_free));
  EXPECT_TRUE(On(c().btn_ads_But));
  EXPECT_TRUE(On(c().btn_diamond_But));
  EXPECT_EQ(c().txt_content_Tex->text(), Sentence(10));
  EXPECT_EQ(c().txt_content_ad_Tex->text(), LanguageConfig::common_vedioFree);
  c().btn_ads_But->onClick.Invoke();
  EXPECT_EQ(*rec.Last<int>("UPDATE_AUTO_MERGE_TIME"), 600);
  // The whole list is compared in order, so an extra video request from the free run would fail
  // here.
  EXPECT_EQ(Events(), (std::vector<std::string>{"AutoMergeFree", "AutoMergeVideo", "ShowVedio:mergeauto"}))
      << "the free run shows no video";
}

TEST_F(AutoMergePopup, ExactlyTwentyDiamondsStartARunAndFewerGiveTheToast) {
  auto& rec = Watch({"UPDATE_AUTO_MERGE_TIME", "TIP_VIEW_SHOW"});
  // One run already counted skips the free offer, so the diamond button is available from the
  // first opening.
  MergeAutoManager::Instance().autoMergeTimes = 1;
  G::diamond = 19;
  Open();
  EXPECT_EQ(c().txt_content_dia_Tex->text(), "20");
  EXPECT_EQ(c().txt_content_dia_Tex->color(), idle::kPriceShort);
  c().btn_diamond_But->onClick.Invoke();
  EXPECT_FLOAT_EQ(G::diamond, 19.0f);
  EXPECT_TRUE(mediator().isInit());
  ASSERT_NE(rec.Last<std::string>("TIP_VIEW_SHOW"), nullptr);
  EXPECT_EQ(*rec.Last<std::string>("TIP_VIEW_SHOW"), LanguageConfig::common_notEnoughDiamond);
  // The balance changes while the popup stays open, so the second press has to judge the current
  // diamonds. 20 - 20 leaves 0, which shows that the exact price is enough.
  G::diamond = 20;
  c().btn_diamond_But->onClick.Invoke();
  EXPECT_FLOAT_EQ(G::diamond, 0.0f);
  // One notification over both presses means the refused one at 19 diamonds started nothing.
  EXPECT_EQ(rec.Count("UPDATE_AUTO_MERGE_TIME"), 1);
  EXPECT_FALSE(mediator().isInit());
  EXPECT_FALSE(DimmerOn());
  EXPECT_EQ(Events(), std::vector<std::string>{"AutoMergeDiamond"});
}

TEST_F(AutoMergePopup, AVideoWithoutItsRewardLeavesThePopupOpen) {
  auto& rec = Watch({"UPDATE_AUTO_MERGE_TIME"});
  MergeAutoManager::Instance().autoMergeTimes = 1;
  Open();
  // The callback is called directly because a press on the video button in this set-up is rewarded
  // at once and could not show the refusal.
  mediator().AdCallback(false);
  EXPECT_TRUE(mediator().isInit());
  EXPECT_EQ(rec.Count("UPDATE_AUTO_MERGE_TIME"), 0);
  EXPECT_TRUE(Events().empty());
  c().btn_close_But->onClick.Invoke();
  EXPECT_FALSE(mediator().isInit());
  EXPECT_FALSE(Registered<AutoMergeView>()->Root()->activeSelf());
}

}  // namespace
