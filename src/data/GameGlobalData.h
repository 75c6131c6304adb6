/*
 * Builds one class of static members from two macro lists: the field list turns each type, name
 * and initial value into a variable, and VELMORA_CONFIG_TABLES turns each entry into a read-only
 * table accessor. Functions without parameters work through these shared variables, so a caller
 * sets the field first, such as WeaponID before an upgrade, and calls afterwards. Saved values
 * depend on the tables: GamePrefsHelper checks saved ids and level numbers against table sizes, so
 * reading them can trigger the load. The mirror fields are ordinary variables, and assigning to
 * one saves nothing; writing to the store takes a separate call.
 */
#pragma once
// The whole shared game state: fixed settings, the running game and battle, the in-memory mirror of
// the saved values, the 25 configuration tables, and the saved weapon, daily-task and virus-map
// progress with the small operations over them. Static state, main thread only.
//
// The tables load on first use, all 25 in their fixed order; LoadTables() lets start-up do it first
// and stop with a message naming the file, the row and the field when one is missing or malformed.
#include <array>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "data/GameEnums.h"
#include "data/records/ConfigTables.h"

// type, name, initial value: every field the start-up initialiser sets, in its order.
#define VELMORA_GAME_GLOBAL_FIELDS(X)                                                         \
  /* settings supplied with the build (start-up fills them from the settings file) */         \
  X(std::string, AD_APPKEY, "")                                                               \
  X(std::string, AD_SECRET, "")                                                               \
  X(std::string, AD_INTER, "")                                                                \
  X(std::string, AD_INTER_BACKUPS, "")                                                        \
  X(std::string, AD_VEDIO, "")                                                                \
  X(std::string, AD_VEDIO2, "")                                                               \
  X(std::string, AD_VEDIO3, "")                                                               \
  X(std::string, AD_UMENKEY, "")                                                              \
  X(std::string, GARDE_URL, "")                                                               \
  /* start-up and test flags */                                                               \
  X(bool, WithOutSDK, false)                                                                  \
  X(GameTestState, GameTest, GameTestState::NoTest)                                           \
  X(bool, IsGameTest, false)                                                                  \
  X(bool, InitAd, false)                                                                      \
  X(bool, IsMatchTopScreen, false)                                                            \
  /* game flow */                                                                             \
  X(::GameState, GameState, ::GameState::Main)                                                \
  X(LevelType, gameType, LevelType::Level)                                                    \
  X(bool, inGame, false)                                                                      \
  X(bool, isBatttleReady, false)                                                              \
  X(bool, isCanPause, true)                                                                   \
  X(bool, isDie, false)                                                                       \
  X(bool, isPass, true)                                                                       \
  X(bool, isRevive, false)                                                                    \
  X(int, curReviveCount, 0)                                                                   \
  /* revives used in the running battle (the continue screen's video or share) */             \
  X(int, battleContinues, 0)                                                                  \
  X(int, goldLevelReviveCount, 0)                                                             \
  X(bool, isBossAttack, false)                                                                \
  X(bool, IsHurt, false)                                                                      \
  X(bool, isShield, false)                                                                    \
  X(bool, isSuper, false)                                                                     \
  X(bool, isGoldLevelWin, false)                                                              \
  X(bool, isMagnet, false)                                                                    \
  /* progress; levelID is the 0-based index of the current normal level */                    \
  X(int, levelID, 0)                                                                          \
  X(int, maxLevel, 0)                                                                         \
  X(int, subLevelProgress, 0)                                                                 \
  X(int, levelProgress, 0)                                                                    \
  X(int, levelTotalProgress, 0)                                                               \
  X(float, curlevelProgress, 0)                                                               \
  X(float, endlessDistance, 0)                                                                \
  X(int, endlessBossCount, -1)                                                                \
  X(float, endlessSpeedOffset, 0)                                                             \
  X(float, cubeMoveSpeed, 0)                                                                  \
  X(float, cubeHpSubRate, 0)                                                                  \
  X(float, levelDynamicRate, 0)                                                               \
  X(float, endlessLevelDynamicRate, 0)                                                        \
  X(int, levelFailCount, 0)                                                                   \
  /* loot and counters of the running battle */                                               \
  X(double, tempGold, 0)                                                                      \
  X(float, tempDiamond, 0)                                                                    \
  X(std::vector<int>, tempPlaneGift, {})                                                      \
  X(int, cubeKillCount, 0)                                                                    \
  X(int, goldGainCount, 0)                                                                    \
  X(int, diamondGainCount, 0)                                                                 \
  X(int, planeGainCount, 0)                                                                   \
  /* battle modifiers */                                                                      \
  X(double, doubleGold, 1.0)                                                                  \
  X(float, Addfirespeed, 0)                                                                   \
  X(float, Bullettimes, 1.0f)                                                                 \
  /* virus battle */                                                                          \
  X(int, NeedHitCount, 0)                                                                     \
  X(int, HitCount, 0)                                                                         \
  X(int, ShowValue, 0)                                                                        \
  X(int, ShakeFlag, 0)                                                                        \
  X(float, WeakenVenomSpeedFactor, 1.0f)                                                      \
  X(float, EnhanceVenomSpeedFactor, 1.0f)                                                     \
  X(float, ExpandVenomScaleFactor, 1.0f)                                                      \
  X(float, EnhanceBulletDamageFactor, 1.0f)                                                   \
  X(bool, IsPlayerCoinBullet, false)                                                          \
  X(bool, IsPlayerBulletEnhanced, false)                                                      \
  X(bool, IsBossShield, false)                                                                \
  X(bool, BossIsDie, false)                                                                   \
  X(bool, IsLayerShake, false)                                                                \
  X(std::vector<int>, CoinInCurrentLevel, {})                                                 \
  X(float, BallRedValue, 0)                                                                   \
  X(std::string, GetDropItemsInGame, "")                                                      \
  X(float, curDpsDve, 2.7f)                                                                   \
  X(float, curDpsMax, 2.7f)                                                                   \
  /* play-time accounting (universal seconds) and the app's and the server's time */          \
  X(double, _tempTimeMainStart, 0)                                                            \
  X(double, _tempTimeGameStart, 0)                                                            \
  X(double, _tempTimeMain, 0)                                                                 \
  X(double, _tempTimeGame, 0)                                                                 \
  X(double, startTime, 0)                                                                     \
  X(double, serverTime, 0)                                                                    \
  /* mirror of the saved values; the saved game replaces these at start-up */                 \
  X(double, gold, 0)                                                                          \
  X(float, diamond, 0)                                                                        \
  X(int, unlockID, 0)                                                                         \
  X(int, planeID, 0)                                                                          \
  X(bool, isSound, false)                                                                     \
  X(bool, IsShake, false)                                                                     \
  X(float, speedUpRate, 0)                                                                    \
  X(double, speedupTime, 0)                                                                   \
  X(std::vector<int>, planeGift, {})                                                          \
  X(std::vector<int>, planeAirdropGift, {})                                                   \
  X(int, goldLevelFreeCount, 0)                                                               \
  X(double, goldLevelRefreshTime, 0)                                                          \
  X(bool, isFirstGoldLevel, true)                                                             \
  X(int, NewPlayerGuideIndex, -1)                                                             \
  X(int, luckDrawFreeCount, 3)                                                                \
  X(double, luckDrawRefreshTime, 0)                                                           \
  X(std::vector<int>, sceneBoughtIDs, {})                                                     \
  X(int, endlessLevelFreeCount, 0)                                                            \
  X(int, endlessLevelVideoCount, 0)                                                           \
  X(bool, isFirstEndless, true)                                                               \
  X(float, endlessBestDistance, 0)                                                            \
  X(bool, gradeGP, false)                                                                     \
  X(int, MergeAutoTime, 0)                                                                    \
  X(bool, IsAirPlaneFree, true)                                                               \
  X(bool, IsSupplyBoxFree, false)                                                             \
  X(bool, IsPlaneLveleUpFree, true)                                                           \
  X(int, venomLevelID, 0)                                                                     \
  /* other idle-side state */                                                                 \
  X(int, goldLevelAdsCount, 0)                                                                \
  X(double, goldLevelCurTime, 0)                                                              \
  X(double, luckDrawCurTime, 0)                                                               \
  X(double, sceneBuffBattleGold, 1.0)                                                         \
  X(double, sceneBuffBuyCost, 0)                                                              \
  X(bool, isAdsGift, false)                                                                   \
  /* plane-up planes waiting for their queue entry, oldest first */                           \
  X(std::vector<int>, tempPlaneUpId, {})                                                      \
  /* a reward tip waiting for the main screen: kind, amount text, message; empty when none */ \
  X(std::vector<std::string>, rewardTips, {})                                                 \
  X(int, maxVenomLevel, 0)                                                                    \
  X(bool, IsFirstExit, false)                                                                 \
  /* side weapons, ids 0..4 */                                                                \
  X(int, WeaponID, 0)                                                                         \
  X(int, PreWeaponID, -1)                                                                     \
  X(int, TempWeaponID, -1)                                                                    \
  X(int, MaxWeaponState, 0)                                                                   \
  X(int, CurMaxWeapon, -1)                                                                    \
  X(int, UsePartner, -1)                                                                      \
  X(bool, IsGetNewWeapon, false)                                                              \
  X(int, OpenWeaponCount, 0)                                                                  \
  X(std::vector<int>, WeaponRangeLevels, {})                                                  \
  X(std::vector<int>, WeaponPowerLevels, {})                                                  \
  X(int, FirstUseMax, 0)                                                                      \
  X(int, FirstUseWingman, 0)                                                                  \
  /* daily tasks */                                                                           \
  X(int, TaskRefresh, 0)                                                                      \
  X(std::int64_t, TaskTime, 0)                                                                \
  X(std::string, TenMinutesEaring, "")                                                        \
  X(std::string, TaskFirePowerCost, "0")                                                      \
  X(bool, FinishTaskTips, false)                                                              \
  /* virus map, 11 entries filled at load */                                                  \
  X(std::vector<int>, CurMapKillCount, {})                                                    \
  X(std::vector<int>, CurMapRewardId, {})                                                     \
  X(std::vector<int>, MapArriveMax, {})                                                       \
  X(std::vector<int>, KillType, {})                                                           \
  X(int, CurMapRewardType, 0)

