#include <gtest/gtest.h>

#include "engine/json/Record.h"

namespace {
struct Row {
  int ID;
  std::string Name;
  float Speeed;  // misspelt as in the table files
};
VELMORA_RECORD(Row, ID, Name, Speeed)
}  // namespace

TEST(Record, ReadsFieldsByExactName) {
  auto rows = engine::json::ReadTable<Row>("Json/T", R"([{"ID":1,"Name":"a","Speeed":2.5}])");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Name, "a");
  EXPECT_FLOAT_EQ(rows[0].Speeed, 2.5f);
}

TEST(Record, ErrorNamesResourceRowAndField) {
  try {
    engine::json::ReadTable<Row>("Json/T",
                                 R"([{"ID":1,"Name":"a","Speeed":2.5},{"ID":"x","Name":"b","Speeed":1}])");
    FAIL() << "a text id was accepted";
  } catch (const engine::json::TableError& e) {
    EXPECT_EQ(e.resource(), "Json/T");
    EXPECT_EQ(e.row(), 1);
    EXPECT_EQ(e.field(), "ID");
  }
}
