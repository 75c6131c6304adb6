#pragma once
// Plays a haptic kind on the handset's vibrator: impacts are one-shots, success, warning and failure
// are waveforms played once. Platforms below API level 26 take no strengths, so there the durations
// and timings go alone.
#include <string_view>
#include <vector>

#include "core/audio/VibrateTypes.h"

class VibrateAndroid {
 public:
  static constexpr long long LightDuration = 15, MediumDuration = 30, HeavyDuration = 300;
  static constexpr int LightAmplitude = 255, MediumAmplitude = 255, HeavyAmplitude = 255;
  static inline const std::vector<long long> _successPattern{0, 15, 15, 300};
  static inline const std::vector<int> _successPatternAmplitude{0, 255, 0, 255};
  static inline const std::vector<long long> _warningPattern{0, 300, 15, 30};
  static inline const std::vector<int> _warningPatternAmplitude{0, 255, 0, 255};
  static inline const std::vector<long long> _failurePattern{0, 30, 15, 30, 15, 300, 15, 15};
  static inline const std::vector<int> _failurePatternAmplitude{0, 255, 0, 255, 0, 255, 0, 255};

  static void Haptic(VibrateTypes type);

  // The API level named by the platform's description: the number in the three characters after its
  // first "-" ("... API-29 ..." is 29). A description without one, or with no digits there, counts as
  // 0, the oldest platform, whose calls every vibrator takes.
  static int ParseApiLevel(std::string_view description);
  // Read once from the vibrator's platform and kept.
  static int SdkVersion();
  static void ResetForTests() { _sdkVersion = -1; }

 private:
  static void OneShot(long long millis, int amplitude);
  static void Waveform(const std::vector<long long>& timings, const std::vector<int>& amplitudes);

  static inline int _sdkVersion = -1;
};
