/*
 * Checks the shop where diamonds buy scenes, each with a lasting effect such as higher earnings or
 * cheaper planes. Opening it lists a cell for each scene that has a price; the selected cell
 * decides what the one shared buy button shows and buys. A purchase lowers the global diamonds,
 * appends the id to sceneBoughtIDs and applies the effect. Balance and owned scenes are globals,
 * so a test sets them before opening.
 */
#include "PopupFixture.h"
#include "core/widgets/UIButtonWithMultiple.h"
#include "core/widgets/UIImageWithText.h"
#include "economy/EarningBuffManager.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"

namespace {

using G = GameGlobalData;

class SceneShop : public idletest::PopupFixture {
 protected:
  SceneShop() {
    Register<SceneView>();
    // The two free scenes count as owned from the start, so a purchase is appended after them.
    G::sceneBoughtIDs = {1, 4};
  }
  static void Open() { UIViewManager::Instance().ShowView<SceneView>("SCENE_VIEW_INIT"); }
  SceneViewComponent& c() { return *Registered<SceneView>()->component; }
  SceneViewMediator& mediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<SceneViewMediator>(SceneViewMediator::NAME);
  }
  // Takes the position in the list, not the scene id: cell 0 is scene 2 and cell 3 is scene 6. A
  // position out of range throws.
  SceneViewItem& Cell(std::size_t i) { return *mediator().list().at(i); }
  engine::Label& Price() { return *c().btnBuy->txtContents.front(); }
  bool ShowsBought() {
    return c().btnBuy->imgContents.at(SceneViewMediator::STATE_USING)->object().activeSelf();
  }
  // Both overloads treat a null pointer as not shown, so an unassigned reference fails an
  // expectation of true instead of crashing the test.
  static bool On(engine::Component* k) { return k && k->object().activeSelf(); }
  static bool On(engine::Object* o) { return o && o->activeSelf(); }
};

// The free scenes 1 and 4 have no cell; the others show in table order with name, effect and picture.
TEST_F(SceneShop, OnlyScenesWithAPriceHaveACell) {
  Open();
  EXPECT_TRUE(DimmerOn());
  // Has to stop the test on failure, because the cells are read by position below.
  ASSERT_EQ(mediator().list().size(), 4u);
  std::vector<int> ids;
  for (SceneViewItem* cell : mediator().list()) ids.push_back(cell->id);
  EXPECT_EQ(ids, (std::vector<int>{2, 3, 5, 6}));
  EXPECT_EQ(Cell(0).txtName->text(), LanguageConfig::scene_bg_star);
  EXPECT_EQ(Cell(0).txtEffect->text(), engine::Format(LanguageConfig::scene_buff_plane, 10.0));
  EXPECT_EQ(Cell(3).txtName->text(), LanguageConfig::scene_bg_Plain);
  EXPECT_EQ(Cell(3).imgMap->texture(), "scene_rec_6");
  EXPECT_TRUE(On(Cell(0).objSelect));
  EXPECT_FALSE(On(Cell(1).objSelect));
  EXPECT_FALSE(On(Cell(0).imgUsing)) << "not bought yet";
  EXPECT_EQ(Cell(0).imgUsing->txtConten->text(), LanguageConfig::scene_buff_Activated);
  c().btnClose->onClick.Invoke();
  EXPECT_FALSE(DimmerOn());
}

// A price equal to the balance is affordable; one diamond short is red and toasts.
TEST_F(SceneShop, ThePriceIsWhiteUpToTheBalanceAndRedAboveIt) {
  auto& rec = Watch({"TIP_VIEW_SHOW"});
  G::diamond = 99;
  Open();
  EXPECT_EQ(Price().text(), "100");
  EXPECT_EQ(Price().color(), glm::vec4(1, 0, 0, 1));
  // The click is still accepted while the price is red; it answers with the toast and leaves the
  // owned scenes as they were.
  c().btnBuy->btnClick->onClick.Invoke();
  ASSERT_NE(rec.Last<std::string>("TIP_VIEW_SHOW"), nullptr);
  EXPECT_EQ(*rec.Last<std::string>("TIP_VIEW_SHOW"), LanguageConfig::common_notEnoughDiamond);
  EXPECT_EQ(G::sceneBoughtIDs, (std::vector<int>{1, 4}));
  G::diamond = 100;
  // The shop is still open here: opening it again is enough to weigh the price of 100 against the
  // new balance.
  Open();
  EXPECT_EQ(Price().color(), glm::vec4(1, 1, 1, 1));
}

// Buying scene 2 (earnings +10 %) pays its price, adds the permanent boost, shows the badge and the
// bought state; a second click does nothing.
TEST_F(SceneShop, BuyingAppliesTheEffectOnceAndMarksTheScene) {
  auto& rec = Watch({"TIP_VIEW_SHOW", "DIAMOND_UPDATE"});
  G::diamond = 150;
  Open();
  c().btnBuy->btnClick->onClick.Invoke();
  // 150 diamonds less the price of 100.
  EXPECT_FLOAT_EQ(G::diamond, 50);
  EXPECT_EQ(G::sceneBoughtIDs, (std::vector<int>{1, 4, 2}));
  EXPECT_NEAR(EarningBuffManager::Instance().GetBuff(), 1.1, 1e-9);
  EXPECT_TRUE(ShowsBought());
  EXPECT_TRUE(On(Cell(0).imgUsing));
  // The remaining 50 diamonds would not pay for a second purchase, yet no toast may come: an owned
  // scene is recognised before the balance is looked at.
  c().btnBuy->btnClick->onClick.Invoke();
  EXPECT_EQ(rec.Count("DIAMOND_UPDATE"), 1);
  EXPECT_EQ(rec.Count("TIP_VIEW_SHOW"), 0);
  EXPECT_NEAR(EarningBuffManager::Instance().GetBuff(), 1.1, 1e-9);
  EXPECT_EQ(Events(), std::vector<std::string>{"SceneBuy"});
}

// Selecting another cell moves the frame and the button; the selection outlives the close.
TEST_F(SceneShop, TheSelectionMovesTheFrameAndSurvivesAReopening) {
  G::diamond = 1000;
  Open();
  Cell(1).btnClick->onClick.Invoke();
  EXPECT_EQ(mediator().selectIndex(), 1);
  EXPECT_FALSE(On(Cell(0).objSelect));
  EXPECT_TRUE(On(Cell(1).objSelect));
  // The price on the shared button follows the selection: cell 1 is scene 3, which costs 200.
  EXPECT_EQ(Price().text(), "200");
  Cell(1).btnClick->onClick.Invoke();
  EXPECT_EQ(mediator().selectIndex(), 1) << "the selected cell again changes nothing";
  c().btnClose->onClick.Invoke();
  Open();
  EXPECT_EQ(mediator().selectIndex(), 1);
  EXPECT_TRUE(On(Cell(1).objSelect));
  // Buying straight after the reopening shows that the kept selection drives the purchase too, not
  // just the frame.
  c().btnBuy->btnClick->onClick.Invoke();
  EXPECT_DOUBLE_EQ(G::sceneBuffBuyCost, 10) << "scene 3 lowers plane prices";
}

}  // namespace
