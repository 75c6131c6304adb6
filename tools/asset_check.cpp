// Checks the shipped game data: the 25 tables under <assets>/Json and the built-in cube-wall modules.
//
//   asset_check [ASSETS_DIR]      (default: the source tree's assets folder)
//
// Every table is read with the game's own record types, so a missing field or a value of the wrong
// type fails here exactly as it would at start-up. Then the rules the game relies on are checked.
// Each broken rule prints one line "Json/<Table>.json, row N, field F: why" (rows count from 0, as
// in the file's array; module lines name LevelModConfig, the module and its row). Exit status 0 when
// every rule holds, 1 when one breaks, 2 on bad arguments.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/LevelModConfig.h"
#include "data/TableRules.h"
#include "data/records/BossConfigStruct.h"
#include "data/records/BossSkillConfigStruct.h"
#include "data/records/ConfigTables.h"
#include "data/records/CubeStruct.h"
#include "data/records/DailyTaskStruct.h"
#include "data/records/EndlessBestDistanceStruct.h"
#include "data/records/EndlessLevelStruct.h"
#include "data/records/GoldLevelStruct.h"
#include "data/records/ItemStruct.h"
#include "data/records/LanguageStruct.h"
#include "data/records/LevelStruct.h"
#include "data/records/LuckDrawStruct.h"
#include "data/records/MapStruct.h"
#include "data/records/MergeGiftStruct.h"
#include "data/records/MergeTargetStruct.h"
#include "data/records/SceneStruct.h"
#include "data/records/SubLevelStruct.h"
#include "data/records/VenomBossConfigStruct.h"
#include "data/records/VenomBossSkillConfigStruct.h"
#include "data/records/VenomModuleBarrierCombineStruct.h"
#include "data/records/VenomModuleLevelStruct.h"
#include "data/records/VenomStruct.h"
#include "data/records/VipStruct.h"
#include "data/records/WeaponLevelStruct.h"
#include "data/records/WeaponParamRateStruct.h"
#include "data/records/WeaponStruct.h"
#include "engine/json/Record.h"

namespace {

// What the rules below rely on beyond the tables themselves.
constexpr int kMinLevels = 100;  // the levels past the table cycle through its last 100 rows
constexpr int kItemCount = 10;   // pickup kinds 1..10
// CheckItems wants a duration above 0 for these ids, both ends included; the other pickups may
// have a time of 0.
constexpr int kTimedItemsFirst = 5, kTimedItemsLast = 9;
constexpr int kGiftKinds = 4;  // gift ids 0..3
constexpr int kCubeCount = 24;
// The difference, 12 - 6 = 6, is what the UnLockPlace values of all planes must add up to in
// CheckPlanes.
constexpr int kStartSlots = 6, kMaxSlots = 12;
constexpr double kStartGold = 1000;   // the gold of a new game
// Plane level 50 therefore needs text 120 + 50 = 170, which is how CheckPlanes tests the size of
// the Language table.
constexpr int kPlaneTextLevels = 50;  // plane details are texts 71..120, names 121..170
constexpr int kHighestTextId = 359;   // the highest text number the game reads
constexpr int kLongNoticeTexts[] = {69, 207};
constexpr int kDefaultScenes[] = {1, 4};
constexpr int kWeaponCount = 5;
constexpr int kDailyTaskKinds = 8;
constexpr int kVirusKinds = 11;  // one map entry per kind; kinds index the map lists
// Bounds DivideCount, which also keeps the shift in CheckViruses small, and serves as the divisor
// in the test of a wave group's virus ids.
constexpr int kMaxDivisions = 5;
// This is a row id counted from 1, so the row itself sits at index 15.
constexpr int kSpawnerChildRow = 16;  // the spawner virus makes its children from this row
constexpr int kSpawnerKind = 3;
constexpr int kVirusBosses = 5;
constexpr int kDropItemTypes = 8;
constexpr int kTwoRowModules = 36, kLargestModule = 123, kLargestModuleRows = 26;
constexpr int kMaxBlockingPerRow = 3;

// Holds one vector per entry of VELMORA_CONFIG_TABLES. main expands the same list again to fill
// the fields, so a table added to the list gets both its field here and its loading there.
struct Tables {
#define VELMORA_TABLE_FIELD(resource, field, record) std::vector<record> field;
  VELMORA_CONFIG_TABLES(VELMORA_TABLE_FIELD)
#undef VELMORA_TABLE_FIELD
};

// Prints each broken rule at once and counts it. Nothing here stops the run, so one pass can show
// many faults, and main derives the exit status from the count alone.
class Report {
 public:
  // A negative row or an empty field is left out of the line, which is how faults of a whole table
  // are reported. Row 0 is a real row: ("Json/Cube.json", 0, "ID", "x") prints "Json/Cube.json,
  // row 0, field ID: x".
  void Fail(const std::string& where, int row, const std::string& field, const std::string& why) {
    std::ostringstream line;
    line << where;
    if (row >= 0) line << ", row " << row;
    if (!field.empty()) line << ", field " << field;
    line << ": " << why;
    std::cout << line.str() << '\n';
    ++failures_;
  }
  int failures() const { return failures_; }

 private:
  int failures_ = 0;
};

// Resource names carry their folder, so "Json/Vip" becomes "Json/Vip.json". The result serves both
// as the path below the assets root and as the label in messages.
std::string FileOf(const std::string& resource) {
  return resource + ".json";
}

// Accepts digits with at most one dot that is not the last character: "12", "0.5" and ".5" pass,
// while "", "5.", "-1", "1e3" and "1.5K" do not. CheckPlanes calls it before std::stod, which
// throws when a text does not start with a number.
bool IsPlainDecimal(const std::string& s) {
  if (s.empty()) return false;
  bool dot = false, digit = false;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !dot) {
      dot = true;
    } else {
      return false;
    }
  }
  return digit && s.back() != '.';
}

// The value of a unit number text (250, 1.5K, 12.3M) as the game reads it, or nothing.
std::optional<double> UnitValue(const std::string& s) {
  auto v = table_rules::UnitNumber(s);
  return v ? std::optional<double>(*v) : std::nullopt;
}

// Binary mode hands the parser the bytes as they are on disk. When the file can't be opened, out
// keeps its old content and the result is false.
bool ReadFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buf;
  buf << in.rdbuf();
  out = buf.str();
  return true;
}

// Fills rows from one file and turns each of three outcomes into a report line and false: no
// readable file, a TableError from the parser, or a table without rows. main runs the rule checks
// only if no call returned false.
template <class T>
bool Load(const std::filesystem::path& root, const char* resource, std::vector<T>& rows, Report& report) {
  std::string text;
  if (!ReadFile(root / FileOf(resource), text)) {
    report.Fail(FileOf(resource), -1, "", "missing or unreadable");
    return false;
  }
  try {
    // The record type T decides which fields and value types are accepted; the TableError caught
    // below carries the row and field to report.
    rows = engine::json::ReadTable<T>(resource, text);
  } catch (const engine::json::TableError& e) {
    report.Fail(FileOf(resource), e.row(), e.field(), e.what());
    return false;
  }
  // Refusing an empty table here is what lets the rules read a first row without a test, as
  // CheckPlanes does with rows[0] and CheckGoldLevel with goldLevelJson[0].
  if (rows.empty()) {
    report.Fail(FileOf(resource), -1, "", "the table has no rows");
    return false;
  }
  return true;
}

