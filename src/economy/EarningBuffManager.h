#pragma once
// The multipliers on what the planes earn: timed boosts (airdrops, the luck wheel), extended in time
// when won again, and the permanent boost of the bought backdrop scenes (ten years), raised in
// strength when bought again. Saved in the preference store under "EarningBuffCountNew" and its
// indices; every end is a universal time stamp, and a restored boost never keeps more time than it
// was granted, so a clock set back cannot lengthen it. A timer drives the gold glow of the main
// screen while a timed boost runs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/time/TimerService.h"

class EarningBuff {
 public:
  EarningBuff(double buff, double overTime, int type, double length)
      : _buff(buff), _overTime(overTime), _type(type), _length(length) {}
  double GetBuff() const { return _buff; }
  double GetOverTime() const { return _overTime; }
  int GetType() const { return _type; }
  // Seconds granted in all: the most it may have left.
  double GetLength() const { return _length; }
  void AddOverTime(double time) {
    _overTime += time;
    _length += time;
  }
  void AddBuff(double buff) { _buff += buff; }

 private:
  double _buff;      // the added multiplier: 5.0 is +500 %
  double _overTime;  // universal seconds at which it ends
  int _type;
  double _length;
};

class EarningBuffManager : public Singleton<EarningBuffManager> {
 public:
  static constexpr int AddType_Normal = 0;
  static constexpr int AddType_ChangeBuff = 1;
  static constexpr double kPermanentSeconds = 315'360'000;  // ten 365-day years
  static constexpr const char* keyCount = "EarningBuffCountNew";

  // 1 plus every active boost; drops the expired ones first (telling the main screen).
  double GetBuff();
  // Seconds left of the timed boosts.
  double GetNormalBuffTime() const;
  // The timed boost with time left, if any.
  const EarningBuff* GetNormalBuff() const;
  // Adds a boost, or extends the one of its type: a timed one in time, a permanent one in strength.
  void AddList(double buff, double time, int type);
  void AddListAndStart(double buff, double time);
  void AddListAndStartBuff(double buff, double time);
  void RestartTimer();
  void CancelTimer();
  // Removes the boosts that ended before now; how many.
  int CheckAndRemove();
  void Save();
  // Restores the saved boosts that still have time; a malformed text is skipped with a warning.
  void Recovery();

  const std::vector<EarningBuff>& buffs() const { return _buffs; }
  bool timerRunning() const { return static_cast<bool>(_timer); }

  // One saved text: buff, end and type, then the seconds granted; nothing when it does not read.
  struct Saved {
    double buff;
    double overTime;
    int type;
    std::optional<double> length;
  };
  static std::optional<Saved> Parse(std::string_view text);
  static std::string Format(const EarningBuff& b);

 private:
  friend Singleton<EarningBuffManager>;
  EarningBuffManager() = default;
  static double Now();

  std::vector<EarningBuff> _buffs;
  engine::TimerHandle _timer;
};
