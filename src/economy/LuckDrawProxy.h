#pragma once
// The luck wheel: its prize rows, the weighted draw, the stored spins (at most 3) and the clock that
// adds one every 300 s. A spin is settled when it is drawn: the stored spin is spent and the prize
// paid at once, so the screen's turning and its reward panel only show what was already settled.
#include <functional>
#include <vector>

#include "data/records/LuckDrawStruct.h"
#include "engine/mvc/Proxy.h"
#include "engine/time/TimerService.h"

class LuckDrawProxy : public engine::mvc::Proxy {
 public:
  static constexpr int kMaxSpins = 3;
  static constexpr double kPeriod = 300;
  static constexpr double kBuffValue = 5;
  enum Prize { Diamonds = 1, Nothing = 2, Buff = 3, Gold = 4, Boxes = 5 };

  LuckDrawProxy() : Proxy("LuckDrawProxy") {}
  ~LuckDrawProxy() override;

  // The table the wheel draws from; the shipped one unless a test gives its own.
  void SetTable(std::vector<LuckDrawStruct> rows);
  const std::vector<LuckDrawStruct>& rows();
  // The running sums of the weights, in row order (a non-positive weight adds nothing).
  static std::vector<int> Cumulative(const std::vector<LuckDrawStruct>& rows);
  // The first row whose running sum exceeds r, so that row i wins for Weight_i of the total values
  // of r; -1 when none does (no positive weight).
  static int SlotFor(const std::vector<int>& cumulative, int r);
  // Whether any row can be won.
  bool HasPrizes();

  // Draws a row, spends a stored spin and pays the row's prize, then calls onPlay with the row for
  // the screen to turn to. -1 (nothing spent) without a stored spin or without prizes.
  int OnPlay();
  // Spends a stored spin and pays the prize of the row; false, nothing paid, without a stored spin.
  bool OnReward(int index);
  bool OnReward() { return OnReward(_index); }
  int lastIndex() const { return _index; }
  // The gold a row of kind Gold pays now: the board's hour earning times the whole hours.
  static double GoldOf(const LuckDrawStruct& row);

  bool IsTimeKeeping() const;
  // Credits the spins earned since the clock's period began and runs the clock while fewer than 3
  // are stored.
  void TimerPlay();
  void TimerPause();
  bool running() const { return static_cast<bool>(_timer); }

  std::function<void(int)> onPlay;
  std::function<void(double)> onUpdate;

 private:
  void Tick();
  void Release();
  void Build();

  std::vector<LuckDrawStruct> _rows;
  std::vector<int> _probabilityList;
  int _totalWeight = 0;
  bool _built = false;
  int _index = 0;
  engine::TimerHandle _timer;
};
