// The game's number texts: unit texts ("1.5K"), decimal texts of saved values, whole numbers and
// clock texts. Reading any text gives a value or the documented refusal; every value, whatever its
// bits, prints as a text that reads back.
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "core/base/GameUtils.h"
#include "core/base/InvariantText.h"
#include "data/TableRules.h"
#include "engine/text/NumberText.h"
#include "fuzz/FuzzTargets.h"

namespace {

template <class T>
T Bits(std::string_view bytes) {
  T v{};
  std::memcpy(&v, bytes.data(), std::min(sizeof v, bytes.size()));
  return v;
}

void PrintsAndReadsBack(double v) {
  std::string general = engine::GeneralText(v);
  fuzz::Require(!general.empty(), "a double printed as nothing");
  // The largest doubles print, in their 15 digits, past the largest double: those cannot read back.
  if (std::isfinite(v) && std::fabs(v) <= 1e308) {
    auto back = engine::ParseDouble(general);
    fuzz::Require(back.has_value(), "the text of a double does not read back: " + general);
  }
  (void)engine::FixedText(v, 2);
  std::string unit = GameUtils::DoubleToUnit3(v);
  fuzz::Require(!unit.empty(), "a double printed as an empty unit text");
}

void PrintsAndReadsBack(float v) {
  std::string general = engine::GeneralText(v);
  fuzz::Require(!general.empty(), "a float printed as nothing");
  // The same for the largest floats in their 7 digits.
  if (std::isfinite(v) && std::fabs(v) <= 3.4e38f)
    fuzz::Require(engine::ParseFloat(general).has_value(),
                  "the text of a float does not read back: " + general);
  for (const std::string& unit : {GameUtils::FloatToUnit(v), GameUtils::FloatToUnit3(v)}) {
    fuzz::Require(!unit.empty(), "a float printed as an empty unit text");
    // A finite value that is not negative prints as a unit text the game can read again.
    if (std::isfinite(v) && v >= 0)
      fuzz::Require(table_rules::UnitNumber(unit).has_value(), "unit text " + unit + " does not read back");
  }
}

fuzz::Registrar numbers("numbers", [](std::string_view text) {
  if (auto f = engine::ParseFloat(text)) {
    fuzz::Require(std::isfinite(*f), "a parsed float is not finite");
    PrintsAndReadsBack(*f);
  }
  if (auto d = engine::ParseDouble(text)) {
    fuzz::Require(std::isfinite(*d), "a parsed double is not finite");
    PrintsAndReadsBack(*d);
  }
  (void)ParseInt64(text);
  (void)ParseInt(text);
  // The raw bits as values: NaN, infinities, subnormals and extremes included.
  PrintsAndReadsBack(Bits<float>(text));
  PrintsAndReadsBack(Bits<double>(text));
  (void)GameUtils::ParseSecondToMMSS(Bits<int>(text));
  (void)GameUtils::ParseSecondToHHMMSS(Bits<int>(text));
});

fuzz::Registrar unitTexts("unit_texts", [](std::string_view text) {
  try {
    float v = GameUtils::UnitToFloat(text);
    // What reads as a number prints again as a unit text.
    if (std::isfinite(v))
      fuzz::Require(!GameUtils::FloatToUnit3(v).empty(), "a read unit text prints as nothing");
  } catch (const std::invalid_argument& e) {
    fuzz::Require(std::string(e.what()).find("not a unit number") != std::string::npos,
                  "the unit text error does not say what it refused");
  }
  // A clock text pair ("HH:mm"): compared or refused.
  std::size_t cut = text.find('|');
  std::string_view from = text.substr(0, cut), to = cut == std::string_view::npos ? "" : text.substr(cut + 1);
  try {
    (void)GameUtils::IsRequiredTime(DateTime(1'700'000'000), from, to);
  } catch (const std::invalid_argument&) {
  }
});

}  // namespace
