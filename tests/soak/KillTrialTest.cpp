// Kill trials: the game executable plays and saves on a runner script (buys and merges planes, wins
// battles whose loot it claims, claims the daily sign-in, goes to the background again and again) and
// is killed with SIGKILL after a random delay. After each kill the store must open and be sound,
// every value must belong to one whole save, the saved board must parse and hold a valid board that
// the game rebuilds, and no paid reward may be lost or paid twice: the diamonds held are exactly what
// the claimed sign-in days and the won battles paid.
//
// The short form runs kShortTrials kills; VELMORA_KILL_TRIALS=N runs N (the full form is 100), and
// VELMORA_KILL_SEED picks the delays. A failing trial names its seed and delay.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/PreferenceStore.h"
#include "support/TempDir.h"

namespace {

using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int kShortTrials = 20;
constexpr long long kStart = 1'800'000'000;
constexpr int kRounds = 6;  // sign-in claims in one run: fewer than 7, so the cycle never restarts
constexpr float kBattleDiamonds = 2;
constexpr int kSignInDiamonds[] = {4, 6, 10, 12, 14, 16, 20};
constexpr int kOpenSlots = 6;  // a board's slots; which are locked does not matter here

const std::string kMain = "MainCanvas/LayerUI_50/ui_mainview(Clone)";
const std::string kSignIn = "MainCanvas/LayerUI_100/ui_signinview(Clone)/panel";
const std::string kClaim = "MainCanvas/LayerUI_100/ui_resultview(Clone)/panel/btn_reward";

// Many saves in a row (each pause saves): about half of a run's time goes to these pause-and-save
// cycles, so that many kills land inside a save.
std::string Saves(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "background 0\n";
  return s;
}

// One day of play after the other; a day pays its sign-in and one won battle's loot.
std::string PlayScript() {
  std::string s = "wait 4\n";
  // A bought plane merged onto the first: a new best plane, whose popup is closed.
  s += "tap " + kMain + "/btn_buy\ndrag LayerUI_70/place_1/plane_1 LayerUI_70/place_0\nwait 0.5\n";
  s += "tap MainCanvas/LayerUI_130/ui_newplaneview(Clone)/panel/btn_close\n";
  for (int day = 0; day < kRounds; ++day) {
    s += "tap " + kMain + "/btn_buy\nwait 0.2\n";
    s += "tap " + kMain + "/btn_signin\nwait 0.5\ntap " + kSignIn + "/btn_get\nwait 0.3\n";
    s += "tap " + kSignIn + "/btn_close\n" + Saves(40);
    s += "send GAME_START LevelType Level\nsend TEMP_GOLD_ADD double 250\n";
    s += "send TEMP_DIAMOND_ADD float " + std::to_string(static_cast<int>(kBattleDiamonds)) + "\n";
    // The next day; a return from the background asks the server's time again.
    s += "send GAME_SUCCESS bool false\nwait 0.8\ntap " + kClaim + "\nwait 0.5\nclock +86400\n" + Saves(40);
  }
  return s;
}

struct Child {
  int status = 0;
  bool killed = false;
};

// Runs the game on `dir` with `script`; kills it after `delayUs` unless that is negative.
Child RunGame(const std::filesystem::path& dir, const std::filesystem::path& script, long delayUs,
              const std::filesystem::path& dump = {}) {
  const char* bin = std::getenv("VELMORA_BIN");
  if (!bin || !*bin) bin = VELMORA_BIN_PATH;
  std::vector<std::string> args = {bin,        "--headless",    "--data-dir",   dir.string(),
                                   "--script", script.string(), "--start-time", std::to_string(kStart)};
  if (!dump.empty()) args.insert(args.end(), {"--dump", dump.string()});
  pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string log = (dir / "child.log").string();
    FILE* out = std::freopen(log.c_str(), "a", stdout);
    if (out) dup2(fileno(stdout), 2);
    setenv("TZ", "UTC0", 1);
    execv(bin, argv.data());
    _exit(127);
  }
  Child c;
  if (pid < 0) return c;
  if (delayUs >= 0) {
    usleep(static_cast<useconds_t>(delayUs));
    c.killed = kill(pid, SIGKILL) == 0;
  }
  waitpid(pid, &c.status, 0);
  c.killed = c.killed && WIFSIGNALED(c.status) && WTERMSIG(c.status) == SIGKILL;
  return c;
}

