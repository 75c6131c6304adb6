/*
 * Checks the popup that offers the gold earned while the player was away. AwayAndOpen runs the
 * real path: the board stores the leaving time, the clock moves on, and the offline check counts
 * the earnings and hands the seconds to the popup. The owed sum stays in the merge system's
 * offline manager, while the popup shows it and pays it once, or three times after a video. The
 * tests compare the global gold, the labels and the analytics events before and after a click.
 */
#include "PopupFixture.h"
#include "core/base/GameUtils.h"
#include "economy/merge/MergePrefs.h"
#include "economy/merge/OfflineMgr.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

using G = GameGlobalData;

class OfflinePopup : public idletest::PopupFixture {
 protected:
  OfflinePopup() { Register<OfflineView>(); }
  // Plane 12 alone (9,080 gold a second), away for `seconds`, counted as start-up counts it, then
  // the popup opened with the counted seconds.
  void AwayAndOpen(int seconds) {
    // The order matters: the plane must be parked before the check so that there is a rate to
    // count with, and the leaving time must be stored before the clock advances, or the absence
    // would be zero.
    OnlyPlane(12);
    MergeSystem::Instance().mergePrefs()->SetOffline(clock->Now());
    clock->Advance(seconds);
    MergeSystem::Instance().CheckOfflineEarning(
        [](int counted) { UIViewManager::Instance().ShowView<OfflineView>("OFFLINE_VIEW_INIT", counted); });
  }
  double Owed() { return MergeSystem::Instance().offlineMgr()->curOfflineEarning(); }
  OfflineViewComponent& c() { return *Registered<OfflineView>()->component; }
  OfflineViewMediator& mediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<OfflineViewMediator>(OfflineViewMediator::NAME);
  }
  // Builds the expected label: the span sits in a colour tag, followed by a full-width comma,
  // between the two halves of the localised sentence.
  static std::string Sentence(const std::string& span) {
    return LanguageConfig::offline_EarningTxt0 + "<color=#000000>" + span + "</color>\uFF0C" +
           LanguageConfig::offline_EarningTxt1;
  }
  static std::string Hours(int h) { return engine::Format(LanguageConfig::offline_hour, h); }
  static std::string Minutes(int m) { return engine::Format(LanguageConfig::offline_mid, m); }
};

TEST_F(OfflinePopup, TheSentenceShowsWholeHoursAndTheMinutesLeftButNeitherDaysNorSeconds) {
  struct Case {
    int seconds;
    std::string span;
  };
  // A part that is zero is left out: 3659 s is one hour and 59 loose seconds, so only the hour
  // shows. 90000 s stays 25 hours instead of becoming a day and an hour, and 59 s leaves the span
  // empty.
  for (const Case& k : {Case{300, Minutes(5)}, Case{3600, Hours(1)}, Case{3660, Hours(1) + Minutes(1)},
                        Case{3659, Hours(1)}, Case{90000, Hours(25)}, Case{59, ""}})
    EXPECT_EQ(OfflineViewMediator::OfflineTimeText(k.seconds), Sentence(k.span)) << k.seconds;
}

TEST_F(OfflinePopup, OpensWithTheCountedGoldAndTheTimeAway) {
  AwayAndOpen(3600);
  // One hour at 9,080 a second is 32,688,000, the sum the payment tests below use as well.
  EXPECT_DOUBLE_EQ(Owed(), 9080.0 * 3600);
  EXPECT_TRUE(mediator().isInit());
  EXPECT_TRUE(DimmerOn());
  EXPECT_EQ(c().txtEarning->text(), GameUtils::DoubleToUnit3(32688000.0));
  EXPECT_EQ(c().txtOffline->text(), Sentence(Hours(1)));
  EXPECT_EQ(c().txtAds->text(), LanguageConfig::common_getReward3);
  EXPECT_EQ(c().txtTitle->text(), LanguageConfig::offline_title);
  EXPECT_EQ(c().txtGet->text(), LanguageConfig::offline_getbutton_txt);
  // A second opening while open refills both labels.
  UIViewManager::Instance().ShowView<OfflineView>("OFFLINE_VIEW_INIT", 3660);
  EXPECT_EQ(c().txtOffline->text(), Sentence(Hours(1) + Minutes(1)));
}

