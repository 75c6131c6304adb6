// Many battles in a row in one game, as a long session plays them: every battle kind (a normal cube
// level, a boss level, the gold level, the endless run, a virus level and a virus boss stage), each
// with its own seed, random steering, pauses, the continue screen's revive and give-up, quitting
// from the pause screen half-way and battles played to their result and claimed. Back on the board
// after each battle the scene's objects and every pool are counted: nothing of a battle may stay in
// play, and after the warm-up no object outside the pools may be made over again, nor may any pool
// hold more than it did then (a battle's pools let their resting elements go when it ends). The wallet must
// end as it started plus exactly the loot the result screens paid (and the earnings, announced one by one, of
// the planes the gift boxes bring to the otherwise empty board).
//
// VELMORA_SOAK_BATTLES sets the number of battles (10 by default; 100 is the long form, compared
// from battle 10), VELMORA_SOAK_SEED the base seed. A failing battle names its seed;
// VELMORA_SOAK_REPLAY=<seed> plays that one battle on a fresh game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/Dump.h"
#include "app/GameHost.h"
#include "app/HeadlessRunner.h"
#include "app/Script.h"
#include "battle/common/Bullet.h"
#include "battle/common/BulletManager.h"
#include "battle/common/EffectBehaviour.h"
#include "battle/common/EffectManager.h"
#include "battle/cubes/CubeManager.h"
#include "battle/virus/BarrierBase.h"
#include "battle/virus/GameItemManager.h"
#include "battle/virus/VenomGameItem.h"
#include "core/audio/AudioManager.h"
#include "core/base/ApplicationFacade.h"
#include "core/pool/BehviourObjectPoolMgr.h"
#include "core/pool/EffectHelper.h"
#include "core/pool/IPoolBehaviour.h"
#include "data/GameGlobalData.h"
#include "economy/CoinAnimArg.h"
#include "economy/merge/EarningTipMgr.h"
#include "economy/merge/MergePrefs.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/PlaneEarningTip.h"
#include "engine/scene/Scene.h"
#include "engine/settings/DataDir.h"
#include "engine/store/PreferenceStore.h"
#include "support/ServiceState.h"
#include "support/TempDir.h"

