#pragma once
// The savers above data in the order of the saved game. Start-up is the only place that knows every
// one of them, so it is the one that places them among the data layer's own steps.

namespace startup {

// Makes every GameDataManager, the current one and each one made after a reset, load and save the
// features' state in the game's order. Calling it again changes nothing.
void InstallSaveSteps();

}  // namespace startup
