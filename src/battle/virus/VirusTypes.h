#pragma once
// Registers the virus battle's component types with the templates and points the homing rockets at
// the running virus level.
void RegisterVirusTypes();
