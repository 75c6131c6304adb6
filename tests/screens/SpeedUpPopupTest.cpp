/*
 * Tests the popup that sells speed-up time for a video or for diamonds, and the overlay animation
 * that follows it. Opening draws the bar, the clock and the price tint from the stored time and
 * the balance; a purchase adds 150 seconds, announces itself and leaves the popup open. The
 * mediator remembers that something was bought, and closing turns that memory into one run of the
 * overlay. Stored time, rate and balance are globals, so the tests set them before Open and read
 * them again after the clicks.
 */
#include "PopupFixture.h"
#include "core/GameTimerHelper.h"
#include "core/GameTimers.h"
#include "core/LanguageManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/Payment.h"

namespace {

using G = GameGlobalData;

class SpeedUpPopup : public idletest::PopupFixture {
 protected:
  SpeedUpPopup() {
    Register<SpeedUpView>();
    Register<SpeedUpAnimView>();
  }
  void Open() { UIViewManager::Instance().ShowView<SpeedUpView>("SPEEDUP_VIEW_INIT"); }
  SpeedUpViewComponent& c() { return *Registered<SpeedUpView>()->component; }
  SpeedUpViewMediator& mediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<SpeedUpViewMediator>(SpeedUpViewMediator::NAME);
  }
  SpeedUpAnimView& overlay() { return *Registered<SpeedUpAnimView>(); }
  // The bar is drawn by resizing its rectangle, so its progress can be read from the width alone.
  float BarWidth() { return c().rectTranProgress->sizeDelta().x; }
  void ClickVideo() { c().btnAds->onClick.Invoke(); }
  // The diamond button is wrapped in a widget that also carries the price label, hence the extra
  // step to btnClick.
  void ClickDiamond() { c().btnDiamond->btnClick->onClick.Invoke(); }
  void Close() { c().btnClose->onClick.Invoke(); }
};

TEST_F(SpeedUpPopup, WithoutSpeedUpTheBarIsEmptyTheClockStoppedAndThePriceTintedByTheBalance) {
  // One diamond short of the price of 10, so the label must take the short tint.
  G::diamond = 9;
  Open();
  EXPECT_TRUE(mediator().isInit());
  EXPECT_TRUE(DimmerOn());
  EXPECT_FLOAT_EQ(BarWidth(), 0.0f);
  EXPECT_FLOAT_EQ(c().rectTranProgress->sizeDelta().y, 48.0f);
  EXPECT_EQ(c().txtTime->text(), "00:00");
  EXPECT_TRUE(c().cdProgress->isPause);
  EXPECT_EQ(c().btnDiamond->txtContent->text(), "10");
  EXPECT_EQ(c().btnDiamond->txtContent->color(), idle::kPriceShort);
  EXPECT_EQ(c().txtAds->text(), LanguageConfig::common_vedioFree);
  EXPECT_EQ(c().txtTitle->text(), LanguageConfig::speedup_title);
  // The number sits inside a rich text colour tag between two language strings, so the whole
  // string is compared, tag included.
  EXPECT_EQ(c().txtContent2->text(), LanguageConfig::speedup_Content2 + "<color=#000000>150</color>" +
                                         LanguageConfig::speedup_Content3);
}

TEST_F(SpeedUpPopup, TheBarGrowsWithTheStoredTimeAndIsFullFrom1440Seconds) {
  struct Case {
    double t;
    float width;
    const char* clock;
  };
  // Width is the stored time times 730 / 1440, capped at 730: 720 s gives 365, and 1,590 s still
  // gives 730 while the clock goes on to 26:30. The clock drops fractions, so 1,439.5 s reads
  // 23:59.
  for (const Case& k :
       {Case{0, 0, "00:00"}, Case{150, 150 * 730.0f / 1440, "02:30"}, Case{720, 365, "12:00"},
        Case{1439.5, 1439.5f * 730.0f / 1440, "23:59"}, Case{1440, 730, "24:00"}, Case{1590, 730, "26:30"}}) {
    G::speedupTime = k.t;
    Open();
    EXPECT_FLOAT_EQ(BarWidth(), k.width) << k.t;
    EXPECT_EQ(c().txtTime->text(), k.clock) << k.t;
    // The static helper must agree with the bar on screen, past the cap as well.
    EXPECT_FLOAT_EQ(SpeedUpViewMediator::ProgressWidth(k.t), k.width) << k.t;
    // Closing lets the next round open afresh and draw from its own stored time.
    Close();
  }
}

