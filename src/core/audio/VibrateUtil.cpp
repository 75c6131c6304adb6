#include "core/audio/VibrateUtil.h"

#include "core/audio/ActivityVibration.h"
#include "core/audio/VibrateAndroid.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"

bool VibrateUtil::IsCan(int channel) {
  if (!GameGlobalData::IsShake || channel < 0 || channel >= static_cast<int>(_time.size())) return false;
  double now = engine::Runtime::Current().time().time();
  auto& last = _time[static_cast<std::size_t>(channel)];
  if (now - last < _interval) return false;
  last = now;
  return true;
}

void VibrateUtil::Light() {
  if (IsCan(0)) VibrateAndroid::Haptic(VibrateTypes::LightImpact);
}
void VibrateUtil::Medium() {
  if (IsCan(1)) VibrateAndroid::Haptic(VibrateTypes::MediumImpact);
}
void VibrateUtil::Heavy() {
  if (IsCan(2)) VibrateAndroid::Haptic(VibrateTypes::HeavyImpact);
}
void VibrateUtil::LightDelay() {
  if (IsCan(2)) VibrateAndroid::Haptic(VibrateTypes::LightMoveImpact);
}

void VibrateUtil::ShowVibratorNoDelay(long long millis) {
  ActivityVibration::showVibratorNoDelay(millis);
}
void VibrateUtil::ShowVibrator(const std::vector<long long>& pattern) {
  ActivityVibration::showVibrator(pattern);
}
void VibrateUtil::CancelVibrator() {
  ActivityVibration::cancelVibrator();
}
