#pragma once
// The vibration methods of the app's native activity ("showVibratorNoDelay", "showVibrator",
// "cancelVibrator"). They are to be made on the desktop bridge of the native side once that bridge
// is part of the engine; until then each call is kept here, in order, as the bridge would record it.
#include <string>
#include <vector>

class ActivityVibration {
 public:
  struct Call {
    std::string method;
    std::vector<long long> args;
    bool operator==(const Call&) const = default;
  };

  static void showVibratorNoDelay(long long millis) { calls_.push_back({"showVibratorNoDelay", {millis}}); }
  static void showVibrator(const std::vector<long long>& pattern) {
    calls_.push_back({"showVibrator", pattern});
  }
  static void cancelVibrator() { calls_.push_back({"cancelVibrator", {}}); }

  static const std::vector<Call>& calls() { return calls_; }
  static void ResetForTests() { calls_.clear(); }

 private:
  static inline std::vector<Call> calls_;
};
