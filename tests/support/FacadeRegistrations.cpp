// Every test program links this file: the facade carries the game's commands and proxies, and the
// saved game's order holds the features' savers, in tests as in the game, where start-up installs
// them before anything is sent or saved.
#include "startup/FacadeRegistrations.h"

#include "startup/SaveSteps.h"

namespace {
const bool installed = [] {
  startup::InstallFacadeRegistrations();
  startup::InstallSaveSteps();
  return true;
}();
}  // namespace
