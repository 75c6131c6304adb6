/*
 * Reads and writes single values in the engine's preference store and checks what it reads. Each
 * getter passes a default down for absent keys and then tests the result, logging a warning when
 * it substitutes another value. Setters report refusals through Count(), so a caller issues its
 * writes first and looks at failedWrites() afterwards.
 */
#include "data/GamePrefs.h"

#include <cmath>

#include "core/base/InvariantText.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/text/NumberText.h"

namespace {
engine::PreferenceStore& Store() {
  return engine::Runtime::Current().Get<engine::PreferenceStore>();
}
}  // namespace

int GamePrefs::GetInt(const std::string& key, int def) const {
  return Store().GetInt(key, def);
}

bool GamePrefs::GetBool(const std::string& key, bool def) const {
  // A stored 2 reads as false even when the default is true, because the default applies only to
  // an absent key.
  return GetInt(key, def ? 1 : 0) == 1;
}

float GamePrefs::GetFloat(const std::string& key, float def) const {
  float v = Store().GetFloat(key, def);
  if (std::isfinite(v)) return v;
  engine::log::Warn("saved value of {} is not a finite number; using {}", key, def);
  return def;
}

std::string GamePrefs::GetString(const std::string& key, const std::string& def) const {
  return Store().GetString(key, def);
}

std::vector<int> GamePrefs::GetListInt(const std::string& key, int def) const {
  int count = GetInt(key + "Count", def);
  // Must come before reserve(): a count of -1 would convert to a huge unsigned size and make
  // reserve() throw.
  if (count < 0 || count > kMaxListCount) {
    engine::log::Warn("saved list {} has an impossible length ({}); using an empty list", key, count);
    return {};
  }
  std::vector<int> values;
  values.reserve(count);
  for (int i = 0; i < count; ++i) values.push_back(GetInt(key + std::to_string(i), def));
  return values;
}

void GamePrefs::SetInt(const std::string& key, int value) {
  Count(Store().SetInt(key, value));
}
void GamePrefs::SetBool(const std::string& key, bool value) {
  SetInt(key, value ? 1 : 0);
}
void GamePrefs::SetFloat(const std::string& key, float value) {
  Count(Store().SetFloat(key, value));
}
void GamePrefs::SetString(const std::string& key, const std::string& value) {
  Count(Store().SetString(key, value));
}

void GamePrefs::SetListInt(const std::string& key, const std::vector<int>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) SetInt(key + std::to_string(i), values[i]);
  // Written last, so a list growing from 2 to 3 whose saving stops early still has the count 2 and
  // never exposes an unwritten element.
  SetInt(key + "Count", static_cast<int>(values.size()));
}

int GamePrefs::GetIntInRange(const std::string& key, int def, int lo, int hi) const {
  int v = GetInt(key, def);
  if (v >= lo && v <= hi) return v;
  engine::log::Warn("saved value of {} is out of range ({}, not in {}..{}); using {}", key, v, lo, hi, def);
  return def;
}

int GamePrefs::GetIntAtMost(const std::string& key, int def, int lo, int hi) const {
  int v = GetInt(key, def);
  // With lo 0, hi 50 and def 0, a saved 60 gives 50, while -3 falls through to the last return and
  // gives 0.
  if (v > hi) {
    engine::log::Warn("saved value of {} lies past the end of its table ({}, at most {}); using {}", key, v,
                      hi, hi);
    return hi;
  }
  if (v >= lo) return v;
  engine::log::Warn("saved value of {} is out of range ({}, below {}); using {}", key, v, lo, def);
  return def;
}

double GamePrefs::GetDoubleText(const std::string& key, double def, double lo) const {
  // The default is turned into text and parsed like a saved value, so an absent key takes the
  // normal path without a warning, provided def is not below lo.
  std::string text = GetString(key, RoundTripText(def));
  auto v = engine::ParseDouble(text);
  // The comparison is false for NaN, so text that parses to NaN also ends at the default.
  if (v && *v >= lo) return *v;
  engine::log::Warn("saved value of {} is not a valid number ({}); using {}", key, text, def);
  return def;
}

void GamePrefs::Count(bool written) {
  // Counts single writes, not calls: saving a list of three elements makes four writes and can add
  // up to four.
  if (!written) ++failedWrites_;
}