TEST_F(SpeedUpPopup, AVideoAdds150SecondsAtRateTwoReportsItAndLeavesThePopupOpen) {
  Open();
  ClickVideo();
  EXPECT_DOUBLE_EQ(G::speedupTime, 150);
  EXPECT_FLOAT_EQ(G::speedUpRate, 2.0f);
  EXPECT_TRUE(mediator().isInit());
  EXPECT_TRUE(mediator().isSpeedUp());
  EXPECT_EQ(c().txtTime->text(), "02:30");
  EXPECT_FLOAT_EQ(BarWidth(), 150 * 730.0f / 1440);
  // The purchase is reported before the video, and both names must arrive in this order.
  EXPECT_EQ(Events(), (std::vector<std::string>{"SpeedUpADS", "ShowVedio:speedup"}));
  // The extra 0.05 s carries the clock past its third step without reaching a fourth: 150 - 3 =
  // 147 s, which reads 02:27.
  Seconds(3.05);
  EXPECT_EQ(c().txtTime->text(), "02:27") << "the popup's own count-down steps once a second";
}

TEST_F(SpeedUpPopup, TenDiamondsBuyOnePurchaseAndFewerGiveTheToast) {
  auto& rec = Watch({"TIP_VIEW_SHOW", "TIMER_SPEED_UP", "DIAMOND_UPDATE"});
  // Enough for one purchase and one diamond short of a second: 19 - 10 leaves 9.
  G::diamond = 19;
  Open();
  ClickDiamond();
  EXPECT_FLOAT_EQ(G::diamond, 9.0f);
  EXPECT_DOUBLE_EQ(G::speedupTime, 150);
  EXPECT_EQ(c().btnDiamond->txtContent->color(), idle::kPriceShort) << "tinted again after paying";
  ClickDiamond();
  EXPECT_FLOAT_EQ(G::diamond, 9.0f);
  EXPECT_DOUBLE_EQ(G::speedupTime, 150);
  // The payment is announced before the added time. The refused second click adds the toast and
  // nothing else.
  EXPECT_EQ(rec.Names(), (std::vector<std::string>{"DIAMOND_UPDATE", "TIMER_SPEED_UP", "TIP_VIEW_SHOW"}));
  ASSERT_NE(rec.Last<std::string>("TIP_VIEW_SHOW"), nullptr);
  EXPECT_EQ(*rec.Last<std::string>("TIP_VIEW_SHOW"), LanguageConfig::common_notEnoughDiamond);
  EXPECT_EQ(Events(), std::vector<std::string>{"SpeedUpDiamond"}) << "a diamond purchase shows no video";
}

// The cap is tested before a purchase: at 1,439 s both roads still add a whole purchase; from
// 1,440 s on both refuse with the full toast, whether or not a video or the diamonds are there.
TEST_F(SpeedUpPopup, PurchasesAreRefusedFrom1440SecondsStored) {
  struct Case {
    double stored;
    bool video;  // which road
    bool ready;  // video ready / diamonds enough
    double after;
    const char* toast;
  };
  const std::string full = LanguageConfig::speedup_full;
  // The first two rows end at 1439 + 150 = 1589, so a purchase may overshoot 1440. The last two
  // have neither a video nor diamonds, and still the full toast must appear, which shows that the
  // cap is tested ahead of both.
  for (const Case& k : {Case{1439, true, true, 1589, nullptr}, Case{1439, false, true, 1589, nullptr},
                        Case{1440, true, true, 1440, "full"}, Case{1440, false, true, 1440, "full"},
                        Case{1500, true, false, 1500, "full"}, Case{1500, false, false, 1500, "full"}}) {
    auto& rec = Watch({"TIP_VIEW_SHOW"});
    G::speedupTime = k.stored;
    G::speedUpRate = 2;
    G::diamond = k.ready ? 10 : 0;
    VideosReady(k.ready);
    Open();
    k.video ? ClickVideo() : ClickDiamond();
    EXPECT_DOUBLE_EQ(G::speedupTime, k.after) << k.stored << (k.video ? " video" : " diamonds");
    if (k.toast) {
      ASSERT_NE(rec.Last<std::string>("TIP_VIEW_SHOW"), nullptr);
      EXPECT_EQ(*rec.Last<std::string>("TIP_VIEW_SHOW"), full);
      EXPECT_FLOAT_EQ(G::diamond, k.ready ? 10.0f : 0.0f) << "nothing paid";
    }
    Close();
    // The recorder is taken out after each row, so a toast from one row cannot satisfy the check
    // of the next, which calls Watch again.
    ApplicationFacade::Instance().RemoveMediator("TestRecorder");
  }
}

