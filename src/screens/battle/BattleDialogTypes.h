#pragma once
// Registers the widget holders of the battle-ready, continue and pause screens for object templates,
// under their class names. The game's widgets must be registered first.
void RegisterBattleDialogTypes();
