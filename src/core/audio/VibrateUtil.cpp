/*
 * Limits how often haptics fire before handing them to VibrateAndroid. Light, Medium, Heavy and
 * LightDelay each ask IsCan for their channel first, while the three native calls go straight to
 * the desktop bridge.
 */
#include "core/audio/VibrateUtil.h"

#include "core/audio/VibrateAndroid.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/device/DesktopBridge.h"

bool VibrateUtil::IsCan(int channel) {
  if (!GameGlobalData::IsShake || channel < 0 || channel >= static_cast<int>(_time.size())) return false;
  double now = engine::Runtime::Current().time().time();
  // Only a granted call moves the stamp, so refused calls do not prolong the wait. With calls at
  // 1.00, 1.03 and 1.06 s, the first passes, the second is refused, and the third passes because
  // 0.06 s have gone by since 1.00.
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
// On channel 2, a Heavy at 2.00 s silences this until about 2.05 s, and the reverse; Light on
// channel 0 is unaffected.
void VibrateUtil::LightDelay() {
  if (IsCan(2)) VibrateAndroid::Haptic(VibrateTypes::LightMoveImpact);
}

// These three are the native activity's own methods.
void VibrateUtil::ShowVibratorNoDelay(long long millis) {
  engine::Runtime::Current().Get<engine::device::DesktopBridge>().showVibratorNoDelay(millis);
}
void VibrateUtil::ShowVibrator(const std::vector<long long>& pattern) {
  engine::Runtime::Current().Get<engine::device::DesktopBridge>().showVibrator(pattern);
}
void VibrateUtil::CancelVibrator() {
  engine::Runtime::Current().Get<engine::device::DesktopBridge>().cancelVibrator();
}
