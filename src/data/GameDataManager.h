#pragma once
// Moves the saved game between the preference store and the in-memory state, in a fixed order:
// later steps read what earlier ones filled. One save is one store transaction, so a process that
// dies in the middle of it leaves the previous save whole.
#include "core/base/Singleton.h"

class GameDataManager : public Singleton<GameDataManager> {
  friend Singleton<GameDataManager>;

 public:
  // Once at start-up, after the audio set-up and before the merge board is built.
  void InitData();
  // On pause and quit, on the battle-ready screen, at battle start and on the return to the board.
  void SaveData();

 private:
  GameDataManager() = default;
  void LoadMirror();
  void SaveMirror();
  // The steps of the features that keep their own saved state; each fills in its call as it arrives.
  void InitFeatureManagers();
  void SaveBoard();
  void SaveFeatureManagers();
};
