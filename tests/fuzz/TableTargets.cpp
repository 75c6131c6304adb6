// One target per configuration table: any text read as that table either gives its rows or the
// table error naming the table (and, for a bad row, the row) — never another exception.
#include <string>

#include "data/TableRules.h"
#include "data/records/ConfigTables.h"
#include "engine/json/Record.h"
#include "fuzz/FuzzTargets.h"

namespace {

template <class Record>
void ReadAs(const std::string& resource, std::string_view text) {
  try {
    auto rows = engine::json::ReadTable<Record>(resource, text);
    if constexpr (std::is_same_v<Record, MergeTargetStruct>) {
      (void)table_rules::UnitTextFaults(rows, {});
    } else if constexpr (std::is_same_v<Record, WeaponLevelStruct>) {
      (void)table_rules::UnitTextFaults({}, rows);
    }
  } catch (const engine::json::TableError& e) {
    fuzz::Require(e.resource() == resource, "the table error names " + e.resource() + ", not " + resource);
    fuzz::Require(e.row() >= -1, "the table error's row is below -1");
    fuzz::Require(std::string(e.what()).size() > 0, "the table error says nothing");
  }
}

// "Json/Level" -> "table_Level"
std::string TargetName(const std::string& resource) {
  return "table_" + resource.substr(resource.find('/') + 1);
}

#define VELMORA_FUZZ_TABLE(path, field, record) \
  fuzz::Registrar field##Target(TargetName(path), [](std::string_view text) { ReadAs<record>(path, text); });
VELMORA_CONFIG_TABLES(VELMORA_FUZZ_TABLE)
#undef VELMORA_FUZZ_TABLE

}  // namespace
