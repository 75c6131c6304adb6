#pragma once
// The game's two scenes: the loading scene, which the game starts in, and "Main", which it loads.
namespace engine {
class Runtime;
}

namespace GameScenes {

constexpr const char* kLoading = "Loading";
constexpr const char* kMain = "Main";

// Registers both scenes with the runtime's scene loader.
void Register(engine::Runtime& rt);
// Registers both and opens the loading scene.
void Start(engine::Runtime& rt);

}  // namespace GameScenes
