/*
 * Plays an airdrop in process from the crate's flight to the claimed or forfeited reward, with
 * scripted random draws. Notices start the flight or open the popup, and a tap on the crate ends
 * the flight and opens the popup. The tests then read the outcome from the mediators, the widgets,
 * the manager and the reported events. Draws have to be queued in `dice->next` before the step
 * that uses them, in the order they are drawn.
 */
#include "PopupFixture.h"
#include "economy/AirdropManager.h"
#include "economy/EarningBuffManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/ScriptedRandom.h"

namespace {

using G = GameGlobalData;
using Tindrel::AirdropManager;

class Airdrop : public idletest::PopupFixture {
 protected:
  Airdrop() {
    Register<AirdropObj>();
    Register<AirdropView>();
    auto r = std::make_unique<ScriptedRandom>();
    // Kept as a plain pointer because the next line hands ownership to `rt`; the tests queue draws
    // through it.
    dice = r.get();
    rt.SetRandom(std::move(r));
    G::unlockID = 12;
    G::IsAirPlaneFree = true;
    auto& m = AirdropManager::Instance();
    // The manager is a single shared instance, so its state is put back here before each test.
    m.lastAirDrop = 0;
    m.times = 0;
    m.isShow = false;
  }
  static AirdropManager& manager() { return AirdropManager::Instance(); }
  static void Fly() { UIViewManager::Instance().ShowViewCallBack<AirdropObj>("AirDrop_Obj_INIT"); }
  AirdropObjComponent& crate() { return *Registered<AirdropObj>()->component; }
  AirdropObjMediator& flight() {
    return *ApplicationFacade::Instance().RetrieveMediator<AirdropObjMediator>(AirdropObjMediator::NAME);
  }
  AirdropViewComponent& c() { return *Registered<AirdropView>()->component; }
  AirdropViewMediator* popup() {
    return ApplicationFacade::Instance().RetrieveMediator<AirdropViewMediator>(AirdropViewMediator::NAME);
  }
  engine::Object& Crate() { return *Registered<AirdropObj>()->Root(); }
  // A null widget counts as off, so the checks can pass members without testing them first.
  static bool On(engine::Component* k) { return k && k->object().activeSelf(); }
  static bool On(engine::Object* o) { return o && o->activeSelf(); }
  ScriptedRandom* dice = nullptr;
};

TEST_F(Airdrop, AnUntouchedFlightCrossesSixTimesBooksTheNextAtThirtySecondsAndEndsWhereItStarted) {
  dice->next = {700, 0};  // height, not mirrored
  Fly();
  ASSERT_TRUE(flight().isInit());
  glm::vec2 start = flight().start();
  EXPECT_FLOAT_EQ(start.y, 700);
  EXPECT_FLOAT_EQ(start.x, UIViewManager::Instance().uiWide / 2);
  Seconds(5.98);
  // Each crossing takes 6 s, so at 5.98 s the crate is just short of its turning point on the far
  // side.
  EXPECT_NEAR(Crate().transform().position().x, -flight().turn(), 0.05) << "the first crossing";
  Fly();
  EXPECT_TRUE(flight().isInit()) << "a second launch during a flight is ignored";
  EXPECT_FALSE(manager().armed());
  // 5.98 + 24.1 = 30.08 s, just past the booking mark; the 6 s after that pass the flight's end at
  // 36 s.
  Seconds(24.1);
  EXPECT_TRUE(manager().armed()) << "booked at the 30 s mark";
  EXPECT_TRUE(flight().isInit());
  Seconds(6);
  EXPECT_FALSE(flight().isInit());
  EXPECT_FALSE(Crate().activeSelf());
  // Six crossings are an even number, which brings the crate back to its starting side.
  EXPECT_FLOAT_EQ(Crate().transform().localPosition.x, start.x);
}

TEST_F(Airdrop, AFlightEndedEarlyLeavesNoStepBehind) {
  Fly();
  Seconds(3);
  Send("AirDrop_Obj_CLOSE");
  EXPECT_FALSE(flight().isInit());
  EXPECT_FALSE(Crate().activeSelf());
  Seconds(3);
  dice->next = {650, 1};  // a new, mirrored flight
  Fly();
  // The second flight starts 6 s after the first, so these 30 s reach the first one's 36 s mark
  // while the second still has 6 s to go.
  Seconds(30);
  EXPECT_TRUE(flight().isInit()) << "the first flight's end at 36 s did not end the second";
  EXPECT_LT(flight().start().x, 0) << "mirrored";
}

// The first airdrop is free and reports no video; after it the video button shows and reports one.
TEST_F(Airdrop, TheFreeClaimThenAVideoClaimEachGrantTheDrawnReward) {
  Fly();
  // Queued after the launch, since a flight takes draws of its own for height and mirroring. The
  // value is an index into the list of kinds.
  dice->next = {0};  // kind 1 of {1, 2, 3, 4}
  crate().btnOpen->onClick.Invoke();
  EXPECT_FALSE(flight().isInit()) << "the tap ends the flight";
  ASSERT_TRUE(popup()->isInit());
  EXPECT_TRUE(manager().isShow);
  EXPECT_TRUE(On(c().btn_getRewardFree));
  EXPECT_FALSE(On(c().btnGetRewardADS));
  EXPECT_TRUE(On(c().imgReward1));
  EXPECT_FALSE(On(c().imgReward4));
  EXPECT_EQ(c().txtReward->text(), "<color=#f19300>" + LanguageConfig::airdrop_earning + "</color>");
  c().btn_getRewardFree->onClick.Invoke();
  EXPECT_FLOAT_EQ(EarningBuffManager::Instance().GetBuff(), 6.0f) << "1 + 5 for 150 s";
  EXPECT_FALSE(G::IsAirPlaneFree);
  EXPECT_FALSE(popup()->isInit());
  EXPECT_FALSE(manager().isShow);
  EXPECT_TRUE(manager().armed()) << "the close books the next airdrop";

  dice->next = {2, 17};  // kind 4 of {2, 3, 4}, 17 diamonds
  G::diamond = 0;
  UIViewManager::Instance().ShowViewCallBack<AirdropView>("AirDrop_VIEW_INIT");
  EXPECT_FALSE(On(c().btn_getRewardFree));
  EXPECT_TRUE(On(c().imgReward4));
  EXPECT_EQ(c().txtReward->text(), "<color=#b800b1>17</color>");
  c().btnGetRewardADS->onClick.Invoke();
  EXPECT_FLOAT_EQ(manager().diamondReward(), 0) << "paid out";
  // The second AirdropClick comes without a crate tap, as the popup was opened by its notice.
  EXPECT_EQ(Events(), (std::vector<std::string>{"AirdropClick", "AirdropReward", "AirdropClick",
                                                "AirdropReward", "ShowVedio:dirdrop"}));
}

TEST_F(Airdrop, AVideoWithoutRewardKeepsThePopupAndItsReward) {
  G::IsAirPlaneFree = false;
  // Index 2 gives kind 3 here but kind 4 in the test above, where kind 1 was no longer in the
  // list.
  dice->next = {2};  // kind 3: four plane boxes
  UIViewManager::Instance().ShowViewCallBack<AirdropView>("AirDrop_VIEW_INIT");
  EXPECT_TRUE(On(c().dgBox));
  // Calls the advert's callback directly, in place of a video that ends without a reward.
  popup()->ADSCallback(false);
  EXPECT_TRUE(popup()->isInit());
  EXPECT_EQ(manager().GetAirDropIndex(), AirdropManager::kGifts);
  c().close->onClick.Invoke();
  EXPECT_FALSE(popup()->isInit());
  EXPECT_FALSE(On(c().dgBox));
  EXPECT_TRUE(G::planeAirdropGift.empty()) << "closing forfeits the reward";
}

}  // namespace
