#pragma once
// The red dots: once a second of game time the five conditions are read from their features and
// each dot is sent as "NOTICE_SHOW" or "NOTICE_SHOW_CLOSE" with its NoticeType; the screens follow.
#include <array>

#include "core/base/Singleton.h"
#include "engine/time/TimerService.h"

class NoticeManager : public Singleton<NoticeManager> {
 public:
  enum class NoticeType { SignIn = 0, LuckDraw = 1, NewWeapon = 2, DailyTask = 3, Map = 4 };
  static constexpr int kCount = 5;

  void Init();
  void CheckAndShow();
  void CheckShowNotice();
  bool IsShow(NoticeType type) const;
  void ResetShow(NoticeType type);
  int times = 0;
  bool running() const { return static_cast<bool>(_timer); }
  // The gold upgrade of the current weapon's power is affordable.
  static bool IsGoldLvUp();

 private:
  friend Singleton<NoticeManager>;
  NoticeManager() = default;
  std::array<bool, kCount> _dic{};
  bool _init = false;
  engine::TimerHandle _timer;
};
