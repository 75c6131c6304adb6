// The virus map's reward steps (bar, hint, claims up to the last step), the map and its reward
// popup on their shipped templates, and the try-out offer at a virus battle's start: which buttons
// each offer shows, what taking, declining or a video does, and what each road reports.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "TemplateFields.h"
#include "battle/common/TryOutProp.h"
#include "data/records/MapStruct.h"
#include "economy/CoinAnimArg.h"
#include "engine/res/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/battle/MapRewardView.h"
#include "screens/battle/VenomTryOutView.h"
#include "screens/battle/VirusMapRules.h"
#include "screens/battle/VirusMapView.h"
#include "screens/idle/GuidelineView.h"

namespace {

using G = GameGlobalData;

// Kills needed and diamonds paid are paired by index: step 1 needs 150 kills and pays 10. The
// numbers equal those of kind 0 in the shipped table, but are written out so that these cases do
// not depend on it.
const MapStruct kRow{0, {50, 150, 400, 1000, 2500}, {5, 10, 20, 40, 80}};

// The three counters given to StepOf, then the step expected from them. rewardId is the number of
// steps already claimed and so also the index of the next one; arriveMax is 1 once the last step
// is taken.
struct StepCase {
  const char* what;
  int kills, rewardId, arriveMax;
  int index, need, diamonds;
  float bar;
  bool claimable, done;
};

TEST(VirusMapSteps, BarHintAndClaimFollowTheKillsAndTheStep) {
  // The bar is kills / need, cut at 1: 15 / 50 = 0.3, 2400 / 2500 = 0.96 and 70 / 50 gives 1.
  // Kills are not used up by a claim, so 50 kills are a full first step and then a third of the
  // second. A rewardId of 5 or 9 is held at index 4 and counts as done, even when arriveMax is
  // still 0.
  const StepCase cases[] = {
      {"fresh", 0, 0, 0, 0, 50, 5, 0.0f, false, false},
      {"first level won", 15, 0, 0, 0, 50, 5, 0.3f, false, false},
      {"step reached", 50, 0, 0, 0, 50, 5, 1.0f, true, false},
      {"past the step, clipped", 70, 0, 0, 0, 50, 5, 1.0f, true, false},
      {"second step", 50, 1, 0, 1, 150, 10, 1.0f / 3.0f, false, false},
      {"second step reached", 150, 1, 0, 1, 150, 10, 1.0f, true, false},
      {"last step", 2400, 4, 0, 4, 2500, 80, 0.96f, false, false},
      {"last step reached", 2500, 4, 0, 4, 2500, 80, 1.0f, true, false},
      {"every step taken", 2600, 5, 1, 4, 2500, 80, 1.0f, false, true},
      {"a step past the table reads the last", 2600, 9, 0, 4, 2500, 80, 1.0f, false, true},
  };
  for (const StepCase& c : cases) {
    virusmap::Step s = virusmap::StepOf(kRow, c.kills, c.rewardId, c.arriveMax);
    EXPECT_EQ(s.index, c.index) << c.what;
    EXPECT_EQ(s.need, c.need) << c.what;
    EXPECT_EQ(s.diamonds, c.diamonds) << c.what;
    EXPECT_FLOAT_EQ(s.bar(), c.bar) << c.what;
    EXPECT_EQ(s.claimable(), c.claimable) << c.what;
    EXPECT_EQ(s.done, c.done) << c.what;
  }
  // A default row has empty lists, so there is no last step to fall back on, and the result has to
  // be a finished step.
  virusmap::Step none = virusmap::StepOf(MapStruct{}, 10, 0, 0);
  EXPECT_TRUE(none.done) << "a row without steps opens no claim";
  EXPECT_FALSE(none.claimable());
}

class VirusMapClaims : public idletest::PopupFixture {};

TEST_F(VirusMapClaims, EveryTemplateBindsEveryFieldOfItsHolder) {
  struct Case {
    const char* path;
    // Unbound is a template with one instance per holder type. A plain function pointer to each
    // lets a single loop check four different types.
    std::vector<std::string> (*unbound)(engine::Object&);
  };
  for (const Case& k : {Case{"VenomUI/ui_tryOutView", idletest::Unbound<TryOutViewComponent>},
                        Case{"UI/VirusMapView/ui_virusMapView", idletest::Unbound<VirusMapViewComponent>},
                        Case{"UI/VirusMapView/ui_virusmap_item", idletest::Unbound<VirusMapItem>},
                        Case{"UI/ui_mapRewardview", idletest::Unbound<MapRewardViewComponent>}}) {
    auto made = rt.Get<engine::res::Templates>().TryInstantiate(k.path, root);
    ASSERT_NE(made.object, nullptr) << k.path << ": " << made.error;
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // names of the fields left unbound.
    EXPECT_EQ(k.unbound(*made.object), std::vector<std::string>{}) << k.path;
  }
  // The popup holds one portrait per kind of the map, each named as the map's portrait.
  auto popup = rt.Get<engine::res::Templates>().TryInstantiate("UI/ui_mapRewardview", root);
  ASSERT_NE(popup.object, nullptr);
  const auto& list = popup.object->GetComponent<MapRewardViewComponent>()->objVirusList;
  // This must stop the test on failure, because the loop below indexes eleven entries. The order
  // counts too: entry i has to be the portrait of kind i.
  ASSERT_EQ(list.size(), 11u);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(list[static_cast<std::size_t>(i)]->name(), virusmap::PortraitName(i));
    EXPECT_NE(rt.Get<engine::res::Templates>()
                  .TryInstantiate(std::string("UI/VirusMapView/") + virusmap::PortraitName(i), root)
                  .object,
              nullptr)
        << i;
  }
}

