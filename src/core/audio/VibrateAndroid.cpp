/*
 * Turns a haptic kind into a one-shot or a waveform and sends it to the vibrator in the form its
 * platform accepts. Haptic picks the duration or pattern, and OneShot and Waveform choose the call
 * by SdkVersion, which parses the platform description on first use.
 */
#include "core/audio/VibrateAndroid.h"

#include <cctype>

#include "engine/Runtime.h"
#include "engine/device/Vibrator.h"

namespace {
constexpr int kFirstLevelWithStrengths = 26;
engine::device::Vibrator& Device() {
  return engine::Runtime::Current().Get<engine::device::Vibrator>();
}
}  // namespace

int VibrateAndroid::ParseApiLevel(std::string_view description) {
  auto dash = description.find('-');
  if (dash == std::string_view::npos) return 0;
  // Three characters at most, so the result cannot exceed 999. From "API-29 (x" the window is "29
  // " and the loop stops at the space with 29; a dash at the very end leaves an empty window and
  // gives 0.
  std::string_view digits = description.substr(dash + 1, 3);
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);  // " 29" reads as 29
  int level = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    level = level * 10 + (c - '0');
  }
  return level;
}

int VibrateAndroid::SdkVersion() {
  // Negative means not read yet. The parser never returns a negative number, so even a result of 0
  // is kept and not parsed again.
  if (_sdkVersion < 0) _sdkVersion = ParseApiLevel(Device().osDescription);
  return _sdkVersion;
}

void VibrateAndroid::OneShot(long long millis, int amplitude) {
  if (SdkVersion() < kFirstLevelWithStrengths)
    Device().Vibrate(millis);
  else
    Device().VibrateOneShot(millis, amplitude);
}

// Timings alternate pause and vibration, starting with a pause: {0, 15, 15, 300} buzzes 15 ms,
// rests 15 ms, then buzzes 300 ms. Each amplitude belongs to the timing at the same index, so both
// lists need equal length. The -1 means no repeat.
void VibrateAndroid::Waveform(const std::vector<long long>& timings, const std::vector<int>& amplitudes) {
  if (SdkVersion() < kFirstLevelWithStrengths)
    Device().Vibrate(timings, -1);
  else
    Device().VibrateWaveform(timings, amplitudes, -1);
}

void VibrateAndroid::Haptic(VibrateTypes type) {
  switch (type) {
    case VibrateTypes::Selection:
    case VibrateTypes::LightImpact:
    case VibrateTypes::LightMoveImpact:
      OneShot(LightDuration, LightAmplitude);
      break;
    case VibrateTypes::MediumImpact:
      OneShot(MediumDuration, MediumAmplitude);
      break;
    case VibrateTypes::HeavyImpact:
      OneShot(HeavyDuration, HeavyAmplitude);
      break;
    case VibrateTypes::Success:
      Waveform(_successPattern, _successPatternAmplitude);
      break;
    case VibrateTypes::Warning:
      Waveform(_warningPattern, _warningPatternAmplitude);
      break;
    case VibrateTypes::Failure:
      Waveform(_failurePattern, _failurePatternAmplitude);
      break;
  }
}
