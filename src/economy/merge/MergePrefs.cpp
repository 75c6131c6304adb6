/*
 * Moves the board's state between typed values and the preference store, as JSON text for the
 * lists and plain numbers for counts and prices. Readers check each field before using it, so a
 * damaged entry costs that entry and not the whole list. LoadMergePrefs has to run before the
 * counts and planes are read: until then the counts are the built-in defaults and a new game has
 * no plane text. The lock count is the one value changed in memory first and written by a separate
 * call.
 */
#include "economy/merge/MergePrefs.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/base/MergeUtils.h"
#include "data/GamePrefsHelper.h"
#include "economy/merge/MergePlace.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/MergeTarget.h"
#include "engine/log/Log.h"
#include "engine/text/NumberText.h"

using nlohmann::json;

namespace {

GamePrefs& Prefs() {
  return GamePrefsHelper::Instance().prefs;
}

// The whole-number field of an entry, or nothing.
std::optional<int> IntField(const json& entry, const char* name) {
  auto it = entry.find(name);
  // A number with a fraction part, such as 1.0, is refused too, as are strings and booleans.
  if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
  auto v = it->get<long long>();
  // Checked in the wider type, so that 3000000000 is refused instead of wrapping to a negative
  // int.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(v);
}

// The entries of a saved array, or nothing when the text is not a JSON array.
std::optional<json> ParseArray(const std::string& key, const std::string& text) {
  // The last argument turns exceptions off; malformed text comes back as a discarded value, which
  // the next test catches.
  json parsed = json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_array()) {
    engine::log::Warn("saved {} is not a JSON array", key);
    return std::nullopt;
  }
  return parsed;
}

// The saved array under `key` of objects with three whole-number fields, in order: a text that is
// not an array gives none (`what` names them in the log), an entry without the three is left out.
std::vector<std::array<int, 3>> ReadTriples(const char* key, const std::array<const char*, 3>& fields,
                                            const char* what) {
  std::vector<std::array<int, 3>> out;
  std::string text = Prefs().GetString(key, "");
  // No saved text is an ordinary state and returns without a warning, unlike text that fails to
  // parse.
  if (text.empty()) return out;
  auto entries = ParseArray(key, text);
  if (!entries) {
    engine::log::Warn("no {} are restored", what);
    return out;
  }
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const json& e = (*entries)[i];
    std::array<int, 3> row{};
    bool whole = e.is_object();
    // Stops at the first field that is missing or not whole, so a partly filled row never reaches
    // the result.
    for (std::size_t f = 0; whole && f < 3; ++f) {
      auto v = IntField(e, fields[f]);
      whole = v.has_value();
      if (whole) row[f] = *v;
    }
    if (!whole) {
      engine::log::Warn("saved {} entry {} has no whole {}, {} and {}; it is left out", key, i, fields[0],
                        fields[1], fields[2]);
      continue;
    }
    out.push_back(row);
  }
  return out;
}

float ReadPrice(const std::string& key) {
  float v = Prefs().GetFloat(key, 0);
  // Zero is what the price getters' callers take as no recorded price, so returning it sends them
  // to the base price.
  if (v < 0) {
    engine::log::Warn("saved price {} is negative; the base price applies", key);
    return 0;
  }
  return v;
}

}  // namespace

std::string MergePrefs::DefaultTargets() {
  return json::array({json{{"placeIndex", 0}, {"id", 1}}}).dump();
}

void MergePrefs::LoadMergePrefs() {
  _placeCount = Prefs().GetIntInRange(kPlaceCount, kDefaultPlaceCount, 1, MergeSystem::MAX_PLACE_COUNT);
  _lockplaceCount =
      Prefs().GetIntInRange(kLockPlaceCount, kDefaultLockCount, 0, MergeSystem::MAX_PLACE_COUNT);
  // Only an empty text counts as a new game. A board saved without planes is written as "[]",
  // which is not empty, so it stays a board without planes. The boxes are cleared together with
  // the planes, so that old boxes cannot appear on a new board.
  if (Prefs().GetString(kTargets, "").empty()) {
    Prefs().SetString(kTargets, DefaultTargets());
    Prefs().SetString(kGifts, "");
  }
}

