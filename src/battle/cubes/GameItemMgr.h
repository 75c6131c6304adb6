#pragma once
// The pickups of the cube battles. (Seam: the installed drop table and whether it runs; the pickups
// arrive with the cube battle, and until then a drop shows nothing.)
#include <glm/glm.hpp>
#include <memory>

#include "battle/cubes/GameItemHelp.h"

class GameItemMgr {
 public:
  // The one manager of the app registers itself, so the cubes that drop pickups can reach it.
  explicit GameItemMgr(std::unique_ptr<GameItemHelp> help) : _itemHelp(std::move(help)) { _current = this; }
  ~GameItemMgr() {
    if (_current == this) _current = nullptr;
  }
  GameItemMgr(const GameItemMgr&) = delete;
  GameItemMgr& operator=(const GameItemMgr&) = delete;
  static GameItemMgr* Current() { return _current; }

  void SetItemHelp(std::unique_ptr<GameItemHelp> help) { _itemHelp = std::move(help); }
  GameItemHelp* itemHelp() const { return _itemHelp.get(); }
  void OnPlay() {
    _isPlaying = true;
    if (_itemHelp) _itemHelp->OnInit();
  }
  void OnCancel() { _isPlaying = false; }
  bool isPlaying() const { return _isPlaying; }
  // An Item id from the current drop table, or -1 for no drop.
  int GetDropID(int type) { return _itemHelp ? _itemHelp->GetDropID(type) : -1; }
  // Shows the pickup of Item id `id` at a world position, as a dying wall cube drops it. (Seam:
  // nothing is shown yet.)
  void ShowDrop(int id, glm::vec2 worldPos) {}

 private:
  inline static GameItemMgr* _current = nullptr;
  std::unique_ptr<GameItemHelp> _itemHelp;
  bool _isPlaying = false;
};
