/*
 * Checks the popup announcing a newly merged plane: what it shows on opening, how it unfolds over
 * about two seconds, and what its close sets off. Open sends the plane's id with
 * NEW_PLANE_VIEW_INIT through the view manager, and the assertions then read the mediator's state
 * and the component's labels and images. Expected sprites, names and bar widths are worked out
 * from the game's own plane table. Seconds moves the sequence on, so a test opens, waits, checks
 * and then closes. Tutorial progress is the global NewPlayerGuideIndex, which has to be set before
 * the step that depends on it.
 */
#include "PopupFixture.h"
#include "data/GameDataHelper.h"
#include "data/PlaneConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/NewPlayerGuideView.h"

namespace {

using G = GameGlobalData;

class NewPlanePopup : public idletest::PopupFixture {
 protected:
  NewPlanePopup() {
    Register<NewPlaneView>();
    // The close shows the guide while the tutorial runs, so the guide's view has to be registered
    // alongside the popup.
    Register<NewPlayerGuideView>();
  }
  void Open(int id) { UIViewManager::Instance().ShowView<NewPlaneView>("NEW_PLANE_VIEW_INIT", id); }
  NewPlaneViewComponent& c() { return *Registered<NewPlaneView>()->component; }
  NewPlaneViewMediator& mediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<NewPlaneViewMediator>(NewPlaneViewMediator::NAME);
  }
  static std::string Sprite(int id) { return "plane_" + GameDataHelper::Instance().GetPlaneResID(id); }
  static bool On(engine::Object* o) { return o->activeSelf(); }
  static bool On(engine::Component* k) { return k->object().activeSelf(); }
};

TEST_F(NewPlanePopup, ShowsTheMergedPlanesTheNewOneAndItsStatsThenTheEffectAndTheLowerCloseArea) {
  Open(5);
  EXPECT_TRUE(mediator().isInit());
  EXPECT_TRUE(DimmerOn());
  // Plane 5 comes from merging two planes of the id below, so both old pictures show plane 4.
  EXPECT_EQ(c().plane_1->sprite().name, Sprite(4));
  EXPECT_EQ(c().plane_2->sprite().name, Sprite(4));
  EXPECT_EQ(c().plane_new->sprite().name, Sprite(5));
  const MergeTargetStruct& r = GameDataHelper::Instance().GetPlaneStruct(5);
  EXPECT_EQ(c().txt_planeName->text(), Tindrel::PlaneConfig::Instance().GetPlaneName(r.Level));
  EXPECT_EQ(c().txt_planeLv->text(), "Lv.5");
  EXPECT_EQ(c().Title->text(), LanguageConfig::newPlane_title);
  EXPECT_FALSE(On(c().hecheng_01));
  EXPECT_FALSE(On(c().planenew_txt));
  EXPECT_FALSE(On(c().btnCloseBottom));
  EXPECT_FALSE(On(c().obj_root));
  // At 0.55 s the merge effect is on but the lower close area is still hidden. The further 1.6 s
  // bring the total to 2.15 s, just past the 2.05 s step.
  Seconds(0.55);
  EXPECT_TRUE(On(c().hecheng_01));
  EXPECT_FALSE(On(c().btnCloseBottom)) << "only the close button until 2.05 s";
  Seconds(1.6);
  EXPECT_TRUE(On(c().btnCloseBottom));
  EXPECT_TRUE(On(c().txtCloseBottom));
  EXPECT_TRUE(On(c().obj_root));
  EXPECT_FLOAT_EQ(c().planenext_nextTxt->color().w, 0.0f) << "the detail fades out";
  EXPECT_EQ(CountEvent("UnLockNewPlane"), 1);
}

