#pragma once
// Auto-merge: a timed run during which the board merges a pair of equal planes of the lowest id
// every 0.7 s (the first 1.7 s after the run starts or resumes). The first run lasts 120 s, every
// later one 600 s. The run's start is saved as a universal time stamp (GameGlobalData::MergeAutoTime),
// so a run counts down while the app is closed; a clock set back never leaves more than the run's
// length. One looping 1 s timer in game time drives the countdown ("UPDATE_AUTO_MERGE_TIME" with
// the seconds left, 0 once when the run ends) and, frame by frame, the merge rhythm.
#include <utility>
#include <vector>

#include "core/base/Singleton.h"
#include "data/GameGlobalData.h"
#include "engine/time/TimerService.h"

class MergeTarget;

class MergeAutoManager : public Singleton<MergeAutoManager> {
 public:
  static constexpr int openLv = 8;
  static constexpr int durationFirst = 120;
  static constexpr int duration = 600;
  static constexpr float kFirstGap = 1.7f, kGap = 0.7f, kMergingSeconds = 0.26f;
  static constexpr const char* kTimesKey = "AutoMergeTimes";

  int autoMergeTimes = 0;

  void Init();
  void Save();
  // A new run from now (the rest of a running one is not added).
  void Start();
  // Continues the saved run once the main screen is built.
  void Resume();
  void PauseAuto() { _isAuto = false; }
  void ResumAuto();
  bool Merging() const { return _merging; }
  bool IsShowBtn() const { return openLv < GameGlobalData::planeID; }
  bool IsFirstShow() const { return IsShowBtn() && autoMergeTimes == 0; }
  int GetDurationFirst() const { return durationFirst; }
  int GetDuration() const { return duration; }
  int GetMergeTimes() const { return autoMergeTimes; }
  // The length of the current run.
  int RunLength() const { return autoMergeTimes < 2 ? durationFirst : duration; }
  // Seconds left of the run (0 or less when it has ended or none runs).
  int SecondsLeft() const;
  // Whether a run is counting down (the timer runs).
  bool running() const;
  void SetAuto(bool on) { _isAuto = on; }
  bool isAuto() const { return _isAuto; }
  float gap() const { return _gap; }

  void UpdateEverySecond();
  void UpdatePerFrame();
  // One merge step: the lowest id with two mergeable planes, the two first in slot order.
  void Merge();

 private:
  friend Singleton<MergeAutoManager>;
  MergeAutoManager() = default;
  static int Now();
  void RestartTimer();
  void Rebase();

  engine::TimerHandle _timer;
  float _GAP = kFirstGap;
  float _gap = 0;
  bool _isAuto = true;
  bool _merging = false;
  // Scratch of one merge step, kept so that a step does not allocate: (plane id, slot order).
  std::vector<std::pair<std::pair<int, int>, MergeTarget*>> _scratch;
};
