/*
 * Checks that a JSON array is read into a vector of plain structs, one for each element, and that
 * a bad value is reported as a TableError naming the resource, the row and the field.
 * VELMORA_RECORD ties a struct to its field names. The parameterized part probes which numbers an
 * int field accepts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace {
struct Row {
  int ID;
  std::string Name;
  float Speeed;  // misspelt as in the table files
};
// The member names are also the JSON keys, so a misspelt key needs the same spelling in the
// struct.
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
    // Rows are counted from 0: the first row is good and the second, row 1, has a text as its ID.
    EXPECT_EQ(e.row(), 1);
    EXPECT_EQ(e.field(), "ID");
  }
}

namespace {
struct Counts {
  int Count;
  std::vector<int> List;
};
VELMORA_RECORD(Counts, Count, List)

struct WholeCase {
  // Becomes the end of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  const char* row;
  bool reads;
  const char* field;  // the field the error names
};
}  // namespace

class WholeNumbers : public ::testing::TestWithParam<WholeCase> {};

// A whole-number field takes a whole number the type can hold, written either way; a fraction or a
// number past the type is the row's error, never a cut or undefined conversion.
TEST_P(WholeNumbers, AreReadOnlyWhenTheTypeHoldsThem) {
  const WholeCase& c = GetParam();
  // Wraps the single object in an array, since a table is a list of rows; the error is then in row
  // 0.
  std::string text = std::string("[") + c.row + "]";
  if (c.reads) {
    EXPECT_NO_THROW(engine::json::ReadTable<Counts>("Json/C", text));
    return;
  }
  try {
    engine::json::ReadTable<Counts>("Json/C", text);
    FAIL() << "accepted " << c.row;
  } catch (const engine::json::TableError& e) {
    EXPECT_EQ(e.row(), 0);
    EXPECT_EQ(e.field(), c.field);
  }
}

// 2147483647 is the largest 32-bit int and 2147483648 is one too many. 3.0 passes because it has
// no fraction, while 1.5 fails. A bad element in a list is reported under the list's field name.
INSTANTIATE_TEST_SUITE_P(
    Cases, WholeNumbers,
    ::testing::Values(WholeCase{"Plain", R"({"Count":3,"List":[1,2]})", true, ""},
                      WholeCase{"WrittenAsReal", R"({"Count":3.0,"List":[-2.0]})", true, ""},
                      WholeCase{"Largest", R"({"Count":2147483647,"List":[-2147483648]})", true, ""},
                      WholeCase{"Fraction", R"({"Count":1.5,"List":[]})", false, "Count"},
                      WholeCase{"PastTheType", R"({"Count":2147483648,"List":[]})", false, "Count"},
                      WholeCase{"FarPastTheType", R"({"Count":1e62,"List":[]})", false, "Count"},
                      WholeCase{"InAList", R"({"Count":1,"List":[1,1e40]})", false, "List"}),
    [](const ::testing::TestParamInfo<WholeCase>& c) { return std::string(c.param.name); });
