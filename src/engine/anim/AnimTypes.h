#pragma once
// Makes the animation stand-ins known to object templates. Start-up calls it once.
namespace engine {

void RegisterAnimTypes();

}  // namespace engine
