// The new-player guide's steps, its screen over a built board, and the merge hint's count.
#include "PopupFixture.h"
#include "core/widgets/CustomEventHandler.h"
#include "core/widgets/MutiRect.h"
#include "economy/WaitGuideManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/NewPlayerGuideView.h"
#include "screens/idle/SettingView.h"
#include "screens/idle/WaitGuideView.h"

namespace {

using G = GameGlobalData;
using Step = NewPlayerGuideViewMediator::GuideIndexType;

// Index x reported step -> next index.
TEST(GuideSteps, TheIndexMovesForwardOnlyOnTheCurrentStepsFinish) {
  struct Case {
    int index, finished, next;
  };
  // Step 2 is the last one, so its own finish gives -1, the value of a guide that is over. The row
  // {-1, 2} keeps -1, so a late report of the last step does not start the guide again.
  for (const Case& k : {Case{0, 0, 1}, Case{1, 1, 2}, Case{2, 2, -1},
                        // A report for another step changes nothing.
                        Case{0, 2, 0}, Case{1, 0, 1}, Case{-1, 2, -1}, Case{2, 1, 2},
                        // An index past the steps never moves on by a report.
                        Case{7, 7, 7}, Case{-5, -5, -5}})
    EXPECT_EQ(guide::AfterFinish(k.index, k.finished), k.next) << k.index << " " << k.finished;
}

TEST(GuideSteps, AnIndexOutsideTheStepsShowsNothingAndOnlyTheMergeStepLeavesTheWorldUndimmed) {
  struct Case {
    int index, shown;
    bool dims, bobs;
  };
  // Dims and bobs are asked of the mapped step s, not of the raw index, so both must answer false
  // for -1. Index 3 is the first value past the last step: it maps to -1 and neither dims nor
  // bobs.
  for (const Case& k :
       {Case{0, 0, true, true}, Case{1, 1, false, false}, Case{2, 2, true, true}, Case{-1, -1, false, false},
        Case{3, -1, false, false}, Case{7, -1, false, false}, Case{-5, -1, false, false}}) {
    int s = guide::StepToShow(k.index);
    EXPECT_EQ(s, k.shown) << k.index;
    EXPECT_EQ(guide::StepDims(s), k.dims) << k.index;
    EXPECT_EQ(guide::StepBobs(s), k.bobs) << k.index;
  }
}

// The constructor registers the view because view() dereferences the lookup without a null check,
// and c() and mediator() go through view().
class Guide : public idletest::PopupFixture {
 protected:
  Guide() { Register<NewPlayerGuideView>(); }
  void Show() { UIViewManager::Instance().ShowView<NewPlayerGuideView>("NEWPLAYERGUIDE_VIEW_SHOW"); }
  NewPlayerGuideView& view() { return *Registered<NewPlayerGuideView>(); }
  NewPlayerGuideViewComponent& c() { return *view().component; }
  NewPlayerGuideViewMediator& mediator() { return *view().mediator(); }
  bool Panel(int i) { return c().GuideObjects[static_cast<std::size_t>(i)]->activeSelf(); }
  engine::Object& Zone(int i) {
    return c().GuideDownCustomEventHandler[static_cast<std::size_t>(i)]->object();
  }
  // Calls the zone's handler directly with a default event, so the press does not depend on a
  // pointer position or on which object lies on top.
  void PressZone(int i) {
    engine::PointerEventData e;
    c().GuideDownCustomEventHandler[static_cast<std::size_t>(i)]->OnPointerDown(e);
  }
};

TEST_F(Guide, EachStepShowsItsPanelTipAndHoleAndDimsAsItAsks) {
  for (int step = 0; step < 3; ++step) {
    // The step shown comes from this global, so it is set before Show. The view is not closed
    // between rounds, so each round also proves that the panel of the step before is switched off.
    G::NewPlayerGuideIndex = step;
    Show();
    Seconds(0.1);
    EXPECT_TRUE(view().IsShow());
    EXPECT_EQ(mediator().shownStep(), step);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Panel(i), i == step) << step << " panel " << i;
    // Step 0 switched the dimmer on, so the round for step 1 checks that the dimmer is let go
    // again, and step 2 that it comes back.
    EXPECT_EQ(DimmerOn(), step != 1) << step;
    // The hole is the step's rectangle in fractions of the mask.
    GuideMask& mask = *c().GuideMaskComponent;
    engine::RectTransform& r = mask.Guides[static_cast<std::size_t>(step)]->MaskRect();
    engine::Rect whole = engine::RectTransform::Of(mask.object()).rect();
    engine::Rect hole = mask.hole();
    EXPECT_NEAR(hole.width, r.size().x / whole.width, 1e-5) << step;
    EXPECT_NEAR(hole.height, r.size().y / whole.height, 1e-5) << step;
    // The added 0.5 moves the origin from the mask's centre to its left edge. With a mask 1080
    // wide, a rectangle 270 wide whose left offset is -135 gives a width of 0.25 and an x of 0.5 -
    // 0.125 = 0.375.
    EXPECT_NEAR(hole.x, 0.5f + r.offsetMin().x / whole.width, 1e-5) << step;
    // The size stays 1 through all three rounds, so a new step replaces the rectangle and does not
    // add to those of earlier steps.
    ASSERT_EQ(mask.MMutiRect->rects().size(), 1u);
    EXPECT_TRUE(mask.MMutiRect->object().activeSelf());
  }
  EXPECT_EQ(c().txt_tip1->text(), LanguageConfig::guide_detail1);
  EXPECT_EQ(c().txt_tip3->text(), LanguageConfig::guide_detail3);
}

