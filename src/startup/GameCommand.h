#pragma once
// Moves the game between the merge board and the four kinds of battle: keeps GameState, pauses and
// resumes the board, installs the battle kind's spawner and drop table, shows and hides the battle
// screens, reports the battle and resets its data. Made anew for each notification.
#include <string>
#include <vector>

#include "engine/mvc/SimpleCommand.h"

template <class... Self>
class NameDispatch;

class GameCommand : public engine::mvc::SimpleCommand {
 public:
  void Execute(const engine::mvc::Notification& n) override;
  // The notification names it answers, each with its handler.
  static std::vector<std::string> Names();
  // The battle reset of the battle-ready screen and the return to the board.
  static void InitDate();
  // Destroys the resting elements of the battle pools (nothing in play is touched).
  static void ReleaseBattlePools();

 private:
  static const NameDispatch<GameCommand>& Cases();
  void BattleReady();
  bool Start(const engine::mvc::Notification& n);
  void Fail();
  void Continue();
  bool Success(const engine::mvc::Notification& n);
  bool Result(const engine::mvc::Notification& n);
  void Pause(const engine::mvc::Notification& n);
  void Main();
  static void NewWeaponCheck();
};