// Every member is static, so there is one state per process and no object is needed. The fields
// are plain variables without locks, which leaves the main-thread rule to the callers. Inside the
// class the field GameState hides the enum of the same name, so the type must be written
// ::GameState here, as the field list does.
class GameGlobalData {
 public:
// An inline static member has its one definition right here, shared by all source files that
// include the header, so a new field takes one X line and no definition elsewhere. For example,
// X(int, endlessBossCount, -1) becomes static inline int endlessBossCount = -1.
#define VELMORA_DECLARE_FIELD(type, name, init) static inline type name = init;
  // The preprocessor splits macro arguments at commas, and neither braces nor angle brackets
  // protect them. {} passes as one argument, but {1, 2} or std::map<int, int> would break its
  // entry, so such a type needs an alias and such a value a named constant. Notes inside the list
  // must be block comments: the trailing backslashes join the list into one line, and a double
  // slash would swallow the rest of it.
  VELMORA_GAME_GLOBAL_FIELDS(VELMORA_DECLARE_FIELD)
#undef VELMORA_DECLARE_FIELD

  // Fixed settings.
  static constexpr const char* AD_CHANNEL = "releaseAndoird";
  static constexpr const char* AD_BANNER = "";
  // The suffix of each name repeats its value, so a changed number needs a changed name as well,
  // or the callers read a wrong one.
  static constexpr int LAYER_UI_20 = 20, LAYER_UI_50 = 50, LAYER_UI_60 = 60, LAYER_UI_80 = 80,
                       LAYER_UI_90 = 90, LAYER_UI_100 = 100, LAYER_UI_110 = 110, LAYER_UI_130 = 130;
  // These values fall into the gaps of the UI numbers: 70 and 75 lie between 60 and 80, 85 between
  // 80 and 90, and 120 between 110 and 130. Moving a value in one group can therefore change its
  // order relative to the other.
  static constexpr int LAYER_SPRITE_70 = 70, LAYER_SPRITE_75 = 75, LAYER_SPRITE_85 = 85,
                       LAYER_SPRITE_120 = 120;
  // As factors on elapsed time, 1.0 leaves it alone and 0.1 makes one second of game time last ten
  // real seconds.
  static constexpr float GAME_TIMESCALE = 1.0f, GAME_TIMESCALE_SLOW = 0.1f;
  // A portrait area in world units with the proportions 16 to 9, as 19.2 / 10.8 = 1.78.
  static constexpr float SCENE_HEIGHT = 19.2f, SCENE_WIDE = 10.8f;
  // Written out by hand rather than computed: 19.2 / 2 = 9.6 and 10.8 / 2 = 5.4. A change to the
  // full size must be repeated here, since nothing ties the two pairs together.
  static constexpr float SCENE_HEIGHT_HALF = 9.6f, SCENE_WIDE_HALF = 5.4f;
  static constexpr float BALL_OFFSET_Z = 2;
  // Set against SCENE_HEIGHT_HALF (9.6), the first two heights lie 0.6 and 0.4 beyond it and the
  // third 0.3 short of it. Changing the scene height without these values shifts that relation.
  static constexpr float BALL_INIT_Y = 10.2f, BALL_INIT_Y2 = 10.0f, BALL_INIT_Y3 = 9.3f;
  static constexpr float ITEM_AUTOKILL_TIME = 10.0f, ITEM_CD = 6.0f, BOSSITEM_CD = 3.0f;
  // Names for flags kept as int. They agree with the way GamePrefs stores booleans, where 1 alone
  // reads as true.
  static constexpr int NO = 0, YES = 1;
  static constexpr int Venom_Level_Lock = 1;
  // Valid weapon ids run from 0 to WeaponNums - 1, that is 0..4. PreWeaponID, TempWeaponID,
  // CurMaxWeapon and UsePartner start at -1, which is no valid index, so test them before using
  // one to index a list.
  static constexpr int WeaponNums = 5;
  static constexpr int OpenWeaponLevel = 1;
  // Valid map indices are 0..10. The lists CurMapKillCount, CurMapRewardId, MapArriveMax and
  // KillType start empty and get their 11 entries at load, so indexing them earlier reads past the
  // end.
  static constexpr int MapCount = 11;
  // Angle ranges in degrees: a virus bouncing back, falling in, the halves of a split, the green-ball hit.
  static constexpr int BarrierBackAngleMin = 150, BarrierBackAngleMax = 180;
  // Centred on 180 with 10 degrees to either side, while the bounce range above ends at 180 and so
  // reaches to one side only.
  static constexpr int BarrierInitAngleMin = 170, BarrierInitAngleMax = 190;
  // Both bounds are positive, so a value from this range is a size without a side; 0 is excluded,
  // and the smallest turn is 30 degrees.
  static constexpr int BarrierDivideAngleMin = 30, BarrierDivideAngleMax = 80;
  // Symmetric about 0, unlike the split range, so a value from it can already point to either side
  // and may be 0.
  static constexpr int BarrierGreenBallAngleMin = -40, BarrierGreenBallAngleMax = 40;
  // The size is part of the type, so adding a sixth sound means changing the 5 too. Removing a
  // name without lowering the 5 still compiles but leaves a null pointer in the last place. Valid
  // indices are 0..4, and VenomDieSounds.size() is the bound to use when picking one.
  static constexpr std::array<const char*, 5> VenomDieSounds = {"Sound/bd1", "Sound/bd2", "Sound/bd3",
                                                                "Sound/bd4", "Sound/bd5"};
  // Declared here without a value, so exactly one source file must define it, with the same size
  // of 9. Valid indices are 0..8; operator[] does not check them, so a colour index derived from a
  // level or a hit count has to be limited first.
  static const std::array<glm::vec4, 9> BallColors;
  // A float, so a bullet count divided by it keeps its fraction: 55 / 220.0f is 0.25, where two
  // ints would give 0.
  static constexpr float BulletCountMax = 220.0f;