namespace {

using G = GameGlobalData;
using nlohmann::json;

enum class Kind { Level, Boss, Gold, Endless, Virus, VirusBoss };
constexpr int kKinds = 6;

const char* KindName(Kind k) {
  switch (k) {
    case Kind::Level:
      return "level";
    case Kind::Boss:
      return "boss level";
    case Kind::Gold:
      return "gold level";
    case Kind::Endless:
      return "endless run";
    case Kind::Virus:
      return "virus level";
    case Kind::VirusBoss:
      return "virus boss stage";
  }
  return "?";
}

const char* kPause = "MainCanvas/LayerUI_130/ui_pauseview(Clone)/panel/";
const char* kContinue = "MainCanvas/LayerUI_100/ui_continueview(Clone)/panel/";
const char* kResultClaim = "MainCanvas/LayerUI_100/ui_resultview(Clone)/panel/btn_reward";
const char* kReadyHome = "MainCanvas/LayerUI_50/ui_battlereadyview(Clone)/btn_home";
// The weapon screen opens over the battle-ready screen when a side weapon can be bought or raised.
const char* kWeaponClose = "MainCanvas/LayerUI_90/ui_weaponview(Clone)/bg/btn_Close_3";
// Popups that open by themselves on the board or over a result screen: the new plane a battle's
// gift brought, the free spin of the luck wheel and a new side weapon. A player closes them and
// goes on.
const char* const kPopupCloses[] = {
    "MainCanvas/LayerUI_130/ui_newplaneview(Clone)/panel/btn_close",
    "MainCanvas/LayerUI_100/ui_luckdrawview(Clone)/luck/btn_close",
    "MainCanvas/LayerUI_100/ui_getweapon(Clone)/panel/btn_close",
};

long long EnvNumber(const char* name, long long def) {
  const char* v = std::getenv(name);
  if (!v || !*v) return def;
  return std::strtoll(v, nullptr, 10);
}

// An object that is, or belongs to, an element of one of the game's pools: a pooled behaviour, a
// bullet, a virus pickup or coin, a virus, an effect.
bool InPool(const engine::Object& o) {
  return o.GetComponentInParent<IPoolBehaviour>() || o.GetComponentInParent<Bullet>() ||
         o.GetComponentInParent<VenomGameItem>() || o.GetComponentInParent<BarrierBase>() ||
         o.GetComponentInParent<EffectComponent>() || o.GetComponentInParent<EffectBehaviour>();
}

// Whether an element of a battle is out of its pool (in play) rather than resting in it. (The
// board's own earning tips come and go on the board.)
bool InPlay(const engine::Object& o) {
  for (auto& c : o.components()) {
    if (dynamic_cast<PlaneEarningTip*>(c.get())) return false;
    if (auto* p = dynamic_cast<IPoolBehaviour*>(c.get()); p && !p->isRecycled) return true;
    if (auto* b = dynamic_cast<Bullet*>(c.get()); b && !b->isDirty) return true;
    if (auto* v = dynamic_cast<VenomGameItem*>(c.get()); v && !v->IsDirty()) return true;
  }
  return false;
}

// What is counted on the board after a battle. Outside the pools nothing may be made over again:
// an object path may appear for the first time (a screen opened once, the side weapons' planes
// after a virus battle) but never come in more copies than before. Nothing of a battle may stay in
// play. A pool grows within a battle to the most elements it had in play at once and lets the
// resting ones go when the battle ends, so what stays on the board must not grow either.
struct Census {
  std::map<std::string, long long> fixed;
  std::map<std::string, long long> paths;  // objects outside the pools, by path
  std::vector<std::string> inPlay;
  std::map<std::string, long long> pools;
  // The board's own pools (its flying coins, earning tips and merge effects) follow what the board
  // does between battles and are only reported.
  std::map<std::string, long long> boardPools;
};

// The one-shot effects the board itself shows.
constexpr const char* kBoardEffects[] = {"Effect/eff_place_unlock", "fx_hebing"};

Census Count(engine::Runtime& rt) {
  Census c;
  long long objects = 0, components = 0, pooled = 0, inPlay = 0;
  rt.scene().ForEach(
      [&](engine::Object& o) {
        if (!InPool(o)) {
          ++c.paths[o.Path()];
          ++objects;
          components += static_cast<long long>(o.components().size());
          return;
        }
        ++pooled;
        if (InPlay(o)) {
          ++inPlay;
          c.inPlay.push_back(o.Path());
        }
      },
      true);
  c.fixed["scene objects outside the pools"] = objects;
  c.fixed["their components"] = components;
  c.fixed["pooled elements in play"] = inPlay;
  if (BulletManager::HasInstance()) c.fixed["bullets in play"] = BulletManager::Instance().LiveCount();
  if (CubeManager* cubes = CubeManager::Current())
    c.fixed["cubes"] = static_cast<long long>(cubes->cubes().size());
  c.boardPools["scene objects in the pools"] = pooled;
  if (BehviourObjectPoolMgr::HasInstance()) {
    for (const auto& [type, n] : BehviourObjectPoolMgr::Instance().CachedCounts(PoolLife::Battle))
      c.pools["pool " + type] = n;
    for (const auto& [type, n] : BehviourObjectPoolMgr::Instance().CachedCounts(PoolLife::Game))
      c.boardPools["pool " + type] = n;
  }
  if (BulletManager::HasInstance()) c.pools["bullet pools"] = BulletManager::Instance().PooledCount();
  if (EffectManager::HasInstance()) c.pools["effect pools"] = EffectManager::Instance().PooledCount();
  if (EffectHelper::HasInstance()) {
    long long board = 0;
    for (const char* path : kBoardEffects) board += EffectHelper::Instance().Count(path);
    c.pools["one-shot effect pools"] = EffectHelper::Instance().PooledCount() - board;
    c.boardPools["the board's one-shot effects"] = board;
  }
  if (GameItemManager::HasInstance()) {
    long long items = 0;
    for (const auto& [key, list] : GameItemManager::Instance().pools())
      items += static_cast<long long>(list.size());
    c.pools["virus pickup pools"] = items;
  }
  if (AudioManager::HasInstance())
    c.pools["sound sources"] = static_cast<long long>(AudioManager::Instance().soundSources().size());
  if (MergeSystem::HasInstance())
    if (EarningTipMgr* tips = MergeSystem::Instance().earingTipMgr())
      c.boardPools["earning tip pool"] = tips->resting();
  return c;
}

// Paths outside the pools with more copies than before (a path new since then counts once).
std::string Multiplied(const Census& before, const Census& after) {
  std::ostringstream out;
  for (const auto& [path, n] : after.paths) {
    auto it = before.paths.find(path);
    long long was = std::max(1LL, it == before.paths.end() ? 0 : it->second);
    if (n > was) out << "  " << path << ": " << was << " -> " << n << "\n";
  }
  return out.str();
}

std::string Grown(const std::map<std::string, long long>& before,
                  const std::map<std::string, long long>& after) {
  std::ostringstream out;
  for (const auto& [name, n] : after) {
    auto it = before.find(name);
    long long was = it == before.end() ? 0 : it->second;
    if (n > was) out << "  " << name << ": " << was << " -> " << n << "\n";
  }
  return out.str();
}

// The wallet's movements as the game announces them: the result screen's claim (the loot), and
// anything else that pays in or out.
struct Ledger {
  bool claiming = false;
  double claimGold = 0, claimDiamonds = 0;  // this claim's payment
  double paidGold = 0, paidDiamonds = 0;    // every claim so far
  double otherGold = 0, otherDiamonds = 0;  // payments from elsewhere
  int otherPayments = 0;
  std::vector<std::string> otherNames;

