/*
 * Splits the event's parameters into two parallel lists and hands them to the desktop bridge,
 * where keys[i] belongs to values[i], so both lists must grow together.
 */
#include "services/analytics/FireBaseSdk.h"

#include "engine/Runtime.h"
#include "engine/device/DesktopBridge.h"
#include "engine/log/Log.h"

FireBaseSdk::FireBaseSdk(bool isDebug) : IsDebug(isDebug) {
  if (isDebug) engine::log::Info("FireBaseSdk start-up");
}

void FireBaseSdk::OnEvent(const std::string& eventName, const AnalyzeParams& dic) {
  std::vector<std::string> keys, values;
  for (const auto& [k, v] : dic.entries()) {
    keys.push_back(k);
    values.push_back(v);
  }
  engine::Runtime::Current().Get<engine::device::DesktopBridge>().fireBaseOnEvent(eventName, keys, values);
}