void SeedStore(const std::filesystem::path& dir) {
  engine::PreferenceStore store(dir / engine::PreferenceStore::kFileName);
  store.SetInt("PlayerNewGuideIndex", -1);
}

std::string IntegrityOf(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &q, nullptr) == SQLITE_OK &&
        sqlite3_step(q) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    sqlite3_finalize(q);
  }
  sqlite3_close(db);
  return result;
}

// What one trial found in the store; `problems` lists every broken rule.
struct Saved {
  int signinDays = 0;
  int levelID = 0;
  double diamond = 0;
  std::vector<int> planes;  // the saved board's plane ids by slot, 0 for none
  std::vector<std::string> problems;
};

Saved Inspect(const std::filesystem::path& dir) {
  Saved s;
  auto file = dir / engine::PreferenceStore::kFileName;
  std::string integrity = IntegrityOf(file);
  if (integrity != "ok") s.problems.push_back("integrity check: " + integrity);
  try {
    engine::PreferenceStore store(file);
    s.signinDays = store.GetInt("signinDays", 0);
    s.levelID = store.GetInt("GameLevelID", 0);
    s.diamond = store.GetFloat("GameDiamond", 0);
    std::string signinTime = store.GetString("signinTime", "0");
    double time = std::atof(signinTime.c_str());
    // The day claimed last was claimed on its own day of the run.
    if (s.signinDays == 0 && time != 0) s.problems.push_back("a claim time without a claimed day");
    if (s.signinDays > 0) {
      double day = kStart + 86400.0 * (s.signinDays - 1);
      if (time < day || time >= day + 86400)
        s.problems.push_back("claim time " + signinTime + " is not on day " + std::to_string(s.signinDays));
    }
    if (s.signinDays < 0 || s.signinDays > kRounds)
      s.problems.push_back("signinDays " + std::to_string(s.signinDays));
    // Every diamond comes from a claimed sign-in day or a won battle's claimed loot.
    double paid = kBattleDiamonds * s.levelID;
    for (int d = 0; d < s.signinDays && d < 7; ++d) paid += kSignInDiamonds[d];
    if (s.diamond != paid)
      s.problems.push_back("diamonds " + std::to_string(s.diamond) + " but the claims paid " +
                           std::to_string(paid) + " (days " + std::to_string(s.signinDays) + ", battles " +
                           std::to_string(s.levelID) + ")");
    std::string gold = store.GetString("GameGold", "1000");
    char* end = nullptr;
    double g = std::strtod(gold.c_str(), &end);
    if (gold.empty() || *end != '\0' || !(g >= 0)) s.problems.push_back("gold \"" + gold + "\"");
    // The board: a JSON list of planes, one a slot at most, each a plane the board knows.
    s.planes.assign(kOpenSlots, 0);
    // Killed before the first save of the board, the store holds none: the game starts a new one.
    std::string board = store.GetString("MergeTargets", R"([{"placeIndex":0,"id":1}])");
    json targets = json::parse(board, nullptr, false);
    if (!targets.is_array()) {
      s.problems.push_back("the saved board does not parse: " + board);
    } else {
      for (const json& t : targets) {
        int place = t.value("placeIndex", -1), id = t.value("id", 0);
        if (place < 0 || place >= kOpenSlots || id < 1 || id > 40 || s.planes[place] != 0)
          s.problems.push_back("board entry " + t.dump() + " in " + board);
        else
          s.planes[place] = id;
      }
      if (targets.empty()) s.problems.push_back("an empty saved board");
    }
  } catch (const std::exception& e) {
    s.problems.push_back(std::string("the store does not open: ") + e.what());
  }
  return s;
}

std::string Join(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& p : v) out += "\n  " + p;
  return out;
}