  // The configuration tables, loaded on first use.
#define VELMORA_DECLARE_TABLE(path, field, record) static const std::vector<record>& field();
  // Each entry becomes a static function named after its field, such as levelJson() or
  // sceneJson(), that returns a const reference, so callers cannot alter the rows. As the first
  // use loads the whole set, the first accessor called can throw for a fault in a table other than
  // its own. Call the accessor again instead of keeping its reference across ResetForTests(),
  // which unloads the tables.
  VELMORA_CONFIG_TABLES(VELMORA_DECLARE_TABLE)
#undef VELMORA_DECLARE_TABLE
  // Loads the 25 tables unless loaded; throws engine::json::TableError naming the file, row and field.
  static void LoadTables();
  static bool TablesLoaded();
  // Lengthens every timed pickup of the Item table (Time not 0) by `factor`, in memory only: a
  // backdrop scene's bonus, applied again at every start.
  static void ScaleItemTimes(double factor);

  // Back to the state of a fresh process: every field at its initial value, the tables unloaded.
  static void ResetForTests();

  // Saved weapon choice and levels.
  static int GetCurWeaponID();
  static void SetCurWeaponID(int id, int isSave);
  static int CurWeaponRangeLevel(int id);
  // Takes the weapon id explicitly, unlike the upgrade functions further down, which take none and
  // act on WeaponID.
  static int CurWeaponPowerLevel(int id);
  // WeaponRangeLevels and WeaponPowerLevels start as empty vectors, so indexing them by weapon id
  // is valid only once they hold an entry for each of the WeaponNums weapons.
  static void InitWeaponLevel();
  // Receives neither id nor level, so the values can come only from shared state: change the
  // levels first, then call this.
  static void SaveWeaponRangePowerLeve();
  static int GetWeaponRangeLevel(int id);
  static int GetWeaponPowerLevel(int id);
  static int GetTryOut(TryOutType type);
  // There is no value parameter: the caller names the kind of trial, and what gets recorded for it
  // is settled inside. GetTryOut() takes the same type and answers with an int rather than a bool.
  static void SetTryOut(TryOutType type);

