// The weapon screen and the new-weapon popup on their shipped templates over the real tables: the
// price and lock tables of every weapon, the free-upgrade rule, the paid and free upgrades up to the
// caps, and the ways out.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "TemplateFields.h"
#include "data/GameGlobalData.h"
#include "data/GamePrefsHelper.h"
#include "data/WeaponCostManager.h"
#include "engine/res/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/battle/GetWeaponView.h"
#include "screens/battle/VenomWeaponView.h"
#include "screens/idle/Payment.h"

namespace {

using G = GameGlobalData;
using weapon_view::Track;

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct LockCase {
  int unlockLevel, venomLevel;
  bool locked;
};

TEST(WeaponViewRules, LocksFreeOffersAndPanelRows) {
  const LockCase locks[] = {{1, 0, true}, {1, 1, false}, {3, 2, true},   {3, 3, false},
                            {5, 4, true}, {5, 5, false}, {15, 14, true}, {15, 99, false}};
  for (const LockCase& c : locks)
    EXPECT_EQ(weapon_view::IsLocked(c.unlockLevel, c.venomLevel), c.locked)
        << c.unlockLevel << " at " << c.venomLevel;
  struct Free {
    int count, every, level, cap;
    bool offered;
  } frees[] = {
      // Nothing bought yet.
      {0, 15, 0, 30, false},
      {15, 15, 9, 30, true},
      {30, 15, 20, 30, true},
      {14, 15, 9, 30, false},
      {16, 15, 9, 30, false},
      {20, 20, 20, 30, true},
      {40, 20, 28, 30, true},
      // The track at its cap, here the power cap of 30 and the range cap of 10: no free upgrade.
      {20, 20, 29, 30, false},
      {15, 15, 9, 10, false},
      // No cadence, no offer.
      {20, 0, 5, 30, false},
  };
  for (const Free& f : frees)
    EXPECT_EQ(weapon_view::FreeOffered(f.count, f.every, f.level, f.cap), f.offered)
        << f.count << "/" << f.every << " level " << f.level << " cap " << f.cap;
  EXPECT_TRUE(weapon_view::CanRaise(8, 10));
  EXPECT_FALSE(weapon_view::CanRaise(9, 10));
  EXPECT_EQ(weapon_view::PanelRow(-2, 35), 0);
  EXPECT_EQ(weapon_view::PanelRow(7, 35), 7);
  EXPECT_EQ(weapon_view::PanelRow(40, 35), 34);
  EXPECT_EQ(weapon_view::PanelRow(3, 0), 0);
}

class WeaponScreen : public idletest::PopupFixture {
 protected:
  WeaponScreen() {
    Register<VenomWeaponView>();
    Register<GetWeaponView>();
    WeaponCostManager::Instance().Init();
    G::InitWeaponLevel();
    G::gameType = LevelType::Level;
    G::GameState = GameState::Main;
  }
  void Open() { UIViewManager::Instance().ShowView<VenomWeaponView>("WEAPON_VIEW_INIT"); }
  VenomWeaponViewMediator& m() { return *Registered<VenomWeaponView>()->mediator(); }
  WeaponViewComponent& w() { return *Registered<VenomWeaponView>()->component; }
  static int Count(int id, Track t) {
    return WeaponCostManager::Instance().GetWeaponCostTimes(std::to_string(id), t);
  }
  std::string Toast() { return TipMessages().empty() ? "" : TipMessages().back(); }
  std::vector<std::string> TipMessages() {
    std::vector<std::string> out;
    for (auto& n : tips->notices)
      if (n.name() == "TIP_VIEW_SHOW")
        if (auto* s = n.As<std::string>()) out.push_back(*s);
    return out;
  }
  idletest::Recorder* tips = &Watch({"TIP_VIEW_SHOW", "MAIN_VIEW_WEAPON", "BATTLE_READY_VIEW_WEAPONICON"});
};

TEST_F(WeaponScreen, TheShippedTemplatesBindEveryField) {
  struct Case {
    const char* path;
    std::vector<std::string> (*unbound)(engine::Object&);
  };
  for (const Case& k : {Case{"VenomUI/ui_weaponview", idletest::Unbound<WeaponViewComponent>},
                        Case{"VenomUI/ui_weaponview_item_weapon", idletest::Unbound<UIWeaponItem>},
                        Case{"VenomUI/ui_getweapon", idletest::Unbound<GetWeaponViewComponent>}}) {
    auto made = rt.Get<engine::res::Templates>().TryInstantiate(k.path, root);
    ASSERT_TRUE(made.object) << made.error;
    EXPECT_EQ(k.unbound(*made.object), std::vector<std::string>{}) << k.path;
  }
}

// Every weapon's table: its unlock level, its range prices in diamonds (its own column of the level
// table) and its first power prices in gold, in single precision.
TEST_F(WeaponScreen, ThePriceAndLockTablesOfEveryWeapon) {
  struct Row {
    int unlock;
    std::vector<float> range, power;
  } rows[] = {
      {1, {5, 8, 11, 14, 17}, {500, 800, 1278.4f, 2039.048f, 3244.1257f, 5145.1836f}},
      {3, {5, 8, 11, 14, 17}, {1000, 1600, 2556.8f, 4078.096f}},
      {6, {5, 8, 11, 14, 17}, {2000, 3200, 5113.6f}},
      {10, {5, 8, 11, 14, 17}, {4000, 6400, 10227.2f}},
      {15, {5, 8, 11, 14, 17}, {8000, 12800, 20454.4f}},
  };
  ASSERT_EQ(G::WeaponConfig().size(), std::size(rows));
  for (int id = 0; id < static_cast<int>(std::size(rows)); ++id) {
    const Row& r = rows[id];
    EXPECT_EQ(G::WeaponConfig()[id].UnLockLevel, r.unlock) << id;
    for (std::size_t level = 0; level < r.range.size(); ++level)
      EXPECT_FLOAT_EQ(G::GetWeaponScaleCostTxt(id, G::WeaponLevelConfig()[level]), r.range[level])
          << "weapon " << id << " range row " << level;
    for (std::size_t n = 0; n < r.power.size(); ++n)
      EXPECT_NEAR(WeaponCostManager::FireCostFor(WeaponCostManager::BasePrice(id), static_cast<int>(n)),
                  r.power[n], r.power[n] * 2e-7f)
          << "weapon " << id << " power count " << n;
  }
}

TEST_F(WeaponScreen, TilesLockUntilTheirLevelAndUnlockOnTheNextOpening) {
  G::venomLevelID = 2;
  G::WeaponID = 0;
  Open();
  const auto& tiles = m().weaponItems();
  ASSERT_EQ(tiles.size(), 5u);
  const int unlock[] = {1, 3, 6, 10, 15};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(tiles[i]->ID, i);
    EXPECT_EQ(tiles[i]->locked(), i > 0) << i;
    EXPECT_EQ(tiles[i]->btnClick->IsInteractable(), i == 0) << i;
    EXPECT_EQ(tiles[i]->LockImg->activeSelf(), i > 0) << i;
    std::string icon = (i == 0 ? "fupao_" : "fupao_hui_") + std::to_string(i + 1);
    EXPECT_EQ(tiles[i]->imgWeapons->sprite().name, icon);
    if (i > 0) {
      EXPECT_NE(tiles[i]->TxtContent->text().find(std::to_string(unlock[i])), std::string::npos);
    }
    EXPECT_EQ(tiles[i]->bg_Img->color(), i == 0 ? UIWeaponItem::kSelectColor : UIWeaponItem::kNoSelectColor);
  }
  EXPECT_EQ(w().img_selectWeapon->transform().parent(), &tiles[0]->object()) << "the frame on tile 0";
  m().Close();
  G::venomLevelID = 3;
  Open();
  EXPECT_FALSE(tiles[1]->locked());
  EXPECT_TRUE(tiles[1]->btnClick->IsInteractable());
  EXPECT_EQ(tiles[1]->imgWeapons->sprite().name, "fupao_2");
  EXPECT_TRUE(tiles[2]->locked());
  tiles[1]->btnClick->onClick.Invoke();
  EXPECT_EQ(G::WeaponID, 1);
  EXPECT_EQ(G::PreWeaponID, 1);
  EXPECT_EQ(w().txt_b_powerUp->text(), "1K");
}

