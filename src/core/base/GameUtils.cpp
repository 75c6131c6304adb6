#include "core/base/GameUtils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "engine/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/text/NumberText.h"

namespace {

// Letter n stands for 10^(3n).
constexpr std::array<const char*, 10> kUnits = {"", "K", "M", "B", "T", "P", "E", "Z", "Y", "S"};
constexpr std::string_view kLetters = "KMBTPEZYS";
// The powers are single precision on purpose: from 10^12 on they are not exact, and the texts depend
// on that. Each literal is the float nearest the power, as a double power narrowed to float is.
constexpr std::array<float, 10> kPowers = {1e0f, 1e3f, 1e6f, 1e9f, 1e12f, 1e15f, 1e18f, 1e21f, 1e24f, 1e27f};
static_assert(static_cast<float>(1e12) == 1e12f && static_cast<float>(1e27) == 1e27f);

enum class Decimals { One, Three };

// One algorithm for every unit formatter; T decides the precision of every step and the digits of
// the general text (7 for float, 15 for double) at which the scientific form begins.
template <class T>
std::string ToUnitText(T value, Decimals decimals) {
  if (!std::isfinite(value)) return engine::GeneralText(value);
  // The general text (as engine::GeneralText writes it, in a buffer of our own so that the common
  // case builds no string on the heap).
  char buf[64];
  constexpr int kDigits = std::is_same_v<T, float> ? 7 : 15;
  const char* end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, kDigits).ptr;
  std::string_view general(buf, static_cast<std::size_t>(end - buf));
  T x = value;
  int exponent = 0;
  // A large value's decimal exponent is read off its scientific text, which is rounded to the
  // general digits. Tiny values also print in scientific form; they are floored like any other value
  // below the thousands rather than misread as large.
  auto e = general.find('e');
  if (e != std::string_view::npos && general[e + 1] == '+') {
    std::from_chars(general.data() + e + 2, general.data() + general.size(), exponent);
  } else {
    x = std::floor(value);
    exponent = static_cast<int>(engine::GeneralText(x).size()) - 1;  // a minus sign counts as a digit
  }
  int n = std::min(exponent / 3, static_cast<int>(kUnits.size()) - 1);
  T m = x / static_cast<T>(kPowers[n]);
  std::string unit = kUnits[n];
  if (m == std::floor(m)) return engine::GeneralText(m) + unit;
  if (decimals == Decimals::One) return engine::FixedText(std::floor(m * T(10)) / T(10), 1) + unit;
  if (m < T(100)) return engine::FixedText(std::floor(m * T(1000)) / T(1000), 3) + unit;
  return engine::FixedText(std::floor(m * T(100)) / T(100), 2) + unit;
}

std::string TwoDigits(int v) {
  std::string s = std::to_string(v);  // integers have no locale-dependent characters
  return s.size() < 2 ? "0" + s : s;
}

// Seconds since midnight of "H:mm" or "H:mm:ss".
int ParseTimeOfDay(std::string_view text) {
  int parts[3] = {0, 0, 0};
  int count = 0;
  const char* p = text.data();
  const char* end = text.data() + text.size();
  while (count < 3) {
    auto [next, ec] = std::from_chars(p, end, parts[count]);
    if (ec != std::errc() || next == p) break;
    ++count;
    p = next;
    if (p == end || *p != ':') break;
    ++p;
  }
  if (p != end || count < 2 || parts[0] < 0 || parts[0] > 23 || parts[1] < 0 || parts[1] > 59 ||
      parts[2] < 0 || parts[2] > 59)
    throw std::invalid_argument("not a time of day: \"" + std::string(text) + "\"");
  return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

}  // namespace

float GameUtils::UnitToFloat(std::string_view text) {
  std::string_view mantissa = text;
  int n = 0;
  if (!text.empty()) {
    auto letter = kLetters.find(text.back());
    if (letter != std::string_view::npos) {
      n = static_cast<int>(letter) + 1;
      mantissa.remove_suffix(1);
    }
  }
  auto m = engine::ParseFloat(mantissa);
  if (!m) throw std::invalid_argument("not a unit number: \"" + std::string(text) + "\"");
  return *m * kPowers[n];
}

std::string GameUtils::FloatToUnit(float value) {
  return ToUnitText(value, Decimals::One);
}
std::string GameUtils::FloatToUnit3(float value) {
  return ToUnitText(value, Decimals::Three);
}
std::string GameUtils::DoubleToUnit3(double value) {
  return ToUnitText(value, Decimals::Three);
}

std::string GameUtils::ParseSecondToMMSS(int seconds) {
  return TwoDigits(std::max(0, seconds / 60)) + ":" + TwoDigits(std::max(0, seconds % 60));
}

std::string GameUtils::ParseSecondToHHMMSS(int seconds) {
  int hours = seconds / 3600;
  int minutes = seconds / 60 - 60 * hours;
  return TwoDigits(std::max(0, hours)) + ":" + TwoDigits(std::max(0, minutes)) + ":" +
         TwoDigits(std::max(0, seconds % 60));
}

bool GameUtils::IsRequiredTime(const DateTime& curTime, std::string_view timeMin, std::string_view timeMax) {
  double t = curTime.TimeOfDay();
  return t > ParseTimeOfDay(timeMin) && t < ParseTimeOfDay(timeMax);
}

double GameUtils::GetCurrentTime() {
  return std::trunc(engine::Runtime::Current().clock().Now());
}

int GameUtils::RepeatIndex(int val, int max) {
  if (max < 1) return 0;
  int r = val % max;
  return r < 0 ? r + max : r;
}

// Wraps around on overflow instead of being undefined, as the game's 32-bit arithmetic does.
int GameUtils::GetDir(int index) {
  return static_cast<int>(1u - 2u * static_cast<unsigned>(index));
}

void GameUtils::InitTranLocal(engine::Transform& tran) {
  tran.localPosition = glm::vec3(0.0f);
  tran.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  tran.localScale = glm::vec3(1.0f);
}
