/*
 * Drives the banner with gold and diamond notices and checks its texts, its pulse, the notices it
 * passes on and the icons that fly to it. Balances live in static fields of GameGlobalData, so a
 * test writes the field first and then sends SET_GOLD or SET_DIAMOND to have the banner read it.
 * Icon flights start from the two UPDATE_ANIM notices and end in those same balance notices, which
 * lets a test mediator catch icons at the moment they land.
 */
#include "IdleScreenFixture.h"
#include "core/base/GameUtils.h"
#include "economy/CoinAnimArg.h"
#include "economy/float/FloatDiamond.h"
#include "economy/float/FloatGold.h"
#include "economy/float/FloatItemMgr.h"
#include "economy/merge/BoardTypes.h"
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
  // The fraction is cut off, not rounded: 12.9 reads 12, and further down 7.5 reads 7.
  EXPECT_EQ(c().txtDiamond->text(), "12");
  EXPECT_EQ(c().txtSecoundGold->text(),
            engine::Format(LanguageConfig::topbanner_second, GameUtils::DoubleToUnit3(0)));
}

// At each balance answer, how many icons of the kind stand exactly on the banner's counter: an icon
// answers when it lands, so these are the landings.
class Landings : public engine::mvc::Mediator {
 public:
  Landings(engine::Object& layer, TopBannerViewComponent& banner)
      : Mediator("TestLandings"), layer_(layer), banner_(banner) {}
  std::vector<std::string> ListNotificationInterests() const override { return {"SET_GOLD", "SET_DIAMOND"}; }
  void HandleNotification(const engine::mvc::Notification& n) override {
    bool gold = n.name() == "SET_GOLD";
    glm::vec3 counter = (gold ? banner_.tranGold : banner_.tranDiamond)->transform().position();
    for (auto& icon : layer_.children()) {
      // Switched-off icons are skipped, so one that landed earlier and stayed in the layer is not
      // counted again.
      if (!icon->activeSelf()) continue;
      // Gold and diamond icons share the layer; the component on the icon tells the kinds apart.
      if (gold ? !icon->GetComponent<FloatGold>() : !icon->GetComponent<FloatDiamond>()) continue;
      glm::vec3 at = icon->transform().position();
      // Only x and y are compared, so a difference in depth between the icon and the counter does
      // not matter.
      if (glm::distance(glm::vec2(at), glm::vec2(counter)) < 1e-3f) ++(gold ? gold_ : diamond_);
    }
  }
  int gold_ = 0, diamond_ = 0;

 private:
  engine::Object& layer_;
  TopBannerViewComponent& banner_;
};

TEST_F(TopBanner, FlyingIconsLandOnItsCountersWhileItIsRegistered) {
  engine::Transform& layer120 = UIViewManager::Instance().GetLayerTran(120);
  RegisterBoardTypes();  // the icons' behaviours
  FloatItemMgr::Instance().Init(layer120);
  auto active = [&] {
    int n = 0;
    for (auto& icon : layer120.object().children()) n += icon->activeSelf();
    return n;
  };
  Open();
  auto landings = std::make_unique<Landings>(layer120.object(), c());
  // The reference is taken before the pointer is moved. The facade then owns the mediator, but the
  // object itself stays where it is, so its counts can still be read.
  Landings& seen = *landings;
  ApplicationFacade::Instance().RegisterMediator(std::move(landings));

  Send("GOLD_UPDATE_ANIM", CoinAnimArg{50, {0, -2}});
  Send("DIAMOND_UPDATE_ANIM", CoinAnimArg{5, {1, -3}});
  Seconds(2);
  EXPECT_EQ(seen.gold_, 5) << "five gold icons on the gold counter";
  EXPECT_EQ(seen.diamond_, 5) << "five diamonds on the diamond counter";
  EXPECT_EQ(active(), 0);

  // Hidden during a battle, the banner still receives them.
  UIViewManager::Instance().HideView<TopBannerView>();
  Send("GOLD_UPDATE_ANIM", CoinAnimArg{50, {0, -2}});
  Seconds(2);
  // The count runs on from the first flight: 5 + 5 = 10.
  EXPECT_EQ(seen.gold_, 10);

  // Removed, it receives none: the payment arrives without icons.
  GameGlobalData::gold = 0;
  UIViewManager::Instance().RemoveView(UIViewManager::KeyOf<TopBannerView>());
  EXPECT_EQ(ApplicationFacade::Instance().RetrieveMediator(TopBannerMediate::NAME), nullptr);
  Send("GOLD_UPDATE_ANIM", CoinAnimArg{50, {0, -2}});
  Send("DIAMOND_UPDATE_ANIM", CoinAnimArg{5, {0, 0}});
  // No frame has been stepped since the two sends, so the 50 gold checked next is credited at once
  // and does not wait for a landing.
  EXPECT_EQ(active(), 0);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 50);
}

TEST_F(TopBanner, EveryGoldChangeIsPassedOnInOrderEvenWhenTheValueStaysTheSame) {
  Open();
  auto& rec = Watch({"MAIN_SET_BUY_PLANE_STATUS", "SHOP_VIEW_BUY_PLANE_STATUS", "WEAPON_VIEW_REFRESH"});
  Send("SET_GOLD");
  Send("SET_GOLD");
  EXPECT_EQ(rec.Names(), (std::vector<std::string>{"MAIN_SET_BUY_PLANE_STATUS", "SHOP_VIEW_BUY_PLANE_STATUS",
                                                   "WEAPON_VIEW_REFRESH", "MAIN_SET_BUY_PLANE_STATUS",
                                                   "SHOP_VIEW_BUY_PLANE_STATUS", "WEAPON_VIEW_REFRESH"}));
  // Cleared so that the next list holds only what SET_DIAMOND causes: one notice, against three
  // for gold.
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
  // 0.05 s falls inside the 0.2 s pulse, so the second change arrives while the first pulse is
  // still running.
  Seconds(0.05);
  GameGlobalData::gold = 20;
  Send("SET_GOLD");
  EXPECT_EQ(c().txtGold->text(), GameUtils::DoubleToUnit3(20));
  float peak = 0;
  for (int f = 0; f < 30; ++f) {
    rt.StepFrames(1);
    peak = std::max(peak, GoldScale());
  }
  // The highest scale stays near 1.2, so the second change does not add its growth on top of the
  // first.
  EXPECT_NEAR(peak, 1.2f, 0.02f);
  EXPECT_FLOAT_EQ(GoldScale(), 1.0f);  // one pulse of 0.2 s, not a second one after it
}

TEST_F(TopBanner, TheDiamondButtonOpensTheVideoDiamondPacks) {
  Register<PurchaseView>();
  Open();
  auto& rec = Watch({"PURCHASE_VIEW_INIT"});
  c().btnAddDiamond->onClick.Invoke();
  // The gold button is clicked as well; the single recorded notice shows that it does not open the
  // purchase view.
  c().btnAddGold->onClick.Invoke();
  EXPECT_EQ(rec.Names(), std::vector<std::string>{"PURCHASE_VIEW_INIT"});
  EXPECT_TRUE(Registered<PurchaseView>()->IsShow());
}

}  // namespace