// Power in gold: the shown price is charged exactly and counted; at the twentieth the free button
// appears; range in diamonds up to its cap of ten levels.
TEST_F(WeaponScreen, PaidUpgradesChargeTheShownPriceUpToTheCaps) {
  G::venomLevelID = 1;
  G::WeaponID = 0;
  G::gold = 1e7;
  G::diamond = 200;
  Open();
  const char* texts[] = {"500", "800", "1.278K", "2.039K", "3.244K", "5.145K"};
  for (int n = 0; n < 20; ++n) {
    double price = WeaponCostManager::Instance().GetFireCost(0);
    if (n < 6) {
      EXPECT_EQ(w().txt_b_powerUp->text(), texts[n]) << n;
    }
    EXPECT_EQ(w().txt_b_powerUp->color(), idle::kPriceWhite);
    EXPECT_FALSE(w().btn_powerFreeUp->object().activeSelf()) << n;
    double before = G::gold;
    w().btn_powerUp->onClick.Invoke();
    EXPECT_DOUBLE_EQ(before - G::gold, price) << n;
    EXPECT_EQ(Count(0, Track::Power), n + 1);
    EXPECT_EQ(G::WeaponPowerLevels[0], n + 1);
  }
  EXPECT_TRUE(w().btn_powerFreeUp->object().activeSelf());
  EXPECT_TRUE(EndsWith(w().txt_firePower->text(), "(Lv21)")) << w().txt_firePower->text();
  float spent = 0;
  for (int n = 0; n < 9; ++n) {
    spent += G::GetWeaponScaleCostTxt(0, G::WeaponLevelConfig()[n]);
    w().btn_rangeUp->onClick.Invoke();
  }
  EXPECT_FLOAT_EQ(spent, 153);
  EXPECT_FLOAT_EQ(G::diamond, 200 - 153);
  EXPECT_EQ(G::WeaponRangeLevels[0], 9);
  EXPECT_TRUE(EndsWith(w().txt_range->text(), "(Lv10)"));
  EXPECT_FALSE(w().btn_rangeUp->IsInteractable());
  EXPECT_EQ(w().txt_b_rangeUp->text(), "");
  EXPECT_FALSE(w().gold_rangeIcon->activeSelf());
  m().RangeLevelUp();  // past the cap nothing is bought
  EXPECT_EQ(G::WeaponRangeLevels[0], 9);
  EXPECT_FLOAT_EQ(G::diamond, 47);
  EXPECT_EQ(Count(0, Track::Range), 9);
}