TEST_F(Guide, TheStepZonesSendTheirActionsOnceAndTheFinishMovesOnOnlyForTheCurrentStep) {
  auto& rec = Watch({"NEWPLAYERGUIDE_INDEXBUY", "NEWPLAYERGUIDE_INDEXSTARTGAME"});
  G::NewPlayerGuideIndex = 0;
  Show();
  PressZone(0);
  EXPECT_EQ(rec.Count("NEWPLAYERGUIDE_INDEXBUY"), 1);
  EXPECT_FALSE(Zone(0).activeSelf()) << "the zone hides itself on the first press";
  // A finish of another step (the battle-ready start after the guide) changes nothing.
  Send("NEWPLAYERGUIDE_FINISH", Step::StartGame);
  EXPECT_EQ(G::NewPlayerGuideIndex, 0);
  EXPECT_TRUE(view().IsShow());
  EXPECT_TRUE(DimmerOn());
  // BuyPlane matches index 0, so this report moves the index, closes the view and lets the dimmer
  // go. The next step is not shown by the finish itself; it needs another Show.
  Send("NEWPLAYERGUIDE_FINISH", Step::BuyPlane);
  EXPECT_EQ(G::NewPlayerGuideIndex, 1);
  EXPECT_FALSE(view().IsShow());
  EXPECT_FALSE(DimmerOn());
  EXPECT_EQ(mediator().shownStep(), -1);
  Show();
  PressZone(1);
  // The one recorded notice is the buy from step 0. The recorder sees just the two watched names,
  // so this says nothing about other notices.
  EXPECT_EQ(rec.notices.size(), 1u) << "the merge step's zone sends nothing";
  Send("NEWPLAYERGUIDE_FINISH", 1);  // an int body does too
  EXPECT_EQ(G::NewPlayerGuideIndex, 2);
  Show();
  PressZone(2);
  EXPECT_EQ(rec.Count("NEWPLAYERGUIDE_INDEXSTARTGAME"), 1);
  Send("NEWPLAYERGUIDE_FINISH", Step::StartGame);
  EXPECT_EQ(G::NewPlayerGuideIndex, -1);
  // Later battle starts report the last step again: the dimmer another screen holds stays on.
  UIViewManager::Instance().SetSpriteMarkActive(true);
  Send("NEWPLAYERGUIDE_FINISH", Step::StartGame);
  EXPECT_EQ(G::NewPlayerGuideIndex, -1);
  EXPECT_TRUE(DimmerOn());
}

TEST_F(Guide, TheDimmerCountsItsHoldersAndAPopupClosedOverADimmedStepLeavesItOn) {
  auto& ui = UIViewManager::Instance();
  // Only the addresses of these two matter: they serve as two different holders.
  int a = 0, b = 0;
  struct Hold {
    const void* holder;
    bool hold;
    int holds;
  };
  // The holds run 1, 1, 2, 1, 1, 0. A second hold by the same holder adds nothing, and a second
  // release by a must not take away the hold of b. The dimmer goes off only at 0.
  for (const Hold& k : {Hold{&a, true, 1}, Hold{&a, true, 1}, Hold{&b, true, 2}, Hold{&a, false, 1},
                        Hold{&a, false, 1}, Hold{&b, false, 0}}) {
    ui.SetSpriteMarkActive(k.hold, k.holder);
    EXPECT_EQ(ui.spriteMarkHolds(), k.holds);
    EXPECT_EQ(DimmerOn(), k.holds > 0);
  }
  Register<SettingView>();
  G::NewPlayerGuideIndex = 0;
  Show();
  ui.ShowView<SettingView>("SETTING_VIEW_INIT");
  ui.ShowView<SettingView>("SETTING_VIEW_INIT");
  // One hold belongs to the guide's step 0 and one to the settings popup, although the popup was
  // shown twice.
  EXPECT_EQ(ui.spriteMarkHolds(), 2) << "a repeated init adds no hold";
  ApplicationFacade::Instance()
      .RetrieveMediator<SettingViewMediator>(SettingViewMediator::NAME)
      ->ClickClose();
  EXPECT_TRUE(DimmerOn()) << "the guide's step still holds it";
  Send("NEWPLAYERGUIDE_FINISH", Step::BuyPlane);
  EXPECT_FALSE(DimmerOn());
}

