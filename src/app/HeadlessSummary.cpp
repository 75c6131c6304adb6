/*
 * Builds the closing text of a headless run and returns it for the caller to print. Board counts,
 * state, gold and diamonds come from a single GameDump, frame count and game time from the live
 * runtime, so it has to be called before the host quits.
 */
#include "app/HeadlessSummary.h"

#include "app/GameDump.h"
#include "data/GameEnums.h"
#include "engine/text/NumberText.h"

namespace app {

namespace {

// Takes the plain number found in the dump; one that matches no listed state gives "unknown".
const char* StateName(int state) {
  switch (static_cast<GameState>(state)) {
    case GameState::Main:
      return "on the board";
    case GameState::Gaming:
      return "in a battle";
    case GameState::Pass:
      return "battle passed";
    case GameState::Result:
      return "on a battle's result";
    case GameState::Pause:
      return "battle paused";
    case GameState::Fail:
      return "battle failed";
    case GameState::BattleReady:
      return "ready for a battle";
  }
  return "unknown";
}

}  // namespace

std::string HeadlessSummary(engine::Runtime& rt, const std::filesystem::path& store, bool closed) {
  nlohmann::json game = GameDump(rt);
  // Refers into `game`, which must outlive it.
  const nlohmann::json& state = game["state"];
  int planes = 0, slots = 0, locked = 0;
  if (game["board"].contains("slots"))
    for (const auto& slot : game["board"]["slots"]) {
      ++slots;
      locked += slot.value("locked", false) ? 1 : 0;
      // Plane 0, or no plane entry, means an empty slot. Slots with plane 3, plane 0 and a lock
      // give 3 slots, 1 plane, 1 locked.
      planes += slot.value("plane", 0) != 0 ? 1 : 0;
    }
  std::string text = "velmora: " + std::to_string(rt.time().frameCount()) + " frames run headless (" +
                     engine::FixedText(rt.time().time(), 1) + " s of game time)" +
                     (closed ? ", then the game closed itself" : "") + "\n";
  // Absent fields read as 0; the type of each default also sets the type read, double for gold and
  // float for diamonds.
  text += "  game: " + std::string(StateName(state.value("GameState", 0))) + ", gold " +
          engine::GeneralText(state.value("gold", 0.0)) + ", diamonds " +
          engine::GeneralText(state.value("diamond", 0.0f)) + "\n";
  text += "  board: " + std::to_string(planes) + (planes == 1 ? " plane" : " planes") + " on " +
          std::to_string(slots) + " slots (" + std::to_string(locked) + " locked)\n";
  text += "  store: " + store.string() + "\n";
  text +=
      "Play in a window with `velmora` on a machine with a display, or play a script with "
      "`velmora --headless --script FILE` (`velmora --help` lists the steps).\n";
  return text;
}

}  // namespace app
