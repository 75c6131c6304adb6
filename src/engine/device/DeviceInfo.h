#pragma once
// What the engine reports about the app and the device.
#include <string>

namespace engine::device {

class DeviceInfo {
 public:
  static std::string ProductName() { return "Velmora"; }
  static std::string Version() { return "1.0.0"; }
  // A random identifier made on the first run and kept in the data directory (device_id); it names
  // this installation, nothing about its owner.
  static std::string UniqueId();
  // The kind of machine ("Linux x86_64"), not the name its owner gave it.
  static std::string DeviceName();
};

}  // namespace engine::device
