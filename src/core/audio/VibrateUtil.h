#pragma once
// Short haptic feedback on hits, deaths and merges. Light, medium and heavy each go through a
// channel that lets one vibration through per 0.05 s of game time (heavy and the delayed light
// share one), and only while the player allows vibration. The direct calls to the native activity
// ignore both.
#include <array>
#include <vector>

class VibrateUtil {
 public:
  static void Light();
  static void Medium();
  static void Heavy();
  static void LightDelay();
  // Whether the channel (0 light, 1 medium, 2 heavy) may vibrate now; if so it counts as used.
  static bool IsCan(int channel);

  static void ShowVibratorNoDelay(long long millis);
  static void ShowVibrator(const std::vector<long long>& pattern);
  static void CancelVibrator();
  // Kept for its callers; vibration follows the saved setting alone.
  static void SetIsVibrate(bool) {}

  static void ResetForTests() { _time = {0, 0, 0}; }

 private:
  static inline float _interval = 0.05f;
  // Game time of the last vibration on each channel.
  static inline std::array<double, 3> _time{0, 0, 0};
};
