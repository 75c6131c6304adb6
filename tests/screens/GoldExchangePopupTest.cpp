/*
 * Tests the popup that sells gold for a video or for diamonds, with amounts taken from what the
 * planes on the board earn. The tests put a known plane on the board, open the popup through
 * GoldExchangeManager and press its tier buttons. They then compare balances, labels, toasts and
 * reported events. Tiers 1 and 2 pay a quarter of an hour's earnings, tier 3 a half and tier 4 the
 * whole. The labels keep the figures of the first opening, while a purchase uses the earnings at
 * the moment of the click.
 */
#include "PopupFixture.h"
#include "core/base/GameUtils.h"
#include "economy/GoldExchangeManager.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/idle/Payment.h"

namespace {

using G = GameGlobalData;

// One hour of plane 12 alone: 9,080 gold a second.
constexpr double kHour = 9080.0 * 3600;

class GoldExchangePopup : public idletest::PopupFixture {
 protected:
  GoldExchangePopup() {
    Register<GoldExchangeView>();
    G::venomLevelID = 20;  // virus level 21: past the exchange's opening level
  }
  // As a short gold purchase opens it.
  void Open() { GoldExchangeManager::Instance().CheckAndShow(); }
  GoldExchangeViewComponent& c() { return *Registered<GoldExchangeView>()->component; }
  GoldExchangeViewMediator& mediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<GoldExchangeViewMediator>(
        GoldExchangeViewMediator::NAME);
  }
  // Tiers count from 1 to 4 as in the button names; any other number would read outside the array.
  engine::Button* Tier(int t) {
    engine::Button* b[] = {c().btn_buy1, c().btn_buy2, c().btn_buy3, c().btn_buy4};
    return b[t - 1];
  }
  void Close() { c().close->onClick.Invoke(); }
};

// The hour is 9,080 x 3,600 = 32,688,000 gold, so the quarter is 8,172,000 and the half
// 16,344,000.
TEST_F(GoldExchangePopup, OpensWithQuarterHalfAndWholeHoursOfTheBoardsBaseEarnings) {
  OnlyPlane(12);
  G::speedUpRate = 2;  // neither the speed-up nor buffs count
  // Equal to the third price, so one balance covers a price below it, one that matches it and one
  // above it.
  G::diamond = 36;
  Open();
  EXPECT_TRUE(mediator().isInit());
  EXPECT_TRUE(DimmerOn());
  EXPECT_DOUBLE_EQ(GoldExchangeViewMediator::GetOneHourGold(), kHour);
  EXPECT_EQ(c().txt_earing_1->text(), GameUtils::DoubleToUnit3(8172000.0));
  EXPECT_EQ(c().txt_earing_2->text(), GameUtils::DoubleToUnit3(8172000.0));
  EXPECT_EQ(c().txt_earing_3->text(), GameUtils::DoubleToUnit3(16344000.0));
  EXPECT_EQ(c().txt_earing_4->text(), GameUtils::DoubleToUnit3(32688000.0));
  EXPECT_EQ(c().txt_cost1->text(), LanguageConfig::common_vedioFree);
  EXPECT_EQ(c().txt_cost2->text(), "20");
  EXPECT_EQ(c().txt_cost3->text(), "36");
  EXPECT_EQ(c().txt_cost4->text(), "64");
  EXPECT_EQ(c().txt_cost2->color(), idle::kPriceWhite);
  EXPECT_EQ(c().txt_cost3->color(), idle::kPriceWhite) << "a balance equal to the price is enough";
  EXPECT_EQ(c().txt_cost4->color(), idle::kPriceShort);
  EXPECT_EQ(c().txt_detail1->text(), engine::Format(LanguageConfig::goldEx_detail3, 15));
  EXPECT_EQ(c().txt_detail3->text(), engine::Format(LanguageConfig::goldEx_detail3, 30));
  EXPECT_EQ(c().txt_detail4->text(), engine::Format(LanguageConfig::goldEx_detail1, 1.0));
  EXPECT_TRUE(c().anim_AdbtnAnim->enabled()) << "the video is ready";
}

// Each tier pays its share of the hour, takes its price and stays open for the next purchase.
TEST_F(GoldExchangePopup, EachTierPaysItsShareAndTakesItsPrice) {
  struct Case {
    int tier;
    float diamondsLeft;
    double gold;
    std::vector<std::string> events;
  };
  for (const Case& k :
       {Case{1, 64, 8172000, {"GoldExchangeVedio", "ShowVedio:goldexchange"}},
        Case{2, 44, 8172000, {"GoldExchangeDiamond1"}}, Case{3, 28, 16344000, {"GoldExchangeDiamond2"}},
        Case{4, 0, 32688000, {"GoldExchangeDiamond3"}}}) {
    OnlyPlane(12);
    // Both balances are set again for each case, so the expected values are the result of a single
    // purchase: 64 - 20 = 44, 64 - 36 = 28 and 64 - 64 = 0. The video tier leaves all 64.
    G::gold = 0;
    G::diamond = 64;
    Open();
    // Events pile up over the cases, so only those after this mark are compared, including their
    // order.
    std::size_t before = Events().size();
    Tier(k.tier)->onClick.Invoke();
    EXPECT_DOUBLE_EQ(G::gold, k.gold) << "tier " << k.tier;
    EXPECT_FLOAT_EQ(G::diamond, k.diamondsLeft) << "tier " << k.tier;
    EXPECT_TRUE(mediator().isInit()) << "tier " << k.tier;
    auto events = Events();
    EXPECT_EQ(std::vector<std::string>(events.begin() + static_cast<long>(before), events.end()), k.events);
    Close();
  }
}

