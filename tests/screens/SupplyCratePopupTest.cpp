/*
 * Follows a supply crate from the tap on the board to its removal. The fixture puts one crate on
 * the board, and tapping it opens the popup, whose video, free, diamond and close roads are then
 * compared by the boxes, balance and events they leave. An opened crate yields four special boxes,
 * which take the free slots first and wait in the gift queue after that. The popup's buttons stay
 * disabled for a tenth of a second, so a test lets time pass between Tap and a click.
 */
#include "PopupFixture.h"
#include "core/widgets/ButtonWarp.h"
#include "economy/merge/PlaneCommonMGift.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/idle/Payment.h"

namespace {

using G = GameGlobalData;
using H = PlaneMGiftHelper;

// A crate on the board, tapped: the popup opens through the crate's own notice.
class SupplyCratePopup : public idletest::PopupFixture {
 protected:
  // OnlyPlane runs before the search for a slot, and the crate goes into the first place that is
  // empty and unlocked. The board must offer one, since slot is dereferenced without a test.
  SupplyCratePopup() {
    Register<SupplyCrateView>();
    OnlyPlane(12);
    auto& board = MergeSystem::Instance();
    MergePlace* slot = nullptr;
    for (MergePlace* p : board.GetAllPlaces())
      if (p->IsEmptyAndNotLock()) {
        slot = p;
        break;
      }
    board.SpawnNewGift(*slot, H::kVideoGift, 0);
    crate = slot->GetTarget<PlaneAdsMGift>();
  }
  // A failed ASSERT leaves just this helper, not the test that called it.
  void Tap() {
    ASSERT_NE(crate, nullptr);
    crate->OnMouseDownEvent();
  }
  SupplyCrateViewComponent& c() { return *Registered<SupplyCrateView>()->component; }
  SupplyCrateViewMediator& mediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<SupplyCrateViewMediator>(
        SupplyCrateViewMediator::NAME);
  }
  static int Crates() {
    int n = 0;
    for (MergePlace* p : MergeSystem::Instance().GetAllPlaces())
      n += p->GetTarget<PlaneAdsMGift>() != nullptr;
    return n;
  }
  static int SpecialBoxes() {
    int n = 0;
    for (MergePlace* p : MergeSystem::Instance().GetAllPlaces())
      if (auto* g = p->GetTarget<MergeGift>()) n += g->id == H::kSpecialGift;
    return n;
  }
  // Points at a target the board holds. Once a road has removed the crate, tests count crates on
  // the board instead of using this pointer.
  PlaneAdsMGift* crate = nullptr;
};

TEST_F(SupplyCratePopup, TheButtonsWaitATenthOfASecondThenTheVideoOpensTheCrate) {
  Tap();
  ASSERT_TRUE(mediator().isInit());
  EXPECT_TRUE(DimmerOn()) << "the crate dims the board behind its popup";
  EXPECT_FALSE(c().btnClose->enabled());
  EXPECT_FALSE(c().btnDiamond->btnClick->enabled());
  EXPECT_FALSE(c().btnAds->interactable());
  EXPECT_EQ(c().txtAds->text(), LanguageConfig::common_loading + "...");
  // Slightly more than the tenth of a second that the buttons wait.
  Seconds(0.15);
  EXPECT_TRUE(c().btnClose->enabled());
  EXPECT_TRUE(c().btnAds->interactable());
  EXPECT_EQ(c().txtAds->text(), LanguageConfig::common_vedioFree);
  c().btnAds->onClick.Invoke();
  EXPECT_EQ(Crates(), 0);
  // Three boxes on the board and one in the queue make up the crate's four.
  EXPECT_EQ(SpecialBoxes(), 3) << "the crate's slot and the two free ones";
  EXPECT_EQ(Queued(), 1u) << "the fourth waits for a slot";
  EXPECT_FALSE(mediator().hasCrate()) << "the crate's removal notice detached it";
  EXPECT_FALSE(Registered<SupplyCrateView>()->Root()->activeSelf());
  EXPECT_FALSE(DimmerOn());
  EXPECT_EQ(Events(), (std::vector<std::string>{"SupplyVedio", "ShowVedio:suppleGift"}));
}

// Free flag, diamonds and the close: which roads report a video and what each leaves on the board.
struct Road {
  const char* road;
  float diamonds;
  int boxes;
  float diamondsAfter;
  std::vector<std::string> events;
};

class SupplyCrateRoads : public SupplyCratePopup, public ::testing::WithParamInterface<Road> {};

TEST_P(SupplyCrateRoads, ReportAVideoOnlyWhenOneWasShown) {
  const Road& k = GetParam();
  const std::string road = k.road;
  G::diamond = k.diamonds;
  // Written before Tap, because the popup chooses between the free and the priced layout when it
  // opens.
  G::IsSupplyBoxFree = road == "free";
  Tap();
  Seconds(0.15);
  EXPECT_EQ(c().btnDiamond->object().activeSelf(), road != "free") << "the free road hides the price";
  if (road == "free") c().btnAds->onClick.Invoke();
  if (road == "diamond") c().btnDiamond->btnClick->onClick.Invoke();
  if (road == "close") c().btnClose->onClick.Invoke();
  Seconds(0.1);
  EXPECT_EQ(SpecialBoxes(), k.boxes);
  EXPECT_FLOAT_EQ(G::diamond, k.diamondsAfter);
  EXPECT_EQ(Events(), k.events);
  // Holds for each road: the free one uses the flag up, and the others started with it false.
  EXPECT_FALSE(G::IsSupplyBoxFree);
  // This is the row with 19 diamonds. The refused purchase leaves the popup open, so it has to be
  // closed here before the checks below can find the crate gone and the dimmer off.
  if (k.boxes == 0 && road == "diamond") {
    EXPECT_TRUE(mediator().hasCrate()) << "too few diamonds keep the crate";
    c().btnClose->onClick.Invoke();
  }
  EXPECT_EQ(Crates(), 0) << "every way out removes the crate";
  EXPECT_FALSE(DimmerOn());
}

// Twenty diamonds pay the price exactly and leave 0, while 19 are refused and stay 19. The free
// road reports SupplyVedio without a ShowVedio event, since no video ran.
INSTANTIATE_TEST_SUITE_P(Roads, SupplyCrateRoads,
                         ::testing::Values(Road{"free", 0, 3, 0, {"SupplyVedio"}},
                                           Road{"diamond", 20, 3, 0, {"SupplyVedio", "SupplyDiamond"}},
                                           Road{"diamond", 19, 0, 19, {}}, Road{"close", 50, 0, 50, {}}));

TEST_F(SupplyCratePopup, AVideoWithoutRewardLeavesTheCrateAttached) {
  Tap();
  Seconds(0.15);
  mediator().AdsCallback(false);
  EXPECT_TRUE(mediator().hasCrate());
  EXPECT_TRUE(Registered<SupplyCrateView>()->Root()->activeSelf());
  // The crate must still stand on the board, so the player can try again or close.
  EXPECT_EQ(Crates(), 1);
  EXPECT_TRUE(Events().empty());
}

}  // namespace