TEST_F(NewPlanePopup, TheBarsFollowTheFireRateAgainstTheTopPlaneAndTheLevelOverFifty) {
  const auto& table = G::mergeTargetJson();
  const MergeTargetStruct& top = table.back();
  // The last row of the table is the yardstick for the rate bar: measured against itself it fills
  // the whole width of 376.
  EXPECT_FLOAT_EQ(NewPlaneViewMediator::GetSpeedValueRatio(top, top, 376), 376.0f);
  MergeTargetStruct plane = table.front();
  struct Case {
    int level;
    float gold;
  };
  // The gold bar is width * level / 50, capped at the full width: level 1 gives 7.52, level 25
  // half the width (188), and level 60 the same 376 as level 50.
  for (const Case& k : {Case{1, 376.0f / 50}, Case{25, 188}, Case{50, 376}, Case{60, 376}}) {
    plane.Level = k.level;
    EXPECT_FLOAT_EQ(NewPlaneViewMediator::GetGoldValueRatio(plane, 376), k.gold) << k.level;
  }
  Open(12);
  const MergeTargetStruct& r = GameDataHelper::Instance().GetPlaneStruct(12);
  EXPECT_FLOAT_EQ(c().img_fireProgress->rectTransform().sizeDelta().x,
                  376.0f * static_cast<float>(r.Speed / top.Speed));
  EXPECT_FLOAT_EQ(c().img_goldProgress->rectTransform().sizeDelta().x, 12 * 376.0f / 50);
  // Progress changes the width alone; the height has to stay at 40.
  EXPECT_FLOAT_EQ(c().img_goldProgress->rectTransform().sizeDelta().y, 40.0f);
}

// A plane level that opens a parking slot shows the panel at 2.05 s and plays the slot effect on the
// close; one that opens none does neither.
TEST_F(NewPlanePopup, TheExtraSlotPanelShowsOnlyForAPlaneThatOpensASlot) {
  struct Case {
    int id;
    bool opensSlot;
  };
  for (const Case& k : {Case{4, true}, Case{5, false}}) {
    // Guards the case itself: if the table no longer opens a slot at plane 4, or starts to at
    // plane 5, the test stops here instead of blaming the popup.
    ASSERT_EQ(GameDataHelper::Instance().GetPlaneStruct(k.id).UnLockPlace > 0, k.opensSlot) << k.id;
    Open(k.id);
    EXPECT_EQ(mediator().isNewPlace(), k.opensSlot) << k.id;
    Seconds(2.1);
    EXPECT_EQ(On(c().place), k.opensSlot) << k.id;
    // Besides clearing the slot flag, this close lets the next pass open its own plane, since an
    // opening while the popup is up is ignored.
    mediator().OnCloseBtnClick();
    EXPECT_FALSE(mediator().isNewPlace());
  }
}

TEST_F(NewPlanePopup, ASecondOpeningChangesNothingButMayFinishTheTutorialsMergeStep) {
  auto& rec = Watch({"NEWPLAYERGUIDE_FINISH"});
  G::NewPlayerGuideIndex = 1;
  Open(5);
  Open(7);
  EXPECT_EQ(c().plane_new->sprite().name, Sprite(5));
  // Both openings announce the finished step, the ignored one for plane 7 included, although the
  // picture stays at plane 5.
  EXPECT_EQ(rec.Count("NEWPLAYERGUIDE_FINISH"), 2);
  const auto* step = rec.Last<NewPlayerGuideViewMediator::GuideIndexType>("NEWPLAYERGUIDE_FINISH");
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(*step, NewPlayerGuideViewMediator::GuideIndexType::MergePlane);
}

TEST_F(NewPlanePopup, TheCloseRefreshesTheAutoMergeControlAndDuringTheTutorialReopensIt) {
  struct Case {
    int guideIndex;
    int tutorialShows;
  };
  // Index -1 means no tutorial is running, so the close must not show the guide; index 2 is inside
  // the tutorial and must show it once.
  for (const Case& k : {Case{-1, 0}, Case{2, 1}}) {
    auto& rec = Watch({"MAIN_UPDATE_MERGEAUTO", "NEWPLAYERGUIDE_VIEW_SHOW"});
    G::NewPlayerGuideIndex = k.guideIndex;
    Open(5);
    c().close->onClick.Invoke();
    EXPECT_FALSE(mediator().isInit());
    // The guide's battle step, shown by the close, dims the world again.
    EXPECT_EQ(DimmerOn(), k.guideIndex == 2);
    EXPECT_FALSE(Registered<NewPlaneView>()->Root()->activeSelf());
    EXPECT_EQ(rec.Count("MAIN_UPDATE_MERGEAUTO"), 1);
    EXPECT_EQ(rec.Count("NEWPLAYERGUIDE_VIEW_SHOW"), k.tutorialShows) << k.guideIndex;
    // The recorder is taken out so that the next pass watches with a fresh one; otherwise the
    // counts of the first pass could leak into the second.
    ApplicationFacade::Instance().RemoveMediator("TestRecorder");
  }
}

}  // namespace
