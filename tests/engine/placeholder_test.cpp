/*
 * Smoke-tests that a runtime counts its stepped frames and that a failed JSON table read names the
 * bad cell.
 */
#include <gtest/gtest.h>
#include "engine/Runtime.h"
TEST(RuntimeSmoke, Steps) {
  engine::Runtime rt;
  rt.StepFrames(3);
  EXPECT_EQ(rt.time().frameCount(), 3u);
}
#include "engine/json/Record.h"
namespace {
struct Row { int ID; std::string Name; float Speeed; };
VELMORA_RECORD(Row, ID, Name, Speeed)
}
TEST(RecordSmoke, NamesRowAndField) {
  auto rows = engine::json::ReadTable<Row>("Json/T", R"([{"ID":1,"Name":"a","Speeed":2.5}])");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_FLOAT_EQ(rows[0].Speeed, 2.5f);
  try {
    engine::json::ReadTable<Row>("Json/T", R"([{"ID":1,"Name":"a","Speeed":2.5},{"ID":"x","Name":"b","Speeed":1}])");
    FAIL();
  } catch (const engine::json::TableError& e) {
    // Rows count from zero: the string ID sits in the second object, so 1 is reported.
    EXPECT_EQ(e.row(), 1);
    EXPECT_EQ(e.field(), "ID");
  }
}
