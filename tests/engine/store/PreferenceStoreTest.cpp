/*
 * Exercises a typed key-value store kept in an SQLite file: round trips, type checks,
 * transactions, crashes and files that cannot be opened. Many tests open the file again, or
 * through a second store, because a read through the writing store would also see uncommitted
 * data. A store built directly on a path throws when the file is not a database, while the one
 * owned by a Runtime carries on with defaults and refuses writes. Each test has its own temporary
 * folder.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <limits>

#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/settings/DataDir.h"
#include "engine/store/PreferenceStore.h"
#include "support/TempDir.h"

using engine::PreferenceStore;

namespace {

class PreferenceStoreTest : public ::testing::Test {
 protected:
  TempDir dir;
  // Declared after dir because its initializer uses it. The name also has to match
  // PreferenceStore::kFileName, since one test below plants a bad file here and expects the run's
  // store to find it.
  std::filesystem::path file = dir / "prefs.sqlite";
};

// Runs one statement on the file behind the store's back, as damage from outside would.
void Tamper(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT returns only from this helper; the calling test carries on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // sqlite3_exec runs all the statements in a text separated by semicolons, so one call can damage
  // several rows.
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST_F(PreferenceStoreTest, ValuesOfEachTypeSurviveReopening) {
  // The length is given because building the string from the literal alone would stop at the zero
  // byte and leave just "a".
  const std::string withNul("a\0b", 3);
  const std::string quoted = "x'); DROP TABLE prefs; --";
  {
    PreferenceStore store(file);
    EXPECT_TRUE(store.SetInt("min", std::numeric_limits<int>::min()));
    EXPECT_TRUE(store.SetInt("max", std::numeric_limits<int>::max()));
    EXPECT_TRUE(store.SetFloat("tenth", 0.1f));
    EXPECT_TRUE(store.SetFloat("big", 3.4e38f));
    // The smallest positive float becomes zero if it is stored with too few digits or flushed, so
    // exact equality on reading shows that no precision is lost.
    EXPECT_TRUE(store.SetFloat("tiny", std::numeric_limits<float>::denorm_min()));
    EXPECT_TRUE(store.SetString("empty", ""));
    EXPECT_TRUE(store.SetString("nul", withNul));
    EXPECT_TRUE(store.SetString("utf8", "金币 골드"));
    // Keys and values are data, never SQL.
    EXPECT_TRUE(store.SetString(quoted, quoted));
  }
  // The first store has been closed by the end of its scope, so these values can come only from
  // the file.
  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("min", 0), std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetInt("max", 0), std::numeric_limits<int>::max());
  EXPECT_EQ(store.GetFloat("tenth", 0), 0.1f);
  EXPECT_EQ(store.GetFloat("big", 0), 3.4e38f);
  EXPECT_EQ(store.GetFloat("tiny", 0), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(store.GetString("empty", "d"), "");
  EXPECT_EQ(store.GetString("nul", ""), withNul);
  EXPECT_EQ(store.GetString("utf8", ""), "金币 골드");
  EXPECT_EQ(store.GetString(quoted, ""), quoted);
}

TEST_F(PreferenceStoreTest, AbsentKeysGiveTheDefault) {
  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("GameUnLockID", 1), 1);
  EXPECT_EQ(store.GetFloat("SpeedUpRate", 1.0f), 1.0f);
  EXPECT_EQ(store.GetString("GameGold", "1000"), "1000");
  EXPECT_FALSE(store.HasKey("GameGold"));
}

TEST_F(PreferenceStoreTest, ReadingAnotherTypeGivesTheDefault) {
  PreferenceStore store(file);
  store.SetInt("i", 7);
  store.SetFloat("f", 2.5f);
  store.SetString("s", "12");
  engine::log::LogCapture log;
  // No conversion takes place between types, not even from int to float, where the value 7 would
  // fit exactly.
  EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("i", "d"), "d");
  EXPECT_EQ(store.GetInt("f", -1), -1);
  EXPECT_EQ(store.GetInt("s", -1), -1) << "a number text is not an int";
  EXPECT_TRUE(log.Contains("\"s\" holds a string, not an int"));
  // Setting a key as another type replaces value and type.
  store.SetString("i", "seven");
  // Only the newest type counts: the int 7 written earlier under this key can no longer be read.
  EXPECT_EQ(store.GetInt("i", -1), -1);
  EXPECT_EQ(store.GetString("i", ""), "seven");
}

// The rows keep their recorded type while their values are changed underneath: a text for an int,
// a number too large for an int, a NULL for a float and a blob for a string. Each must read as the
// default, and an undamaged row must stay readable.
TEST_F(PreferenceStoreTest, DamagedValuesGiveTheDefault) {
  {
    PreferenceStore store(file);
    store.SetInt("text", 1);
    store.SetInt("huge", 1);
    store.SetFloat("null", 1.0f);
    store.SetString("blob", "x");
    store.SetInt("keep", 5);
  }
  // The damage is done with the store closed, so the reading store below starts from the altered
  // file.
  Tamper(
      file,
      "UPDATE prefs SET value = 'x' WHERE key = 'text'; UPDATE prefs SET value = 1099511627776 WHERE key = "
      "'huge'; UPDATE prefs SET value = NULL WHERE key = 'null'; UPDATE prefs SET value = x'00' WHERE key = "
      "'blob';");
  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("text", -1), -1);
  EXPECT_EQ(store.GetInt("huge", -1), -1);
  EXPECT_EQ(store.GetFloat("null", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("blob", "d"), "d");
  EXPECT_EQ(store.GetInt("keep", 0), 5);
}

TEST_F(PreferenceStoreTest, HasKeyDeleteKeyAndDeleteAll) {
  PreferenceStore store(file);
  store.SetInt("a", 1);
  store.SetString("b", "2");
  EXPECT_TRUE(store.HasKey("a"));
  EXPECT_TRUE(store.DeleteKey("a"));
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("a", 9), 9);
  EXPECT_TRUE(store.HasKey("b"));
  EXPECT_TRUE(store.DeleteAll());
  EXPECT_FALSE(store.HasKey("b"));
}

TEST_F(PreferenceStoreTest, ATransactionBecomesVisibleAtItsCommitOnly) {
  PreferenceStore store(file);
  // A second connection to the same file sees only what has been committed, which makes it the
  // witness for the checks below.
  PreferenceStore other(file);
  store.SetInt("level", 1);
  EXPECT_EQ(other.GetInt("level", 0), 1) << "a write outside a transaction is committed at once";
  {
    auto tx = store.Begin();
    store.SetInt("level", 2);
    store.SetString("gold", "5K");
    // The writing store sees its own pending value 2 while the other still reads 1.
    EXPECT_EQ(store.GetInt("level", 0), 2);
    EXPECT_EQ(other.GetInt("level", 0), 1);
    EXPECT_FALSE(other.HasKey("gold"));
    EXPECT_TRUE(tx.Commit());
  }
  EXPECT_EQ(other.GetInt("level", 0), 2);
  EXPECT_EQ(other.GetString("gold", ""), "5K");
}

TEST_F(PreferenceStoreTest, AnUncommittedTransactionIsRolledBack) {
  PreferenceStore store(file);
  store.SetInt("level", 1);
  store.SetString("gold", "1000");
  {
    // Leaving the scope without Commit undoes everything written since Begin: the changed value,
    // the deletion and the new key.
    auto tx = store.Begin();
    store.SetInt("level", 2);
    store.DeleteKey("gold");
    store.SetFloat("new", 1.0f);
  }
  EXPECT_EQ(store.GetInt("level", 0), 1);
  EXPECT_EQ(store.GetString("gold", ""), "1000");
  EXPECT_FALSE(store.HasKey("new"));
  // The store is usable again, in and out of transactions.
  store.SetInt("level", 3);
  // Reading through a new store shows that the write was committed and that no transaction was
  // left open after the rollback.
  EXPECT_EQ(PreferenceStore(file).GetInt("level", 0), 3);
}

// A scope opened inside another can be undone alone, and its commit reaches the file only with the
// outer commit. Here "tasks" is dropped by its own scope, while "board" and "signin" are saved
// together.
TEST_F(PreferenceStoreTest, NestedScopesUndoOnlyTheirOwnWrites) {
  PreferenceStore store(file);
  {
    auto outer = store.Begin();
    store.SetInt("board", 1);
    {
      // This scope ends without Commit, so "tasks" is undone while "board", written before it,
      // stays pending in the outer scope.
      auto inner = store.Begin();
      store.SetInt("tasks", 1);
    }
    {
      auto inner = store.Begin();
      store.SetInt("signin", 1);
      EXPECT_TRUE(inner.Commit());
    }
    EXPECT_TRUE(outer.Commit());
  }
  PreferenceStore reopened(file);
  EXPECT_TRUE(reopened.HasKey("board"));
  EXPECT_FALSE(reopened.HasKey("tasks"));
  EXPECT_TRUE(reopened.HasKey("signin"));
}

// The death test runs its block in a child process. SIGKILL cannot be caught, so no destructor
// runs there and no orderly rollback takes place; the next open has to recover from whatever the
// child left on disk.
TEST_F(PreferenceStoreTest, AProcessKilledMidSaveLeavesThePreviousSaveWhole) {
  {
    // This store is closed before the child is started, because an SQLite connection must not be
    // carried across a fork.
    PreferenceStore store(file);
    auto tx = store.Begin();
    store.SetInt("level", 1);
    store.SetString("gold", "1000");
    ASSERT_TRUE(tx.Commit());
  }
  // The child writes most of a save and dies before the commit, its file still open.
  EXPECT_EXIT(
      {
        PreferenceStore store(file);
        auto tx = store.Begin();
        store.SetInt("level", 2);
        store.DeleteKey("gold");
        for (int i = 0; i < 2000; ++i) store.SetString("pad" + std::to_string(i), std::string(200, 'x'));
        std::raise(SIGKILL);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  // The child's level 2, its deletion of "gold" and its 2000 padding rows of 200 bytes must all be
  // gone, leaving the first save complete.
  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("level", 0), 1);
  EXPECT_EQ(store.GetString("gold", ""), "1000");
  EXPECT_FALSE(store.HasKey("pad0"));
}

TEST_F(PreferenceStoreTest, AFileThatIsNoStoreIsAClearErrorAndIsLeftAlone) {
  { std::ofstream(file) << "not a database, but someone's file"; }
  try {
    PreferenceStore store(file);
    FAIL() << "opened a file that is no store";
  } catch (const engine::StoreError& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
  }
  // The content is read back to show that the failed open did not overwrite or empty the file. The
  // text has no newline, so one getline returns all of it.
  std::ifstream in(file);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "not a database, but someone's file");
}

TEST_F(PreferenceStoreTest, TheRunsStoreLivesInTheDataDirectory) {
  // The "data" subfolder does not exist yet; it is made on the way to opening the store.
  engine::SetDataDir(dir / "data");
  {
    engine::Runtime rt;
    auto& store = rt.Get<PreferenceStore>();
    EXPECT_EQ(store.file(), dir / "data" / PreferenceStore::kFileName);
    store.SetInt("k", 4);
  }
  engine::SetDataDir({});
  // Opening the path directly after the Runtime is gone proves that the value reached the file and
  // not just the run's memory.
  EXPECT_EQ(PreferenceStore(dir / "data" / PreferenceStore::kFileName).GetInt("k", 0), 4);
}

// The run's store never stops the game: on a file that is no store (or a folder that cannot be
// made) it reads the defaults, refuses every write without touching the file, and opens the file
// for writing at the first transaction after it can.
TEST_F(PreferenceStoreTest, TheRunsStoreOnAFileItCannotOpenRefusesWritesAndTriesAgain) {
  // The bad file must be in place before the Runtime asks for its store, since the first attempt
  // to open it is what is tested.
  engine::SetDataDir(dir.path());
  { std::ofstream(file) << "not a database, but someone's file"; }
  {
    engine::log::LogCapture log;
    engine::Runtime rt;
    auto& store = rt.Get<PreferenceStore>();
    EXPECT_TRUE(store.unsaved());
    EXPECT_TRUE(log.Contains(file.string())) << "the error names the file";
    EXPECT_EQ(store.GetInt("k", 7), 7);
    EXPECT_FALSE(store.SetInt("k", 4));
    EXPECT_FALSE(store.SetInt("j", 5));
    int refusals = 0;
    // Each message containing the text adds one. Two writes were refused above, so a count of 1
    // shows that the second was silent.
    for (const std::string& m : log.messages()) refusals += m.find("cannot write") != std::string::npos;
    EXPECT_EQ(refusals, 1) << "the first refusal of a streak is told, not every one";
    { auto tx = store.Begin(); }
    EXPECT_TRUE(store.unsaved()) << "the file is still no store";

    // With the bad file out of the way the next Begin can create a fresh store, and this
    // transaction's writes are accepted.
    std::filesystem::remove(file);
    auto tx = store.Begin();
    EXPECT_FALSE(store.unsaved());
    EXPECT_TRUE(store.SetInt("k", 4));
    EXPECT_TRUE(tx.Commit());
  }
  engine::SetDataDir({});
  // The earlier refused write of the same value cannot account for this 4, because the file it was
  // aimed at has been deleted.
  EXPECT_EQ(PreferenceStore(file).GetInt("k", 0), 4);
}

}  // namespace