  void See(const engine::mvc::Notification& n) {
    const std::string& name = n.name();
    double gold = 0, diamonds = 0;
    if (name == "COIN_ADD_ANIM" || name == "GOLD_UPDATE") {
      if (const double* v = n.As<double>()) gold = *v;
    } else if (name == "GOLD_UPDATE_ANIM") {
      if (const CoinAnimArg* a = n.As<CoinAnimArg>()) gold = a->value;
    } else if (name == "DIAMOND_UPDATE_ANIM") {
      if (const CoinAnimArg* a = n.As<CoinAnimArg>()) diamonds = static_cast<float>(a->value);
    } else if (name == "DIAMOND_UPDATE") {
      if (const float* v = n.As<float>()) diamonds = *v;
    } else if (name == "COIN_OFFLINE_ADD" || name == "COIN_OFFLINE_ADD_ANIM") {
      // The offline earning is never due here (the board holds no plane and the clock never jumps);
      // one would show as a wallet mismatch.
      otherNames.push_back(name);
      return;
    } else {
      return;
    }
    if (claiming && (name == "COIN_ADD_ANIM" || name == "DIAMOND_UPDATE_ANIM")) {
      claimGold += gold;
      claimDiamonds += diamonds;
      paidGold += gold;
      paidDiamonds += diamonds;
      return;
    }
    otherGold += gold;
    otherDiamonds += diamonds;
    ++otherPayments;
    otherNames.push_back(name);
  }
};

struct Plan {
  Kind kind;
  unsigned long long seed;
  bool quitHalfway;    // back to the board from the pause screen
  double quitAt;       // seconds into the battle
  bool revive;         // the continue screen's revive (else its give-up)
  double pauseChance;  // a pause in any quarter second
  double timeLimit;    // then a crash, as the scripts' GAME_FAIL, brings the continue screen
};

Plan MakePlan(int index, unsigned long long seed) {
  std::mt19937_64 rng(seed);
  Plan p;
  // The first round plays every kind once, so the warm-up has met every pool; then any kind.
  p.kind = index < kKinds ? static_cast<Kind>(index)
                          : static_cast<Kind>(std::uniform_int_distribution<int>(0, kKinds - 1)(rng));
  p.seed = seed;
  p.quitHalfway = std::uniform_int_distribution<int>(0, 3)(rng) == 0;
  p.quitAt = std::uniform_real_distribution<double>(1.0, 8.0)(rng);
  p.revive = std::uniform_int_distribution<int>(0, 1)(rng) == 1;
  p.pauseChance = std::uniform_real_distribution<double>(0.0, 0.04)(rng);
  p.timeLimit = p.kind == Kind::Gold ? 70.0 : 35.0;
  return p;
}

class Soak {
 public:
  Soak(app::GameHost& host, Ledger& ledger) : host_(host), ledger_(ledger) {}

