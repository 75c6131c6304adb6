/*
 * Finds table texts that cannot be read as unit numbers by trying the game's own conversion on
 * each and collecting a Fault per failure. UnitTextFaults walks the planes first and then the
 * weapon levels, whose fields come from the list in WeaponLevelUnitTexts. Nothing stops at the
 * first bad text, so one call reports them together, and an empty result means that none was
 * found.
 */
#include "data/TableRules.h"

#include <stdexcept>

#include "core/base/GameUtils.h"

namespace table_rules {

std::optional<float> UnitNumber(std::string_view text) {
  try {
    return GameUtils::UnitToFloat(text);
  } catch (const std::invalid_argument&) {
    // Only invalid_argument means "not a number" here; an exception of another type still reaches
    // the caller.
    return std::nullopt;
  }
}

namespace {

void CheckUnitText(std::vector<Fault>& faults, const char* resource, int row, const char* field,
                   const std::string& text) {
  if (!UnitNumber(text))
    faults.push_back({resource, row, field, "\"" + text + "\" is not a unit number text"});
}

}  // namespace

const std::vector<WeaponLevelText>& WeaponLevelUnitTexts() {
  using W = WeaponLevelStruct;
  // Built once, on the first call. Numeric fields such as FireScale_1 are left out because they
  // are not texts.
  static const std::vector<WeaponLevelText> texts = {
      {"FireScaleCost_1", &W::FireScaleCost_1}, {"FirePower_1", &W::FirePower_1},
      {"FirePowerCost_1", &W::FirePowerCost_1}, {"FireDistanceCost_2", &W::FireDistanceCost_2},
      {"FirePower_2", &W::FirePower_2},         {"FirePowerCost_2", &W::FirePowerCost_2},
      {"FireWideCost_3", &W::FireWideCost_3},   {"FirePower_3", &W::FirePower_3},
      {"FirePowerCost_3", &W::FirePowerCost_3}, {"FireScaleCost_4", &W::FireScaleCost_4},
      {"FirePower_4", &W::FirePower_4},         {"FirePowerCost_4", &W::FirePowerCost_4},
      {"FireScaleCost_5", &W::FireScaleCost_5}, {"FirePower_5", &W::FirePower_5},
      {"FirePowerCost_5", &W::FirePowerCost_5}};
  return texts;
}

std::vector<Fault> UnitTextFaults(const std::vector<MergeTargetStruct>& planes,
                                  const std::vector<WeaponLevelStruct>& weaponLevels) {
  std::vector<Fault> faults;
  for (std::size_t i = 0; i < planes.size(); ++i)
    CheckUnitText(faults, "Json/MergeTarget", static_cast<int>(i), "GoldCost", planes[i].GoldCost);
  for (std::size_t i = 0; i < weaponLevels.size(); ++i)
    for (const WeaponLevelText& t : WeaponLevelUnitTexts())
      CheckUnitText(faults, "Json/WeaponLevel", static_cast<int>(i), t.field, weaponLevels[i].*t.text);
  return faults;
}

}  // namespace table_rules