// Kind 0 of the shipped table climbs its five steps; each claim flips the free/video turn; after the
// last one the kind is done and pays nothing more.
TEST_F(VirusMapClaims, AKindClimbsToItsLastStepAndStops) {
  const MapStruct& row = G::MapConfig()[0];
  // The loop below relies on these exact values, so a changed table stops the test here instead of
  // failing at every step.
  ASSERT_EQ(row.KillCount, (std::vector<int>{50, 150, 400, 1000, 2500}));
  ASSERT_EQ(row.DiamondCount, (std::vector<int>{5, 10, 20, 40, 80}));
  // One kill short of 50. A refused claim returns 0 and moves neither the step nor the free/video
  // turn.
  G::CurMapKillCount[0] = 49;
  EXPECT_EQ(virusmap::Claim(0), 0) << "short of the step";
  EXPECT_EQ(G::CurMapRewardId[0], 0);
  EXPECT_EQ(G::CurMapRewardType, 0);
  // 2500 kills meet all five thresholds at once, so the claims can follow each other with no kills
  // in between. They pay 5 + 10 + 20 + 40 + 80 = 155 in total.
  G::CurMapKillCount[0] = 2500;
  int type = 0;
  for (int step = 0; step < 5; ++step) {
    EXPECT_EQ(G::MapArriveMax[0], 0) << step;
    EXPECT_EQ(virusmap::Claim(0), row.DiamondCount[static_cast<std::size_t>(step)]) << step;
    type = 1 - type;
    EXPECT_EQ(G::CurMapRewardType, type) << step;
    EXPECT_EQ(G::CurMapRewardId[0], step + 1);
  }
  // The fifth claim sets this flag; the loop found it still 0 before each claim. The turn started
  // at 0 and has flipped five times, so it rests at 1, and the refused claim below must leave it
  // there.
  EXPECT_EQ(G::MapArriveMax[0], 1);
  EXPECT_EQ(virusmap::Claim(0), 0) << "done";
  EXPECT_EQ(G::CurMapRewardId[0], 5);
  EXPECT_EQ(G::CurMapRewardType, type);
  // The reward id is now 5, one past the last index, yet the step read back is still the one at
  // index 4.
  virusmap::Step last = virusmap::CurrentStep(0);
  EXPECT_EQ(last.need, 2500) << "the texts show the last step";
  EXPECT_FLOAT_EQ(last.bar(), 1);
  // Kinds run from 0 to 10, so -1 and 11 are the nearest values outside on either side. Both must
  // pay 0 without reaching into the arrays.
  EXPECT_EQ(virusmap::Claim(-1), 0);
  EXPECT_EQ(virusmap::Claim(11), 0);
}

