// The plane selection popup and the settings popup over a built board.
#include "PopupFixture.h"
#include "core/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/SelectView.h"
#include "screens/idle/SettingView.h"

namespace {

using G = GameGlobalData;
using Status = SelectViewMediator::SelectStatus;

// Fills the three fields the bar widths depend on: fire power, rate and level.
MergeTargetStruct Row(double atk, double speed, int level) {
  MergeTargetStruct r;
  r.Atk = atk;
  r.Speed = speed;
  r.Level = level;
  return r;
}

// Three rows, the last the strongest; and a last row without fire power or rate, whose bars stay
// finite (width 0) rather than dividing by zero.
TEST(SelectBars, WidthsAgainstTheLastRowAndTheLevel) {
  const MergeTargetStruct last = Row(40, 8, 60);
  struct Case {
    MergeTargetStruct row, top;
    float fire, speed, gold;
  };
  // Fire and rate are shares of the top row: 10 of 40 and 2 of 8 are both a quarter of 376, which
  // is 94. Gold ignores the top row and counts the level against 50, so level 60 is capped at 376,
  // and level 50 fills the bar even beside a top row of zeros.
  for (const Case& k :
       {Case{Row(10, 2, 1), last, 94, 94, 376.0f / 50}, Case{Row(20, 4, 25), last, 188, 188, 188},
        Case{last, last, 376, 376, 376}, Case{Row(10, 2, 50), Row(0, 0, 3), 0, 0, 376}}) {
    EXPECT_FLOAT_EQ(SelectViewMediator::GetFireValueRatio(k.row, k.top, 376), k.fire);
    EXPECT_FLOAT_EQ(SelectViewMediator::GetSpeedValueRatio(k.row, k.top, 376), k.speed);
    EXPECT_FLOAT_EQ(SelectViewMediator::GetGoldValueRatio(k.row, 376), k.gold);
  }
}

// Opens the plane selection over the built board. unlockID and planeID are globals read on
// opening, so a test sets them before it calls Open.
class Select : public idletest::PopupFixture {
 protected:
  Select() { Register<SelectView>(); }
  void Open() { UIViewManager::Instance().ShowView<SelectView>("Select_VIEW_INIT"); }
  SelectView& view() { return *Registered<SelectView>(); }
  SelectViewComonent& c() { return *view().component; }
  SelectViewMediator& mediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<SelectViewMediator>(SelectViewMediator::NAME);
  }
  static bool On(engine::Component* k) { return k->object().activeSelf(); }
  // Stands in for a swipe: first the page is set, then the handler for the end of a drag runs,
  // which works out the status, the buttons and the cell sizes from the centred page. The order
  // matters, as the handler needs the new page.
  void Centre(int page) {
    c().CenterOnChild->SetCurrentPageIndex(page);
    mediator().DragEndCallBack();
  }
};

TEST_F(Select, OneCellPerPlaneRowTheCurrentPlaneCentredInUseAndTheLockedOnesTinted) {
  G::unlockID = 2;
  G::planeID = 1;
  Open();
  ASSERT_EQ(view().itemComponents.size(), G::mergeTargetJson().size());
  EXPECT_EQ(c().CenterOnChild->GetTotalPages(), static_cast<int>(G::mergeTargetJson().size()));
  // Plane ids start at 1 and cells at 0, so plane 1 is cell 0. With unlockID 2, cell 1 (plane 2)
  // is open and cell 2 (plane 3) is the first locked one.
  EXPECT_EQ(mediator().curChooseIndex(), 0);
  EXPECT_EQ(mediator().Status(), Status::Used);
  EXPECT_TRUE(On(c().btnUsed));
  EXPECT_FALSE(On(c().btnSelect));
  EXPECT_TRUE(DimmerOn());
  SelectItemComponent& open = *view().itemComponents[1];
  SelectItemComponent& locked = *view().itemComponents[2];
  EXPECT_FALSE(On(open.imgLock));
  EXPECT_EQ(open.imgPlane->color(), glm::vec4(1.0f));
  EXPECT_TRUE(On(locked.imgLock));
  EXPECT_EQ(locked.imgPlane->color(), SelectItemComponent::kLockColor);
  EXPECT_FLOAT_EQ(view().itemComponents[0]->object().transform().localScale.x, 1.0f) << "the centre";
  EXPECT_FLOAT_EQ(open.object().transform().localScale.x, SelectView::kSideScale);
  // Centring a locked plane offers neither button.
  Centre(2);
  EXPECT_EQ(mediator().Status(), Status::Locked);
  EXPECT_FALSE(On(c().btnUsed));
  EXPECT_FALSE(On(c().btnSelect));
  // Cell 0 has left the centre, so it must have shrunk to the side size.
  EXPECT_FLOAT_EQ(view().itemComponents[0]->object().transform().localScale.x, SelectView::kSideScale);
}

