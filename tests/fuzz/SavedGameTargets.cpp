// Saved games as the game finds them when it starts: any text as the saved board, its gift boxes
// and its gift queue, and any value of any kind under the keys a save writes. A damaged value reads
// as its default and keeps the rest; the game starts, plays and saves again without a crash.
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "economy/merge/MergePrefs.h"
#include "engine/scene/Scene.h"
#include "engine/settings/DataDir.h"
#include "engine/store/PreferenceStore.h"
#include "fuzz/ByteReader.h"
#include "fuzz/FuzzTargets.h"
#include "support/TempDir.h"

namespace {

// One row as it lies in the store, its kind column included (1 int, 2 float, 3 string; any other
// number is a damaged row).
struct Row {
  std::string key;
  int kind;
  std::string text;
  int type = 2;  // the value's own type: 0 whole, 1 real, 2 text
  long long whole = 0;
  double real = 0;
};

void Put(sqlite3* db, const Row& row) {
  sqlite3_stmt* q = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &q,
                     nullptr);
  sqlite3_bind_text(q, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(q, 2, row.kind);
  // The value's own type need not match the kind: that is one of the damages a store can hold.
  switch (row.type) {
    case 0:
      sqlite3_bind_int64(q, 3, row.whole);
      break;
    case 1:
      sqlite3_bind_double(q, 3, row.real);
      break;
    default:
      sqlite3_bind_text(q, 3, row.text.data(), static_cast<int>(row.text.size()), SQLITE_TRANSIENT);
  }
  sqlite3_step(q);
  sqlite3_finalize(q);
}

std::filesystem::path StoreFile(const TempDir& dir) {
  return dir.path() / engine::PreferenceStore::kFileName;
}

// Starts the game on the store of `dir`, plays a few seconds of it, quits (which saves) and starts
// it once more on what it saved.
void PlaySavedGame(const TempDir& dir) {
  engine::SetDataDir(dir.path());
  app::HostConfig cfg;
  cfg.startTime = 1'800'014'400;
  cfg.utcOffset = 0;
  for (int run = 0; run < 2; ++run) {
    app::GameHost host(cfg);
    host.Start();
    // Up to the board (or as long as it takes the loading scene at most), then a second of play.
    for (int frame = 0; frame < 600 && host.running() && !host.runtime().scene().Find("LayerUI_70/place_0");
         ++frame)
      host.Frames(1);
    if (host.running()) host.Frames(60);
    if (host.running()) host.Quit();
  }
  engine::SetDataDir({});
}

// Every key a save of a new game writes, read once from such a save.
const std::vector<std::string>& SavedKeys() {
  static const std::vector<std::string> keys = [] {
    TempDir dir;
    PlaySavedGame(dir);
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    sqlite3_open(StoreFile(dir).c_str(), &db);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT key FROM prefs ORDER BY key", -1, &q, nullptr);
    while (sqlite3_step(q) == SQLITE_ROW)
      out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
    sqlite3_finalize(q);
    sqlite3_close(db);
    fuzz::Require(!out.empty(), "a new game saved no key");
    return out;
  }();
  return keys;
}

void PlayRows(const std::vector<Row>& rows) {
  TempDir dir;
  {
    // The store as the game makes it, then the rows written over it.
    engine::PreferenceStore made(StoreFile(dir));
  }
  sqlite3* db = nullptr;
  sqlite3_open(StoreFile(dir).c_str(), &db);
  for (const Row& row : rows) Put(db, row);
  sqlite3_close(db);
  PlaySavedGame(dir);
}

fuzz::Registrar savedBoard("saved_board", [](std::string_view bytes) {
  fuzz::ByteReader in(bytes);
  std::vector<Row> rows;
  rows.push_back({"PlayerNewGuideIndex", 1, "", 0, -1});
  for (const char* key : {MergePrefs::kTargets, MergePrefs::kGifts, MergePrefs::kGiftQueue})
    rows.push_back({key, 3, in.Text(512), 2});
  rows.push_back({MergePrefs::kPlaceCount, 1, "", 0, in.InRange<long long>(-2, 20)});
  rows.push_back({MergePrefs::kLockPlaceCount, 1, "", 0, in.InRange<long long>(-2, 20)});
  PlayRows(rows);
});

fuzz::Registrar savedValues("saved_values", [](std::string_view bytes) {
  const auto& keys = SavedKeys();
  fuzz::ByteReader in(bytes);
  std::vector<Row> rows;
  while (in.remaining() > 0 && rows.size() < 48) {
    Row row;
    row.key = in.InRange<int>(0, 15) == 0 ? in.Text(24) : keys[in.InRange<std::size_t>(0, keys.size() - 1)];
    row.kind = in.InRange<int>(0, 4);
    // Mostly the type the kind says, sometimes another.
    row.type = in.InRange<int>(0, 5) == 0 ? in.InRange<int>(0, 2) : std::clamp(row.kind - 1, 0, 2);
    row.whole = in.Whole<long long>();
    row.real = in.Real();
    row.text = in.Text(64);
    rows.push_back(std::move(row));
  }
  PlayRows(rows);
});

}  // namespace