  // Saved daily-task values.
  static std::int64_t GetTaskTime();
  // The 64-bit type has to be kept on the whole way to the store. GamePrefs::SetInt() takes an
  // int, which ends at 2147483647 on the usual platforms, so passing a larger time through it
  // would change the number.
  static void SetTaskTime(std::int64_t t);
  static int GetTaskRefresh();
  static void SetTaskRefresh(int v);
  static std::string GetTodayEaring();
  // The amount travels as text, so it can hold numbers beyond the range of int, but it has to be
  // parsed before any arithmetic or comparison. Compared as strings, "9" is greater than "10".
  static void SetTodayEaring(const std::string& text);

  // Values read from and written to the store at once.
  static int FirstExit();
  // Reading and writing share one name and differ only in the argument: FirstExit() reads,
  // FirstExit(1) writes. A bool argument converts to int and picks the writing overload too.
  // VenomModle and BG_ID follow the same pattern.
  static void FirstExit(int v);
  static void SetFirstExit();
  static int VenomModle();
  // No field mirrors this value in the class, so there is no variable to refresh after a write,
  // and code that needs it repeatedly should keep the result of one read.
  static void VenomModle(int v);
  static int BG_ID();
  static void BG_ID(int v);

  // The virus-map entries and the reward claim state.
  static void GetMapAttribute();
  // Has no parameters, so the entries it handles are those in the static lists; update the lists
  // before the call, not after it.
  static void SetMapAttribute();