class VirusMapScreens : public idletest::PopupFixture {
 protected:
  // Only the map is shown here. The reward popup is just registered, and a test opens it through
  // an item's ShowDetailView before using reward() or rewardWidgets().
  VirusMapScreens() {
    Register<VirusMapView>();
    Register<MapRewardView>();
    UIViewManager::Instance().ShowView<VirusMapView>("MAP_VIEW_INIT");
  }
  VirusMapViewMediator& map() { return *Registered<VirusMapView>()->mediator(); }
  MapRewardViewMediator& reward() { return *Registered<MapRewardView>()->mediator(); }
  MapRewardViewComponent& rewardWidgets() { return *Registered<MapRewardView>()->component; }
  VirusMapItem& item(int kind) { return *map().items()[static_cast<std::size_t>(kind)]; }
  static float Width(engine::Image* image) { return engine::RectTransform::Of(image->object()).size().x; }
  // Tells whether the button itself is switched on. A button can be shown and still be disabled,
  // which the tests check apart from this with IsInteractable.
  static bool Shown(engine::Button* b) { return b->object().activeSelf(); }
};

TEST_F(VirusMapScreens, EntriesShowTheirBarHintAndColour) {
  ASSERT_EQ(map().items().size(), 11u);
  EXPECT_TRUE(DimmerOn());
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(item(i).ID, i);
    EXPECT_EQ(item(i).txt_venomName->text(), LanguageConfig::MapNams[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(item(i).Renderers.empty()) << "the portrait of kind " << i;
  }
  float full = Width(item(1).img_barBg);
  // The item keeps the width of the bar's background as its full width, and the progress bar is
  // measured against it.
  EXPECT_FLOAT_EQ(item(1)._weight.x, full);
  // Kind 1 at its second step (60 kills): 30 kills are half a bar, no hint; never met: grey.
  G::CurMapRewardId[1] = 1;
  G::CurMapKillCount[1] = 30;
  Send("MAP_VIEW_REFRESH", 1);
  EXPECT_FLOAT_EQ(Width(item(1).img_progressBar), 0.5f * full);
  EXPECT_FALSE(item(1).obj_diamondAnim->activeSelf());
  EXPECT_EQ(item(1).Renderers.front()->color(), glm::vec4(0.5f, 0.5f, 0.5f, 1));
  G::CurMapKillCount[1] = 60;
  // The kill count alone did not colour the portrait: at 30 kills it was grey, and it turns red
  // once KillType is set too.
  G::KillType[1] = 1;
  Send("MAP_VIEW_REFRESH", 1);
  EXPECT_FLOAT_EQ(Width(item(1).img_progressBar), full);
  EXPECT_TRUE(item(1).obj_diamondAnim->activeSelf());
  EXPECT_EQ(item(1).Renderers.front()->color(), glm::vec4(1, 0, 0, 1));
  // Every step taken: the bar stays full, the hint goes.
  G::CurMapRewardId[1] = 5;
  G::MapArriveMax[1] = 1;
  G::CurMapKillCount[1] = 1000;
  Send("MAP_VIEW_REFRESH", 1);
  EXPECT_FLOAT_EQ(Width(item(1).img_progressBar), full);
  EXPECT_FALSE(item(1).obj_diamondAnim->activeSelf());
  Send("MAP_VIEW_REFRESH", 42);  // no such kind: nothing happens
  Send("MAP_VIEW_REFRESH", std::string("1"));
  map().Close();
  EXPECT_FALSE(DimmerOn());
  EXPECT_FALSE(Registered<VirusMapView>()->IsShow());
}

// Claims on any kinds alternate free then video; a step not reached shows the disabled free button.
TEST_F(VirusMapScreens, ClaimsAlternateFreeAndVideoAcrossKinds) {
  idletest::Recorder& rec = Watch({"DIAMOND_UPDATE_ANIM", "MAP_VIEW_REFRESH"});
  G::CurMapKillCount[0] = 50;
  // 20 kills are enough for the first step of kind 2, which pays 5 like that of kind 0.
  G::CurMapKillCount[2] = 20;
  item(0).ShowDetailView();
  MapRewardViewComponent& w = rewardWidgets();
  EXPECT_EQ(reward().curId, 0);
  EXPECT_TRUE(Shown(w.btnGet));
  EXPECT_FALSE(Shown(w.btnGetAds));
  EXPECT_TRUE(w.btnGet->IsInteractable());
  EXPECT_FLOAT_EQ(Width(w.imgProgressBar), 324);
  EXPECT_EQ(w.txtDiamondCount->text(), "5");
  reward().ClickGet();
  ASSERT_NE(rec.Last<CoinAnimArg>("DIAMOND_UPDATE_ANIM"), nullptr);
  EXPECT_EQ(rec.Last<CoinAnimArg>("DIAMOND_UPDATE_ANIM")->value, 5);
  ASSERT_NE(rec.Last<int>("MAP_VIEW_REFRESH"), nullptr);
  EXPECT_EQ(*rec.Last<int>("MAP_VIEW_REFRESH"), 0);
  // There is one turn for all kinds, not one per kind, so this 1 decides which button kind 2 shows
  // further down.
  EXPECT_EQ(G::CurMapRewardType, 1);
  // Kind 0 now needs 150 for 10: not reached, so the disabled free button whatever the turn.
  EXPECT_EQ(w.txtDiamondCount->text(), "10");
  EXPECT_TRUE(Shown(w.btnGet));
  EXPECT_FALSE(w.btnGet->IsInteractable());
  EXPECT_FALSE(Shown(w.btnGetAds));
  // A full bar is 324 wide, so 50 of 150 kills give 108.
  EXPECT_FLOAT_EQ(Width(w.imgProgressBar), 50.0f / 150.0f * 324);
  // The handler is called directly, past the disabled button, so it has to check for itself that
  // the step is reached.
  reward().ClickGet();
  EXPECT_EQ(rec.Count("DIAMOND_UPDATE_ANIM"), 1) << "nothing to claim";
  reward().Close();
  // The next claim, of another kind, needs the video.
  item(2).ShowDetailView();
  EXPECT_EQ(reward().curId, 2);
  EXPECT_FALSE(Shown(w.btnGet));
  EXPECT_TRUE(Shown(w.btnGetAds));
  EXPECT_TRUE(w.btnGetAds->IsInteractable());
  reward().ClickGet();
  EXPECT_EQ(rec.Count("DIAMOND_UPDATE_ANIM"), 1) << "the free claim is not this turn's";
  reward().ClickGetAds();  // test adverts: watched at once
  EXPECT_EQ(rec.Count("DIAMOND_UPDATE_ANIM"), 2);
  EXPECT_EQ(rec.Last<CoinAnimArg>("DIAMOND_UPDATE_ANIM")->value, 5);
  // The video claim flips the turn back, so the next claim on any kind is free again.
  EXPECT_EQ(G::CurMapRewardType, 0);
  EXPECT_EQ(G::CurMapRewardId[2], 1);
  // The two refused clicks left no event. A paid video claim reports twice, first the reward and
  // then the video with its placement.
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"MapVenomReward", "MapVenomRewardVideo", "ShowVedio:mapreward"}));
}

