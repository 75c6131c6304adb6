#pragma once
// Registers the widget holders of the idle screens for object templates, under their class names,
// with the fields a template binds. The game's widgets must be registered first.
void RegisterIdleScreenTypes();
