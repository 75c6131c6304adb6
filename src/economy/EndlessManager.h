#pragma once
// The endless run's gate: before the first endless run it opens past ENDLESS_LEVEL_LOCK, after it
// past level 30; both are 30 as shipped, so the run opens at virus level 31.
#include "core/base/Singleton.h"
#include "data/GameGlobalData.h"

class EndlessManager : public Singleton<EndlessManager> {
  friend Singleton<EndlessManager>;

 public:
  static constexpr int kPlayedLock = 30;
  int ENDLESS_LEVEL_LOCK = 30;

  // The shown level past which the entry opens (the number its lock text names).
  int OpenLevel() const { return GameGlobalData::isFirstEndless ? ENDLESS_LEVEL_LOCK : kPlayedLock; }
  bool CanOpen() const { return GameGlobalData::actualVenomLevelID() > OpenLevel(); }

 private:
  EndlessManager() = default;
};