  // Upgrades of the current weapon (WeaponID).
  static bool GetCurRange();
  // Answers yes or no and not with a level, whatever the name suggests; GetWeaponPowerLevel(id) is
  // the function that returns a number. The same holds for GetCurRange() and
  // GetWeaponRangeLevel(id).
  static bool GetCurPower();
  // Without an id parameter the target is the weapon in WeaponID, so that field must name the
  // intended weapon before the call. Code that shows one weapon while another is chosen has to
  // keep the two apart.
  static void WeaponRangeLevelUp();
  // The same rule on WeaponID applies here. Range and power have separate level lists, so raising
  // one says nothing about the other.
  static void WeaponPowerLevelUp();
  // The caller picks the row and passes it by const reference, so the same function serves the
  // current level and a preview of the next. The id and the row must belong together, since the
  // signature cannot enforce it.
  static std::string GetWeaponScaleTxt(int weaponID, const WeaponLevelStruct& row);
  // The numeric form, for calculations; GetWeaponFireTxt() takes the same arguments and returns
  // text for display.
  static float GetWeaponFire(int weaponID, const WeaponLevelStruct& row);
  static std::string GetWeaponFireTxt(int weaponID, const WeaponLevelStruct& row);
  // Returns a number in spite of the Txt in its name, so the caller does the formatting. A float
  // holds whole numbers exactly only up to 16777216, so a cost of 16777217 would come back as
  // 16777216.
  static float GetWeaponScaleCostTxt(int weaponID, const WeaponLevelStruct& row);
  // Also a float, while the gold it may be compared with is a double. In such a comparison the
  // float widens to double, and any rounding it already carries stays.
  static float GetWeaponFireCostTxt(int weaponID, const WeaponLevelStruct& row);
  static bool IsDiamondLvUp();
  // The chosen weapon's next power upgrade can be bought with the gold at hand.
  static bool IsGoldLvUp();
  // What a weapon upgrade reports to the daily tasks, which live above; start-up registers it.
  static void SetUpgradeTaskHook(std::function<void()> hook);
  static int GetWeaponUnlock(int level);

  // Virus battle.
  static int actualVenomLevelID() {
    // venomLevelID counts from 0 and this result from 1, so 0 gives 1 and 9 gives 10.
    // GetVenomLevelID() in GamePrefsHelper accepts a saved value equal to the table size, so with
    // 100 rows the result can reach 101; check it before using it as a row number.
    return venomLevelID + 1;
  }
  // Returns nothing, so its outcome is visible only in shared state and a later battle step has to
  // read it there. The argument is a count of splits, not of hits.
  static void SetNeedHitCount(int divideCount);
  static void SetCleanVenomNeedHitCount(int divideCount);
  // mapIndex counts from 0 and must stay below MapCount, so the last map is 10, not 11.
  static int GetRewardId(int mapIndex);
  static bool HasReward();
};
