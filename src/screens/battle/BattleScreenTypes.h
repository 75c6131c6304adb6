#pragma once
// Registers the widget holders and behaviours of the battle screens for object templates, under
// their class names. The game's widgets must be registered first.
void RegisterBattleScreenTypes();
