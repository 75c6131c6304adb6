// Earning boosts: the sum, expiry, extension, the saved texts and their recovery, and the bonuses of
// the backdrop scenes.
#include <cmath>
#include <limits>

#include "BoardFixture.h"
#include "core/base/InvariantText.h"
#include "economy/SceneProxy.h"
#include "engine/log/Log.h"

namespace {

using board::BoardTest;
using board::G;

// Grants, saves and recovers earning boosts under a clock the tests move, and checks the total
// that GetBuff returns: 1 plus the strength of each boost still running. Timed and permanent
// boosts are told apart by their type, which decides whether a second grant adds time or strength.
// The later tests apply backdrop scenes, whose bonuses reach either the same boost list or factors
// kept in G and the item table. Recovery is tested by writing the saved texts directly or by
// dropping the manager between Save and Recovery.
class Buffs : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    Build();
  }
  EarningBuffManager& buffs() { return EarningBuffManager::Instance(); }
  GamePrefs& prefs() { return GamePrefsHelper::Instance().prefs; }
  double Now() { return clock_->Now(); }
};

// A boost given as (value, seconds, type), and the total after `after` seconds.
struct Grant {
  // Strength added on top of 1, so 5 makes the total 6.
  double buff;
  double seconds;
  int type;
};
struct SumCase {
  const char* name;
  std::vector<Grant> grants;
  // Seconds the clock moves after the last grant and before the total is read.
  double after;
  double total;
  // Seconds left on the timed boost; 0 when there is none, even if a permanent one runs.
  double normalLeft;
};

class BuffSums : public Buffs, public ::testing::WithParamInterface<SumCase> {};

TEST_P(BuffSums, AddUpAndExpire) {
  // The grants follow each other at the same moment, so no time passes between the first and the
  // second.
  for (const Grant& g : GetParam().grants) buffs().AddList(g.buff, g.seconds, g.type);
  clock_->Advance(GetParam().after);
  EXPECT_DOUBLE_EQ(buffs().GetBuff(), GetParam().total);
  EXPECT_DOUBLE_EQ(buffs().GetNormalBuffTime(), GetParam().normalLeft);
}

constexpr int N = EarningBuffManager::AddType_Normal;
constexpr int P = EarningBuffManager::AddType_ChangeBuff;
constexpr double kTen = EarningBuffManager::kPermanentSeconds;

