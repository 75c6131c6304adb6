#pragma once
// The virus battle's pickups. (Seam: whether they are paused; the pickups arrive with the virus
// battle.)
#include "core/base/Singleton.h"

class GameItemManager : public Singleton<GameItemManager> {
 public:
  void PauseAllItems() { _isPause = true; }
  void ContinueAllItems() { _isPause = false; }
  void CleanAllItems() { _isPause = false; }
  bool isPause() const { return _isPause; }

 private:
  friend Singleton<GameItemManager>;
  GameItemManager() = default;
  bool _isPause = false;
};
