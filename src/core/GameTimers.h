#pragma once
// Keys of GameTimerHelper.

struct GameTimers {
  // The earning speed-up count-down, one period a second.
  static constexpr const char* GAMETIMER_SPEED_UP = "GAMETIMER_SPEED_UP";
};
