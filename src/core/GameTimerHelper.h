#pragma once
// Named looping timers on the runtime's timer service, in game time. A key is registered once and
// kept; playing it (re)starts its period, cancelling stops it.
#include <functional>
#include <map>
#include <string>

#include "core/GameTimerArg.h"
#include "core/base/Singleton.h"

class GameTimerHelper : public Singleton<GameTimerHelper> {
 public:
  // A key already registered throws std::logic_error "GameTimerHelper key is exist".
  void Register(const std::string& key, GameTimerArg arg);
  void Register(const std::string& key, std::function<void(float elapsed)> onUpdate);
  // Cancels the key's running timer and starts a looping one of `duration` seconds that calls its
  // onUpdate every frame. An unknown key does nothing.
  void Play(const std::string& key, float duration);
  bool HasTimer(const std::string& key) const;
  // The key's timer runs (played and neither cancelled nor ended).
  bool IsPlaying(const std::string& key) const;
  // Stops the key's timer; the key stays registered. An unknown key does nothing.
  void Cancel(const std::string& key);

 private:
  friend Singleton<GameTimerHelper>;
  GameTimerHelper() = default;

  std::map<std::string, GameTimerArg> _dic;
};
