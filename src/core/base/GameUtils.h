#pragma once
// Number, clock and table helpers used by every screen and manager.
//
// Unit number texts are a decimal mantissa followed by at most one of the letters K M B T P E Z Y S
// (steps of a thousand): "250", "1.5K", "12.345M". Texts are always in the invariant culture.
#include <string>
#include <string_view>
#include <vector>

#include "core/base/DateTime.h"
#include "engine/json/Record.h"
#include "engine/res/Resources.h"

namespace engine {
class Transform;
}

class GameUtils {
 public:
  // Mantissa times the letter's power of ten, in single precision ("1.5K" -> 1500). A last character
  // that is not an upper-case unit letter belongs to the mantissa. Throws std::invalid_argument,
  // quoting the text, when the mantissa is not a decimal number.
  static float UnitToFloat(std::string_view text);

  // The value shortened to the largest unit letter that keeps a mantissa of 1 or more, truncated,
  // never rounded up: a whole mantissa plain ("1K", "10M"), else one decimal ("1.5K", "999.9K").
  // Values below the thousands are floored first (999.5 -> "999"); 10^30 and more keep the letter S.
  static std::string FloatToUnit(float value);
  // As FloatToUnit, but a fractional mantissa keeps three decimals below 100 ("1.049K", "1.500K") and
  // two from 100 ("123.45K").
  static std::string FloatToUnit3(float value);
  // The double twin of FloatToUnit3; the letter's power of ten is a float, so that exact powers of ten
  // from 10^12 on keep their decimals ("1.000T") while 10^3, 10^6 and 10^9 print plain.
  static std::string DoubleToUnit3(double value);

  // "mm:ss" with at least two digits each, minutes not capped ("100:00"); negative counts give 00:00.
  static std::string ParseSecondToMMSS(int seconds);
  // "hh:mm:ss", hours not capped; negative counts give 00:00:00.
  static std::string ParseSecondToHHMMSS(int seconds);

  // True when the time of day of curTime lies strictly between two "HH:mm" (or "HH:mm:ss") times.
  // Throws std::invalid_argument, quoting the text, for a time that does not parse.
  static bool IsRequiredTime(const DateTime& curTime, std::string_view timeMin, std::string_view timeMax);

  // Whole seconds since 1970 in universal time: the game's time stamp.
  static double GetCurrentTime();

  // The records of the JSON table at resource path `key`, loaded and mapped anew on every call.
  // Throws engine::json::TableError naming the resource when it is missing or does not map.
  template <class T>
  static std::vector<T> GetJson(std::string_view key) {
    auto text = engine::res::LoadText(key);
    if (!text) throw engine::json::TableError(std::string(key), -1, "", "resource not found");
    return engine::json::ReadTable<T>(key, *text);
  }

  // val brought into 0 .. max-1 (a true modulo: -1 with 5 gives 4); 0 when max is below 1.
  static int RepeatIndex(int val, int max);
  // 1 - 2 x index: the side of a weapon slot (0 gives 1, 1 gives -1).
  static int GetDir(int index);
  // Local position zero, local rotation identity, local scale one.
  static void InitTranLocal(engine::Transform& tran);
};
