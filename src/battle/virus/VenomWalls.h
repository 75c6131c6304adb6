#pragma once
// The walls of the virus field: four solid boxes just outside the screen's edges, tagged for the
// viruses' bounce rules ("WallTop", "WallLeft", "WallRight", "WallButtom"). They meet only the virus
// layer; viruses do not meet each other.
namespace engine {
class Transform;
}

namespace VenomWalls {
// The physics layers of the viruses and of the walls.
constexpr int kVenomLayer = 12;
constexpr int kWallLayer = 13;
constexpr const char* kName = "VenomWalls";
// Makes the walls under `layer` unless they are there, sized to the screen now.
void Ensure(engine::Transform& layer);
}  // namespace VenomWalls
