#pragma once
// The game's part of the runner's dump: the game state, the screens, the board, the battle managers,
// the music and the notifications sent so far.
#include <nlohmann/json.hpp>

namespace engine {
class Runtime;
}

namespace app {

nlohmann::json GameDump(engine::Runtime& rt);

}  // namespace app
