// A store that cannot be written: a full disk, a file made read-only while the game runs, a
// read-only file at the start, a store that cannot be opened at all. The game keeps playing from
// memory, says once that it cannot save (one logged error, one tip for the player), and once the
// fault is lifted the next save lands and holds the values of that moment, and says so once.
//
// The faults come from a SQLite file layer this test puts under every connection it opens (SQLite's
// own VFS interface, registered as the default): it forwards to the real one and, while a fault is
// set, fails writes as a full disk or a read-only file system would, or opens the store read-only,
// or not at all. Tests may run as root, whom file permissions do not stop.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "core/base/ApplicationFacade.h"
#include "data/GameDataManager.h"
#include "data/GameEnums.h"
#include "data/GameGlobalData.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/settings/DataDir.h"
#include "engine/store/PreferenceStore.h"
#include "engine/text/NumberText.h"
#include "startup/GameManager.h"
#include "support/TempDir.h"

namespace {

using G = GameGlobalData;

enum class Fault { None, FullDisk, ReadOnlyWrites, ReadOnlyFile, NoFile };

// The file layer with faults.
struct FaultVfs {
  static inline sqlite3_vfs* real = nullptr;
  static inline sqlite3_vfs vfs{};
  static inline sqlite3_io_methods methods{};
  static inline Fault fault = Fault::None;

  struct File {
    sqlite3_file base;
    sqlite3_file* real;
  };
  static sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  static int WriteFault() {
    if (fault == Fault::FullDisk) return SQLITE_FULL;
    if (fault == Fault::ReadOnlyWrites) return SQLITE_IOERR_WRITE;
    return SQLITE_OK;
  }

  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    file->base.pMethods = nullptr;
    bool mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    if (mainDb && fault == Fault::NoFile) return SQLITE_CANTOPEN;
    // A read-only file opens read-only, as the system's layer does when a write open is refused.
    if (mainDb && fault == Fault::ReadOnlyFile && (flags & SQLITE_OPEN_READWRITE)) {
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    file->real = static_cast<sqlite3_file*>(std::calloc(1, static_cast<std::size_t>(real->szOsFile)));
    int rc = real->xOpen(real, name, file->real, flags, outFlags);
    if (file->real->pMethods) {
      file->base.pMethods = &methods;
    } else {
      std::free(file->real);
    }
    return rc;
  }

  static void Install() {
    real = sqlite3_vfs_find(nullptr);
    vfs = *real;
    vfs.zName = "velmora-faults";
    vfs.szOsFile = static_cast<int>(sizeof(File));
    vfs.xOpen = Open;
    vfs.pNext = nullptr;
    methods.iVersion = 3;
    methods.xClose = [](sqlite3_file* f) {
      sqlite3_file* r = R(f);
      int rc = r->pMethods->xClose(r);
      std::free(r);
      return rc;
    };
    methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
      return R(f)->pMethods->xRead(R(f), b, n, o);
    };
    methods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
      if (int rc = WriteFault()) return rc;
      return R(f)->pMethods->xWrite(R(f), b, n, o);
    };
    methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) {
      if (int rc = WriteFault()) return rc;
      return R(f)->pMethods->xTruncate(R(f), s);
    };
    methods.xSync = [](sqlite3_file* f, int fl) { return R(f)->pMethods->xSync(R(f), fl); };
    methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return R(f)->pMethods->xFileSize(R(f), s); };
    methods.xLock = [](sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); };
    methods.xUnlock = [](sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); };
    methods.xCheckReservedLock = [](sqlite3_file* f, int* o) {
      return R(f)->pMethods->xCheckReservedLock(R(f), o);
    };
    methods.xFileControl = [](sqlite3_file* f, int op, void* a) {
      return R(f)->pMethods->xFileControl(R(f), op, a);
    };
    methods.xSectorSize = [](sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); };
    methods.xDeviceCharacteristics = [](sqlite3_file* f) {
      return R(f)->pMethods->xDeviceCharacteristics(R(f));
    };
    methods.xShmMap = [](sqlite3_file* f, int p, int s, int e, void volatile** m) {
      return R(f)->pMethods->xShmMap(R(f), p, s, e, m);
    };
    methods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
      return R(f)->pMethods->xShmLock(R(f), o, n, fl);
    };
    methods.xShmBarrier = [](sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); };
    methods.xShmUnmap = [](sqlite3_file* f, int d) { return R(f)->pMethods->xShmUnmap(R(f), d); };
    methods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
      return R(f)->pMethods->xFetch(R(f), o, n, p);
    };
    methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
      return R(f)->pMethods->xUnfetch(R(f), o, p);
    };
    sqlite3_vfs_register(&vfs, 1);
  }
  static void Remove() {
    sqlite3_vfs_unregister(&vfs);
    sqlite3_vfs_register(real, 1);
    fault = Fault::None;
  }
};

struct FaultCase {
  const char* name;
  Fault fault;
  bool atStart;  // in force when the game starts (else it comes while the game runs)
};

