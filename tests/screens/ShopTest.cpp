/*
 * Drives the shop popup through its own buttons. A test sets the balances and the best unlocked
 * plane, opens the view, clicks a row's button and reads the effect from the global data, the
 * merge board, the recorded notices and the reported events. Rows are reached through the
 * mediator's plane list, and the state of a row is judged by which of its five buttons is active.
 * View and tests share the global data and the board, so unlockID is written before Open, and a
 * price is read before the click that pays it.
 */
#include "PopupFixture.h"
#include "core/base/GameUtils.h"
#include "data/GameDataHelper.h"
#include "economy/merge/MergeGift.h"
#include "economy/merge/MergeGiftMgr.h"
#include "economy/merge/MergePlace.h"
#include "economy/merge/MergeTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/idle/Payment.h"

namespace {

using G = GameGlobalData;

class Shop : public idletest::PopupFixture {
 protected:
  // Plane 12 is the best unlocked one unless a test writes another unlockID before it opens the
  // shop.
  Shop() {
    Register<ShopView>();
    Register<GoldExchangeView>();
    G::unlockID = 12;
  }
  void Open() { UIViewManager::Instance().ShowView<ShopView>("SHOP_VIEW_INIT"); }
  ShopViewMediator& mediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<ShopViewMediator>(ShopViewMediator::NAME);
  }
  // Ids count from 1 and the list from 0, so id 3 is element 2. An id past the list makes at()
  // throw, and so does id 0, which wraps to the largest index.
  ShopPlaneItem& Row(int id) { return *mediator().planeList().at(static_cast<std::size_t>(id - 1)); }
  static bool On(engine::Component* k) { return k && k->object().activeSelf(); }
  // Which button a row shows: "gold", "diamond", "video", "lock", "lock2" or "".
  std::string Shown(int id) {
    // The first active button in this order wins, so a row with two active buttons reports just
    // the earlier one.
    ShopPlaneItem& r = Row(id);
    if (On(r.btnBuyGold)) return "gold";
    if (On(r.btnBuyDiamond)) return "diamond";
    if (On(r.btnBuyAds)) return "video";
    if (On(r.btnLock)) return "lock";
    if (On(r.btnLock2)) return "lock2";
    return "";
  }
};

// With plane 12 the best unlocked: rows up to its GoldMaxLevel for gold, its VideoMaxLevel row for a
// video, its DiamondMaxLevel row for diamonds, the rest up to it locked with a hint, above it hidden.
TEST_F(Shop, EachRowShowsTheStateTheBoardsRuleGives) {
  const MergeTargetStruct& best = GameDataHelper::Instance().GetPlaneStruct(12);
  // These three pin the data that the literal ids below rest on. If the table changes, the test
  // stops here instead of failing row by row.
  ASSERT_EQ(best.GoldMaxLevel, 8);
  ASSERT_EQ(best.VideoMaxLevel, 9);
  ASSERT_EQ(best.DiamondMaxLevel, 10);
  Open();
  ASSERT_EQ(mediator().planeList().size(), G::mergeTargetJson().size());
  for (int id = 1; id <= 8; ++id) EXPECT_EQ(Shown(id), "gold") << id;
  EXPECT_EQ(Shown(9), "video");
  EXPECT_EQ(Shown(10), "diamond");
  EXPECT_EQ(Shown(11), "lock2");
  EXPECT_EQ(Shown(12), "lock2") << "its own UnLockBuyLevel is not 12";
  EXPECT_EQ(Shown(13), "lock");
  EXPECT_EQ(Row(13).txtName->text(), "?????");
  EXPECT_EQ(Row(13).imgIcon->color(), glm::vec4(0.24705882f, 0.25490198f, 0.27450982f, 1.0f));
  EXPECT_EQ(Row(11).txtLockPlane->text(),
            std::to_string(GameDataHelper::Instance().GetPlaneStruct(11).UnLockBuyLevel));
  float price = GameDataHelper::Instance().GetPlaneCost(MergeSystem::Instance().GetTargetCost(3));
  EXPECT_EQ(Row(3).btnBuyGold->txtContent->text(), GameUtils::FloatToUnit(price));
  EXPECT_EQ(Row(9).txtAds->text(), LanguageConfig::common_vedioFree);
  // A second opening refreshes the same rows.
  mediator().ClickClose();
  Open();
  EXPECT_EQ(mediator().planeList().size(), G::mergeTargetJson().size());
}

TEST_F(Shop, WithOnlyPlaneOneUnlockedTheFirstRowIsForGoldAndTheRestHidden) {
  G::unlockID = 1;
  Open();
  EXPECT_EQ(Shown(1), "gold");
  for (int id = 2; id <= 5; ++id) EXPECT_EQ(Shown(id), "lock") << id;
}

TEST_F(Shop, AGoldPurchasePutsABoxHoldingThePlaneAndChargesThePrice) {
  G::gold = 1e9;
  Open();
  // Read before the click, because the purchase raises what GetTargetCost returns: a price of
  // 1,000 would be followed by a cost of 1,074.5.
  float price = GameDataHelper::Instance().GetPlaneCost(MergeSystem::Instance().GetTargetCost(3));
  Row(3).btnBuyGold->btnClick->onClick.Invoke();
  EXPECT_EQ(BoxesHolding(3), 1);
  EXPECT_DOUBLE_EQ(G::gold, 1e9 - price);
  EXPECT_EQ(CountEvent("ShopBuyByGold"), 1);
  EXPECT_FLOAT_EQ(MergeSystem::Instance().GetTargetCost(3), static_cast<float>(price * 1.0745f))
      << "the next price grows by the next row's factor";
}

