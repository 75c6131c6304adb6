#pragma once
// The game's commands and proxies, by the notification names they answer. Start-up is the only place
// that knows every layer, so it is the one that fills the facade.

namespace startup {

// Makes every facade, the current one and each one built after a reset, carry the game's commands and
// proxies. Calling it again changes nothing.
void InstallFacadeRegistrations();

}  // namespace startup