// One table's rules: the file name, and a Fail that names its rows.
class TableCheck {
 public:
  // Keeps a reference to the report, which must outlive this object. A function that checks
  // several tables makes one TableCheck for each, and they all add to the same count.
  TableCheck(Report& report, std::string resource) : report_(report), file_(FileOf(resource)) {}
  void Fail(int row, const std::string& field, const std::string& why) const {
    report_.Fail(file_, row, field, why);
  }
  // The condition and the message are evaluated by the caller even when the rule holds. An index
  // used in either must therefore be valid already, which is why many calls below sit behind a
  // range or size test.
  void Expect(bool ok, int row, const std::string& field, const std::string& why) const {
    if (!ok) Fail(row, field, why);
  }
  // Both bounds are included, and passing the same number twice asks for an exact count. The text
  // in what follows the count: "has 9 rows, one per pickup kind 1..10". A failure is only
  // reported, so the caller carries on with the table as it is.
  void Rows(std::size_t actual, std::size_t min, std::size_t max, const char* what) const {
    if (actual < min || actual > max) {
      std::ostringstream why;
      why << "has " << actual << " rows, " << what;
      Fail(-1, "", why.str());
    }
  }
  // With first = 1, row 3 must hold id 4. This rule is what makes rows[id - 1] the row of that id,
  // a lookup that other checks use without searching.
  void IdIsRow(int id, int row, int first, const char* field = "ID") const {
    Expect(id == row + first, row, field,
           "must be " + std::to_string(row + first) + " (ids follow the rows)");
  }
  // A text that can't be read is reported for that alone, and the sign is looked at only when
  // there is a value. With positive set to false, a value of 0 is accepted.
  void UnitText(const std::string& text, int row, const std::string& field, bool positive) const {
    auto v = UnitValue(text);
    if (!v) {
      Fail(row, field, "\"" + text + "\" is not a unit number text");
    } else if (positive && *v <= 0) {
      Fail(row, field, "must be above 0");
    }
  }
  // A drop set: ids of pickups 1..kItemCount with one whole weight each, and a chance 0..1.
  void DropSet(int row, double rate, const char* rateField, const std::vector<int>& ids, const char* idField,
               const std::vector<int>& weights, const char* weightField) const {
    Expect(rate >= 0 && rate <= 1, row, rateField, "a drop chance must lie in 0..1");
    // Ids and weights are parallel lists, so {1, 3} needs two weights. A mismatch is reported but
    // does not stop the tests below, which walk each list separately.
    Expect(ids.size() == weights.size(), row, weightField,
           std::string("needs one weight per entry of ") + idField);
    for (int id : ids)
      Expect(id >= 1 && id <= kItemCount, row, idField, "item id " + std::to_string(id) + " is no pickup");
    int sum = 0;
    for (int w : weights) {
      Expect(w >= 0, row, weightField, "weights are never negative");
      sum += w;
    }
    // An empty id list may go with a sum of 0. A filled one may not: ids {1, 3} with weights {0,
    // 0} would leave nothing to draw, while {0, 5} passes.
    Expect(ids.empty() || sum > 0, row, weightField, "the weights add up to 0");
  }
  // A range of sub-level ids drawn from; a negative upper end stands for the last sub-level.
  void SubLevelRange(const std::vector<int>& range, int subLevels, int row, const char* field) const {
    // Returns early because the lines below read both entries.
    if (range.size() != 2) {
      Fail(row, field, "needs two entries: the first and the last sub-level id");
      return;
    }
    // With 40 sub-levels, {5, -1} is read as 5..40 and passes, {5, 3} fails because the first is
    // above the last, and {5, 41} fails because 41 has no row.
    int hi = range[1] < 0 ? subLevels : range[1];
    Expect(range[0] >= 1 && range[0] <= hi && hi <= subLevels, row, field,
           "must name sub-level ids within 1.." + std::to_string(subLevels) + ", first not above last");
  }

 private:
  Report& report_;
  std::string file_;
};

// ---------------------------------------------------------------------------------------------
// Idle side