TEST_F(VirusMapScreens, WithoutAVideoTheVideoClaimToastsAndPaysNothing) {
  idletest::Recorder& rec = Watch({"DIAMOND_UPDATE_ANIM", "TIP_VIEW_SHOW"});
  // The turn is set by hand, so that the very first claim already asks for a video.
  G::CurMapRewardType = 1;
  G::CurMapKillCount[3] = 20;
  // Set before the popup opens, so the video button is disabled from the start. The click below
  // goes straight to the handler and gets the toast.
  VideosReady(false);
  item(3).ShowDetailView();
  EXPECT_FALSE(rewardWidgets().btnGetAds->IsInteractable());
  reward().ClickGetAds();
  EXPECT_EQ(rec.Count("DIAMOND_UPDATE_ANIM"), 0);
  EXPECT_EQ(rec.Count("TIP_VIEW_SHOW"), 1);
  // Neither the step nor the turn has moved, so the same claim is still open once a video is
  // ready.
  EXPECT_EQ(G::CurMapRewardId[3], 0);
  EXPECT_EQ(G::CurMapRewardType, 1);
}

TEST_F(VirusMapScreens, TheLastStepHidesBothClaims) {
  G::CurMapKillCount[4] = 1000;
  // Four steps are taken and the last one is open; 1000 kills reach it for this kind.
  G::CurMapRewardId[4] = 4;
  item(4).ShowDetailView();
  reward().ClickGet();
  EXPECT_EQ(G::MapArriveMax[4], 1);
  EXPECT_FALSE(Shown(rewardWidgets().btnGet));
  EXPECT_FALSE(Shown(rewardWidgets().btnGetAds));
  EXPECT_EQ(rewardWidgets().txtDiamondCount->text(), "80") << "the texts show the last step";
  // The entry changes while the popup is still open, since a claim sends MAP_VIEW_REFRESH with its
  // kind.
  EXPECT_FALSE(item(4).obj_diamondAnim->activeSelf()) << "the map's hint is gone";
}

