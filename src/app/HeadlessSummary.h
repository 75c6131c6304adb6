#pragma once
// What a headless run without a script tells the user at its end: what ran, where the game stands,
// where it is saved, and how to go on.
#include <filesystem>
#include <string>

#include "engine/Runtime.h"

namespace app {

// A few lines: the frames run, the game state, gold and diamonds, the planes on the board, the store
// file, then one line on how to open the window or play a script. `closed`: the game closed itself.
std::string HeadlessSummary(engine::Runtime& rt, const std::filesystem::path& store, bool closed);

}  // namespace app