class StoreFaults : public ::testing::TestWithParam<FaultCase> {
 protected:
  StoreFaults() {
    FaultVfs::Install();
    engine::SetDataDir(dir.path());
  }
  ~StoreFaults() override {
    if (host && host->running()) host->Quit();
    FaultVfs::Remove();
    engine::SetDataDir({});
  }

  void StartGame() {
    app::HostConfig cfg;
    cfg.startTime = 1'800'000'000;
    host = std::make_unique<app::GameHost>(cfg);
    host->Start();
    for (int i = 0; i < 1200 && !host->runtime().scene().Find("GameManager"); ++i) host->Frames(1);
    host->Frames(240);
    ApplicationFacade::Instance().SetMonitor([this](const engine::mvc::Notification& n) {
      if (n.name() != "TIP_VIEW_SHOW") return;
      if (const std::string* text = n.As<std::string>()) tips.push_back(*text);
    });
  }

  int Count(const std::string& text) const {
    int n = 0;
    for (const std::string& m : log.messages()) n += m.find(text) != std::string::npos;
    return n;
  }
  int Tips(std::string_view text) const {
    int n = 0;
    for (const std::string& t : tips) n += t == text;
    return n;
  }
  // Saves as the game does: on pause, on a battle's start and on the way back to the board.
  void PlayAndSave() {
    host->Background(1);
    ApplicationFacade::Instance().SendNotification("GAME_START", LevelType::Gold);
    host->Frames(30);
    ApplicationFacade::Instance().SendNotification("GAME_MAIN");
    host->Frames(30);
    GameDataManager::Instance().SaveData();
  }

  // What another connection reads from the store file.
  std::string StoredGold() const {
    engine::PreferenceStore store(dir.path() / engine::PreferenceStore::kFileName);
    return store.GetString("GameGold", "none");
  }

  TempDir dir;
  engine::log::LogCapture log;
  std::unique_ptr<app::GameHost> host;
  std::vector<std::string> tips;
};

constexpr const char* kCannot = "the game cannot be saved";
constexpr const char* kAgain = "the game is saved again";

TEST_P(StoreFaults, TheGamePlaysOnSaysOnceItCannotSaveAndSavesAgainWhenItCan) {
  const FaultCase& c = GetParam();
  {
    engine::PreferenceStore seed(dir.path() / engine::PreferenceStore::kFileName);
    seed.SetInt("PlayerNewGuideIndex", -1);
    seed.SetString("GameGold", "777");
  }
  if (c.atStart) FaultVfs::fault = c.fault;
  StartGame();
  ASSERT_TRUE(host->runtime().scene().Find("GameManager")) << "the game runs";
  // A read-only file still gives the previous save; a store that does not open gives the defaults.
  EXPECT_EQ(G::gold, c.fault == Fault::NoFile ? 1000 : 777);
  if (!c.atStart) {
    G::gold = 800;
    GameDataManager::Instance().SaveData();
    ASSERT_EQ(StoredGold(), "800");
    FaultVfs::fault = c.fault;
  }

  // Three rounds of play, each saving several times: one error and one tip in all.
  for (int round = 0; round < 3; ++round) {
    G::gold = 5000 + round;
    PlayAndSave();
  }
  EXPECT_EQ(Count(kCannot), 1) << "once, not once a save";
  EXPECT_EQ(Tips(GameDataManager::kCannotSaveText), 1);
  EXPECT_TRUE(GameDataManager::Instance().cannotSave());
  EXPECT_EQ(G::gold, 5002) << "play goes on from memory";
  EXPECT_EQ(G::GameState, GameState::Main);
  // The store tells the first refused write of the streak, the reason included, and no other.
  EXPECT_LE(Count("cannot write \"") + Count("commit failed"), 1);

  // Lifted: the next save lands with the values of that moment, and says so once.
  FaultVfs::fault = Fault::None;
  G::gold = 6000;
  GameDataManager::Instance().SaveData();
  EXPECT_FALSE(GameDataManager::Instance().cannotSave());
  EXPECT_EQ(StoredGold(), "6000");
  G::gold = 6001;
  PlayAndSave();
  EXPECT_EQ(StoredGold(), "6001");
  EXPECT_EQ(Count(kAgain), 1);
  EXPECT_EQ(Tips(GameDataManager::kSavedAgainText), 1);

  // The flag was reset: a new fault is told again, once.
  FaultVfs::fault =
      c.fault == Fault::ReadOnlyFile || c.fault == Fault::NoFile ? Fault::ReadOnlyWrites : c.fault;
  PlayAndSave();
  PlayAndSave();
  EXPECT_EQ(Count(kCannot), 2);
  EXPECT_EQ(Tips(GameDataManager::kCannotSaveText), 2);
  FaultVfs::fault = Fault::None;
}

INSTANTIATE_TEST_SUITE_P(Faults, StoreFaults,
                         ::testing::Values(FaultCase{"FullDisk", Fault::FullDisk, false},
                                           FaultCase{"ReadOnlyWhileRunning", Fault::ReadOnlyWrites, false},
                                           FaultCase{"ReadOnlyFileAtStart", Fault::ReadOnlyFile, true},
                                           FaultCase{"NoStoreAtStart", Fault::NoFile, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
