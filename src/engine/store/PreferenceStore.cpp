#include "engine/store/PreferenceStore.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/settings/DataDir.h"

namespace engine {

namespace {

// The type a key holds; kept in its own column so that a mismatch is never guessed from the value.
enum Kind { kInt = 1, kFloat = 2, kString = 3 };

const char* KindName(int kind) {
  switch (kind) {
    case kInt:
      return "an int";
    case kFloat:
      return "a float";
    case kString:
      return "a string";
  }
  return "an unknown kind";
}

// One prepared statement; Use() hands it out bound and resets it when done, so that no read keeps a
// snapshot of the file open between calls.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql, const std::filesystem::path& file) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK)
      throw StoreError("preference store " + file.string() + ": " + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  class Use {
   public:
    explicit Use(sqlite3_stmt* s) : s_(s) {}
    Use(sqlite3_stmt* s, std::string_view key) : s_(s) { Bind(1, key); }
    ~Use() {
      sqlite3_reset(s_);
      sqlite3_clear_bindings(s_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    operator sqlite3_stmt*() const { return s_; }
    void Bind(int i, std::string_view text) {
      sqlite3_bind_text(s_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

   private:
    sqlite3_stmt* s_;
  };
  Use Start(std::string_view key) { return Use(stmt_, key); }
  Use Start() { return Use(stmt_); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

void Exec(sqlite3* db, const char* sql, const std::filesystem::path& file) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    std::string why = err ? err : sqlite3_errmsg(db);
    sqlite3_free(err);
    throw StoreError("preference store " + file.string() + ": " + why);
  }
}

}  // namespace

struct PreferenceStore::Statements {
  Statements(sqlite3* db, const std::filesystem::path& f)
      : get(db, "SELECT kind, value FROM prefs WHERE key = ?1", f),
        set(db,
            "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
            f),
        has(db, "SELECT 1 FROM prefs WHERE key = ?1", f),
        del(db, "DELETE FROM prefs WHERE key = ?1", f),
        delAll(db, "DELETE FROM prefs", f) {}
  Statement get, set, has, del, delAll;
};

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : file_(file) {
  Open(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void PreferenceStore::Open(const std::filesystem::path& file, int flags) {
  std::error_code ec;
  bool writable = (flags & SQLITE_OPEN_READWRITE) != 0;
  if (writable && file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    std::string why = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw StoreError("preference store " + file_.string() + ": " + why);
  }
  std::unique_ptr<Statements> st;
  try {
    // SQLite opens a file it may not write read-only rather than fail; here that is a failure.
    if (writable && sqlite3_db_readonly(db, "main") == 1)
      throw StoreError("preference store " + file_.string() + ": the file is read-only");
    sqlite3_busy_timeout(db, 2000);
    if (writable) {
      // WAL keeps the last committed state whole when the process dies mid-write; NORMAL syncing
      // keeps every commit across a crash of the process (only a power cut may lose the newest
      // commits).
      Exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", file_);
      Exec(db,
           "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
           file_);
    }
    st = std::make_unique<Statements>(db, file_);
    // A read-only file is read now, so that one that cannot be read is found at the start.
    if (!writable) Exec(db, "SELECT count(*) FROM prefs", file_);
  } catch (...) {
    st.reset();
    sqlite3_close(db);
    throw;
  }
  st_.reset();
  sqlite3_close(db_);
  db_ = db;
  st_ = std::move(st);
}

PreferenceStore::PreferenceStore(Runtime&) : file_(DataDir() / kFileName) {
  try {
    Open(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    return;
  } catch (const StoreError& e) {
    log::Error("{}; the game runs on without saving", e.what());
  }
  OpenUnsaved();
}

void PreferenceStore::OpenUnsaved() {
  unsaved_ = true;
  // The previous save, read-only, when the file is a store at all; else an empty store in memory.
  // Both refuse every write, so each save fails (and says so) until the file opens for writing.
  try {
    Open(file_, SQLITE_OPEN_READONLY);
    return;
  } catch (const StoreError& e) {
    log::Warn("{}; the game starts from the defaults", e.what());
  }
  Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY);
  Exec(db_, "PRAGMA query_only = 1", file_);
}

void PreferenceStore::RetryFile() {
  // Never under an open transaction: its savepoints live on the connection it was begun on.
  if (!unsaved_ || !sqlite3_get_autocommit(db_)) return;
  try {
    Open(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    unsaved_ = false;
    log::Info("preference store {} opened", file_.string());
  } catch (const StoreError&) {
    // Still closed to writes: the save that asked fails as before, and says so itself.
  }
}

PreferenceStore::~PreferenceStore() {
  st_.reset();
  sqlite3_close(db_);
}

namespace {

// Steps a read of one key. Null when the key is absent, holds another kind or the read failed.
sqlite3_stmt* Row(sqlite3* db, Statement::Use& q, std::string_view key, int wanted,
                  const std::filesystem::path& f) {
  int rc = sqlite3_step(q);
  if (rc == SQLITE_DONE) return nullptr;
  if (rc != SQLITE_ROW) {
    log::Error("preference store {}: cannot read \"{}\": {}", f.string(), key, sqlite3_errmsg(db));
    return nullptr;
  }
  int kind = sqlite3_column_int(q, 0);
  if (kind != wanted) {
    log::Warn("preference \"{}\" holds {}, not {}; the default is used", key, KindName(kind),
              KindName(wanted));
    return nullptr;
  }
  return q;
}

void WarnCorrupt(std::string_view key) {
  log::Warn("preference \"{}\" holds a damaged value; the default is used", key);
}

}  // namespace

int PreferenceStore::GetInt(std::string_view key, int def) const {
  auto q = st_->get.Start(key);
  sqlite3_stmt* r = Row(db_, q, key, kInt, file_);
  if (!r) return def;
  sqlite3_int64 v = sqlite3_column_int64(r, 1);
  if (sqlite3_column_type(r, 1) != SQLITE_INTEGER || v < std::numeric_limits<int>::min() ||
      v > std::numeric_limits<int>::max()) {
    WarnCorrupt(key);
    return def;
  }
  return static_cast<int>(v);
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
  auto q = st_->get.Start(key);
  sqlite3_stmt* r = Row(db_, q, key, kFloat, file_);
  if (!r) return def;
  // SQLite keeps no NaN: a float stored as NaN comes back as null and reads as the default.
  if (sqlite3_column_type(r, 1) != SQLITE_FLOAT) {
    WarnCorrupt(key);
    return def;
  }
  return static_cast<float>(sqlite3_column_double(r, 1));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
  auto q = st_->get.Start(key);
  sqlite3_stmt* r = Row(db_, q, key, kString, file_);
  if (!r) return std::string(def);
  if (sqlite3_column_type(r, 1) != SQLITE_TEXT) {
    WarnCorrupt(key);
    return std::string(def);
  }
  auto text = reinterpret_cast<const char*>(sqlite3_column_text(r, 1));
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(r, 1)));
}

// A store that refuses writes (a full disk, a read-only file) refuses every one of a save: the first
// refusal of a run of them is logged, the rest until a write succeeds again are not.
bool PreferenceStore::Done(sqlite3_stmt* q, const char* what, std::string_view key) {
  if (sqlite3_step(q) == SQLITE_DONE) {
    // Inside a transaction a write reaches only the cache; the commit tells whether it lands.
    if (sqlite3_get_autocommit(db_)) refusing_ = false;
    return true;
  }
  if (!refusing_)
    log::Warn("preference store {}: cannot {} \"{}\": {}", file_.string(), what, key, sqlite3_errmsg(db_));
  refusing_ = true;
  return false;
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
  auto q = st_->set.Start(key);
  sqlite3_bind_int(q, 2, kInt);
  sqlite3_bind_int64(q, 3, value);
  return Done(q, "write", key);
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
  auto q = st_->set.Start(key);
  sqlite3_bind_int(q, 2, kFloat);
  sqlite3_bind_double(q, 3, value);
  return Done(q, "write", key);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  auto q = st_->set.Start(key);
  sqlite3_bind_int(q, 2, kString);
  q.Bind(3, value);
  return Done(q, "write", key);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  auto q = st_->has.Start(key);
  int rc = sqlite3_step(q);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    log::Error("preference store {}: cannot read \"{}\": {}", file_.string(), key, sqlite3_errmsg(db_));
  return rc == SQLITE_ROW;
}

bool PreferenceStore::DeleteKey(std::string_view key) {
  auto q = st_->del.Start(key);
  return Done(q, "delete", key);
}

bool PreferenceStore::DeleteAll() {
  auto q = st_->delAll.Start();
  return Done(q, "delete", "every key");
}

// Savepoints rather than BEGIN, so that scopes nest: the outermost RELEASE is the commit.
PreferenceStore::Transaction PreferenceStore::Begin() {
  RetryFile();
  Exec(db_, "SAVEPOINT save", file_);
  return Transaction(*this);
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(&store) {}

PreferenceStore::Transaction::Transaction(Transaction&& other) noexcept : store_(other.store_) {
  other.store_ = nullptr;
}

PreferenceStore::Transaction::~Transaction() {
  Rollback();
}

bool PreferenceStore::Transaction::Commit() {
  if (!store_) return false;
  char* err = nullptr;
  if (sqlite3_exec(store_->db_, "RELEASE save", nullptr, nullptr, &err) == SQLITE_OK) {
    if (sqlite3_get_autocommit(store_->db_)) store_->refusing_ = false;
    store_ = nullptr;
    return true;
  }
  if (!store_->refusing_)
    log::Warn("preference store {}: commit failed, the save is rolled back: {}", store_->file_.string(),
              err ? err : sqlite3_errmsg(store_->db_));
  store_->refusing_ = true;
  sqlite3_free(err);
  Rollback();
  return false;
}

void PreferenceStore::Transaction::Rollback() {
  if (!store_) return;
  sqlite3* db = store_->db_;
  // After some I/O errors SQLite has already rolled the whole transaction back and the savepoint
  // is gone; then there is nothing left to undo.
  if (!sqlite3_get_autocommit(db)) {
    if (sqlite3_exec(db, "ROLLBACK TO save; RELEASE save", nullptr, nullptr, nullptr) != SQLITE_OK)
      log::Error("preference store {}: rollback failed: {}", store_->file_.string(), sqlite3_errmsg(db));
  }
  store_ = nullptr;
}

}  // namespace engine
