#pragma once
// Registers the game's widgets for object templates, under their class names, with the properties
// a template may set; the widget fields it binds are those each widget declares with VELMORA_BIND.
// The engine's UI types must be registered first.
void RegisterWidgetTypes();