TEST_F(SpeedUpPopup, AVideoWithoutItsRewardChangesNothing) {
  auto& rec = Watch({"TIMER_SPEED_UP"});
  Open();
  // Enters at the callback with no click before it, so an event or notice seen here could come
  // just from the handling of the missing reward.
  mediator().AdCallback(false);
  EXPECT_DOUBLE_EQ(G::speedupTime, 0);
  EXPECT_TRUE(mediator().isInit());
  EXPECT_FALSE(mediator().isSpeedUp());
  EXPECT_EQ(rec.Count("TIMER_SPEED_UP"), 0);
  EXPECT_TRUE(Events().empty());
}

TEST_F(SpeedUpPopup, ClosingPlaysTheOverlayOnceAfterPurchasesAndNeverWithout) {
  auto& rec = Watch({"DG_VIEW_SPEED_UP"});
  G::diamond = 100;
  Open();
  Close();
  EXPECT_EQ(rec.Count("DG_VIEW_SPEED_UP"), 0);
  EXPECT_FALSE(DimmerOn());
  EXPECT_FALSE(mediator().isInit());
  Open();
  // Two purchases by different roads in one opening must still lead to a single overlay.
  ClickDiamond();
  ClickVideo();
  Close();
  EXPECT_EQ(rec.Count("DG_VIEW_SPEED_UP"), 1);
  // The flag is cleared by closing. If it stayed set, the open and close below would play the
  // overlay a second time.
  EXPECT_FALSE(mediator().isSpeedUp());
  EXPECT_FALSE(Registered<SpeedUpView>()->Root()->activeSelf());
  Open();
  Close();
  EXPECT_EQ(rec.Count("DG_VIEW_SPEED_UP"), 1) << "the purchases were played already";
}

TEST_F(SpeedUpPopup, TheOverlayPlaysTheAnimationOfTheLanguageOnceAndHidesAtItsEnd) {
  UIViewManager::Instance().ShowView<SpeedUpAnimView>("DG_VIEW_SPEED_UP");
  engine::SkeletonAnimation* anim = overlay().component->dgSpeedUp;
  EXPECT_TRUE(anim->object().activeSelf());
  // The animation name is a prefix plus the current language, so a language of en would ask for
  // speedup_en.
  EXPECT_EQ(anim->currentAnimation(), "speedup_" + Tindrel::LanguageManager::Instance().language);
  EXPECT_TRUE(anim->isPlaying());
  Seconds(1.0);
  // A second purchase's overlay starts again from the start.
  UIViewManager::Instance().ShowView<SpeedUpAnimView>("DG_VIEW_SPEED_UP");
  EXPECT_LT(anim->trackTime(), 0.05f);
  // Two seconds have now passed since the first start but one since the restart. As the run ends
  // somewhere between 1.0 and 1.6 s, an overlay that had not started again would be hidden by now.
  Seconds(1.0);
  EXPECT_TRUE(overlay().IsShow()) << "still playing the second run";
  Seconds(0.6);
  EXPECT_FALSE(overlay().IsShow());
  EXPECT_FALSE(anim->object().activeSelf());
}

}  // namespace