  // Plays one step of the runner's script language; false (with the runner's report) when it fails.
  bool Run(const std::string& script) {
    std::optional<app::ScriptError> error;
    auto steps = app::ParseScript(script, error);
    if (error) {
      ADD_FAILURE() << "bad soak script line " << error->line << ": " << error->message;
      return false;
    }
    return app::HeadlessRunner(host_).Run(steps) == app::kOk;
  }
  bool Shown(const std::string& path) {
    engine::Object* o = host_.runtime().scene().Find(path);
    return o && o->activeInHierarchy();
  }
  void Wait(double seconds) { Run("wait " + std::to_string(seconds)); }
  // Closes the first popup of kPopupCloses that is shown; false when none is.
  bool ClosePopup() {
    for (const char* close : kPopupCloses)
      if (Shown(close)) return Run(std::string("tap ") + close + "\nframes 2"), true;
    return false;
  }
  GameState State() const { return G::GameState; }

  // Back on the board with no battle: the point where every battle's census is taken.
  bool ToBoard() {
    for (int i = 0; i < 40; ++i) {
      if (State() == GameState::Main && !G::inGame) {
        // Long enough for the claim's flying coins to land.
        Wait(3.0);
        if (!ClosePopup()) return true;
        continue;
      }
      if (State() == GameState::BattleReady && Shown(kWeaponClose))
        Run(std::string("tap ") + kWeaponClose);
      else if (State() == GameState::BattleReady && Shown(kReadyHome))
        Run(std::string("tap ") + kReadyHome);
      Wait(0.25);
    }
    std::printf("soak: stuck in state %d with the screens %s\n", static_cast<int>(State()),
                app::Dump(host_.runtime())["game"]["screens"].dump().c_str());
    return false;
  }

  // Starts the battle of the plan from the board.
  void Start(const Plan& p, std::mt19937_64& rng) {
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // The level a save would hold: a boss row is every fifth (index 4, 9, ...).
    switch (p.kind) {
      case Kind::Level:
        G::levelID = pick(0, 3) + 5 * pick(0, 1);
        break;
      case Kind::Boss:
        G::levelID = 4 + 5 * pick(0, 1);
        break;
      case Kind::Virus:
        G::venomLevelID = pick(0, 3) + 5 * pick(0, 1);
        break;
      case Kind::VirusBoss:
        G::venomLevelID = 4 + 5 * pick(0, 1);
        break;
      default:
        break;
    }
    const char* type = p.kind == Kind::Gold                                 ? "Gold"
                       : p.kind == Kind::Endless                            ? "Endless"
                       : p.kind == Kind::Virus || p.kind == Kind::VirusBoss ? "Virus"
                                                                            : "Level";
    Run(std::string("send GAME_START LevelType ") + type + "\nframes 2\n");
  }

  // One battle to its end; the loot its result showed, or none when it was left from the pause.
  struct Outcome {
    bool ended = false;
    bool quit = false;
    bool claimed = false;
    double lootGold = 0, lootDiamonds = 0;
    std::string result;
    std::string why;
  };

