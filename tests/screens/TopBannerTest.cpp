#include "IdleScreenFixture.h"
#include "core/base/GameUtils.h"
#include "economy/float/FloatItemMgr.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/idle/IdleViews.h"
#include "screens/idle/TopBannerMediate.h"

namespace {

class TopBanner : public idletest::IdleScreenFixture {
 protected:
  TopBanner() {
    GameGlobalData::speedUpRate = 1;
    Register<TopBannerView>();
  }
  void Open() { UIViewManager::Instance().ShowView<TopBannerView>("TOP_BANNER_VIEW_INIT"); }
  TopBannerViewComponent& c() { return *Registered<TopBannerView>()->component; }
  float GoldScale() { return c().txtGold->object().transform().localScale.x; }
};

TEST_F(TopBanner, OpensWithTheBalancesAndTheGoldPerSecond) {
  GameGlobalData::gold = 1500;
  GameGlobalData::diamond = 12.9f;
  Open();
  EXPECT_EQ(c().txtGold->text(), GameUtils::DoubleToUnit3(1500));
  EXPECT_EQ(c().txtDiamond->text(), "12");
  EXPECT_EQ(c().txtSecoundGold->text(),
            engine::Format(LanguageConfig::topbanner_second, GameUtils::DoubleToUnit3(0)));
}

TEST_F(TopBanner, ItsCountersAreWhereTheFlyingIconsLandWhileItIsRegistered) {
  auto& floats = FloatItemMgr::Instance();
  EXPECT_EQ(floats.LandingPoint(FloatItemMgr::Kind::Gold), nullptr);
  Open();
  ASSERT_NE(c().tranGold, nullptr);
  ASSERT_NE(c().tranDiamond, nullptr);
  EXPECT_EQ(floats.LandingPoint(FloatItemMgr::Kind::Gold), c().tranGold);
  EXPECT_EQ(floats.LandingPoint(FloatItemMgr::Kind::Diamond), c().tranDiamond);
  UIViewManager::Instance().HideView<TopBannerView>();
  EXPECT_EQ(floats.LandingPoint(FloatItemMgr::Kind::Gold), c().tranGold) << "hidden in a battle, still there";
  UIViewManager::Instance().RemoveView(UIViewManager::KeyOf<TopBannerView>());
  EXPECT_EQ(ApplicationFacade::Instance().RetrieveMediator(TopBannerMediate::NAME), nullptr);
  EXPECT_EQ(floats.LandingPoint(FloatItemMgr::Kind::Gold), nullptr);
  EXPECT_EQ(floats.LandingPoint(FloatItemMgr::Kind::Diamond), nullptr);
}

TEST_F(TopBanner, EveryGoldChangeIsPassedOnInOrderEvenWhenTheValueStaysTheSame) {
  Open();
  auto& rec = Watch({"MAIN_SET_BUY_PLANE_STATUS", "SHOP_VIEW_BUY_PLANE_STATUS", "WEAPON_VIEW_REFRESH"});
  Send("SET_GOLD");
  Send("SET_GOLD");
  EXPECT_EQ(rec.Names(), (std::vector<std::string>{"MAIN_SET_BUY_PLANE_STATUS", "SHOP_VIEW_BUY_PLANE_STATUS",
                                                   "WEAPON_VIEW_REFRESH", "MAIN_SET_BUY_PLANE_STATUS",
                                                   "SHOP_VIEW_BUY_PLANE_STATUS", "WEAPON_VIEW_REFRESH"}));
  rec.notices.clear();
  GameGlobalData::diamond = 7.5f;
  Send("SET_DIAMOND");
  EXPECT_EQ(c().txtDiamond->text(), "7");
  EXPECT_EQ(rec.Names(), std::vector<std::string>{"WEAPON_VIEW_REFRESH"});
}

TEST_F(TopBanner, TwoGoldChangesInQuickSuccessionGiveOnePulseAndTheLastValue) {
  Open();
  Seconds(0.5);  // the opening pulse is over
  GameGlobalData::gold = 10;
  Send("SET_GOLD");
  Seconds(0.05);
  GameGlobalData::gold = 20;
  Send("SET_GOLD");
  EXPECT_EQ(c().txtGold->text(), GameUtils::DoubleToUnit3(20));
  float peak = 0;
  for (int f = 0; f < 30; ++f) {
    rt.StepFrames(1);
    peak = std::max(peak, GoldScale());
  }
  EXPECT_NEAR(peak, 1.2f, 0.02f);
  EXPECT_FLOAT_EQ(GoldScale(), 1.0f);  // one pulse of 0.2 s, not a second one after it
}

TEST_F(TopBanner, TheDiamondButtonOpensTheVideoDiamondPacks) {
  Register<PurchaseView>();
  Open();
  auto& rec = Watch({"PURCHASE_VIEW_INIT"});
  c().btnAddDiamond->onClick.Invoke();
  c().btnAddGold->onClick.Invoke();
  EXPECT_EQ(rec.Names(), std::vector<std::string>{"PURCHASE_VIEW_INIT"});
  EXPECT_TRUE(Registered<PurchaseView>()->IsShow());
}

}  // namespace
