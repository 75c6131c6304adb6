#pragma once
// Registers the widget holders of the built battle screens for object templates.
void RegisterVenomBattleScreenTypes();
