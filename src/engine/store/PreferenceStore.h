#pragma once
// Saved preferences: int, float and string values under text keys, in one SQLite file.
//
// One key holds one value of one type; setting it again replaces value and type. Reading a key that
// is absent, or that holds another type, gives the caller's default. Writes outside a transaction are
// committed at once; inside one they become durable together when the outermost scope commits, so a
// process killed half-way through a save leaves the previous save whole (the file is in WAL mode).
//
//   engine::PreferenceStore store(engine::DataDir() / engine::PreferenceStore::kFileName);
//   {
//     auto tx = store.Begin();
//     store.SetString("GameGold", "1000");
//     store.SetInt("GameLevelID", 3);
//     tx.Commit();   // without this the scope's writes are rolled back
//   }
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Runtime;

// The store file cannot be opened, is not a store, or a commit failed.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class PreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";

  // Opens the file, creating it and its folder when missing. Throws StoreError naming the file.
  explicit PreferenceStore(const std::filesystem::path& file);
  // The run's store: kFileName in the user's data directory (for Runtime::Get<PreferenceStore>()).
  // Never throws: a file that cannot be opened for writing is logged, and the run goes on with its
  // previous save read-only (or, when it cannot be read either, an empty store in memory); every
  // write is then refused, and each Begin tries the file again, so saving resumes once it opens.
  explicit PreferenceStore(Runtime&);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  int GetInt(std::string_view key, int def) const;
  float GetFloat(std::string_view key, float def) const;
  std::string GetString(std::string_view key, std::string_view def) const;

  // False when the write could not be made; the stored value is then unchanged. The first refusal
  // after a write that succeeded is logged as a warning, the ones that follow it are not: a full disk
  // or a read-only file refuses every write of a save, and the caller says once what that means.
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  // A scope whose writes commit together. Scopes may nest (an inner one that is not committed undoes
  // only its own writes) and must end in reverse order of their start, as C++ scopes do.
  class Transaction {
   public:
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    // Rolls back unless Commit succeeded.
    ~Transaction();
    // Makes the scope's writes part of the enclosing scope, or durable for the outermost one. False
    // (and logged) when the commit failed: the writes are then rolled back.
    bool Commit();

   private:
    friend class PreferenceStore;
    explicit Transaction(PreferenceStore& store);
    void Rollback();
    PreferenceStore* store_;
  };
  // Throws StoreError when the transaction cannot be started.
  Transaction Begin();

  const std::filesystem::path& file() const { return file_; }
  // True while the run's store could not open its file for writing (see the Runtime constructor).
  bool unsaved() const { return unsaved_; }

 private:
  struct Statements;
  // Opens `file` with SQLite's open flags in place of the current connection; throws StoreError.
  void Open(const std::filesystem::path& file, int flags);
  void OpenUnsaved();
  void RetryFile();
  bool Done(sqlite3_stmt* q, const char* what, std::string_view key);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> st_;
  bool unsaved_ = false;
  bool refusing_ = false;
};

}  // namespace engine
