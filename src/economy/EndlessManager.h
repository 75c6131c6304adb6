#pragma once
// Least interface of the endless run's manager that the main screen reads, until it lands: the
// endless entry opens past shown level 30 before the first endless run is finished, else past its
// lock level (30 until the run's own rule lands).
#include "core/base/Singleton.h"
#include "data/GameGlobalData.h"

class EndlessManager : public Singleton<EndlessManager> {
  friend Singleton<EndlessManager>;

 public:
  static constexpr int kFirstOpenLevel = 30;
  bool isFirstFinished = false;
  int lockLevel = 30;

  // The shown level past which the entry opens (the number its lock text names).
  int OpenLevel() const { return isFirstFinished ? lockLevel : kFirstOpenLevel; }
  bool CanOpen() const { return GameGlobalData::actualVenomLevelID() > OpenLevel(); }

 private:
  EndlessManager() = default;
};