// Collecting once pays the counted gold; after a video three times; each road closes the popup and
// reports its own events.
TEST_F(OfflinePopup, EachCollectPaysItsMultipleOfTheCountedGold) {
  struct Case {
    bool video;
    double multiple;
    std::vector<std::string> events;
  };
  for (const Case& k : {Case{false, 1, {"Offline"}}, Case{true, 3, {"OfflineOf3", "ShowVedio:offline"}}}) {
    // Gold starts from zero in each pass, so the balance afterwards is exactly the payment:
    // 32,688,000 once, or 98,064,000 after a video.
    G::gold = 0;
    AwayAndOpen(3600);
    // The analytics file keeps growing across passes, so the number of events so far marks where
    // this pass's own begin.
    std::size_t before = Events().size();
    (k.video ? c().btnGetAds : c().btnGet)->onClick.Invoke();
    EXPECT_DOUBLE_EQ(G::gold, 32688000.0 * k.multiple) << (k.video ? "video" : "once");
    EXPECT_FALSE(mediator().isInit());
    EXPECT_FALSE(DimmerOn());
    // Events() returns a new vector at each call, so one copy is kept: both iterators of the range
    // below must belong to the same vector.
    auto events = Events();
    EXPECT_EQ(std::vector<std::string>(events.begin() + static_cast<long>(before), events.end()), k.events);
  }
}

// A video that ends without its reward keeps the popup open with both buttons: the absence's gold
// is still there to collect, once or by another video.
TEST_F(OfflinePopup, AVideoWithoutItsRewardKeepsThePopupOpenAndTheGoldToCollect) {
  auto& rec = Watch({"COIN_OFFLINE_ADD_ANIM"});
  G::gold = 0;
  AwayAndOpen(3600);
  // Test adverts grant the reward at once, so a failed video can only be played by calling the
  // callback directly with false.
  mediator().AdContinueCallback(false);
  EXPECT_TRUE(mediator().isInit());
  EXPECT_TRUE(Registered<OfflineView>()->IsShow());
  EXPECT_TRUE(c().btnGet->object().activeInHierarchy());
  EXPECT_TRUE(c().btnGetAds->object().activeInHierarchy());
  EXPECT_EQ(rec.Count("COIN_OFFLINE_ADD_ANIM"), 0);
  EXPECT_DOUBLE_EQ(G::gold, 0);
  EXPECT_TRUE(Events().empty());
  // The single collect still pays the full sum, which shows that the failed video used up none of
  // it.
  c().btnGet->onClick.Invoke();
  EXPECT_DOUBLE_EQ(G::gold, 32688000.0);
}

TEST_F(OfflinePopup, WithoutAVideoTheButtonWaitsAndAClickGivesTheToast) {
  auto& rec = Watch({"TIP_VIEW_SHOW", "COIN_OFFLINE_ADD_ANIM"});
  // Readiness is switched off before opening, so the popup fills its video button in the loading
  // state.
  VideosReady(false);
  AwayAndOpen(600);
  EXPECT_EQ(c().txtAds->text(), LanguageConfig::common_loading);
  EXPECT_FALSE(c().btnGetAds->interactable());
  // The handler is called directly because the button is not interactable at this point; it has to
  // answer with the toast and pay nothing.
  mediator().ClickGetAds();
  ASSERT_NE(rec.Last<std::string>("TIP_VIEW_SHOW"), nullptr);
  EXPECT_EQ(*rec.Last<std::string>("TIP_VIEW_SHOW"), LanguageConfig::common_noVedio);
  EXPECT_TRUE(mediator().isInit());
  EXPECT_EQ(rec.Count("COIN_OFFLINE_ADD_ANIM"), 0);
}

}  // namespace