TEST_F(WeaponScreen, ShortOfCurrencyBuysNothingAndTintsThePriceRed) {
  G::venomLevelID = 1;
  G::WeaponID = 0;
  G::gold = 499;
  G::diamond = 4;
  Open();
  EXPECT_EQ(w().txt_b_powerUp->color(), idle::kPriceShort);
  EXPECT_EQ(w().txt_b_rangeUp->color(), idle::kPriceShort);
  w().btn_powerUp->onClick.Invoke();
  w().btn_rangeUp->onClick.Invoke();
  EXPECT_DOUBLE_EQ(G::gold, 499);
  EXPECT_FLOAT_EQ(G::diamond, 4);
  EXPECT_EQ(Count(0, Track::Power) + Count(0, Track::Range), 0);
  EXPECT_EQ(Toast(), LanguageConfig::common_notEnoughDiamond);
}

// The free upgrade is granted and counted only for a watched video, never past the cap.
TEST_F(WeaponScreen, AFreeUpgradeNeedsAWatchedVideoAndStopsAtTheCap) {
  G::venomLevelID = 1;
  G::WeaponID = 0;
  G::WeaponPowerLevels[0] = 20;
  GamePrefsHelper::Instance().prefs.SetInt("weapon_0_fire", 20);
  WeaponCostManager::Instance().Init();
  VideosReady(false);
  Open();
  ASSERT_TRUE(w().btn_powerFreeUp->object().activeSelf());
  EXPECT_FALSE(w().btn_powerFreeUp->IsInteractable());
  EXPECT_TRUE(w().powerADObj->activeSelf());
  w().btn_powerFreeUp->onClick.Invoke();
  EXPECT_EQ(Toast(), LanguageConfig::common_noVedio);
  EXPECT_TRUE(w().btn_powerFreeUp->object().activeSelf());
  EXPECT_EQ(Count(0, Track::Power), 20);
  m().PowerUpCallback(false);  // a video closed before its reward
  EXPECT_EQ(Count(0, Track::Power), 20);
  EXPECT_EQ(G::WeaponPowerLevels[0], 20);
  VideosReady(true);
  Send("AD_VIDEO_ONLOAD_NOTICE");
  EXPECT_TRUE(w().btn_powerFreeUp->IsInteractable());
  EXPECT_FALSE(w().powerADObj->activeSelf());
  w().btn_powerFreeUp->onClick.Invoke();  // test adverts: watched at once
  EXPECT_EQ(G::WeaponPowerLevels[0], 21);
  EXPECT_EQ(Count(0, Track::Power), 21);
  EXPECT_TRUE(EndsWith(w().txt_firePower->text(), "(Lv22)"));
  EXPECT_FALSE(w().btn_powerFreeUp->object().activeSelf());
  EXPECT_EQ(CountEvent("WeaponUpPowerVideo0"), 1);
  EXPECT_EQ(CountEvent("ShowVedio:weaponuppower"), 1);
  // A completion that arrives once the offer is gone grants nothing.
  m().PowerUpCallback(true);
  EXPECT_EQ(G::WeaponPowerLevels[0], 21);
  // At the cap the free button stays hidden whatever the count.
  G::WeaponPowerLevels[0] = 29;
  GamePrefsHelper::Instance().prefs.SetInt("weapon_0_fire", 40);
  WeaponCostManager::Instance().Init();
  Send("WEAPON_VIEW_REFRESH");
  EXPECT_FALSE(w().btn_powerFreeUp->object().activeSelf());
  m().PowerUpCallback(true);
  EXPECT_EQ(G::WeaponPowerLevels[0], 29);
  EXPECT_EQ(Count(0, Track::Power), 40);
  EXPECT_EQ(w().txt_b_powerUp->text(), "");
}