TEST_F(Guide, AStepShownAgainGetsItsTapZoneBack) {
  G::NewPlayerGuideIndex = 0;
  Show();
  // The press hides the zone but leaves the index at 0, so the next Show is for the same step and
  // has to switch the zone on again. Otherwise the step could not be tapped a second time.
  PressZone(0);
  ASSERT_FALSE(Zone(0).activeSelf());
  Show();  // the buy failed: the main screen shows the same step again
  EXPECT_TRUE(Zone(0).activeSelf());
  EXPECT_TRUE(Panel(0));
}

TEST_F(Guide, ASavedIndexOutsideTheStepsEndsTheGuide) {
  // 3 is the first index past the last step, and -5 is a negative value other than the -1 of a
  // finished guide. Show itself writes -1 back, so the bad value does not stay in the global data.
  for (int saved : {3, 7, -5}) {
    G::NewPlayerGuideIndex = saved;
    Show();
    EXPECT_EQ(G::NewPlayerGuideIndex, -1) << saved;
    EXPECT_FALSE(view().IsShow()) << saved;
    EXPECT_FALSE(DimmerOn()) << saved;
  }
}

TEST_F(Guide, TheFingerBobsOnTheDimmedStepsFromWhereItStands) {
  G::NewPlayerGuideIndex = 0;
  Show();
  engine::Object& finger = *c().FingerIconTransforms[0];
  // Read before any frame runs, so the bob has not moved the finger yet and this is the height it
  // starts from.
  float rest = finger.transform().localPosition.y;
  Seconds(0.2);
  EXPECT_GT(finger.transform().localPosition.y, rest + 1);
  EXPECT_LE(finger.transform().localPosition.y, rest + NewPlayerGuideViewMediator::kBobHeight + 0.01f);
  Send("NEWPLAYERGUIDE_FINISH", Step::BuyPlane);
  G::NewPlayerGuideIndex = 1;
  Show();
  engine::Object& still = *c().FingerIconTransforms[1];
  float at = still.transform().localPosition.y;
  Seconds(0.2);
  EXPECT_FLOAT_EQ(still.transform().localPosition.y, at) << "the merge step's finger stands still";
}

// --- the merge hint's count ---------------------------------------------------------------------

struct Tick {
  // One scripted moment: onlyView and hasSame are what the board answers then, while touch makes
  // the moment a touch and no timing tick.
  bool onlyView, hasSame, touch;
};

// How often the hint called the board's show and close callbacks.
struct Counts {
  int ticks = 0, shows = 0, closes = 0;
};

// The callbacks hold references to ticks, n and at, so all three must outlive the returned
// WaitGuide. The caller moves at before each Timing call to choose the board's answers, and it
// must stay below ticks.size() while Timing runs.
WaitGuide Hint(const std::vector<Tick>& ticks, Counts& n, std::size_t& at) {
  WaitGuide::Board b;
  b.isOnlyView = [&] { return ticks[at].onlyView; };
  b.hasSame = [&] { return ticks[at].hasSame; };
  b.show = [&n] { ++n.shows; };
  b.close = [&n] { ++n.closes; };
  return WaitGuide(WaitGuideManager::kWaitTime, b);
}

// n must not be negative, since the cast would turn it into a huge length.
std::vector<Tick> Repeat(Tick t, int n) {
  return std::vector<Tick>(static_cast<std::size_t>(n), t);
}

