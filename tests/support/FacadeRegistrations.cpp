// Every test program links this file: the facade carries the game's commands and proxies in tests
// as it does in the game, where start-up installs them before anything is sent.
#include "startup/FacadeRegistrations.h"

namespace {
const bool installed = [] {
  startup::InstallFacadeRegistrations();
  return true;
}();
}  // namespace
