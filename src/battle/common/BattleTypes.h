#pragma once
// Registers the battle's component types with the templates (bullets, effects, cubes).
void RegisterBattleTypes();
