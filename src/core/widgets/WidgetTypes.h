#pragma once
// Registers the game's widgets for object templates, under their class names, with the properties
// and widget fields a template may set. The engine's UI types must be registered first.
void RegisterWidgetTypes();
