#pragma once
// Makes the world renderers known to object templates. Start-up calls it once (again is harmless).
namespace engine {

void RegisterSpriteTypes();

}  // namespace engine