TEST(WaitGuideTiming, TheSeventhQualifyingTickOpensTheHint) {
  const Tick ok{true, true, false}, popup{false, true, false}, noPair{true, false, false},
      touch{true, true, true};
  struct Case {
    const char* name;
    std::vector<Tick> ticks;
    int shows;      // openings
    float count;    // the count at the end
    int openAfter;  // the tick after which it opened first, or -1
  };
  auto join = [](std::initializer_list<std::vector<Tick>> parts) {
    std::vector<Tick> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  // Opening sets the count back to 0, so the rows that open end at 0. With the popup, six ticks
  // count, ten leave the count at 6, and tick 6 + 10 + 1 = 17 is the seventh that counts. After
  // the touch, the five earlier ticks are lost and six new ones stay below seven.
  const std::vector<Case> cases = {
      {"SevenQualifyingTicks", Repeat(ok, 7), 1, 0, 7},
      {"SixAreNotEnough", Repeat(ok, 6), 0, 6, -1},
      {"NoPairNeverShows", Repeat(noPair, 30), 0, 0, -1},
      {"APopupHoldsTheCount", join({Repeat(ok, 6), Repeat(popup, 10), Repeat(ok, 1)}), 1, 0, 17},
      {"ATouchStartsAgain", join({Repeat(ok, 5), {touch}, Repeat(ok, 6)}), 0, 6, -1},
      {"WhileOpenNothingCounts", join({Repeat(ok, 7), Repeat(ok, 5)}), 1, 0, 7},
  };
  for (const Case& k : cases) {
    Counts n;
    std::size_t at = 0;
    WaitGuide w = Hint(k.ticks, n, at);
    int openedAt = -1;
    // The loop must run on the outer at, because the board's callbacks read it; a separate index
    // would leave them at tick 0.
    for (at = 0; at < k.ticks.size(); ++at) {
      if (k.ticks[at].touch) {
        // A touch takes the place of a tick: both calls are made and Timing is not, so the board's
        // answers for that moment are never asked for.
        w.ResetTime();
        w.CloseGuideView();
        continue;
      }
      w.Timing();
      // Ticks are told from 1, hence the added one, and the test on openedAt keeps the first
      // opening only.
      if (openedAt < 0 && n.shows > 0) openedAt = static_cast<int>(at) + 1;
    }
    EXPECT_EQ(n.shows, k.shows) << k.name;
    EXPECT_EQ(w.curTime(), k.count) << k.name;
    EXPECT_EQ(openedAt, k.openAfter) << k.name;
  }
}

TEST(WaitGuideTiming, ATouchClosesAnOpenHintOnce) {
  std::vector<Tick> ticks = Repeat({true, true, false}, 7);
  Counts n;
  std::size_t at = 0;
  WaitGuide w = Hint(ticks, n, at);
  // Afterwards at is one past the last tick, so Timing must not run again here: the callbacks
  // would read beyond the vector.
  for (at = 0; at < ticks.size(); ++at) w.Timing();
  ASSERT_TRUE(w.isOpen());
  w.ResetTime();
  w.CloseGuideView();
  // This close meets a hint that is already closed and must not reach the board's callback, so
  // closes stays at 1.
  w.CloseGuideView();
  EXPECT_FALSE(w.isOpen());
  EXPECT_EQ(n.closes, 1);
}

class MergeHint : public idletest::PopupFixture {
 protected:
  MergeHint() { Register<WaitGuideView>(); }
};

TEST_F(MergeHint, TheHandGlidesFromTheFirstPlaneOfThePairToTheSecondAndATouchStopsIt) {
  OnlyPlane(1);
  auto& board = MergeSystem::Instance();
  // Together with the plane from OnlyPlane(1), this one of the same level makes the pair the hint
  // needs.
  ASSERT_NE(board.SpawnNewTarget(1), nullptr);
  WaitGuideManager::Instance().Init();
  // 423 frames, just past the seventh second. The margin is kept small so that the hand is still
  // on the first plane when its position is compared below.
  Seconds(7.05);
  WaitGuideView& v = *Registered<WaitGuideView>();
  ASSERT_TRUE(v.IsShow()) << "open on the seventh tick";
  auto pair = board.targetMgr()->GetSameList();
  ASSERT_EQ(pair.size(), 2u);
  engine::Object& hand = v.component->hand->object();
  EXPECT_NEAR(glm::distance(hand.transform().position(), pair[0]->position()), 0.0f, 1e-3);
  Seconds(1.15);  // the fade in, then the whole glide
  EXPECT_NEAR(glm::distance(hand.transform().position(), pair[1]->position()), 0.0f, 1e-3);
  // The reset has to close the view and also clear the hint's open state, because an open hint
  // does not count ticks and could not open again.
  WaitGuideManager::Instance().Reset();
  EXPECT_FALSE(v.IsShow());
  EXPECT_FALSE(WaitGuideManager::Instance().waitGuide()->isOpen());
}

}  // namespace
