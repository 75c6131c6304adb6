// The currency command: the eleven names, the animated payments (credited in whole at once, the
// icons only show them) and a body of the wrong kind.
#include "BoardFixture.h"
#include "economy/CoinAnimArg.h"
#include "economy/CoinCommand.h"
#include "engine/log/Log.h"

namespace {

using board::BoardTest;
using board::G;

// Sends currency notifications through the facade and checks what they leave behind: the balances
// in G, the icons active on layer120 and the SET_ answers the recorder counts. SetUp builds the
// board first and then puts a banner with a gold and a diamond counter into the scene, whose
// landing points the animated payments fly to. The tests start from 1000 gold and 10 diamonds, so
// an expected total is counted from those unless the test sets its own.
class Coins : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    Build();
    banner = &engine::Object::Create(runtime_->scene(), "TopBanner");
    gold = &engine::Object::Create(runtime_->scene(), "gold", banner);
    gold->transform().localPosition = {-3, 8, 0};
    diamond = &engine::Object::Create(runtime_->scene(), "diamond", banner);
    diamond->transform().localPosition = {3, 8, 0};
    // What the top banner registers when its mediator is.
    FloatItemMgr::Instance().SetLandingPoint(FloatItemMgr::Kind::Gold, gold);
    FloatItemMgr::Instance().SetLandingPoint(FloatItemMgr::Kind::Diamond, diamond);
    G::gold = 1000;
    G::diamond = 10;
  }
  void Send(const std::string& name, engine::mvc::Body body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }
  // Inactive children are left out, because an icon that has gone back to its pool may still hang
  // on the layer, switched off.
  int Icons() {
    int n = 0;
    for (auto& ch : layer120->children()) n += ch->activeSelf();
    return n;
  }

  engine::Object* banner = nullptr;
  engine::Object* gold = nullptr;
  engine::Object* diamond = nullptr;
};

TEST_F(Coins, PlainChangesAddTheSignedAmountAndAnswer) {
  // Gold travels as a double and diamonds as a float, so the form of these literals matters: a
  // body of another kind is ignored.
  Send("GOLD_UPDATE", -1500.0);
  EXPECT_DOUBLE_EQ(G::gold, -500) << "no lower bound";
  Send("DIAMOND_UPDATE", 2.5f);
  EXPECT_FLOAT_EQ(G::diamond, 12.5f);
  G::sceneBuffBattleGold = 1.2;
  // The battle factor of the scene applies here: 100 * 1.2 = 120.
  Send("TEMP_GOLD_ADD", 100.0);
  EXPECT_DOUBLE_EQ(G::tempGold, 120);
  Send("TEMP_DIAMOND_ADD", 3.0f);
  EXPECT_FLOAT_EQ(G::tempDiamond, 3);
  Send("TEMP_PLANE_GIFT_ADD");
  EXPECT_EQ(G::tempPlaneGift.size(), 1u);
  EXPECT_EQ(recorder->Count("SET_GOLD"), 1);
  EXPECT_EQ(recorder->Count("SET_DIAMOND"), 1);
  EXPECT_EQ(recorder->Count("SET_TEMP_GOLD"), 1);
  EXPECT_EQ(recorder->Count("SET_TEMP_DIAMOND"), 1);
  EXPECT_EQ(recorder->Count("SET_TEMP_PLANE_GIFT"), 1);
}

TEST_F(Coins, AnAnimatedPaymentIsCreditedAtOnceAndItsIconsLandOnTheBanner) {
  Send("GOLD_UPDATE_ANIM", CoinAnimArg{50, {0, -2}});
  EXPECT_DOUBLE_EQ(G::gold, 1050) << "a quit or a save now keeps the whole amount";
  EXPECT_EQ(Icons(), CoinCommand::kShares);
  // Saved while the icons are still in flight, so the stored 1050 shows that the credit does not
  // wait for them.
  GameDataManager::Instance().SaveData();
  EXPECT_DOUBLE_EQ(GamePrefsHelper::Instance().GetGold(), 1050);
  Seconds(2);
  EXPECT_EQ(Icons(), 0) << "every icon landed and went back to its pool";
  EXPECT_DOUBLE_EQ(G::gold, 1050);
  // One answer for the credit itself and one more for each share.
  EXPECT_EQ(recorder->Count("SET_GOLD"), 1 + CoinCommand::kShares);
}

