#pragma once
// Moves the saved game between the preference store and the in-memory state, step by step in one
// fixed order: later steps read what earlier ones filled. The steps of what lives in data are the
// manager's own; the features above data (the merge board, the adverts, ...) keep their own saved
// state, and start-up, which knows every one of them, places their steps among these with
// SetRegistrations. One save is one store transaction, so a process that dies in the middle of it
// leaves the previous save whole.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Singleton.h"

class GameDataManager : public Singleton<GameDataManager> {
  friend Singleton<GameDataManager>;

 public:
  // One saver: what it reads at start and what it writes into a save; either may be empty.
  struct Step {
    std::string name;
    std::function<void()> load;
    std::function<void()> save;
  };
  // The manager's own steps, in their order, by the names other steps are placed after.
  static constexpr std::string_view kMirror = "mirror";       // the plain values of the game state
  static constexpr std::string_view kRunState = "run state";  // weapon, try-outs, tasks, first exit
  static constexpr std::string_view kMap = "map";             // the virus map's progress
  using Registrations = std::function<void(GameDataManager&)>;

  // Start-up's placements: applied now to the current manager (back to its own steps first) and to
  // every one made after a reset, so a restart or a test starts with the whole order.
  static void SetRegistrations(Registrations registrations);

  // Puts `step` right after the step named `after`, or first when `after` is empty. A name that is
  // not in the order throws std::logic_error: a misplaced saver must stop the start, not vanish.
  void InsertStep(std::string_view after, Step step);
  std::vector<std::string> StepNames() const;

  // Once at start-up, after the audio set-up and before the merge board is built.
  void InitData();
  // On pause and quit, on the battle-ready screen, at battle start and on the return to the board.
  // A save the store refuses leaves the previous one whole; the first of a run of refused saves is
  // logged and shown to the player, and so is the first save that lands after them.
  void SaveData();
  bool cannotSave() const { return cannotSave_; }
  static constexpr std::string_view kCannotSaveText = "The game cannot be saved right now";
  static constexpr std::string_view kSavedAgainText = "The game is saved again";

 private:
  GameDataManager();
  void Rebuild();
  void Report(bool saved, const std::string& why);
  static Registrations& registrations();

  std::vector<Step> steps_;
  bool cannotSave_ = false;
};