void CheckPlanes(const Tables& t, Report& report) {
  TableCheck c(report, "Json/MergeTarget");
  const auto& rows = t.mergeTargetJson;
  const int n = static_cast<int>(rows.size());
  // Summed over all planes in the loop and compared once after it, since the rule concerns the
  // total and not a single row.
  int slots = 0;
  // Remembers the ids cut from the names of earlier rows, so the later of two equal ones is the
  // row that gets reported.
  std::set<std::string> resourceIds;
  for (int i = 0; i < n; ++i) {
    const auto& r = rows[i];
    c.IdIsRow(r.ID, i, 1);
    c.Expect(r.Level >= 1 && r.Level <= kPlaneTextLevels, i, "Level",
             "plane levels run 1.." + std::to_string(kPlaneTextLevels) + ": the texts exist for those only");
    // The rows form one chain: each plane merges into the next id, and only the last row may carry
    // a negative MergeID. Appending a plane therefore means changing the former last row as well.
    if (i + 1 < n) {
      c.Expect(r.MergeID == r.ID + 1, i, "MergeID",
               "must be the next plane's id " + std::to_string(r.ID + 1));
    } else {
      c.Expect(r.MergeID < 0, i, "MergeID", "the top plane is marked with a negative MergeID");
    }
    // Only the part after the last underscore counts: "a_b_12" gives "12". A name without an
    // underscore, or one that ends in it, has no id, and is reported before substr could yield an
    // empty one.
    auto cut = r.PrefabeName.rfind('_');
    if (cut == std::string::npos || cut + 1 == r.PrefabeName.size()) {
      c.Fail(i, "PrefabeName", "must end in \"_\" and the plane's resource id");
    } else if (!resourceIds.insert(r.PrefabeName.substr(cut + 1)).second) {
      c.Fail(i, "PrefabeName", "resource id " + r.PrefabeName.substr(cut + 1) + " is used by another plane");
    }
    c.Expect(IsPlainDecimal(r.Earning), i, "Earning", "must be a plain decimal text");
    // A text that is no unit number at all is the game's own rule, reported once with the others.
    if (UnitValue(r.GoldCost))
      c.Expect(IsPlainDecimal(r.GoldCost), i, "GoldCost",
               "must be a number text without a unit letter: the sale price reads it as a plain decimal");
    c.Expect(r.EarningDistance > 0, i, "EarningDistance", "the earning interval must be above 0");
    c.Expect(r.Atk > 0, i, "Atk", "must be above 0");
    c.Expect(r.Speed > 0, i, "Speed", "the fire rate must be above 0");
    c.Expect(r.GoldDistance > 1, i, "GoldDistance",
             "the price growth must be above 1 (exactly 1 leaves the cost-ratio estimate undefined)");
    c.Expect(r.DiamondDistance > 1, i, "DiamondDistance", "the price growth must be above 1");
    c.Expect(r.DiamondCost > 0, i, "DiamondCost", "must be above 0");
    // A plane may name itself here, but the video and diamond limits below must stay under its own
    // id. The first plane, id 1, can thus only have 1 here and 0 in the other two.
    c.Expect(r.GoldMaxLevel >= 1 && r.GoldMaxLevel <= r.ID, i, "GoldMaxLevel",
             "must name a plane up to this one");
    c.Expect(r.VideoMaxLevel >= 0 && r.VideoMaxLevel < r.ID, i, "VideoMaxLevel",
             "must be 0 or a plane below this one");
    c.Expect(r.DiamondMaxLevel >= 0 && r.DiamondMaxLevel < r.ID, i, "DiamondMaxLevel",
             "must be 0 or a plane below this one");
    c.Expect(r.UnLockBuyLevel >= 1, i, "UnLockBuyLevel", "must be a plane level");
    // A gift may hold one plane more than its level (the bonus draw).
    c.Expect(r.AutoBagMinLevel >= 1 && r.AutoBagMinLevel < n, i, "AutoBagMinLevel",
             "the gift plane must exist");
    c.Expect(r.BattleMinLevel >= 1 && r.BattleMinLevel < n, i, "BattleMinLevel", "the gift plane must exist");
    // The top plane itself is allowed here, unlike in the two gifts above, which must leave room
    // for one plane more. With 30 planes those two stop at 29 and this one at 30.
    c.Expect(r.AirDropLevel >= 1 && r.AirDropLevel <= n, i, "AirDropLevel", "the gift plane must exist");
    c.Expect(r.UnLockPlace >= 0, i, "UnLockPlace", "must not be negative");
    // The name text has the higher number of the two, so testing it covers the detail text too:
    // level 7 uses texts 77 and 127, and the table needs at least 127 rows.
    c.Expect(static_cast<int>(t.LanguageJson.size()) >= 120 + r.Level, i, "Level",
             "the Language table has no name and detail texts for this plane level");
    slots += r.UnLockPlace;
    if (i > 0) {
      const auto& p = rows[i - 1];
      // Both texts are tested before std::stod reads them. A malformed one has its own message
      // from above, and comparing it here would throw instead of reporting.
      if (IsPlainDecimal(r.Earning) && IsPlainDecimal(p.Earning)) {
        c.Expect(std::stod(r.Earning) > std::stod(p.Earning), i, "Earning", "must grow level by level");
      }
      // The comparison is strict, so two neighbouring planes with the same price are reported at
      // the later row.
      if (IsPlainDecimal(r.GoldCost) && IsPlainDecimal(p.GoldCost)) {
        c.Expect(std::stod(r.GoldCost) > std::stod(p.GoldCost), i, "GoldCost", "must grow level by level");
      }
      // The product is compared, not the single values, so a stronger but slower plane can pass:
      // Atk 10 x Speed 2 = 20 may be followed by 15 x 1.5 = 22.5, but not by 15 x 1 = 15. An equal
      // product is accepted.
      c.Expect(r.Atk * r.Speed >= p.Atk * p.Speed, i, "Atk", "fire power (Atk x Speed) must not fall");
    }
  }
  if (IsPlainDecimal(rows[0].GoldCost)) {
    // With a starting gold of 1000 the first price may be at most 200, as 200 * 5 = 1000 still
    // passes.
    c.Expect(std::stod(rows[0].GoldCost) * 5 <= kStartGold, 0, "GoldCost",
             "the first plane must be cheap: five of them from the starting gold");
  }
  // The planes may spread the 6 extra slots over the rows in any way. The fault belongs to no
  // single row, hence row -1.
  c.Expect(slots == kMaxSlots - kStartSlots, -1, "UnLockPlace",
           "the planes must add " + std::to_string(kMaxSlots - kStartSlots) +
               " slots in all (6 to 12), not " + std::to_string(slots));
  c.Expect(n >= 2, -1, "", "needs at least two planes");
}

void CheckGifts(const Tables& t, Report& report) {
  TableCheck c(report, "Json/MergeGift");
  const auto& rows = t.mergeGiftJson;
  // Kinds beyond the first four are allowed, but ids 0..3 must be present, and the id test in the
  // loop ties them to the first four rows.
  c.Rows(rows.size(), kGiftKinds, 100, "needs the gift kinds 0..3");
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    c.IdIsRow(rows[i].ID, i, 0);
    c.Expect(!rows[i].PrefabeName.empty(), i, "PrefabeName", "names the box's template");
    c.Expect(rows[i].WaitTime >= 0, i, "WaitTime", "must not be negative");
    // Concerns ids 0..2. The fourth kind, id 3, may have a wait of 0, which the line above already
    // accepts.
    if (i < kGiftKinds - 1)
      c.Expect(rows[i].WaitTime > 0, i, "WaitTime", "this box opens by itself after its wait");
  }
}

void CheckVip(const Tables& t, Report& report) {
  TableCheck c(report, "Json/Vip");
  // VIP levels need not follow the row numbers as ids do in other tables. They only have to be
  // unique and include 0, so the set collects them for the test after the loop.
  std::set<int> levels;
  for (int i = 0; i < static_cast<int>(t.VipJson.size()); ++i) {
    const auto& r = t.VipJson[i];
    c.Expect(levels.insert(r.level).second, i, "level", "every VIP level has one row");
    // Three fields share this test, and a negative value in any of them is reported under the
    // field offline. When that message appears, look at video and diamond too.
    c.Expect(r.video >= 0 && r.offline >= 0 && r.diamond >= 0, i, "offline", "VIP values are never negative");
    // Compares with the row above in file order, so the rows should stand in rising order of
    // bonus. Equal neighbours pass.
    if (i > 0) c.Expect(r.earing >= t.VipJson[i - 1].earing, i, "earing", "the earning bonus must not fall");
  }
  c.Expect(levels.count(0) == 1, -1, "level", "needs the row of level 0, the level of a new game");
}

void CheckScenes(const Tables& t, Report& report) {
  TableCheck c(report, "Json/Scene");
  const auto& rows = t.sceneJson;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    // The lookup of the default scenes below reads rows[id - 1] and so depends on this rule.
    c.IdIsRow(rows[i].ID, i, 1);
    c.Expect(rows[i].Cost >= 0, i, "Cost", "must not be negative");
    c.Expect(rows[i].EffectType >= 0 && rows[i].EffectType <= 4, i, "EffectType", "bonus kinds are 0..4");
    c.Expect(rows[i].EffectValue >= 0, i, "EffectValue", "must not be negative");
  }
  for (int id : kDefaultScenes) {
    // The size is tested first because a short table would make rows[id - 1] read past its end.
    // With three scenes, id 4 is reported as missing and id 1 is still checked.
    if (id > static_cast<int>(rows.size())) {
      c.Fail(-1, "ID", "the default scene " + std::to_string(id) + " is missing");
    } else {
      c.Expect(rows[id - 1].Cost == 0, id - 1, "Cost",
               "a default scene is owned from the start and not sold");
    }
  }
}