TEST_F(Coins, DiamondsInSharesAddUpExactly) {
  G::diamond = 0.1f;
  Send("DIAMOND_UPDATE_ANIM", CoinAnimArg{16, {0, 0}});
  Seconds(2);
  EXPECT_FLOAT_EQ(G::diamond, 0.1f + 16.0f);
  G::diamond = 0;
  Send("DIAMOND_UPDATE_ANIM", CoinAnimArg{7, {0, 0}});
  // Compared exactly and with no wait after the send: the whole 7 is there before an icon lands,
  // with no rounding left by the shares.
  EXPECT_EQ(G::diamond, 7.0f);
}

TEST_F(Coins, WithoutTheBannerThePaymentStillArrives) {
  engine::log::LogCapture log;
  runtime_->scene().Destroy(*banner);  // its counters go with it, at the end of the frame
  // The banner goes at the end of the frame, so one frame has to pass before the payments are
  // sent. The gold and diamond pointers must not be used after it.
  Frames(1);
  // This name takes a bare double without a start position: 1000 + 250 = 1250.
  Send("COIN_ADD_ANIM", 250.0);
  Send("DIAMOND_UPDATE_ANIM", CoinAnimArg{4, {0, 0}});
  EXPECT_DOUBLE_EQ(G::gold, 1250);
  EXPECT_FLOAT_EQ(G::diamond, 14);
  EXPECT_EQ(Icons(), 0);
  EXPECT_TRUE(log.Contains("no top banner to fly the gold to; paid without icons"));
  EXPECT_TRUE(log.Contains("no top banner to fly the diamonds to; paid without icons"));
}

TEST_F(Coins, ABodyOfTheWrongKindChangesNothing) {
  Send("GOLD_UPDATE", 5);  // an int, not a double
  // A double where diamonds take a float; the value is not converted.
  Send("DIAMOND_UPDATE", 5.0);
  Send("GOLD_UPDATE_ANIM", 5.0);
  Send("COIN_OFFLINE_ADD", 2.0);
  EXPECT_DOUBLE_EQ(G::gold, 1000);
  EXPECT_FLOAT_EQ(G::diamond, 10);
  EXPECT_EQ(recorder->Count("SET_GOLD"), 0);
}

TEST_F(Coins, PlaneGiftsOfABattleBecomeQueuedBattleBoxes) {
  Send("PLANE_GIFT_ADD");
  auto* helper = board().giftMgr()->GetHelper<PlaneMGiftHelper>();
  EXPECT_TRUE(helper->cacheList().empty());
  for (int i = 0; i < 3; ++i) Send("TEMP_PLANE_GIFT_ADD");
  board().OnPause();  // no drain yet
  // While the board is paused the queue can be inspected: three gifts give three entries,
  // planeGift ends empty and the temporary list keeps its three.
  Send("PLANE_GIFT_ADD");
  EXPECT_EQ(helper->weights(),
            (std::vector<int>{PlaneMGiftHelper::Height, PlaneMGiftHelper::Height, PlaneMGiftHelper::Height}));
  EXPECT_TRUE(G::planeGift.empty());
  EXPECT_EQ(G::tempPlaneGift.size(), 3u);
  board().OnResume();
  // Three boxes at 0.05 s each need about 0.15 s, so half a second is ample.
  Seconds(0.5);
  EXPECT_TRUE(helper->cacheList().empty()) << "drained onto the free slots, one each 0.05 s";
  EXPECT_EQ(board().giftMgr()->GetData().size(), 3u);
}

TEST(CoinCommandNames, EveryNameHasItsCase) {
  for (const char* name : {"COIN_OFFLINE_ADD", "COIN_OFFLINE_ADD_ANIM", "COIN_ADD_ANIM", "GOLD_UPDATE",
                           "GOLD_UPDATE_ANIM", "DIAMOND_UPDATE", "DIAMOND_UPDATE_ANIM", "PLANE_GIFT_ADD",
                           "TEMP_GOLD_ADD", "TEMP_DIAMOND_ADD", "TEMP_PLANE_GIFT_ADD"})
    EXPECT_TRUE(CoinCommand::Handles(name)) << name;
  // SET_GOLD is an answer the command sends, not a request it takes.
  EXPECT_FALSE(CoinCommand::Handles("SET_GOLD"));
}

}  // namespace
