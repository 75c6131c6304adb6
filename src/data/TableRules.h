#pragma once
// The rules of the configuration tables that the game itself cannot run without. Loading the tables
// applies them, so a broken table stops the start naming the table, the row and the field, instead
// of throwing later from deep inside play; the asset check applies the same rules to the shipped
// data, next to its own stricter ones.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/MergeTargetStruct.h"
#include "data/records/WeaponLevelStruct.h"

namespace table_rules {

struct Fault {
  std::string resource;  // "Json/MergeTarget"
  int row;               // from 0, as in the file's array
  std::string field;
  std::string why;
};

// The value of a unit number text ("250", "1.5K", "12.3M") as the game reads it, or nothing when
// the game cannot read it.
std::optional<float> UnitNumber(std::string_view text);

// The weapon level fields that the game reads as unit numbers, by name.
struct WeaponLevelText {
  const char* field;
  std::string WeaponLevelStruct::*text;
};
const std::vector<WeaponLevelText>& WeaponLevelUnitTexts();

// Every text that the game reads as a unit number and that is not one: the planes' gold prices and
// the weapon levels' costs and powers.
std::vector<Fault> UnitTextFaults(const std::vector<MergeTargetStruct>& planes,
                                  const std::vector<WeaponLevelStruct>& weaponLevels);

}  // namespace table_rules