void CheckLuckDraw(const Tables& t, Report& report) {
  TableCheck c(report, "Json/LuckDraw");
  for (int i = 0; i < static_cast<int>(t.LuckDrawJson.size()); ++i) {
    const auto& r = t.LuckDrawJson[i];
    // A weight of 0 is refused here, unlike in a drop set, where single entries may be 0 as long
    // as the sum is not.
    c.Expect(r.Weight > 0, i, "Weight", "a slot that is never drawn has no place on the wheel");
    c.Expect(r.TypeId >= 1 && r.TypeId <= 5 && r.TypeId != 2, i, "TypeId",
             "prize kinds are 1, 3, 4 and 5 (kind 2 grants nothing)");
    c.Expect(r.ValueNum > 0, i, "ValueNum", "must be above 0");
  }
}

void CheckDailyTasks(const Tables& t, Report& report) {
  TableCheck c(report, "Json/DailyTask");
  // Minimum and maximum are the same, so the table must have exactly 8 rows; a ninth is a fault as
  // well.
  c.Rows(t.DailyTaskConfig.size(), kDailyTaskKinds, kDailyTaskKinds, "one per task kind 1..8");
  for (int i = 0; i < static_cast<int>(t.DailyTaskConfig.size()); ++i) {
    const auto& r = t.DailyTaskConfig[i];
    c.IdIsRow(r.ID, i, 1);
    c.Expect(r.Count >= 1, i, "Count", "a task needs a target of at least 1");
    // Only the form of the text is tested, because false lets a reward of 0 through.
    c.UnitText(r.ValueNum, i, "ValueNum", false);
  }
}

// ---------------------------------------------------------------------------------------------
// Texts