class TryOutOffer : public idletest::PopupFixture {
 protected:
  TryOutOffer() {
    Register<VenomTryOutView>();
    Register<GuidelineView>();
    // This is the weapon the try-out lends: taking a weapon offer turns CurMaxWeapon into this 2.
    G::TempWeaponID = 2;
    G::levelFailCount = 1;
  }
  void Offer(TryOutType type) {
    UIViewManager::Instance().ShowView<VenomTryOutView>("TRYOUT_VIEW_INIT", type);
  }
  VenomTryOutViewMediator& offer() { return *Registered<VenomTryOutView>()->mediator(); }
  TryOutViewComponent& w() { return *Registered<VenomTryOutView>()->component; }
  static bool Shown(engine::Button* b) { return b->object().activeSelf(); }
};

// An offer kind with the two events it reports, one when shown and one when taken for free.
struct FirstCase {
  TryOutType type;
  const char* show;
  const char* free;
};

// The first offer of each kind is free and can only be taken; taking it applies the try-out, saves
// the kind as used, forces it again next time, and reports the show and the free use, never a video.
TEST_F(TryOutOffer, TheFirstOfferIsFreeAndReportsOnlyItsFreeUse) {
  for (const FirstCase& k : {FirstCase{TryOutType::WeaponMax, "TryOutWeaponShow", "TryOutWeaponFree"},
                             FirstCase{TryOutType::WingMan, "TryOutPartnerShow", "TryOutPartnerFree"}}) {
    idletest::Recorder& rec = Watch({"GAME_CONTINUE", "GUIDELINE_VIEW_INIT"});
    // Events pile up over the whole test, so each pass remembers where it began and compares only
    // what was added since.
    std::size_t before = Events().size();
    Offer(k.type);
    // Pausing is locked while the offer is up and must be released when it ends, as checked after
    // the click.
    EXPECT_FALSE(G::isCanPause);
    EXPECT_TRUE(Shown(w().btn_try_free));
    EXPECT_FALSE(Shown(w().btn_try_ad));
    EXPECT_FALSE(Shown(w().btn_close));
    EXPECT_EQ(w().obj_weaponParent->activeSelf(), k.type == TryOutType::WeaponMax);
    EXPECT_EQ(w().obj_wingmanParent->activeSelf(), k.type == TryOutType::WingMan);
    offer().ClickFree();
    std::vector<std::string> events = Events();
    EXPECT_EQ(std::vector<std::string>(events.begin() + static_cast<long>(before), events.end()),
              (std::vector<std::string>{k.show, k.free}));
    EXPECT_EQ(rec.Count("GAME_CONTINUE"), 1);
    EXPECT_EQ(rec.Count("GUIDELINE_VIEW_INIT"), 1);
    EXPECT_TRUE(G::isCanPause);
    EXPECT_FALSE(Registered<VenomTryOutView>()->IsShow());
    // The recorder is removed by name so that the next pass can watch with counts from zero. The
    // reference rec must not be used after this line.
    ApplicationFacade::Instance().RemoveMediator("TestRecorder");
  }
  // The used marks differ by kind, 1 for the weapon and 2 for the wingman, and GetTryOut has to
  // give back the same values.
  EXPECT_EQ(G::FirstUseMax, 1);
  EXPECT_EQ(G::FirstUseWingman, 2);
  EXPECT_EQ(G::GetTryOut(TryOutType::WeaponMax), 1) << "saved";
  EXPECT_EQ(G::GetTryOut(TryOutType::WingMan), 2) << "saved";
  EXPECT_EQ(G::MaxWeaponState, 1);
  EXPECT_EQ(G::CurMaxWeapon, 2);
  EXPECT_EQ(G::UsePartner, 1);
  EXPECT_TRUE(TryOutProp::Instance().MustMax);
  EXPECT_TRUE(TryOutProp::Instance().MustWingman);
}

