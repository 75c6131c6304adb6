// The daily popups over a built board: the luck wheel's texts and its busy turn, the sign-in's one
// report of a video claim, and the daily tasks' rows paid once.
#include "PopupFixture.h"
#include "economy/DailyTaskHandle.h"
#include "economy/LuckDrawManager.h"
#include "economy/LuckDrawProxy.h"
#include "economy/SignInManager.h"
#include "economy/VipManager.h"
#include "engine/scene/Object.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/DailyTaskView.h"
#include "screens/idle/GradeView.h"
#include "screens/idle/LuckDrawView.h"
#include "screens/idle/SignInView.h"
#include "screens/idle/VipView.h"

namespace {

using G = GameGlobalData;

// Every row gets the same weight of 1, so a table holding a single row can only draw that row,
// which makes the prize predictable.
LuckDrawStruct Row(int id, int type, double value) {
  LuckDrawStruct r{};
  r.ID = id;
  r.Weight = 1;
  r.TypeId = type;
  r.ValueNum = value;
  r.PicName = "luckdraw_diamond";
  return r;
}

class DailyPopups : public idletest::PopupFixture {
 protected:
  LuckDrawProxy& luck() {
    return *ApplicationFacade::Instance().RetrieveProxy<LuckDrawProxy>("LuckDrawProxy");
  }
};

// Row numbers and kinds are mixed on purpose: row 5 has kind 1 and row 1 has kind 3, so a text
// chosen by row number would fail. The offline value 6.9 is shown as 6, cut rather than rounded,
// and kinds 2 and 8 give an empty text.
TEST_F(DailyPopups, AWheelSectorSaysWhatItsKindPaysWhateverItsRowNumber) {
  struct Case {
    LuckDrawStruct row;
    std::string text;
  };
  for (const Case& k : {Case{Row(5, 1, 60), engine::Format(LanguageConfig::luckdraw_diamond, 60)},
                        Case{Row(1, 3, 300), LanguageConfig::luckdraw_earningspeedNew},
                        Case{Row(3, 4, 6.9), engine::Format(LanguageConfig::luckdraw_offline, 6)},
                        Case{Row(2, 5, 2), engine::Format(LanguageConfig::luckdraw_plane, 2)},
                        Case{Row(4, 2, 7), ""}, Case{Row(9, 8, 1), ""}})
    EXPECT_EQ(LuckDrawViewMediator::GetRewardTxt(k.row), k.text) << k.row.ID;
}

TEST_F(DailyPopups, TheWheelTurnsWhileBusyAndShowsThePrizeAfterThreeSecondsAndAFifth) {
  Register<LuckDrawView>();
  G::venomLevelID = 11;
  // Two stored spins rather than one, so that a second, wrongly accepted click during the turn
  // would show as 0 instead of 1.
  G::luckDrawFreeCount = 2;
  LuckDrawManager::Instance().isFree = 0;
  // With one row in the table the draw is certain: 10 diamonds, from the sector at angle 0.
  luck().SetTable({Row(1, 1, 10)});
  UIViewManager::Instance().ShowView<LuckDrawView>("LUCK_DRAW_VIEW_INIT");
  auto& m = *ApplicationFacade::Instance().RetrieveMediator<LuckDrawViewMediator>(LuckDrawViewMediator::NAME);
  auto& w = *Registered<LuckDrawView>()->component;
  EXPECT_FALSE(w.btnAdsFree->object().activeSelf());
  // The balance is compared as a difference, so the check does not depend on what the fresh board
  // starts with.
  float diamonds = G::diamond;
  m.ClickAds();
  EXPECT_TRUE(m.isAds());
  EXPECT_EQ(G::luckDrawFreeCount, 1) << "spent at the draw";
  EXPECT_FLOAT_EQ(G::diamond - diamonds, 10) << "paid at the draw";
  // Another video click or a close during the turn changes nothing.
  m.ClickAds();
  m.ClickFree();
  m.ClickClose();
  EXPECT_TRUE(m.isAds());
  EXPECT_TRUE(m.isInit());
  EXPECT_EQ(G::luckDrawFreeCount, 1);
  // The prize is due 3.2 s after the draw, so it is still hidden at 3.1 s and visible at 3.3 s.
  Seconds(3.1);
  EXPECT_FALSE(w.objReward->activeSelf()) << "not before the 0.2 s after the turn";
  Seconds(0.2);
  EXPECT_TRUE(w.objReward->activeSelf());
  EXPECT_FALSE(m.isAds());
  EXPECT_EQ(w.txtReward->text(), engine::Format(LanguageConfig::luckdraw_diamond, 10));
  // The only sector sits at angle 0, so the finished turn has to bring the table back to its
  // starting angle.
  EXPECT_NEAR(w.tranTable->transform().localEulerAngles().z, 0, 1e-3);
  m.ClickRewardClose();
  // The same close that was ignored during the turn works now that the wheel is no longer busy.
  m.ClickClose();
  EXPECT_FALSE(m.isInit());
  EXPECT_EQ(CountEvent("LuckDraw"), 1);
}

// The free click with a count of 0 neither starts a turn nor takes the count below zero, and it
// leaves isFree at 0.
TEST_F(DailyPopups, WithoutAStoredSpinTheFreeSpinTurnsNothing) {
  Register<LuckDrawView>();
  G::venomLevelID = 11;
  G::luckDrawFreeCount = 0;
  UIViewManager::Instance().ShowView<LuckDrawView>("LUCK_DRAW_VIEW_INIT");
  auto& m = *ApplicationFacade::Instance().RetrieveMediator<LuckDrawViewMediator>(LuckDrawViewMediator::NAME);
  m.ClickFree();
  EXPECT_FALSE(m.isAds());
  EXPECT_EQ(G::luckDrawFreeCount, 0);
  EXPECT_EQ(LuckDrawManager::Instance().isFree, 0);
}

// Index 0 is the day being claimed and index 1 the day after it. The video claim has to mark day 0
// as got, leave day 1 merely shown, and swap the get button for the got sign.
TEST_F(DailyPopups, AVideoClaimIsReportedOnceWithTheDayItClaimed) {
  Register<SignInView>();
  UIViewManager::Instance().ShowView<SignInView>("SIGN_IN_VIEW_INIT");
  auto& m = *ApplicationFacade::Instance().RetrieveMediator<SignInMediator>(SignInMediator::NAME);
  auto& w = *Registered<SignInView>()->component;
  EXPECT_TRUE(w.showcur[0]->activeSelf());
  EXPECT_TRUE(w.show[1]->activeSelf());
  float diamonds = G::diamond;
  m.OnClickAds();
  EXPECT_FLOAT_EQ(G::diamond - diamonds, 8);
  // One claim makes two different reports, the sign-in's own and the general video one, and
  // neither may be doubled.
  EXPECT_EQ(CountEvent("SignInVedio"), 1);
  EXPECT_EQ(CountEvent("ShowVedio:signin"), 1);
  EXPECT_TRUE(w.got[0]->activeSelf());
  EXPECT_TRUE(w.show[1]->activeSelf());
  EXPECT_TRUE(w.imgBg[1]->object().activeSelf()) << "the glow on the next day";
  EXPECT_FALSE(w.btnGet->object().activeSelf());
  EXPECT_TRUE(w.btnGot->activeSelf());
  // Calls the plain claim directly although its button is already hidden, as a click still under
  // way could; the difference stays at 8 diamonds.
  m.OnClick();
  EXPECT_FLOAT_EQ(G::diamond - diamonds, 8) << "a stale click pays nothing";
}

// Row 5 becomes payable through the other rows, so the test first completes rows 0 to 4 and only
// then opens the popup.
TEST_F(DailyPopups, TheLastRowPaysOnceHoweverOftenItIsPressed) {
  Register<DailyTaskView>();
  auto& tasks = DailyTaskHandle::Instance();
  tasks.Init();
  tasks.AddProgress(DailyTaskType::DailyLogin, 1);
  for (int i = 1; i < 5; ++i) {
    // The kind is read from the row itself, since a row's position need not match its kind. Kinds
    // count from 1 while the config list counts from 0, hence the minus 1 in the lookup.
    DailyTaskType kind = tasks.GetList()[static_cast<std::size_t>(i)].type;
    tasks.AddProgress(kind, G::DailyTaskConfig()[static_cast<std::size_t>(kind) - 1].Count);
  }
  // Without a payable last row the payment checks below would mean nothing, so the test stops
  // here.
  ASSERT_TRUE(tasks.IsReward(5));
  UIViewManager::Instance().ShowView<DailyTaskView>("TASK_INIT");
  // Opening the popup has to leave the finished-task hint switched off.
  EXPECT_FALSE(G::FinishTaskTips);
  float diamonds = G::diamond;
  // The body is the row index. The second press finds the row already paid, so the difference
  // below is one rate, not two.
  Send("TASK_ITEM_BTNCLICK", 5);
  Send("TASK_ITEM_BTNCLICK", 5);
  EXPECT_FLOAT_EQ(G::diamond - diamonds, tasks.GetList()[5].rate);
  auto& w = *Registered<DailyTaskView>()->component;
  EXPECT_FALSE(w.taskList[5]->btnReward->object().activeSelf());
  // A plain row with the video ready: the panel, then its decline collects once.
  double gold = G::gold;
  Send("TASK_ITEM_BTNCLICK", 0);
  EXPECT_TRUE(w.objAdGetRewardPanel->activeSelf());
  auto& m =
      *ApplicationFacade::Instance().RetrieveMediator<DailyTaskViewMediator>(DailyTaskViewMediator::NAME);
  // The first decline collects the plain reward and the second has nothing left to collect, so the
  // gold grows by a single rate.
  m.OnClickCloseTwoPanel();
  m.OnClickCloseTwoPanel();
  EXPECT_DOUBLE_EQ(G::gold - gold, tasks.GetList()[0].rate);
  EXPECT_EQ(w.taskList[0]->txtProgress->text(), "1/1");
}

// Level 2 with 3 videos watched stands at 3 of the 15 needed for level 3, which leaves 12 for the
// detail text.
TEST_F(DailyPopups, TheVipPopupShowsTheWayToTheNextLevelAndTheTopLevelItsOwnView) {
  Register<VipView>();
  auto& vip = VipManager::Instance();
  vip.lv = 2;
  vip.progress = 3;
  UIViewManager::Instance().ShowView<VipView>("VIP_VIEW_INIT");
  auto& w = *Registered<VipView>()->component;
  auto& m = *ApplicationFacade::Instance().RetrieveMediator<VipViewMediator>(VipViewMediator::NAME);
  // The shipped level 3 asks for 15 videos and pays 30 diamonds.
  EXPECT_EQ(w.txtVip1->text(), "VIP2");
  EXPECT_EQ(w.txtVip2->text(), "VIP3");
  EXPECT_EQ(w.txtProgress->text(), "3/15");
  EXPECT_EQ(w.txtDiamond->text(), "30");
  EXPECT_EQ(w.txtVedioDetail->text(), engine::Format(LanguageConfig::vip_VedioDetail, 12));
  EXPECT_FLOAT_EQ(w.imgProgress->object().GetComponent<engine::RectTransform>()->sizeDelta().x, 110);
  EXPECT_TRUE(w.root1->activeSelf());
  // Closed before the level changes, so the next ShowView is a real opening that has to choose its
  // view again.
  m.OnClose();
  // Level 10 is the shipped table's last: the top view, not a bar towards a level that is not there.
  vip.lv = 10;
  UIViewManager::Instance().ShowView<VipView>("VIP_VIEW_INIT");
  EXPECT_TRUE(w.rootMax->activeSelf());
  EXPECT_FALSE(w.root1->activeSelf());
  EXPECT_EQ(w.txtEarningGoldNext->text(), LanguageConfig::vip_Max);
  EXPECT_FALSE(w.imgNext1->object().activeSelf());
}

// Stars are counted from 0, so index 3 is the fourth star and the first that opens the store page.
// Index 2 is recorded as an answer without opening anything, and "not now" leaves gradeGP false.
TEST_F(DailyPopups, ASubmittedRatingEndsThePromptAndFourOrFiveStarsOpenTheStorePage) {
  Register<GradeView>();
  std::vector<std::string> opened;
  // The hook is static and the lambda refers to a local list, so it has to be cleared at the end
  // of the test; a later call would otherwise write into a list that is gone.
  GradeViewMediator::openUrl = [&](const std::string& url) { opened.push_back(url); };
  G::GARDE_URL = "store://velmora";
  struct Case {
    int star;  // -1: "not now"
    bool opens;
    bool answered;
  };
  for (const Case& k :
       {Case{-1, false, false}, Case{2, false, true}, Case{3, true, true}, Case{4, true, true}}) {
    // Both the list and the flag are reset for each case, because an earlier case has already
    // changed them.
    opened.clear();
    G::gradeGP = false;
    UIViewManager::Instance().ShowView<GradeView>("GRADE_VIEW_INIT");
    auto& m = *ApplicationFacade::Instance().RetrieveMediator<GradeViewMediator>(GradeViewMediator::NAME);
    auto& w = *Registered<GradeView>()->component;
    if (k.star < 0) {
      m.OnNotNow();
    } else {
      m.OnClickStar(k.star);
      EXPECT_EQ(w.imgStars[static_cast<std::size_t>(k.star)]->object().activeSelf(), true);
      // The last star may be lit only when it was itself chosen, so the check is skipped for index
      // 4.
      if (k.star < 4) {
        EXPECT_FALSE(w.imgStars[4]->object().activeSelf());
      }
      m.OnSubmit();
    }
    EXPECT_EQ(opened.size(), k.opens ? 1u : 0u) << k.star;
    EXPECT_EQ(G::gradeGP, k.answered) << k.star;
    // Submitting and declining both close the popup, which also lets the next case open it anew.
    EXPECT_FALSE(m.isInit());
  }
  GradeViewMediator::openUrl = nullptr;
}

}  // namespace