void CheckLanguage(const Tables& t, Report& report) {
  TableCheck c(report, "Json/Language");
  const auto& rows = t.LanguageJson;
  c.Rows(rows.size(), kHighestTextId, 100000,
         "needs every text up to the highest number the game reads (359)");
  // Holds the numbers of the two texts that need line breaks. They are compared with the ID field
  // of a row, not with its index, which is one lower.
  std::set<int> notices(std::begin(kLongNoticeTexts), std::end(kLongNoticeTexts));
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const auto& r = rows[i];
    c.IdIsRow(r.ID, i, 1);
    // Pairs each column's name with a pointer to its text, so the loop can name the faulty
    // language without copying strings. A new language column has to be added here to be checked.
    const std::pair<const char*, const std::string*> columns[] = {
        {"En", &r.En}, {"Cn", &r.Cn}, {"TC", &r.TC}, {"Korean", &r.Korean}};
    for (auto [name, text] : columns) {
      c.Expect(!text->empty(), i, name, "the text is empty");
      bool breaks = text->find("\\n") != std::string::npos;
      bool space = text->find("\\u3000") != std::string::npos;
      if (notices.count(r.ID)) {
        // Both marks are needed in each of the four columns, so a translation that lacks one of
        // them is reported under its own column name.
        c.Expect(breaks && space, i, name, "this long notice needs its \\n line breaks and \\u3000 spaces");
      } else {
        c.Expect(!breaks, i, name, "\\n is turned into a line break only in texts 69 and 207");
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Cube battles

enum class CubeKind { Numbered, Border, Blocking, Other };

// Classifies by template name. rfind(prefix, 0) == 0 tests whether the name starts with the
// prefix, while the border and the fixed cube must match in full. A name that fits nothing becomes
// Other, which CheckModules does not count as blocking, so a new unbreakable template must be
// added here.
CubeKind KindOf(const CubeStruct& cube) {
  const std::string& p = cube.PrefabeName;
  if (p.rfind("Cube/cube_common_", 0) == 0) return CubeKind::Numbered;
  if (p == "Cube/cube_border") return CubeKind::Border;
  if (p == "Cube/cube_fixed" || p.rfind("Cube/cube_move_", 0) == 0 || p.rfind("Cube/cube_missile_", 0) == 0) {
    return CubeKind::Blocking;
  }
  return CubeKind::Other;
}

void CheckCubes(const Tables& t, Report& report) {
  TableCheck c(report, "Json/Cube");
  const auto& rows = t.cubeJson;
  c.Rows(rows.size(), kCubeCount, kCubeCount, "the modules use the cube ids 1..24");
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const auto& r = rows[i];
    c.IdIsRow(r.ID, i, 1);
    c.Expect(r.HpType >= 0 && r.HpType <= 2, i, "HpType", "HP kinds are 0, 1 and 2");
    // The size comes first so that both entries exist when they are read. [3, 3] passes as a fixed
    // value, [0, 5] and [5, 3] do not.
    if (r.RandomHp.size() != 2 || r.RandomHp[0] <= 0 || r.RandomHp[0] > r.RandomHp[1]) {
      c.Fail(i, "RandomHp", "needs [minimum, maximum], both above 0, minimum not above maximum");
    }
    // Ids 1..6 are the numbered cells that the gold level turns into gold cubes.
    if (r.ID <= 6) {
      c.Expect(KindOf(r) == CubeKind::Numbered && r.HpType == 0, i, "PrefabeName",
               "ids 1..6 are numbered cubes (a Cube/cube_common_ template with HpType 0)");
    }
    // Comparing the two truth values covers both directions: the border id must have the border
    // template, and no other id may have it.
    c.Expect((KindOf(r) == CubeKind::Border) == (r.ID == LevelModConfig::kBorderCube), i, "PrefabeName",
             "17, and only 17, is the border cube (Cube/cube_border) that closes every module");
  }
  // The sprite steps of the numbered cubes use the upper HP of rows 1..4 as rising thresholds.
  for (int i = 2; i <= 4 && i < static_cast<int>(rows.size()); ++i) {
    // Rows with a malformed pair were reported above and are skipped here, since index 1 might not
    // exist. The loop starts at 2 and looks one row back, so the first comparison is row 2 with
    // row 1.
    if (rows[i].RandomHp.size() == 2 && rows[i - 1].RandomHp.size() == 2) {
      c.Expect(rows[i].RandomHp[1] > rows[i - 1].RandomHp[1], i, "RandomHp",
               "the upper HP of rows 1..4 must rise: they are the colour thresholds");
    }
  }
}

void CheckModules(const Tables& t, Report& report) {
  // Module faults name a module instead of a file, for example "LevelModConfig MOD_9, row 3: ...".
  // Row -1 stands for the module as a whole.
  auto fail = [&](int mod, int row, const std::string& why) {
    report.Fail("LevelModConfig MOD_" + std::to_string(mod), row, "", why);
  };
  // Expected content of five modules, compared cell by cell further down. A deliberate change to
  // one of them in LevelModConfig has to be made here too, or the check fails.
  const std::map<int, std::vector<LevelModConfig::Row>> written = {
      {1, {{1, 1, 1, 1, 1}, {-1, -1, 17, -1, -1}}},
      {2, {{18, 18, 18, 18, 18}, {-1, -1, 17, -1, -1}}},
      {9,
       {{11, 11, 2, 2, 2},
        {-1, -1, -1, -1, -1},
        {-1, -1, -1, -1, -1},
        {2, 11, 11, 11, 2},
        {-1, -1, -1, -1, -1},
        {-1, -1, -1, -1, -1},
        {2, 2, 2, 11, 11},
        {-1, -1, -1, -1, -1},
        {-1, -1, 17, -1, -1}}},
      {11,
       {{5, 2, -1, -1, -1},
        {5, 4, 2, -1, -1},
        {5, 4, 3, 2, -1},
        {5, 4, 3, 3, 2},
        {5, 4, 4, 3, 2},
        {5, 5, 4, 3, -1},
        {5, 5, 4, -1, -1},
        {5, 5, -1, -1, -1},
        {5, -1, -1, -1, -1},
        {-1, -1, 17, -1, -1}}},
      {100, {{14, -1, -1, -1, -1}, {2, 2, 11, 2, 2}, {-1, -1, -1, -1, 13}, {-1, -1, 17, -1, -1}}},
  };
  // The row that must close each module: four empty cells, -1, with the border cube in the middle
  // column.
  const LevelModConfig::Row border{-1, -1, LevelModConfig::kBorderCube, -1, -1};
  int twoRows = 0;
  for (int id = 1; id <= LevelModConfig::kCount; ++id) {
    // Module ids count from 1 and the list from 0, so MOD_9 is entry 8.
    auto grid = LevelModConfig::configList[static_cast<std::size_t>(id - 1)];
    const int rows = static_cast<int>(grid.size());
    if (rows < 2 || rows > kLargestModuleRows) fail(id, -1, "modules have 2 to 26 rows");
    if (rows == 2) ++twoRows;
    // This works in both directions: MOD_123 with 25 rows fails, and so does another module that
    // has 26.
    if ((rows == kLargestModuleRows) != (id == kLargestModule)) {
      fail(id, -1, "MOD_123 alone has the most rows, 26");
    }
    // The test for 0 must come first, because grid[rows - 1] does not exist in an empty module. In
    // that case rows - 1 is -1 and the message names no row.
    if (rows == 0 || grid[rows - 1] != border)
      fail(id, rows - 1, "the last row must be {-1, -1, 17, -1, -1}");
    // Stops before the last row, whose content was tested as a whole just above.
    for (int r = 0; r + 1 < rows; ++r) {
      int blocking = 0;
      for (int cell : grid[r]) {
        if (cell == -1) continue;
        // A cell is a cube id and becomes an index right below, so an id outside the Cube table is
        // reported and skipped before it is used.
        if (cell < 1 || cell > static_cast<int>(t.cubeJson.size())) {
          fail(id, r, "cell " + std::to_string(cell) + " names no cube");
          continue;
        }
        CubeKind kind = KindOf(t.cubeJson[cell - 1]);
        if (kind == CubeKind::Border) fail(id, r, "the border cube stands only in the last row");
        if (kind == CubeKind::Blocking) ++blocking;
      }
      // A row has five cells, so three blocking cubes leave two open lanes and pass, while a
      // fourth is reported.
      if (blocking > kMaxBlockingPerRow)
        fail(id, r, "more than three unbreakable cubes leave no way through");
    }
    if (auto it = written.find(id); it != written.end()) {
      // The form of std::equal with four iterators compares the lengths too, so a missing or added
      // row counts as a difference.
      if (!std::equal(grid.begin(), grid.end(), it->second.begin(), it->second.end())) {
        fail(id, -1, "differs from the module as designed");
      }
    }
  }
  auto last = LevelModConfig::MOD_133;
  // The size is tested first, so last.end() - 1 is never formed for an empty module. all_of covers
  // the first fourteen rows and leaves out the border row.
  bool coinRain = last.size() == 15 && std::all_of(last.begin(), last.end() - 1, [](const auto& row) {
                    return row == LevelModConfig::Row{19, 19, 19, 19, 19};
                  });
  if (!coinRain) fail(133, -1, "must be fourteen rows of 19, then the border row");
  // The count spans all modules, so giving one of the 2-row modules a third row breaks this rule
  // even when its cells are fine.
  if (twoRows != kTwoRowModules) {
    report.Fail("LevelModConfig", -1, "", std::to_string(twoRows) + " modules have 2 rows, 36 should");
  }
}

void CheckLevels(const Tables& t, Report& report) {
  TableCheck c(report, "Json/Level");
  const auto& rows = t.levelJson;
  // The sizes of the other tables serve as the highest valid ids. That works because their own
  // checks require ids to follow the rows from 1.
  const int subLevels = static_cast<int>(t.subLevelJson.size());
  const int bosses = static_cast<int>(t.BossConfigJson.size());
  c.Rows(rows.size(), kMinLevels, 100000,
         "needs at least 100 (the levels past the end cycle through the last 100)");
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const auto& r = rows[i];
    c.IdIsRow(r.ID, i, 1);
    const std::pair<const char*, int> subs[] = {
        {"Level1", r.Level1}, {"Level2", r.Level2}, {"Level3", r.Level3}};
    for (auto [name, id] : subs) {
      c.Expect(id >= 1 && id <= subLevels, i, name, "names no sub-level");
    }
    const std::pair<const char*, double> rates[] = {{"Level1Rate", r.Level1Rate},
                                                    {"Level2Rate", r.Level2Rate},
                                                    {"Level3Rate", r.Level3Rate},
                                                    {"BossAndCubeHpRate", r.BossAndCubeHpRate}};
    for (auto [name, rate] : rates) c.Expect(rate > 0, i, name, "an HP factor must be above 0");
    // 0 is accepted and points to no row; 1 up to the number of bosses are real ids.
    c.Expect(r.BossID >= 0 && r.BossID <= bosses, i, "BossID", "names no boss");
    // A level has two independent drop sets, and each must be complete by itself: weights in one
    // can't make up for a zero sum in the other.
    c.DropSet(i, r.Item1Rate, "Item1Rate", r.Item1ID, "Item1ID", r.Item1Weight, "Item1Weight");
    c.DropSet(i, r.Item2Rate, "Item2Rate", r.Item2ID, "Item2ID", r.Item2Weight, "Item2Weight");
    // Only the first factor is compared with the level before, and it may stay equal. Level2Rate
    // and Level3Rate just have to be above 0.
    if (i > 0)
      c.Expect(r.Level1Rate >= rows[i - 1].Level1Rate, i, "Level1Rate", "levels must not get easier");
  }
}

void CheckSubLevels(const Tables& t, Report& report) {
  TableCheck c(report, "Json/SubLevel");
  for (int i = 0; i < static_cast<int>(t.subLevelJson.size()); ++i) {
    const auto& r = t.subLevelJson[i];
    c.IdIsRow(r.ID, i, 1);
    c.Expect(!r.Levels.empty(), i, "Levels", "a sub-level needs at least one module");
    // A module may appear more than once in the list; only its id is tested, and each bad entry
    // gets its own line.
    for (int m : r.Levels) {
      c.Expect(m >= 1 && m <= LevelModConfig::kCount, i, "Levels",
               "module id " + std::to_string(m) + " is not in 1..133");
    }
  }
}

void CheckItems(const Tables& t, Report& report) {
  TableCheck c(report, "Json/Item");
  c.Rows(t.itemJson.size(), kItemCount, kItemCount, "one per pickup kind 1..10");
  for (int i = 0; i < static_cast<int>(t.itemJson.size()); ++i) {
    const auto& r = t.itemJson[i];
    c.IdIsRow(r.ID, i, 1);
    c.Expect(!r.PrefabName.empty(), i, "PrefabName", "names the pickup's template");
    bool timed = r.ID >= kTimedItemsFirst && r.ID <= kTimedItemsLast;
    // The condition and the message switch together: id 5 with time 0 fails as a timed pickup, id
    // 4 with time 0 passes, and a negative time fails for both.
    c.Expect(timed ? r.Time > 0 : r.Time >= 0, i, "Time",
             timed ? "a timed pickup needs a duration" : "must not be negative");
  }
}

void CheckGoldLevel(const Tables& t, Report& report) {
  TableCheck c(report, "Json/GoldLevel");
  const int subLevels = static_cast<int>(t.subLevelJson.size());
  // A wrong count is reported without stopping, and the lines below then judge row 0, which exists
  // because Load refuses an empty table.
  c.Rows(t.goldLevelJson.size(), 1, 1, "the gold level has one row");
  const auto& r = t.goldLevelJson[0];
  c.SubLevelRange(r.RandomLevel1, subLevels, 0, "RandomLevel1");
  c.SubLevelRange(r.RandomLevel2, subLevels, 0, "RandomLevel2");
  // Only the second range may end with a negative number: {1, -1} is valid for RandomLevel2 but
  // not here. A list of the wrong size was reported by SubLevelRange, and the size test keeps this
  // line from reading an entry it may lack.
  c.Expect(r.RandomLevel1.size() != 2 || r.RandomLevel1[1] >= 0, 0, "RandomLevel1",
           "the first range needs a real end");
  c.Expect(r.Level1Rate > 0, 0, "Level1Rate", "an HP factor must be above 0");
  c.Expect(r.Level2Rate > 0, 0, "Level2Rate", "an HP factor must be above 0");
  c.DropSet(0, r.ItemRate, "ItemRate", r.ItemID, "ItemID", r.ItemWeight, "ItemWeight");
}

void CheckEndless(const Tables& t, Report& report) {
  TableCheck c(report, "Json/EndlessLevel");
  const int subLevels = static_cast<int>(t.subLevelJson.size());
  c.Rows(t.endlessJson.size(), 2, 100000, "the run moves to row 1 after the first sub-level");
  for (int i = 0; i < static_cast<int>(t.endlessJson.size()); ++i) {
    const auto& r = t.endlessJson[i];
    c.SubLevelRange(r.RandomLevel, subLevels, i, "RandomLevel");
    c.Expect(r.HpRate > 0, i, "HpRate", "an HP factor must be above 0");
    c.DropSet(i, r.ItemRate1, "ItemRate1", r.ItemIDs1, "ItemIDs1", r.ItemWeight1, "ItemWeight1");
    c.DropSet(i, r.ItemRate2, "ItemRate2", r.ItemIDs2, "ItemIDs2", r.ItemWeight2, "ItemWeight2");
  }
  // The second table gets its own TableCheck, so its faults carry the right file name.
  TableCheck best(report, "Json/EndlessBestDistance");
  for (int i = 0; i < static_cast<int>(t.endlessBestJson.size()); ++i) {
    const auto& r = t.endlessBestJson[i];
    best.Expect(r.Rate >= 0 && r.Rate <= 100, i, "Rate", "a share of players lies in 0..100");
    // The bounds must rise strictly: 100, 200, 300 passes, while 100, 100 is reported at the
    // second row.
    if (i > 0)
      best.Expect(r.Distance > t.endlessBestJson[i - 1].Distance, i, "Distance", "the bounds must rise");
  }
}

void CheckCubeBosses(const Tables& t, Report& report) {
  TableCheck c(report, "Json/BossConfig");
  TableCheck s(report, "Json/BossSkillConfig");
  c.Rows(t.BossConfigJson.size(), 5, 100000, "needs at least 5 (the endless run draws from the last four)");
  // Filled by the first loop and read by the second, so the skills have to be gone through before
  // the bosses. In the other order each behaviour id would be reported as missing.
  std::set<int> skills;
  for (int i = 0; i < static_cast<int>(t.BossSkillConfigJson.size()); ++i) {
    const auto& r = t.BossSkillConfigJson[i];
    // Skill ids are free numbers here, not tied to the rows, so bosses are checked against this
    // set and not against a range.
    s.Expect(skills.insert(r.ID).second, i, "ID", "skills are found by ID, which must be unique");
    s.Expect(r.SkillType >= 1 && r.SkillType <= 3, i, "SkillType",
             "skill kinds are 1 (move), 2 (cubes), 3 (sprint)");
    // The fields of a skill are tested only for the kind that uses them; a sprint, for example,
    // may leave CubeNums at 0.
    if (r.SkillType == 1)
      s.Expect(r.SkillDuration > 0 && r.MoveSpeed > 0, i, "SkillDuration", "a move needs a time and a speed");
    if (r.SkillType == 2) {
      // CubeRow >= 1 comes first and guards the divisions. (CubeNums + CubeRow - 1) / CubeRow is
      // the count per row, rounded up: 12 cubes in 3 rows give 14 / 3 = 4 and pass, 16 in 3 give
      // 18 / 3 = 6 and fail. The last part subtracts the full rows to get the cubes left for the
      // last one.
      bool fits = r.CubeRow >= 1 && r.CubeNums >= 1 && (r.CubeNums + r.CubeRow - 1) / r.CubeRow <= 5 &&
                  r.CubeNums - (r.CubeNums + r.CubeRow - 1) / r.CubeRow * (r.CubeRow - 1) <= 5;
      s.Expect(fits, i, "CubeNums", "the cubes must fit rows of five columns");
      s.Expect(r.CubeSpeed > 0, i, "CubeSpeed", "the made cubes must fall");
    }
    if (r.SkillType == 3) s.Expect(r.SprintSpeed > 0, i, "SprintSpeed", "a sprint needs a speed");
  }
  for (int i = 0; i < static_cast<int>(t.BossConfigJson.size()); ++i) {
    const auto& r = t.BossConfigJson[i];
    c.IdIsRow(r.ID, i, 1);
    c.Expect(!r.BossPrefabName.empty(), i, "BossPrefabName", "names the boss's template");
    c.Expect(r.BossHpRate > 0, i, "BossHpRate", "must be above 0");
    c.Expect(!r.BossBehavior.empty(), i, "BossBehavior", "a boss needs at least one skill");
    // Each id in the list is looked up, so a boss with two unknown skills gets two lines.
    for (int id : r.BossBehavior)
      c.Expect(skills.count(id) == 1, i, "BossBehavior", "skill " + std::to_string(id) + " does not exist");
  }
}

// ---------------------------------------------------------------------------------------------
// Virus battle

void CheckViruses(const Tables& t, Report& report) {
  TableCheck c(report, "Json/Venom");
  const auto& rows = t.venomConifg;
  const int n = static_cast<int>(rows.size());
  for (int i = 0; i < n; ++i) {
    const auto& r = rows[i];
    c.Expect(r.Type >= 0 && r.Type < kVirusKinds, i, "Type", "virus kinds are 0..10, one per map entry");
    c.Expect(r.DivideCount >= 1 && r.DivideCount <= kMaxDivisions, i, "DivideCount", "must be 1..5");
    c.Expect(r.MoveSpeed > 0, i, "MoveSpeed", "must be above 0");
    c.Expect(r.Scale > 0, i, "Scale", "must be above 0");
    // An out-of-range DivideCount was reported above; skipping it here keeps the shift amount
    // within 0..4, as a negative shift is undefined. The expected values are 1, 2, 4, 8 and 16 for
    // counts 1 to 5.
    if (r.DivideCount >= 1 && r.DivideCount <= kMaxDivisions) {
      c.Expect(r.ShowValue == 1 << (r.DivideCount - 1), i, "ShowValue",
               "must be 2^(DivideCount-1), the viruses it splits into");
    }
    if (r.DivideCount > 1) {
      // DivideID counts rows from 1, and its range is tested before it is used as an index. As the
      // count must drop by exactly one within the same kind, a row with 3 leads to one with 2 and
      // then to one with 1, so a chain of splits ends and can't loop.
      bool ok = r.DivideID >= 1 && r.DivideID <= n && rows[r.DivideID - 1].Type == r.Type &&
                rows[r.DivideID - 1].DivideCount == r.DivideCount - 1;
      c.Expect(ok, i, "DivideID", "must name a row of the same kind with one division fewer");
    }
  }
  // Guards the index below, which needs at least 16 rows.
  if (n >= kSpawnerChildRow) {
    c.Expect(rows[kSpawnerChildRow - 1].Type == kSpawnerKind, kSpawnerChildRow - 1, "Type",
             "the spawner virus makes its children from row id 16, which must be a spawner");
  }
}

void CheckVirusLevels(const Tables& t, Report& report) {
  TableCheck g(report, "Json/VenomModuleBarrierCombine");
  TableCheck l(report, "Json/VenomModuleLevel");
  const auto& groups = t.venomModuleBarrierCombineConifg;
  const int viruses = static_cast<int>(t.venomConifg.size());
  const int bosses = static_cast<int>(t.VenomBossConfig.size());
  for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
    const auto& r = groups[i];
    g.Expect(r.VenomIDs.size() == r.VenomWeights.size(), i, "VenomWeights", "needs one weight per virus id");
    // A group with a boss may have fewer than three viruses, but the next rule still asks it for
    // at least one.
    g.Expect(r.BossID > 0 || r.VenomIDs.size() >= 3, i, "VenomIDs",
             "a wave group needs three ids (round 1 takes the third)");
    g.Expect(!r.VenomIDs.empty(), i, "VenomIDs", "a group needs viruses");
    for (int id : r.VenomIDs) {
      g.Expect(id >= 1 && id <= viruses, i, "VenomIDs", "virus id " + std::to_string(id) + " has no row");
      // The remainder decides: id 10 gives 0 and fails, id 11 gives 1 and passes. Inserting a row
      // into the Venom table shifts the ids after it and can move a group onto a multiple of 5.
      g.Expect(id % kMaxDivisions != 0, i, "VenomIDs",
               "virus id " + std::to_string(id) + " is a multiple of 5: its planned HP would be 0");
    }
    int sum = 0;
    for (int w : r.VenomWeights) sum += w;
    g.Expect(sum > 0, i, "VenomWeights", "the weights add up to 0");
    // The size test comes first because three entries are read. Single shares may be 0, as in {0,
    // 1, 1}, but {0, 0, 0} fails.
    g.Expect(r.RoundRate.size() >= 3 && r.RoundRate[0] + r.RoundRate[1] + r.RoundRate[2] > 0, i, "RoundRate",
             "needs three round shares that add up to more than 0");
    g.UnitText(r.TotalHp, i, "TotalHp", true);
    g.Expect(r.BossID >= 0 && r.BossID <= bosses, i, "BossID", "names no virus boss");
    // The HP factor matters only with a boss, so a group with BossID 0 may leave it at 0.
    if (r.BossID > 0) g.Expect(r.BossHPMul > 0, i, "BossHPMul", "a boss needs HP");
  }
  for (int i = 0; i < static_cast<int>(t.venomModuleLevelConifg.size()); ++i) {
    const auto& r = t.venomModuleLevelConifg[i];
    l.Expect(r.Type == 0 || r.Type == 2, i, "Type", "virus levels are common (0) or boss (2) levels");
    l.Expect(!r.CombineIDs.empty(), i, "CombineIDs", "a level needs a wave group");
    for (int id : r.CombineIDs) {
      // The id is used as an index in the other branch, so it must be in range before the group is
      // read.
      if (id < 1 || id > static_cast<int>(groups.size())) {
        l.Fail(i, "CombineIDs", "group " + std::to_string(id) + " does not exist");
      } else {
        // Compares two truth values, so it catches a boss group in a common level as well as a
        // common group in a boss level. One wrong entry in the list is enough.
        l.Expect((groups[id - 1].BossID > 0) == (r.Type == 2), i, "CombineIDs",
                 "a boss level takes boss groups, a common level common ones");
      }
    }
    l.Expect(!r.InitPos.empty(), i, "InitPos", "needs spawn offsets");
    l.Expect(r.ShowBound >= 0, i, "ShowBound", "must not be negative");
    l.Expect(r.ItemsDropWeight.size() == kDropItemTypes, i, "ItemsDropWeight",
             "needs one weight per pickup type 1..8");
  }
  TableCheck b(report, "Json/VenomBossConfig");
  TableCheck s(report, "Json/VenomBossSkillConfig");
  b.Rows(t.VenomBossConfig.size(), kVirusBosses, 100000, "needs the five bosses");
  for (int i = 0; i < static_cast<int>(t.VenomBossSkillConfig.size()); ++i) {
    // The boss loop below reads skills by position, so their ids must match the rows, unlike those
    // of the cube bosses.
    s.IdIsRow(t.VenomBossSkillConfig[i].ID, i, 1);
    s.Expect(t.VenomBossSkillConfig[i].SkillType >= 1 && t.VenomBossSkillConfig[i].SkillType <= 6, i,
             "SkillType", "skill kinds are 1..6");
  }
  for (int i = 0; i < static_cast<int>(t.VenomBossConfig.size()); ++i) {
    const auto& r = t.VenomBossConfig[i];
    b.IdIsRow(r.ID, i, 1);
    // Only the first five rows are tied to a type by position; further rows are free of this rule
    // but must pass the others.
    if (i < kVirusBosses)
      b.Expect(r.BossType == i + 1, i, "BossType", "boss row k is read by the boss of type k");
    b.Expect(!r.BossBehavior.empty(), i, "BossBehavior", "a boss needs at least one behaviour");
    for (int id : r.BossBehavior) {
      if (id < 1 || id > static_cast<int>(t.VenomBossSkillConfig.size())) {
        b.Fail(i, "BossBehavior", "skill row " + std::to_string(id) + " does not exist");
        // Skips the type test, which would index past the skill table with this id.
        continue;
      }
      int type = t.VenomBossSkillConfig[id - 1].SkillType;
      // Each boss has one attack kind, one above its own type: type 2 may use skills of kind 1 and
      // 3, and type 5 those of kind 1 and 6.
      b.Expect(type == 1 || type == r.BossType + 1, i, "BossBehavior",
               "skill " + std::to_string(id) + " is neither a move nor this boss's own attack");
    }
  }
  TableCheck m(report, "Json/Map");
  m.Rows(t.MapConfig.size(), kVirusKinds, kVirusKinds, "one per virus kind 0..10");
  for (int i = 0; i < static_cast<int>(t.MapConfig.size()); ++i) {
    const auto& r = t.MapConfig[i];
    // Kinds count from 0, so here the value equals the row index, without the offset of 1 that
    // most ids have.
    m.Expect(r.Type == i, i, "Type", "must be the kind " + std::to_string(i));
    m.Expect(!r.KillCount.empty() && r.KillCount.size() == r.DiamondCount.size(), i, "DiamondCount",
             "needs one diamond reward per kill step");
    for (std::size_t k = 0; k < r.KillCount.size(); ++k) {
      // The first step is compared with 0 and each later one with the step before: {10, 50, 200}
      // passes, {0, 10} fails at its first entry and {10, 10} at its second.
      m.Expect(r.KillCount[k] > (k ? r.KillCount[k - 1] : 0), i, "KillCount", "the kill steps must rise");
    }
  }
}