TEST_F(Shop, ShortOfGoldOrOfRoomNothingIsCharged) {
  auto& rec = Watch({"TIP_VIEW_SHOW", "GOLD_UPDATE", "DIAMOND_UPDATE"});
  G::gold = 0;
  G::diamond = 0;
  G::venomLevelID = 0;
  Open();
  Row(3).btnBuyGold->btnClick->onClick.Invoke();
  ASSERT_NE(rec.Last<std::string>("TIP_VIEW_SHOW"), nullptr);
  EXPECT_EQ(*rec.Last<std::string>("TIP_VIEW_SHOW"), LanguageConfig::common_notEnoughgold);
  Row(10).btnBuyDiamond->btnClick->onClick.Invoke();
  EXPECT_EQ(*rec.Last<std::string>("TIP_VIEW_SHOW"), LanguageConfig::common_notEnoughDiamond);
  // Both balances are now ample, so the full board is the one reason left for a refusal.
  G::gold = 1e9;
  G::diamond = 1000;
  FillBoard();
  // With plane 12 unlocked, row 3 offers gold, row 10 diamonds and row 9 a video, so the three ids
  // cover the three ways to buy.
  for (int id : {3, 10, 9}) {
    ShopPlaneItem& r = Row(id);
    (id == 3 ? r.btnBuyGold : id == 10 ? r.btnBuyDiamond : r.btnBuyAds)->btnClick->onClick.Invoke();
    EXPECT_EQ(*rec.Last<std::string>("TIP_VIEW_SHOW"), LanguageConfig::shop_placeFull) << id;
  }
  // The counts span the whole test, so neither the clicks with empty balances nor those on the
  // full board may have announced a change.
  EXPECT_EQ(rec.Count("GOLD_UPDATE"), 0);
  EXPECT_EQ(rec.Count("DIAMOND_UPDATE"), 0);
}

TEST_F(Shop, ADiamondPurchasePutsABoxAndPaysTheDiamondPrice) {
  G::diamond = 1000;
  Open();
  float cost = MergeSystem::Instance().GetTargetDiamondCost(10);
  Row(10).btnBuyDiamond->btnClick->onClick.Invoke();
  EXPECT_EQ(BoxesHolding(10), 1);
  EXPECT_FLOAT_EQ(G::diamond, 1000 - cost);
  EXPECT_EQ(CountEvent("ShopBuyByDiamond"), 1);
}

TEST_F(Shop, AVideoGivesABoxOfItsRowsPlaneAndReportsTheVideo) {
  Open();
  Row(9).btnBuyAds->btnClick->onClick.Invoke();
  EXPECT_EQ(BoxesHolding(9), 1);
  auto events = Events();
  // Compares the last two events alone: the order within this pair matters, whatever was reported
  // before it does not.
  EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()),
            (std::vector<std::string>{"ShopBuyByADS", "ShowVedio:shopbuy"}));
  // Calling the callback with false stands for a video that ended without its reward. The count
  // stays at the one box the click gave.
  mediator().AdCallback(9, false);
  EXPECT_EQ(BoxesHolding(9), 1) << "no reward, no box";
}

// The board can fill while the video plays: the plane then waits in the gift queue instead of
// being dropped or spawned without a slot.
TEST_F(Shop, AVideoRewardOnABoardFilledMeanwhileIsParked) {
  Open();
  FillBoard();
  std::size_t before = Queued();
  std::vector<int> boxes = Boxes();
  mediator().AdCallback(9, true);
  EXPECT_EQ(Queued(), before + 1);
  EXPECT_EQ(Boxes(), boxes) << "nothing stands on the board without a slot";
  const auto& queue = MergeSystem::Instance().giftMgr()->giftHelper()->cacheList();
  ASSERT_FALSE(queue.empty());
  EXPECT_EQ(queue.front(), (PlaneMGiftHelper::Entry{PlaneMGiftHelper::Supply, 1, 9}))
      << "the entry holds the row's plane and opens as the shop's kind-1 box";
  // The slot that frees first gets that box, holding that plane.
  auto& board = MergeSystem::Instance();
  // The loop stops at the first plane it finds, so one slot frees on a board that was full and the
  // queued box has a single place to go.
  for (MergePlace* p : board.GetAllPlaces())
    if (auto* plane = p->GetTarget<MergeTarget>()) {
      board.Remove(*plane);
      break;
    }
  Seconds(0.1);
  EXPECT_EQ(BoxesHolding(9), 1);
  EXPECT_EQ(Queued(), before);
}

TEST_F(Shop, GoldChangesRefreshTheRowsOnTheFirstAndThenEverySixth) {
  G::gold = 0;
  Open();
  auto tint = [&] { return Row(3).btnBuyGold->txtContent->color(); };
  EXPECT_EQ(tint(), idle::kPriceShort);
  G::gold = 1e9;
  Send("SHOP_VIEW_BUY_PLANE_STATUS");
  EXPECT_EQ(tint(), idle::kPriceWhite) << "the first change refreshes";
  G::gold = 0;
  // The balance is already 0 here, so a label that is still white proves these changes, the second
  // to the sixth, left the row untouched.
  for (int i = 0; i < 5; ++i) Send("SHOP_VIEW_BUY_PLANE_STATUS");
  EXPECT_EQ(tint(), idle::kPriceWhite) << "the next five do not";
  Send("SHOP_VIEW_BUY_PLANE_STATUS");
  EXPECT_EQ(tint(), idle::kPriceShort) << "the seventh does";
}

}  // namespace