TEST_F(TryOutOffer, LaterOffersCostAVideoOrAreDeclined) {
  // These are the marks that the first offers leave behind, so both kinds start with their free
  // use gone.
  G::FirstUseMax = 1;
  G::FirstUseWingman = 2;
  idletest::Recorder& rec = Watch({"GAME_CONTINUE", "GUIDELINE_VIEW_INIT", "TIP_VIEW_SHOW"});
  Offer(TryOutType::WeaponMax);
  EXPECT_FALSE(Shown(w().btn_try_free));
  EXPECT_TRUE(Shown(w().btn_try_ad));
  EXPECT_TRUE(Shown(w().btn_close));
  EXPECT_TRUE(w().btn_try_ad->IsInteractable());
  EXPECT_EQ(w().txt_adtxt->text(), LanguageConfig::weapons_start);
  // The free button is hidden, but the handler is called directly. It has to refuse and leave the
  // offer open, so that Close below is what ends it.
  offer().ClickFree();
  EXPECT_EQ(G::MaxWeaponState, 0) << "no free use after the first";
  // Declined: the battle goes on with nothing applied, as after taking.
  offer().Close();
  // Each offer that ends sends exactly one GAME_CONTINUE, whichever way it ends. The count goes 1
  // for this refusal, 2 for the video, 3 for the second refusal and 4 for the empty offer.
  EXPECT_EQ(rec.Count("GAME_CONTINUE"), 1);
  EXPECT_EQ(rec.Count("GUIDELINE_VIEW_INIT"), 1);
  EXPECT_EQ(G::MaxWeaponState, 0);
  // Taken by video.
  Offer(TryOutType::WeaponMax);
  offer().ClickVideo();
  EXPECT_EQ(G::MaxWeaponState, 1);
  EXPECT_EQ(G::CurMaxWeapon, 2);
  EXPECT_EQ(rec.Count("GAME_CONTINUE"), 2);
  // No video ready: a toast, the offer stays.
  VideosReady(false);
  Offer(TryOutType::WingMan);
  EXPECT_FALSE(w().btn_try_ad->IsInteractable());
  EXPECT_EQ(w().txt_adtxt->text(), LanguageConfig::common_loading);
  offer().ClickVideo();
  EXPECT_EQ(rec.Count("TIP_VIEW_SHOW"), 1);
  EXPECT_TRUE(Registered<VenomTryOutView>()->IsShow());
  // -1 stands for no partner here; a wingman offer that is taken makes it 1.
  EXPECT_EQ(G::UsePartner, -1);
  offer().Close();
  EXPECT_EQ(rec.Count("GAME_CONTINUE"), 3);
  // An offer of nothing holds no battle.
  Offer(TryOutType::None);
  // With nothing to offer, the view is not left open and the notice goes out at once, with no
  // click needed.
  EXPECT_EQ(rec.Count("GAME_CONTINUE"), 4);
  EXPECT_FALSE(Registered<VenomTryOutView>()->IsShow());
  // A declined offer leaves only its show event, and so does one whose video was not ready. The
  // offer of nothing reports nothing at all.
  EXPECT_EQ(Events(), (std::vector<std::string>{"TryOutWeaponShow", "TryOutWeaponShow", "TryOutWeaponVideo",
                                                "ShowVedio:weaponmax", "TryOutPartnerShow"}));
}

}  // namespace