// A saved level past the level table shows the table's last row instead of reading past it.
TEST_F(WeaponScreen, ThePanelNeverReadsPastTheLevelTable) {
  G::venomLevelID = 1;
  G::WeaponID = 0;
  G::WeaponRangeLevels[0] = 500;
  Open();
  const auto& last = G::WeaponLevelConfig().back();
  EXPECT_EQ(w().txt_rangeCoin->text(), G::GetWeaponScaleTxt(0, last));
  EXPECT_FALSE(w().btn_rangeUp->IsInteractable());
}

TEST_F(WeaponScreen, ClosingFromTheBoardResumesTheIdleEconomy) {
  idletest::Recorder& rec = *tips;
  G::venomLevelID = 1;
  G::WeaponID = 0;
  MergeSystem::Instance().OnPause();
  Open();
  EXPECT_TRUE(m().isOpen());
  EXPECT_EQ(rec.Count("MAIN_VIEW_WEAPON"), 1);
  EXPECT_EQ(rec.Count("BATTLE_READY_VIEW_WEAPONICON"), 0);
  w().btn_Close_3->onClick.Invoke();
  EXPECT_FALSE(Registered<VenomWeaponView>()->IsShow());
  EXPECT_FALSE(m().isOpen());
  EXPECT_FALSE(MergeSystem::Instance().isPaused());
  // Hidden from outside (a battle starting under it), it lets go of the dimmer as a close does.
  Open();
  EXPECT_TRUE(m().isOpen());
  UIViewManager::Instance().HideView<VenomWeaponView>();
  EXPECT_FALSE(m().isOpen());
}

// The popup names the weapon unlocked at the levels passed and its claim opens the weapon screen
// with that weapon's tile unlocked, pausing the board behind it.
TEST_F(WeaponScreen, TheNewWeaponPopupLeadsToTheWeaponScreen) {
  G::venomLevelID = 3;
  G::WeaponID = 0;
  UIViewManager::Instance().ShowView<GetWeaponView>("GETNEWWEAPON_VIEW_INIT");
  GetWeaponViewMediator& pop = *Registered<GetWeaponView>()->mediator();
  GetWeaponViewComponent& pw = *Registered<GetWeaponView>()->component;
  EXPECT_EQ(pop.shownWeapon(), 1);
  EXPECT_EQ(G::OpenWeaponCount, 2);
  ASSERT_EQ(pw.WeaponList.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pw.WeaponList[i]->activeSelf(), i == 1) << i;
  EXPECT_FALSE(pw.txt_title_sec->text().empty());
  EXPECT_EQ(CountEvent("WeaponUnlock1"), 1);
  pw.btn_close->onClick.Invoke();
  EXPECT_FALSE(Registered<GetWeaponView>()->IsShow());
  EXPECT_TRUE(Registered<VenomWeaponView>()->IsShow());
  EXPECT_TRUE(MergeSystem::Instance().isPaused());
  EXPECT_FALSE(m().weaponItems()[1]->locked());
  // A level that unlocks nothing shows no picture.
  G::venomLevelID = 4;
  Send("GETNEWWEAPON_VIEW_INIT");
  EXPECT_EQ(pop.shownWeapon(), -1);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(pw.WeaponList[i]->activeSelf());
}

}  // namespace