INSTANTIATE_TEST_SUITE_P(
    Table, BuffSums,
    ::testing::Values(SumCase{"none", {}, 0, 1.0, 0}, SumCase{"timed", {{5, 150, N}}, 10, 6.0, 140},
                      SumCase{"permanentAndTimed", {{0.2, kTen, P}, {5, 150, N}}, 0, 6.2, 150},
                      // A second timed boost extends the first in time and keeps its multiplier.
                      SumCase{"timedExtended", {{5, 150, N}, {3, 150, N}}, 50, 6.0, 250},
                      // A second permanent boost raises the first in strength.
                      SumCase{"permanentRaised", {{0.1, kTen, P}, {0.2, kTen, P}}, 0, 1.0 + 0.1 + 0.2, 0},
                      // Ending exactly now still counts; a moment later it is gone.
                      SumCase{"endsExactlyNow", {{5, 150, N}}, 150, 6.0, 0},
                      SumCase{"ended", {{5, 150, N}}, 150.5, 1.0, 0},
                      SumCase{"timedEndsPermanentStays", {{0.1, kTen, P}, {5, 150, N}}, 200, 1.1, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Buffs, AnExpiryTellsTheMainScreen) {
  auto rec = std::make_unique<board::Recorder>(std::vector<std::string>{"MAIN_VIEW_SET_EARNING_UP"},
                                               "RecorderEarn1");
  // Registration takes the recorder over, so a plain pointer is kept to read its counts
  // afterwards.
  auto* seen = rec.get();
  ApplicationFacade::Instance().RegisterMediator(std::move(rec));
  buffs().AddList(5, 10, N);
  EXPECT_DOUBLE_EQ(buffs().GetBuff(), 6.0);
  // Neither the grant nor reading a running boost sends the message.
  EXPECT_EQ(seen->Count("MAIN_VIEW_SET_EARNING_UP"), 0);
  clock_->Advance(11);
  // The expiry is noticed when the total is asked for: moving the clock alone drops nothing, and
  // this call both drops the boost and sends the message.
  EXPECT_DOUBLE_EQ(buffs().GetBuff(), 1.0);
  EXPECT_EQ(seen->Count("MAIN_VIEW_SET_EARNING_UP"), 1);
}

TEST_F(Buffs, TheGoldGlowFollowsTheTimedBoost) {
  auto rec =
      std::make_unique<board::Recorder>(std::vector<std::string>{"MAIN_VIEW_SET_GOLD_FX"}, "RecorderEarn2");
  auto* seen = rec.get();
  ApplicationFacade::Instance().RegisterMediator(std::move(rec));
  // A two-second boost that also starts the timer; the message counted below is the glow being
  // switched on.
  buffs().AddListAndStart(5, 2);
  EXPECT_TRUE(buffs().timerRunning());
  EXPECT_EQ(seen->Count("MAIN_VIEW_SET_GOLD_FX"), 1);
  Seconds(2.5);
  EXPECT_FALSE(buffs().timerRunning());
  // The ended boost is gone from the list, not merely at zero seconds.
  EXPECT_EQ(buffs().GetNormalBuff(), nullptr);
  // On, perhaps on again for a remainder the timer's rounding left, then off.
  EXPECT_GE(seen->Count("MAIN_VIEW_SET_GOLD_FX"), 2);
  buffs().AddListAndStartBuff(0.1, kTen);
  EXPECT_FALSE(buffs().timerRunning()) << "a permanent boost alone has no glow";
}

// Saved texts and what Recovery makes of them, `now` seconds after the saved end's reference.
struct SavedCase {
  const char* name;
  std::string text;  // "%END%" stands for the reference time + endOffset
  // Seconds from now to the saved end; a negative value is a boost that has already ended.
  double endOffset;
  bool restored;
  double left;  // seconds left of the restored boost
};

class BuffRecovery : public Buffs, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(BuffRecovery, RestoresWhatIsSoundAndStillRunning) {
  // The text is strength, end time, type and granted seconds, joined by underscores. The end
  // depends on the test's clock, so it is filled in here, written so that the number reads back
  // unchanged.
  std::string text = GetParam().text;
  auto at = text.find("%END%");
  if (at != std::string::npos) text.replace(at, 5, RoundTripText(Now() + GetParam().endOffset));
  prefs().SetInt("EarningBuffCountNew", 2);
  prefs().SetString("EarningBuffCountNew0", text);
  // A sound entry behind the one under test, to show that a bad text is skipped and does not stop
  // the reading.
  prefs().SetString("EarningBuffCountNew1", "0.5_" + RoundTripText(Now() + 1000) + "_1");
  engine::log::LogCapture log;
  buffs().Recovery();
  // A malformed text is named in a warning; an empty or ended one is not malformed.
  bool malformed = !GetParam().restored && !GetParam().text.empty() && GetParam().endOffset > 0;
  EXPECT_EQ(log.Contains("EarningBuffCountNew0"), malformed);
  // The sound second entry always comes back.
  ASSERT_EQ(buffs().buffs().size(), GetParam().restored ? 2u : 1u);
  if (!GetParam().restored) return;
  // The restored entries keep their saved order, so the one under test comes first.
  const EarningBuff& b = buffs().buffs()[0];
  EXPECT_NEAR(b.GetOverTime() - Now(), GetParam().left, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Table, BuffRecovery,
                         ::testing::Values(SavedCase{"running", "5_%END%_0_150", 100, true, 100},
                                           SavedCase{"oldThreeParts", "5_%END%_0", 100, true, 100},
                                           SavedCase{"ended", "5_%END%_0_150", -1, false, 0},
                                           // A clock set back: never more left than was granted.
                                           SavedCase{"clockSetBack", "5_%END%_0_150", 5000, true, 150},
                                           SavedCase{"empty", "", 0, false, 0},
                                           SavedCase{"twoParts", "5_%END%", 100, false, 0},
                                           SavedCase{"notANumber", "five_%END%_0_150", 100, false, 0},
                                           SavedCase{"unknownType", "5_%END%_7_150", 100, false, 0},
                                           SavedCase{"negativeBuff", "-5_%END%_0_150", 100, false, 0},
                                           SavedCase{"extraParts", "5_%END%_0_150_9", 100, false, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Buffs, SaveAndRecoveryRoundTrip) {
  buffs().AddList(0.1, kTen, P);
  buffs().AddList(5, 150, N);
  buffs().Save();
  EXPECT_EQ(prefs().GetInt("EarningBuffCountNew", -1), 2);
  // Drops the boosts in memory, so that what comes back can only be from the preferences.
  EarningBuffManager::ResetForTests();
  clock_->Advance(50);
  buffs().Recovery();
  // 1 + 0.1 + 5 = 6.1. The saved end is a point in time, so the 50 s passed while nothing was
  // loaded count as well and leave 100 of 150.
  EXPECT_NEAR(buffs().GetBuff(), 6.1, 1e-12);
  EXPECT_NEAR(buffs().GetNormalBuffTime(), 100, 1e-6);
}

TEST_F(Buffs, AllEndedSavesNoneSoAClockSetBackRevivesNothing) {
  buffs().AddList(5, 150, N);
  buffs().Save();
  clock_->Advance(200);
  // The second save writes a count of 0 over the earlier 1, although the list held a boost until
  // then.
  buffs().Save();
  EXPECT_EQ(prefs().GetInt("EarningBuffCountNew", -1), 0);
  EarningBuffManager::ResetForTests();
  // Now 10 s after the grant and well before its end at 150. Had the count stayed at 1, the boost
  // would run again.
  clock_->Advance(-190);
  buffs().Recovery();
  EXPECT_TRUE(buffs().buffs().empty());
}

// Scenes: the shop's list, the start-up application and each bonus kind.
class Scenes : public Buffs {};

TEST_F(Scenes, TheShopOffersOnlyScenesWithAPrice) {
  SceneProxy proxy;
  // A cost of 0 marks a scene that is not for sale.
  for (const SceneStruct& s : proxy.dataList()) EXPECT_NE(s.Cost, 0) << s.ID;
  // An id without an entry gives a row with id 0, not an error; callers tell it by that id.
  EXPECT_EQ(proxy.GetData(1).ID, 0) << "scene 1 is not sold: the empty row";
  EXPECT_EQ(proxy.GetData(2).ID, 2);
  EXPECT_EQ(proxy.GetData(99).ID, 0);
}

struct EffectCase {
  const char* name;
  // 1 raises earnings, 2 lowers plane prices, 3 raises battle gold and 4 lengthens timed items;
  // another number changes nothing.
  int effectType;
  // A percentage: 10 for earnings gives a total of 1.1, and 20 for battle gold a factor of 1.2.
  double value;
  double buff;       // GetBuff after
  double buyCost;    // sceneBuffBuyCost after
  double battle;     // sceneBuffBattleGold after
  double itemScale;  // factor on each timed item
};

class SceneEffects : public Buffs, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(SceneEffects, ApplyTheirBonus) {
  // A fixture scene table: one scene of the case's kind under id 1.
  std::vector<SceneStruct> rows(1);
  rows[0].ID = 1;
  rows[0].Cost = 100;
  rows[0].EffectType = GetParam().effectType;
  rows[0].EffectValue = GetParam().value;
  // The whole asset folder is copied so that the other tables still load, and then the scene table
  // alone is replaced.
  std::filesystem::copy(previousRoot_, assets_.path(), std::filesystem::copy_options::recursive);
  std::ofstream(assets_.path() / "Json" / "Scene.json") << engine::json::WriteTable(rows);
  // The root has to change before the tables are loaded, and G is reset in between so that no
  // bonus or row of the earlier load is left.
  engine::res::SetAssetsRoot(assets_.path());
  G::ResetForTests();
  G::LoadTables();
  // Taken before the bonus is applied, because the item times are changed in the table itself.
  std::vector<double> before;
  for (const ItemStruct& it : G::itemJson()) before.push_back(it.Time);
  GameDataHelper::Instance().SetSceneBuff(1);
  EXPECT_NEAR(buffs().GetBuff(), GetParam().buff, 1e-12);
  EXPECT_DOUBLE_EQ(G::sceneBuffBuyCost, GetParam().buyCost);
  EXPECT_DOUBLE_EQ(G::sceneBuffBattleGold, GetParam().battle);
  // An item of 10 s becomes 12 under a factor of 1.2; an item without a time stays at 0.
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_DOUBLE_EQ(G::itemJson()[i].Time, before[i] * (before[i] != 0 ? GetParam().itemScale : 1.0));
}

INSTANTIATE_TEST_SUITE_P(Table, SceneEffects,
                         ::testing::Values(EffectCase{"earning", 1, 10, 1.1, 0, 1.0, 1.0},
                                           EffectCase{"cheaperPlanes", 2, 20, 1.0, 20, 1.0, 1.0},
                                           EffectCase{"battleGold", 3, 20, 1.0, 0, 1.2, 1.0},
                                           EffectCase{"longerPickups", 4, 20, 1.0, 0, 1.0, 1.2},
                                           EffectCase{"unknownKind", 9, 20, 1.0, 0, 1.0, 1.0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Scenes, StartUpAddsTheDefaultsOnceAndNoSecondEarningBoost) {
  // Scene 1 is absent and scene 4 is already there: the first must be added, and the second must
  // not appear twice.
  G::sceneBoughtIDs = {2, 4, 3};
  GameDataHelper::Instance().SetSceneBuffs();
  EXPECT_EQ(std::count(G::sceneBoughtIDs.begin(), G::sceneBoughtIDs.end(), 1), 1);
  EXPECT_EQ(std::count(G::sceneBoughtIDs.begin(), G::sceneBoughtIDs.end(), 4), 1);
  EXPECT_DOUBLE_EQ(buffs().GetBuff(), 1.0) << "the earning scene's boost comes back with the saved boosts";
  EXPECT_DOUBLE_EQ(G::sceneBuffBuyCost, 10) << "scene 3: planes 10 % cheaper";
  EXPECT_FLOAT_EQ(GameDataHelper::Instance().GetPlaneCost(1000), 900);
}

TEST_F(Scenes, AnIdOutsideTheTableIsSkipped) {
  // Scene ids start at 1, so 0 and 99 fall off either end of the table. Both ways of applying a
  // scene must leave the total and the discount as they were.
  GameDataHelper::Instance().SetSceneBuff(99);
  GameDataHelper::Instance().SetSceneBuffWithOutEarning(0);
  GameDataHelper::Instance().SetSceneBuffWithOutEarning(99);
  EXPECT_DOUBLE_EQ(buffs().GetBuff(), 1.0);
  EXPECT_DOUBLE_EQ(G::sceneBuffBuyCost, 0);
}

TEST_F(Scenes, TheDiscountAppliesToPrices) {
  G::sceneBuffBuyCost = 20;
  // 20 percent off: 1000 * 0.8 = 800.
  EXPECT_FLOAT_EQ(GameDataHelper::Instance().GetPlaneCost(1000), 800);
}

}  // namespace
