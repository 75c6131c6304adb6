#pragma once
// Registers the virus battle's pickup, coin and test-drop types with the templates.
void RegisterVirusItemTypes();
