#pragma once
// The seven-day sign-in: one claim per local calendar day, day d of the cycle paying diamonds[d - 1]
// (twice as much after a video); the claim after the seventh starts the cycle again. Days are
// compared as local dates of the device, or against the server's time once it has reported one.
#include <array>

#include "core/base/Singleton.h"

namespace Tindrel {

class SignInManager : public Singleton<SignInManager> {
 public:
  static constexpr const char* kDaysKey = "signinDays";
  static constexpr const char* kTimeKey = "signinTime";
  static constexpr std::array<int, 7> diamonds{4, 6, 10, 12, 14, 16, 20};

  int signinDays = 0;
  double signinTime = 0;

  void Init();
  void Save() const;
  bool IsSignIn() const;
  // Claimed days of the cycle; a finished cycle reads (and is saved) as 0.
  int GetSignInDays();
  // Today's claim: the new day of the cycle (1..7), or -1 when today is already claimed.
  int Signin(int doubleTimes);
  // What the next claim pays before doubling.
  int NextReward() const { return diamonds[static_cast<std::size_t>(signinDays >= 7 ? 0 : signinDays)]; }

 private:
  friend Singleton<SignInManager>;
  SignInManager() = default;
};

}  // namespace Tindrel
