#pragma once
// The pickups of the cube battles. (Seam: the installed drop table and whether it runs; the pickups
// arrive with the cube battle.)
#include <memory>

#include "battle/cubes/GameItemHelp.h"

class GameItemMgr {
 public:
  explicit GameItemMgr(std::unique_ptr<GameItemHelp> help) : _itemHelp(std::move(help)) {}
  void SetItemHelp(std::unique_ptr<GameItemHelp> help) { _itemHelp = std::move(help); }
  GameItemHelp* itemHelp() const { return _itemHelp.get(); }
  void OnPlay() { _isPlaying = true; }
  void OnCancel() { _isPlaying = false; }
  bool isPlaying() const { return _isPlaying; }

 private:
  std::unique_ptr<GameItemHelp> _itemHelp;
  bool _isPlaying = false;
};
