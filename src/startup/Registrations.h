#pragma once
// What start-up registers with the layers below before the game runs: the game's commands and
// proxies with the facade, the features' savers with the saved game's order. Start-up is the only
// place that knows every layer, so it is the one that fills them.

namespace startup {

// Makes every facade, the current one and each one built after a reset, carry the game's commands and
// proxies. Calling it again changes nothing.
void InstallFacadeRegistrations();

// Everything above, once, before anything is sent or saved: the one call a host (the game, a test
// program) makes.
void InstallRegistrations();

}  // namespace startup
