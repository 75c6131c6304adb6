#pragma once
// Registers the cube kinds with the templates ("Cube/..." objects).
void RegisterCubeTypes();