TEST_F(GoldExchangePopup, ADiamondShortTierGivesTheToastAndPaysNothing) {
  auto& rec = Watch({"TIP_VIEW_SHOW", "COIN_ADD_ANIM", "DIAMOND_UPDATE"});
  OnlyPlane(12);
  // One diamond short of the top price of 64.
  G::diamond = 63;
  Open();
  Tier(4)->onClick.Invoke();
  EXPECT_FLOAT_EQ(G::diamond, 63.0f);
  // The toast is the only event of the three watched, so neither the coin animation nor a balance
  // update was sent.
  EXPECT_EQ(rec.Names(), std::vector<std::string>{"TIP_VIEW_SHOW"});
  EXPECT_EQ(*rec.Last<std::string>("TIP_VIEW_SHOW"), LanguageConfig::common_notEnoughDiamond);
  // Paying 36 of 63 leaves 27, which no longer covers this same tier, so its price has to change
  // colour while the popup stays open.
  Tier(3)->onClick.Invoke();
  EXPECT_FLOAT_EQ(G::diamond, 27.0f);
  EXPECT_EQ(c().txt_cost3->color(), idle::kPriceShort) << "tinted again after paying";
}

// With nothing earning on the board a diamond tier would take diamonds for no gold: it refuses.
TEST_F(GoldExchangePopup, WithNothingEarningTheDiamondTiersRefuseAndKeepTheDiamonds) {
  auto& rec = Watch({"TIP_VIEW_SHOW", "COIN_ADD_ANIM", "DIAMOND_UPDATE"});
  auto& board = MergeSystem::Instance();
  for (MergeTarget* t : board.targetMgr()->GetList()) board.Remove(*t);
  // Enough for each of the diamond prices, so a refusal here can only come from the missing
  // earnings.
  G::diamond = 100;
  Open();
  EXPECT_EQ(c().txt_earing_4->text(), GameUtils::DoubleToUnit3(0));
  for (int tier : {2, 3, 4}) {
    Tier(tier)->onClick.Invoke();
    EXPECT_FLOAT_EQ(G::diamond, 100.0f) << "tier " << tier;
  }
  EXPECT_EQ(rec.Count("DIAMOND_UPDATE"), 0);
  EXPECT_EQ(rec.Count("COIN_ADD_ANIM"), 0);
  // One toast for each refused tier.
  EXPECT_EQ(rec.Count("TIP_VIEW_SHOW"), 3);
  EXPECT_EQ(*rec.Last<std::string>("TIP_VIEW_SHOW"), LanguageConfig::goldEx_noEarning);
  EXPECT_TRUE(Events().empty());
}

TEST_F(GoldExchangePopup, ASecondOpeningKeepsTheLabelsAndEachPurchasePaysFromTheEarningsNow) {
  OnlyPlane(12);
  G::gold = 0;
  G::diamond = 20;
  Open();
  // The better plane arrives while the popup is open, and opening it again must not renew the
  // labels: they still show plane 12's hour.
  OnlyPlane(13);
  Open();
  EXPECT_EQ(c().txt_earing_4->text(), GameUtils::DoubleToUnit3(32688000.0));
  double hour13 = GoldExchangeViewMediator::GetOneHourGold();
  // If both planes earned the same, the last check could not tell the current earnings from the
  // labelled ones.
  ASSERT_GT(hour13, kHour);
  Tier(2)->onClick.Invoke();
  EXPECT_DOUBLE_EQ(G::gold, hour13 * 0.25);
}

TEST_F(GoldExchangePopup, AVideoWithoutItsRewardChangesNothingAndTheCloseTurnsTheDimmerOff) {
  auto& rec = Watch({"COIN_ADD_ANIM"});
  OnlyPlane(12);
  Open();
  // Calls the callback directly with false, standing for a video that ended without its reward;
  // the popup has to stay open.
  mediator().AdCallback(false);
  EXPECT_EQ(rec.Count("COIN_ADD_ANIM"), 0);
  EXPECT_TRUE(mediator().isInit());
  Close();
  EXPECT_FALSE(mediator().isInit());
  EXPECT_FALSE(DimmerOn());
  EXPECT_FALSE(Registered<GoldExchangeView>()->Root()->activeSelf());
}

}  // namespace
