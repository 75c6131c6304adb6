#pragma once
// Least interface of the notice manager, until it lands: the kinds of notice dot that
// "NOTICE_SHOW" and "NOTICE_SHOW_CLOSE" carry.
class NoticeManager {
 public:
  enum class NoticeType { SignIn = 0, LuckDraw = 1, NewWeapon = 2, DailyTask = 3, Map = 4 };
};
