// The buy rule over a small plane table of the test's own: buy states, the most favourable plane,
// growing prices and the sale price.
#include <cmath>

#include "BoardFixture.h"
#include "economy/merge/GameMergeRule.h"

namespace {

using board::BoardTest;
using board::G;
using board::Plane;

// Thirteen planes; plane 12's row decides the states at unlockID 12: gold up to 8, plane 9 by
// video, plane 10 for diamonds, and plane 12 is the one its row opens for buying.
std::vector<MergeTargetStruct> FixtureTable(double growth) {
  std::vector<MergeTargetStruct> rows;
  for (int id = 1; id <= 13; ++id) rows.push_back(Plane(id, std::to_string(100 * id * id), growth));
  MergeTargetStruct& twelve = rows[11];
  twelve.GoldMaxLevel = 8;
  twelve.VideoMaxLevel = 9;
  twelve.DiamondMaxLevel = 10;
  twelve.UnLockBuyLevel = 12;
  rows[3].GoldMaxLevel = 3;  // plane 4's row: gold up to plane 3
  rows[2].GoldCost = "1.5K";
  return rows;
}

class BuyRule : public BoardTest {
 protected:
  // The board on the fixture table, every plane's price growing by `growth` per purchase.
  void Make(double growth = 1.07) {
    UsePlaneTable(FixtureTable(growth));
    Build();
  }
  // The game's rule over the board built.
  GameMergeRule rule() { return GameMergeRule(board()); }
};

struct StateCase {
  int id, unlockID, state;
};

TEST_F(BuyRule, StatesFollowTheRowOfTheHighestPlane) {
  Make();
  using R = GameMergeRule;
  const StateCase cases[] = {
      {1, 1, R::BuyGold},  {2, 1, R::Lock},         {12, 12, R::Lock},  {5, 5, R::Lock2},
      {13, 12, R::Lock},   {10, 12, R::BuyDiamond}, {9, 12, R::BuyAds}, {11, 12, R::Lock2},
      {8, 12, R::BuyGold}, {1, 12, R::BuyGold},     {4, 4, R::Lock2},   {3, 4, R::BuyGold},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rule().GetBuyState(c.id, c.unlockID), c.state)
        << "plane " << c.id << " at unlockID " << c.unlockID;
}

TEST_F(BuyRule, GoldPlanesAndTheSearchStart) {
  Make();
  G::unlockID = 12;
  EXPECT_EQ(rule().GetBuyIdByGold(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(rule().GetMinBuyID(), 4);
  G::unlockID = 5;
  EXPECT_EQ(rule().GetMinBuyID(), 1);
}

struct OfferCase {
  std::vector<std::pair<int, float>> prices;  // recorded prices; the other planes cost their row's
  int offered;
};

// unlockID 12 on the fixture table: the search runs over planes 4 to 8 (8 the highest gold plane),
// each purchase raising a price by 7 %. Building one plane 8 costs, at the row prices,
// from 8: 6400; from 7: 4900 x 2.07 = 10143; from 6: 3600 x 4.44 = 15984;
// from 5: 2500 x 10.26 = 25650; from 4: 1600 x 27.89 = 44621.
TEST_F(BuyRule, TheMostFavourablePlaneIsTheCheapestWayToTheHighestGoldPlane) {
  Make();
  G::unlockID = 1;
  EXPECT_EQ(board().GetMostFavorableCostId(), 1);
  G::unlockID = 12;
  const OfferCase cases[] = {
      {{}, 8},
      {{{6, 1000}}, 6},              // 1000 x 4.44 = 4440
      {{{6, 1000}, {4, 100}}, 4},    // 100 x 27.89 = 2789
      {{{7, 3000}}, 7},              // 3000 x 2.07 = 6210
      {{{7, 3200}}, 8},              // 3200 x 2.07 = 6624
      {{{8, 20000}}, 7},             // the highest plane dear: 10143 from plane 7
      {{{8, 20000}, {7, 1e9f}}, 6},  // and plane 7 too: 15984 from plane 6
  };
  for (const auto& c : cases) {
    for (int id = 4; id <= 8; ++id) board().SetTargetCostNoRule(id, static_cast<float>(100 * id * id));
    for (auto [id, price] : c.prices) board().SetTargetCostNoRule(id, price);
    EXPECT_EQ(board().GetMostFavorableCostId(), c.offered) << "case offering " << c.offered;
  }
}

TEST_F(BuyRule, AFavourableCandidateGrowsByTheFactorOfItsOwnRow) {
  std::vector<MergeTargetStruct> rows = FixtureTable(1.07);
  rows[6].GoldDistance = 2.0;  // plane 7's row: plane 6 from it would cost 1000 x 15 = 15000
  UsePlaneTable(rows);
  Build();
  G::unlockID = 12;
  board().SetTargetCostNoRule(6, 1000.0f);
  // Plane 6's own row grows by 1.07: four planes 6 cost 4440, less than one plane 8 at 6400.
  EXPECT_EQ(board().GetMostFavorableCostId(), 6);
  // Plane 7's own row doubles its price: two planes 7 at 1000 cost 3000, less than 4440.
  board().SetTargetCostNoRule(7, 1000.0f);
  EXPECT_EQ(board().GetMostFavorableCostId(), 7);
}

TEST_F(BuyRule, EqualTotalsOfferTheLowerPlaneAndAFactorOfOneUsesTheLimit) {
  Make(1.0);
  G::unlockID = 4;  // gold planes 1 to 3
  // Without growth: four planes 1 at 25, two planes 2 at 50 and one plane 3 at 100 all cost 100.
  for (int id : {1, 2, 3}) board().SetTargetCostNoRule(id, 25.0f * static_cast<float>(1 << (id - 1)));
  EXPECT_EQ(rule().GetMostFavorableCostRatio(1, 3), 4.0f);
  EXPECT_EQ(board().GetMostFavorableCostId(), 1);
  board().SetTargetCostNoRule(1, 26.0f);
  EXPECT_EQ(board().GetMostFavorableCostId(), 2);
}

TEST_F(BuyRule, TheEstimateStaysFiniteForAHugeFactor) {
  Make(1e6);
  float ratio = rule().GetMostFavorableCostRatio(1, 9);
  EXPECT_TRUE(std::isfinite(ratio));
  EXPECT_EQ(ratio, std::numeric_limits<float>::max());
  G::unlockID = 12;
  // Every candidate but the highest is astronomically dear: the highest is offered.
  EXPECT_EQ(board().GetMostFavorableCostId(), 8);
}

TEST_F(BuyRule, PricesGrowByTheFactorOfTheNextRow) {
  Make();
  board().SetTargetCost(3, 1000.0f);
  EXPECT_FLOAT_EQ(board().GetTargetCost(3), 1000.0f * static_cast<float>(1.07));
  EXPECT_FLOAT_EQ(board().GetTargetCost(5), 2500.0f) << "an unbought plane costs its row's price";
  board().SetTargetDiamondCost(2, 11.0f);
  EXPECT_EQ(board().GetTargetDiamondCost(2), std::ceil(11.0f * static_cast<float>(1.1)));
  EXPECT_EQ(board().GetTargetDiamondCost(4), 10.0f);
}

TEST_F(BuyRule, AFactorOfZeroKeepsThePrice) {
  Make(0.0);
  board().SetTargetCost(3, 1000.0f);
  EXPECT_FLOAT_EQ(board().GetTargetCost(3), 1000.0f);
}

TEST_F(BuyRule, TheSaleIsAThirdOfTheNextPlaneReadAsAUnitText) {
  Make();
  // Plane 3's base price is the text "1.5K", which buying reads as 1500.
  EXPECT_FLOAT_EQ(board().GetTargetCost(3), 1500.0f);
  EXPECT_DOUBLE_EQ(rule().GetSaleCost(2), 500.0);
  EXPECT_DOUBLE_EQ(rule().GetSaleCost(4), 2500.0 / 3.0);
}

TEST_F(BuyRule, GiftsHoldTheRowsPlanes) {
  Make();
  G::unlockID = 12;
  G::tempPlaneUpId = {7, 9};
  EXPECT_EQ(rule().GetID4Gift(static_cast<int>(GameMergeRule::GiftType::PlaneUp)), 7);
  G::planeAirdropGift = {5, 6};
  EXPECT_EQ(rule().GetID4Gift(static_cast<int>(GameMergeRule::GiftType::AirDrop)), 5);
  EXPECT_EQ(G::planeAirdropGift, std::vector<int>{6});
  G::planeAirdropGift.clear();
  EXPECT_EQ(rule().GetID4Gift(static_cast<int>(GameMergeRule::GiftType::AirDrop)), 1);
  for (int i = 0; i < 20; ++i) {
    int common = rule().GetID4Gift(static_cast<int>(GameMergeRule::GiftType::Common));
    EXPECT_TRUE(common == 1 || common == 2) << common;
  }
}

}  // namespace