int TrialCount() {
  const char* n = std::getenv("VELMORA_KILL_TRIALS");
  return n && *n ? std::max(1, std::atoi(n)) : kShortTrials;
}

unsigned SeedOfRun() {
  const char* s = std::getenv("VELMORA_KILL_SEED");
  return s && *s ? static_cast<unsigned>(std::strtoul(s, nullptr, 10)) : 20261231u;
}

TEST(KillTrials, AKilledGameLeavesOneWholeSaveAndEveryRewardPaidOnce) {
  TempDir work;
  auto script = work / "play.script";
  std::ofstream(script) << PlayScript();

  // The unkilled reference: how long a run takes, and what it ends with.
  auto refDir = work / "reference";
  std::filesystem::create_directories(refDir);
  SeedStore(refDir);
  auto t0 = Clock::now();
  Child ref = RunGame(refDir, script, -1);
  long runUs = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count();
  std::string refLog;
  {
    std::ifstream in(refDir / "child.log");
    std::stringstream ss;
    ss << in.rdbuf();
    refLog = ss.str();
  }
  ASSERT_TRUE(WIFEXITED(ref.status) && WEXITSTATUS(ref.status) == 0) << refLog;
  Saved done = Inspect(refDir);
  ASSERT_TRUE(done.problems.empty()) << "the reference run:" << Join(done.problems);
  ASSERT_EQ(done.signinDays, kRounds) << refLog;
  ASSERT_EQ(done.levelID, kRounds) << refLog;

  unsigned seed = SeedOfRun();
  std::mt19937 random(seed);
  int trials = TrialCount(), ran = 0, killed = 0, midRun = 0;
  for (int k = 0; k < trials; ++k, ++ran) {
    long us = std::uniform_int_distribution<long>(0, runUs)(random);
    auto started = Clock::now();
    auto dir = work / ("trial" + std::to_string(k));
    std::filesystem::create_directories(dir);
    SeedStore(dir);
    Child c = RunGame(dir, script, us);
    killed += c.killed;
    // A run that ended before its kill was quicker than the reference (the machine is less busy
    // now): later delays keep within the quicker run, so that they still land during play.
    if (!c.killed)
      runUs = std::min(
          runUs, static_cast<long>(
                     std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started).count()));
    std::string where = "trial " + std::to_string(k) + " (VELMORA_KILL_SEED=" + std::to_string(seed) +
                        ", delay " + std::to_string(us) + " us of a " + std::to_string(runUs) + " us run)";
    ASSERT_TRUE(c.killed || (WIFEXITED(c.status) && WEXITSTATUS(c.status) == 0))
        << where << ": status " << c.status;
    Saved s = Inspect(dir);
    EXPECT_TRUE(s.problems.empty()) << where << ":" << Join(s.problems);
    midRun += s.signinDays > 0 && s.signinDays < kRounds;
    // The game starts on what the kill left and rebuilds the saved board.
    auto again = dir / "again.script";
    std::ofstream(again) << "wait 3\n";
    Child next = RunGame(dir, again, -1, dir / "again.json");
    ASSERT_TRUE(WIFEXITED(next.status) && WEXITSTATUS(next.status) == 0)
        << where << ": the next start failed";
    std::ifstream in(dir / "again.json");
    json dump = json::parse(in, nullptr, false);
    ASSERT_TRUE(dump.is_object()) << where;
    std::vector<int> rebuilt;
    for (const json& slot : dump["game"]["board"]["slots"]) rebuilt.push_back(slot["plane"].get<int>());
    rebuilt.resize(kOpenSlots, 0);
    EXPECT_EQ(rebuilt, s.planes) << where << ": the board the game rebuilt is not the saved one";
    if (HasFailure()) break;
    std::filesystem::remove_all(dir);
  }
  // The delays spread over the whole run: most trials are killed, and many in the middle of play.
  // Where the kills landed depends on the machine's speed, so it is reported, not judged.
  std::printf("%d trials, seed %u: %d killed, %d in the middle of the days played\n", ran, seed, killed,
              midRun);
}

}  // namespace