  Outcome Play(const Plan& p) {
    std::mt19937_64 rng(p.seed ^ 0x9e3779b97f4a7c15ull);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Outcome out;
    ledger_.claimGold = ledger_.claimDiamonds = 0;
    host_.runtime().random().Seed(p.seed);
    Start(p, rng);
    if (!G::inGame) {
      out.why = "the battle did not start";
      return out;
    }
    double played = 0;
    bool held = false;
    int fails = 0;
    glm::vec2 at{540, 1500};
    for (int step = 0; step < 2000; ++step) {
      GameState s = State();
      if (s == GameState::Gaming) {
        if (played >= p.timeLimit) {
          // Long enough: the crash the scripts send ends it through the continue screen.
          Run("send GAME_FAIL");
          played = 0;
          continue;
        }
        if (unit(rng) < p.pauseChance || (p.quitHalfway && played >= p.quitAt)) {
          if (held) Release(at, held);
          Run("send GAME_PAUSE\nframes 2");
          if (State() != GameState::Pause || !Shown(std::string(kPause) + "btn_continue")) {
            // Some moments take no pause (a revive's rush); steer on and try again later.
            Steer(at, held, rng);
            played += 0.25;
            continue;
          }
          Wait(unit(rng) * 2.0);
          if (p.quitHalfway && played >= p.quitAt) {
            Run(std::string("tap ") + kPause + "btn_back");
            out.quit = true;
            out.ended = true;
            return out;
          }
          Run(std::string("tap ") + kPause + "btn_continue");
          continue;
        }
        Steer(at, held, rng);
        played += 0.25;
        continue;
      }
      if (held) Release(at, held);
      if (s == GameState::Pause) {
        // The steering finger came down on the battle display's pause button: play on.
        if (Shown(std::string(kPause) + "btn_continue")) Run(std::string("tap ") + kPause + "btn_continue");
        Wait(0.25);
        continue;
      }
      if (s == GameState::Pass) {
        Wait(0.25);
        continue;
      }
      if (s == GameState::Fail) {
        ++fails;
        Wait(0.5);
        if (p.revive && fails == 1) {
          Run(std::string("tap ") + kContinue + "btn_continue\nframes 2");
          if (State() != GameState::Fail) continue;
        }
        // Give up: the control shows after the count-down.
        for (int i = 0; i < 40 && State() == GameState::Fail && !Shown(std::string(kContinue) + "btn_exit");
             ++i)
          Wait(0.25);
        if (State() == GameState::Fail) Run(std::string("tap ") + kContinue + "btn_exit\nframes 2");
        continue;
      }
      if (s == GameState::Result) return Claim(out);
      if (s == GameState::Main || s == GameState::BattleReady) {
        out.why = "the battle ended without a result";
        return out;
      }
      Wait(0.25);
    }
    out.why = "the battle did not end (state " + std::to_string(static_cast<int>(State())) + ", screens " +
              app::Dump(host_.runtime())["game"]["screens"].dump() + ")";
    return out;
  }

 private:
  void Release(glm::vec2 at, bool& held) {
    Run("release " + std::to_string(at.x) + " " + std::to_string(at.y));
    held = false;
  }

  // A quarter second of random steering: drag the plane somewhere, now and then let it go.
  void Steer(glm::vec2& at, bool& held, std::mt19937_64& rng) {
    std::uniform_real_distribution<float> x(80.0f, 1000.0f), y(700.0f, 1850.0f), unit(0.0f, 1.0f);
    std::string s;
    if (!held) {
      s += "press " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
      held = true;
    }
    glm::vec2 to = unit(rng) < 0.3f ? glm::vec2{x(rng), y(rng)} : at;
    for (int i = 1; i <= 4; ++i) {
      glm::vec2 p = at + (to - at) * (static_cast<float>(i) / 4.0f);
      s += "move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\nframes 2\n";
    }
    at = to;
    // 15 frames a step: one for the press or none, four moves of three frames.
    if (unit(rng) < 0.1f) {
      s += "release " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
      held = false;
    }
    Run(s);
  }

