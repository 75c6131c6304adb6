// Every test program links this file: the facade carries the game's commands and proxies, and the
// saved game's order holds the features' savers, in tests as in the game, where the host installs
// them at start before anything is sent or saved.
#include "startup/Registrations.h"

namespace {
const bool installed = [] {
  startup::InstallRegistrations();
  return true;
}();
}  // namespace
