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
// The obstacle virus: it meets the walls, the bullets, the plane and the other viruses (which bounce
// off it), never another obstacle.
constexpr int kObstacleLayer = 14;
// A teamer's hands: triggers that meet only the viruses they may take.
constexpr int kHandLayer = 15;
// A blaster's burst: a trigger that meets only the plane.
constexpr int kBurstLayer = 16;
// The plane's layer (its template's), which the slower, the tracker and the burst look for.
constexpr int kPlaneLayer = 8;
constexpr const char* kName = "VenomWalls";
// Makes the walls under `layer` unless they are there, sized to the screen now.
void Ensure(engine::Transform& layer);
}  // namespace VenomWalls