  Outcome& Claim(Outcome& out) {
    // The result screen opens after its delay and offers the plain claim a little later.
    for (int i = 0; i < 40 && !Shown(kResultClaim); ++i) Wait(0.25);
    Wait(3.0);
    json battle = app::Dump(host_.runtime())["game"]["battle"];
    out.result = battle["result"].is_string() ? battle["result"].get<std::string>() : "";
    out.lootGold = battle["loot"]["gold"].get<double>();
    out.lootDiamonds = battle["loot"]["diamonds"].get<double>();
    for (int i = 0; i < 20 && State() == GameState::Result; ++i) {
      if (ClosePopup()) continue;
      if (Shown(kResultClaim)) {
        ledger_.claiming = true;
        Run(std::string("tap ") + kResultClaim);
        ledger_.claiming = false;
      }
      if (State() == GameState::Result) Wait(0.5);
    }
    out.claimed = State() != GameState::Result;
    out.ended = out.claimed;
    if (!out.claimed)
      out.why = "the result screen's claim did not leave the result (screens " +
                app::Dump(host_.runtime())["game"]["screens"].dump() + ")";
    return out;
  }

  app::GameHost& host_;
  Ledger& ledger_;
};

std::string Describe(int index, const Plan& p, unsigned long long base) {
  std::ostringstream out;
  out << "battle " << index + 1 << " (" << KindName(p.kind) << ", seed " << p.seed << ", base seed " << base
      << (p.quitHalfway ? ", quits half-way" : "") << (p.revive ? ", revives" : ", gives up")
      << "; replay: VELMORA_SOAK_REPLAY=" << p.seed << ")";
  return out.str();
}

unsigned long long BattleSeed(unsigned long long base, int index) {
  // splitmix64 of the base and the index: neighbouring battles get unrelated seeds.
  unsigned long long z = base + 0x9e3779b97f4a7c15ull * static_cast<unsigned long long>(index + 1);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

TEST(Soak, BattlesInARowLeakNothingAndPayExactlyTheirLoot) {
  const long long replay = EnvNumber("VELMORA_SOAK_REPLAY", 0);
  const int battles = replay ? 1 : static_cast<int>(EnvNumber("VELMORA_SOAK_BATTLES", 10));
  const unsigned long long base = static_cast<unsigned long long>(EnvNumber("VELMORA_SOAK_SEED", 20261231));
  ASSERT_GE(battles, 1);
  // The counts after the warm-up: every kind played once and a few more (battle 10 in the long form).
  const int warmUp = battles >= 100 ? 10 : std::min(battles, kKinds + 1);

  TempDir dir;
  engine::SetDataDir(dir.path());
  {
    // A finished guide and an empty board: no plane earns on the board until a gift box brings one.
    engine::PreferenceStore store(dir.path() / engine::PreferenceStore::kFileName);
    store.SetInt("PlayerNewGuideIndex", -1);
    store.SetString(MergePrefs::kTargets, "[]");
    // The first side weapon chosen, so that the virus battles fire it from the first round on.
    store.SetInt("CurWeaponID", 0);
  }
  support::ResetServiceManagers();
  app::HostConfig cfg;
  cfg.startTime = 1'800'014'400;
  cfg.utcOffset = 0;
  cfg.seed = base;
  app::GameHost host(cfg);
  host.Start();
  Ledger ledger;
  ApplicationFacade::Instance().SetMonitor([&ledger](const engine::mvc::Notification& n) { ledger.See(n); });
  Soak soak(host, ledger);
  soak.Wait(3.0);
  ASSERT_TRUE(soak.ToBoard()) << "the game did not reach the board";

  const double startGold = G::gold, startDiamonds = G::diamond;
  Census warm;
  int claimed = 0, quit = 0;
  std::map<std::string, int> results;
  for (int i = 0; i < battles; ++i) {
    const unsigned long long seed = replay ? static_cast<unsigned long long>(replay) : BattleSeed(base, i);
    Plan plan = MakePlan(replay ? kKinds : i, seed);
    const std::string who = Describe(i, plan, base);
    Soak::Outcome out = soak.Play(plan);
    ASSERT_TRUE(out.ended) << who << ": " << out.why;
    if (out.claimed) {
      ++claimed;
      ++results[std::string(KindName(plan.kind)) + " " + (out.result.empty() ? "?" : out.result)];
      // The plain claim pays the gold the result listed, and its diamonds only for a passed battle.
      EXPECT_NEAR(ledger.claimGold, out.lootGold, 1e-9 * std::max(1.0, out.lootGold)) << who;
      if (ledger.claimDiamonds != 0 || out.result == "win") {
        EXPECT_NEAR(ledger.claimDiamonds, out.lootDiamonds, 1e-3) << who;
      }
    } else {
      ++quit;
      EXPECT_EQ(ledger.claimGold, 0.0) << who;
    }
    std::printf("soak: %s: %s, loot %.2f gold %.2f diamonds, paid %.2f gold %.2f diamonds\n", who.c_str(),
                out.quit ? "left from the pause" : out.result.c_str(), out.lootGold, out.lootDiamonds,
                ledger.claimGold, ledger.claimDiamonds);
    ASSERT_TRUE(soak.ToBoard()) << who << ": not back on the board";
    Census now = Count(host.runtime());
    std::printf("soak:   on the board: %lld objects outside the pools, %lld in them, %lld in play\n",
                now.fixed["scene objects outside the pools"], now.pools["scene objects in the pools"],
                now.fixed["pooled elements in play"]);
    // Nothing of the battle is left in play, nor a cube.
    EXPECT_EQ(now.inPlay, std::vector<std::string>{}) << who << ": left in play on the board";
    EXPECT_EQ(now.fixed["bullets in play"], 0) << who;
    EXPECT_EQ(now.fixed["cubes"], 0) << who;
    if (i + 1 == warmUp) warm = now;
    if (i + 1 > warmUp) {
      EXPECT_EQ(Grown(warm.pools, now.pools), "") << who << ": the pools grew since battle " << warmUp;
    }
    if (i + 1 == battles && battles > warmUp) {
      EXPECT_EQ(Multiplied(warm, now), "") << "made again between battle " << warmUp << " and battle "
                                           << battles << " (base seed " << base << ")";
      std::printf("soak: grown between battle %d and battle %d:\n%s%s", warmUp, battles,
                  Grown(warm.fixed, now.fixed).c_str(), Grown(warm.boardPools, now.boardPools).c_str());
    }
  }

  const double expectGold = startGold + ledger.paidGold + ledger.otherGold;
  const double expectDiamonds = startDiamonds + ledger.paidDiamonds + ledger.otherDiamonds;
  std::string others;
  for (const auto& n : ledger.otherNames) others += " " + n;
  std::printf("soak: %d battles (%d claimed, %d left from the pause), base seed %llu\n", battles, claimed,
              quit, base);
  for (const auto& [what, n] : results) std::printf("soak:   %s: %d\n", what.c_str(), n);
  std::printf("soak: loot paid %.3f gold, %.3f diamonds; other payments %d (%.3f gold, %.3f diamonds)%s\n",
              ledger.paidGold, ledger.paidDiamonds, ledger.otherPayments, ledger.otherGold,
              ledger.otherDiamonds, others.c_str());
  EXPECT_NEAR(G::gold, expectGold, 1e-9 * std::max(1.0, expectGold));
  EXPECT_NEAR(G::diamond, expectDiamonds, 1e-2 * std::max(1.0, expectDiamonds / 1000.0));
  // The board starts empty; only the planes the battles' gift boxes bring earn on it, which the
  // board announces by GOLD_UPDATE (counted above), and nothing else may pay.
  for (const auto& n : ledger.otherNames) EXPECT_EQ(n, "GOLD_UPDATE");
  if (!replay) {
    EXPECT_GT(claimed, 0);
  }

  host.Quit();
  support::ResetServiceManagers();
  engine::SetDataDir({});
}

}  // namespace