std::vector<MergeTargetVO> MergePrefs::GetMergeTarget() const {
  std::string text = Prefs().GetString(kTargets, "");
  std::vector<MergeTargetVO> out;
  if (text.empty()) return out;
  auto entries = ParseArray(kTargets, text);
  if (!entries) {
    engine::log::Warn("the board starts as a new game's");
    // The fallback lives in this result alone; the damaged text stays in the store until planes
    // are next saved.
    entries = json::parse(DefaultTargets());
  }
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const json& e = (*entries)[i];
    auto place = e.is_object() ? IntField(e, "placeIndex") : std::nullopt;
    auto id = e.is_object() ? IntField(e, "id") : std::nullopt;
    if (!place || !id) {
      engine::log::Warn("saved {} entry {} has no whole placeIndex and id; it is left out", kTargets, i);
      continue;
    }
    out.push_back({*place, *id});
  }
  return out;
}

void MergePrefs::SetMergeTarget(const std::vector<MergeTarget*>& targets) {
  json list = json::array();
  for (MergeTarget* t : targets) {
    // Planes flagged dirty or standing on no slot are left out: the first are on their way off the
    // board, and the second have no index to save.
    if (!t || t->isDirty || !t->place()) continue;
    list.push_back({{"placeIndex", t->place()->index}, {"id", t->data.id}});
  }
  Prefs().SetString(kTargets, list.dump());
}

std::vector<MergeGiftVO> MergePrefs::GetMergeGifts() const {
  std::vector<MergeGiftVO> out;
  // The three values arrive in the order of the field names passed here, so names and bindings
  // must be changed together.
  for (auto [place, id, target] : ReadTriples(kGifts, {"placeIndex", "id", "targetID"}, "gift boxes")) {
    MergeGiftVO vo;
    vo.placeIndex = place;
    vo.id = id;
    vo.targetID = target;
    out.push_back(vo);
  }
  return out;
}

void MergePrefs::SetMergeGift(const std::vector<MergeGiftVO>& gifts) {
  json list = json::array();
  for (const auto& g : gifts)
    list.push_back({{"placeIndex", g.placeIndex}, {"id", g.id}, {"targetID", g.targetID}});
  Prefs().SetString(kGifts, list.dump());
}

std::vector<PlaneMGiftHelper::Entry> MergePrefs::GetGiftQueue() const {
  std::vector<PlaneMGiftHelper::Entry> out;
  // The order of names and bindings has to match here as well, and also the member order of Entry.
  for (auto [weight, gift, plane] :
       ReadTriples(kGiftQueue, {"weight", "gift", "plane"}, "pending gift boxes"))
    out.push_back(PlaneMGiftHelper::Entry{weight, gift, plane});
  return out;
}

void MergePrefs::SetGiftQueue(const std::vector<PlaneMGiftHelper::Entry>& entries) {
  json list = json::array();
  for (const auto& e : entries) list.push_back({{"weight", e.weight}, {"gift", e.gift}, {"plane", e.plane}});
  Prefs().SetString(kGiftQueue, list.dump());
}

float MergePrefs::GetBuyCost(int id) const {
  // Each plane has its own key: the price of plane 3 is stored under "MergeTargetsBuyCost3".
  return ReadPrice(kBuyCost + std::to_string(id));
}

void MergePrefs::SetBuyCost(int id, float value) {
  Prefs().SetFloat(kBuyCost + std::to_string(id), value);
}

float MergePrefs::GetBuyDiamondCost(int id) const {
  return ReadPrice(kBuyDiamondCost + std::to_string(id));
}

void MergePrefs::SetBuyDiamondCost(int id, float value) {
  Prefs().SetFloat(kBuyDiamondCost + std::to_string(id), value);
}

// Writes the store only; placeCount() keeps the loaded value until LoadMergePrefs runs again.
void MergePrefs::SetPlaceCount(int count) {
  Prefs().SetInt(kPlaceCount, count);
}

// Saves the count held in memory, so SetLockPlaceCountValue has to come first for a change to be
// kept.
void MergePrefs::SetLockPlaceCount() {
  Prefs().SetInt(kLockPlaceCount, _lockplaceCount);
}

void MergePrefs::SetOffline(double time) {
  // 1700000000.9 is stored as "1700000000". Text keeps the exact second, whereas a float of that
  // size moves in steps of 128.
  Prefs().SetString(kOffline, engine::FixedText(std::trunc(time), 0));
}

double MergePrefs::GetOfflineTime() const {
  return Prefs().GetDoubleText(kOffline, 0, 0);
}

double MergePrefs::GetOfflineDeltaTime() const {
  double saved = GetOfflineTime();
  // Without this test a game that was never saved would report all the seconds since 1970 as time
  // away.
  if (saved == 0) return 0;
  return MergeUtils::GetCurrentTimeStamp() - saved;
}