TEST_F(Select, SelectingSendsThePlaneAndClosesAndAnUnlockShowsAtTheNextOpen) {
  auto& rec = Watch({"SET_CUR_PLANE"});
  G::unlockID = 2;
  G::planeID = 1;
  Open();
  Centre(1);
  // Plane 2 is unlocked but not the one in use, the state in which the select button shows. The
  // test stops here if that is not so, since the click below relies on it.
  ASSERT_EQ(mediator().Status(), Status::Selectable);
  EXPECT_TRUE(On(c().btnSelect));
  const auto& row = G::mergeTargetJson()[1];
  const auto& last = G::mergeTargetJson().back();
  EXPECT_FLOAT_EQ(c().propertyFire->rectTransform().sizeDelta().x,
                  SelectViewMediator::GetFireValueRatio(row, last, 376));
  EXPECT_FLOAT_EQ(c().propertyGold->rectTransform().sizeDelta().y, 40);
  c().btnSelect->onClick.Invoke();
  ASSERT_NE(rec.Last<int>("SET_CUR_PLANE"), nullptr);
  // The message carries the plane's id, 2, not the index 1 of its cell.
  EXPECT_EQ(*rec.Last<int>("SET_CUR_PLANE"), 2);
  EXPECT_FALSE(view().IsShow());
  EXPECT_FALSE(mediator().isInit());
  EXPECT_FALSE(DimmerOn());
  // The unlock happens while the popup is closed; the next opening has to work out the locks
  // again, which opens cell 2 (plane 3).
  G::unlockID = 3;
  Open();
  EXPECT_FALSE(On(view().itemComponents[2]->imgLock));
}

// Opens the settings popup, whose switches show and change the global flags isSound and IsShake.
class Settings : public idletest::PopupFixture {
 protected:
  Settings() { Register<SettingView>(); }
  void Open() { UIViewManager::Instance().ShowView<SettingView>("SETTING_VIEW_INIT"); }
  SettingViewComponent& c() { return *Registered<SettingView>()->component; }
  SettingViewMediator& mediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<SettingViewMediator>(SettingViewMediator::NAME);
  }
};

TEST_F(Settings, TheSwitchesShowAndFlipTheFlagsAndSoundSetsEveryVolume) {
  // The two flags start out different, so a switch wired to the wrong flag would show up at once.
  G::isSound = true;
  G::IsShake = false;
  Open();
  EXPECT_TRUE(DimmerOn());
  EXPECT_TRUE(c().SoundOpenObjects[0]->activeSelf());
  EXPECT_FALSE(c().SoundCloseObjects[0]->activeSelf());
  EXPECT_FALSE(c().ShakeOpenObjects[0]->activeSelf());
  EXPECT_TRUE(c().ShakeCloseObjects[0]->activeSelf());
  EXPECT_EQ(c().txtSound->text(), LanguageConfig::setting_sound);
  auto& audio = AudioManager::Instance();
  audio.Init({});  // its music and effect sources, as start-up makes them
  // An empty list would let the volume loops below pass without checking anything, so both must
  // hold at least one source.
  ASSERT_FALSE(audio.soundSources().empty());
  ASSERT_FALSE(audio.bgmSources().empty());
  // Switching sound off must silence music and effects alike, and swap the open and close objects
  // of the switch.
  mediator().ClickSound();
  EXPECT_FALSE(G::isSound);
  for (auto* s : audio.bgmSources()) EXPECT_FLOAT_EQ(s->volume(), 0.0f);
  for (auto* s : audio.soundSources()) EXPECT_FLOAT_EQ(s->volume(), 0.0f);
  EXPECT_FALSE(c().SoundOpenObjects[0]->activeSelf());
  EXPECT_TRUE(c().SoundCloseObjects[0]->activeSelf());
  // A second click is the way back: the effect sources return to full volume, not to some value in
  // between.
  mediator().ClickSound();
  for (auto* s : audio.soundSources()) EXPECT_FLOAT_EQ(s->volume(), 1.0f);
  mediator().ClickShake();
  EXPECT_TRUE(G::IsShake);
  EXPECT_TRUE(c().ShakeOpenObjects[0]->activeSelf());
  // A flag changed elsewhere (the pause screen) shows at the next open.
  G::isSound = false;
  // The popup has not been closed since the clicks above, so this also shows that opening it again
  // while it is up refreshes the switches.
  Open();
  EXPECT_TRUE(c().SoundCloseObjects[0]->activeSelf());
  c().btnClose->onClick.Invoke();
  EXPECT_FALSE(Registered<SettingView>()->IsShow());
  EXPECT_FALSE(DimmerOn());
}

}  // namespace
