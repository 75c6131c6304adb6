/*
 * Keeps one GameTimerArg per key and connects it to the timer service of the current runtime.
 * Register only stores the callback. Play turns that callback into a running looped timer and
 * saves the handle, which IsPlaying and Cancel later use to reach the same timer. Entries are
 * never erased here, so a key needs registering once, before its first Play.
 */
#include "core/GameTimerHelper.h"

#include <stdexcept>

#include "engine/Runtime.h"

void GameTimerHelper::Register(const std::string& key, GameTimerArg arg) {
  // emplace leaves an existing entry untouched and reports false, so a duplicate key throws
  // without disturbing the first callback or its running timer. A cancelled key still counts as
  // registered.
  if (!_dic.emplace(key, std::move(arg)).second) throw std::logic_error("GameTimerHelper key is exist");
}

void GameTimerHelper::Register(const std::string& key, std::function<void(float elapsed)> onUpdate) {
  // The empty handle marks the key as never played, which IsPlaying reads as not running.
  Register(key, GameTimerArg{std::move(onUpdate), {}});
}

void GameTimerHelper::Play(const std::string& key, float duration) {
  auto it = _dic.find(key);
  if (it == _dic.end()) return;
  auto& timers = engine::Runtime::Current().timers();
  // The old timer has to go before its handle is overwritten below. Otherwise it would keep
  // looping beside the new one with no handle left to stop it, and onUpdate would run twice a
  // frame.
  timers.Cancel(it->second.timer);
  engine::TimerOptions options;
  // Copied, not moved: the entry keeps its callback so that the key can be played again.
  options.onUpdate = it->second.onUpdate;
  options.isLooped = true;
  // No callback is passed in the second argument; the work is done by onUpdate. With duration 1
  // the timer loops in one-second periods until Cancel or another Play.
  it->second.timer = timers.Register(duration, nullptr, std::move(options));
}

bool GameTimerHelper::HasTimer(const std::string& key) const {
  return _dic.contains(key);
}

bool GameTimerHelper::IsPlaying(const std::string& key) const {
  auto it = _dic.find(key);
  // The handle is tested first, so the service is asked only about a timer that was really
  // started.
  return it != _dic.end() && it->second.timer &&
         !engine::Runtime::Current().timers().IsDone(it->second.timer);
}

void GameTimerHelper::Cancel(const std::string& key) {
  auto it = _dic.find(key);
  if (it == _dic.end()) return;
  engine::Runtime::Current().timers().Cancel(it->second.timer);
  // With the handle emptied, IsPlaying answers false without asking the service.
  it->second.timer = {};
}
