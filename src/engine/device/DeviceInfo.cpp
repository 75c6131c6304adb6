/*
 * Reports an installation id, created once and reread from the data directory, and the kind of
 * machine.
 */
#include "engine/device/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>
#include <random>

#include "engine/settings/DataDir.h"

namespace engine::device {

namespace {
// Accepts exactly 32 hexadecimal digits in either case; an empty or cut-off file fails this and
// UniqueId makes a new id.
bool IsId(const std::string& s) {
  if (s.size() != 32) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}
}  // namespace

std::string DeviceInfo::UniqueId() {
  auto file = DataDir() / "device_id";
  std::string id;
  if (std::ifstream in(file); in >> id && IsId(id)) return id;
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  id.clear();
  // Each digit carries four bits, so 32 digits make 128.
  for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
  std::ofstream(file) << id << '\n';
  return id;
}

std::string DeviceInfo::DeviceName() {
  utsname u{};
  if (uname(&u) != 0) return "desktop";
  return std::string(u.sysname) + " " + u.machine;
}

}  // namespace engine::device