void CheckWeapons(const Tables& t, Report& report) {
  TableCheck c(report, "Json/Weapon");
  c.Rows(t.WeaponConfig.size(), kWeaponCount, kWeaponCount, "one per side weapon 0..4");
  int maxLevel = 0;
  for (int i = 0; i < static_cast<int>(t.WeaponConfig.size()); ++i) {
    const auto& r = t.WeaponConfig[i];
    // The ID is a text in this table and counts from 0, so the first row holds "0" and the fifth
    // "4".
    c.Expect(r.ID == std::to_string(i), i, "ID",
             "must be \"" + std::to_string(i) + "\": the weapon id as text");
    c.Expect(r.TitleName.size() == 2, i, "TitleName", "needs the texts of the range and the power track");
    for (int id : r.TitleName) {
      c.Expect(id >= 1 && id <= static_cast<int>(t.LanguageJson.size()), i, "TitleName",
               "text " + std::to_string(id) + " does not exist");
    }
    c.Expect(r.UnLockLevel >= 1, i, "UnLockLevel", "a weapon unlocks after a won virus level");
    // Strictly rising, so two weapons can't unlock at the same level.
    if (i > 0)
      c.Expect(r.UnLockLevel > t.WeaponConfig[i - 1].UnLockLevel, i, "UnLockLevel",
               "weapons unlock in row order");
    c.Expect(r.FireDistance > 0, i, "FireDistance", "the firing period must be above 0");
    c.Expect(r.LevelMax.size() == 2 && r.LevelMax[0] >= 1 && r.LevelMax[1] >= 1, i, "LevelMax",
             "needs the range and the power maximum, each at least 1");
    // Takes the highest cap over all weapons and both tracks. The size rule for WeaponLevel below
    // needs it, so this loop has to run first.
    for (int v : r.LevelMax) maxLevel = std::max(maxLevel, v);
  }
  TableCheck w(report, "Json/WeaponLevel");
  // With a largest cap of 30 the table needs at least 31 rows. Raising a LevelMax can therefore
  // call for a new row in WeaponLevel.
  w.Expect(static_cast<int>(t.WeaponLevelConfig.size()) > maxLevel, -1, "",
           "needs more rows than the largest LevelMax (" + std::to_string(maxLevel) +
               "): a free upgrade can pass the cap by one");
  for (int i = 0; i < static_cast<int>(t.WeaponLevelConfig.size()); ++i) {
    const auto& r = t.WeaponLevelConfig[i];
    // Whether each is a unit number at all is the game's own rule, reported with the others.
    for (const auto& text : table_rules::WeaponLevelUnitTexts())
      if (auto v = UnitValue(r.*text.text)) w.Expect(*v > 0, i, text.field, "must be above 0");
    // Pairs each value with its field name so that one loop can test them all and still name the
    // faulty field. A new numeric field is tested only once it is listed here.
    const std::pair<const char*, double> ranges[] = {
        {"FireScale_1", r.FireScale_1}, {"FireDistance_2", r.FireDistance_2},
        {"FireWide_3", r.FireWide_3},   {"FireScale_4", r.FireScale_4},
        {"FireScale_5", r.FireScale_5}, {"FireNetScale_5", r.FireNetScale_5}};
    for (auto [name, v] : ranges) w.Expect(v > 0, i, name, "must be above 0");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: asset_check [ASSETS_DIR]\n";
    return 2;
  }
  const std::filesystem::path root = std::filesystem::path(argc == 2 ? argv[1] : VELMORA_ASSETS_DIR);
  // Tested before anything is loaded, so a wrong folder gives one message and status 2 instead of
  // a missing-file line for each table.
  if (!std::filesystem::is_directory(root / "Json")) {
    std::cerr << "asset_check: no Json folder under " << root << '\n';
    return 2;
  }
  Report report;
  Tables t;
  bool loaded = true;
// Load stands to the left of && so that it runs for each table even after an earlier one failed.
// With the operands swapped, the first failure would hide the faults of the later tables. A failed
// load leaves loaded false, and the rules, which look from one table into another, are then
// skipped.
#define VELMORA_LOAD_TABLE(resource, field, record) loaded = Load(root, resource, t.field, report) && loaded;
  VELMORA_CONFIG_TABLES(VELMORA_LOAD_TABLE)
#undef VELMORA_LOAD_TABLE
  if (loaded) {
    // The rules the game applies when it loads the tables, then the ones of the shipped data.
    for (const auto& f : table_rules::UnitTextFaults(t.mergeTargetJson, t.WeaponLevelConfig))
      report.Fail(FileOf(f.resource), f.row, f.field, f.why);
    // The checks only read the tables and share nothing but the report, so their order decides the
    // order of the output and nothing else.
    CheckPlanes(t, report);
    CheckGifts(t, report);
    CheckVip(t, report);
    CheckScenes(t, report);
    CheckLuckDraw(t, report);
    CheckDailyTasks(t, report);
    CheckLanguage(t, report);
    CheckCubes(t, report);
    CheckModules(t, report);
    CheckLevels(t, report);
    CheckSubLevels(t, report);
    CheckItems(t, report);
    CheckGoldLevel(t, report);
    CheckEndless(t, report);
    CheckCubeBosses(t, report);
    CheckViruses(t, report);
    CheckVirusLevels(t, report);
    CheckWeapons(t, report);
  }
  // Faults found while loading are counted in the same report, so a run that skipped the rules
  // also ends here with status 1.
  if (report.failures() > 0) {
    std::cout << report.failures() << " rule(s) broken\n";
    return 1;
  }
  std::cout << "asset_check: all tables and modules hold\n";
  return 0;
}
