#pragma once
// The idle merge hint: when the player leaves the board untouched while two equal planes stand on it,
// a hand shows the merge. A one-second timer counts the ticks on which only the main screen is open
// and the board holds a mergeable pair; the seventh such tick since the last touch opens the hint.
// Ticks that do not qualify neither count nor reset. A touch resets the count and closes the hint;
// a battle pauses the timer.
#include <functional>
#include <optional>

#include "core/base/Singleton.h"
#include "engine/time/TimerService.h"

class WaitGuide {
 public:
  struct Board {
    std::function<bool()> isOnlyView;  // only the main screen is shown
    std::function<bool()> hasSame;     // the board holds a mergeable pair (and remembers it)
    std::function<void()> show;        // opens the hint screen
    std::function<void()> close;       // closes it
  };

  WaitGuide(float waitTime, Board board) : _waitTime(waitTime), _board(std::move(board)) {}

  // One tick of the count.
  void Timing();
  void ShowGuideView();
  void CloseGuideView();
  // The count from 0, both flags down.
  void ResetTime();

  float curTime() const { return _curTime; }
  bool isOpen() const { return _isOpenGuideView; }

 private:
  float _waitTime;
  float _curTime = 0;
  bool _isOpenGuideView = false;
  bool _isHasSame = false;
  bool _isOnlyView = false;
  Board _board;
};

class WaitGuideManager : public Singleton<WaitGuideManager> {
 public:
  static constexpr float kWaitTime = 6;
  static constexpr float kTick = 1;

  // A fresh count on the game's board and screens, and its looping timer.
  void Init();
  // The count from 0 and the hint closed (a touch).
  void Reset();
  void PauseTimer();
  void ResumeTimer();

  // Null before Init.
  WaitGuide* waitGuide() { return _waitGuide ? &*_waitGuide : nullptr; }

  ~WaitGuideManager();

 private:
  friend Singleton<WaitGuideManager>;
  WaitGuideManager() = default;
  std::optional<WaitGuide> _waitGuide;
  engine::TimerHandle _timer{};
  bool _hasTimer = false;
};
