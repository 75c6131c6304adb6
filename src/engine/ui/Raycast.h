#pragma once
// What lies under a screen point. UI first: every graphic that takes touches there, topmost first
// (higher canvas sorting order, then later in the tree, which draws on top), after masks, holes,
// canvas groups and raycast-target flags have had their say. Then the world: the nearest pointer
// target (smallest z; between equal depths the later in the tree).
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Scene;
class Graphic;
class PointerTarget2D;

std::vector<Graphic*> RaycastUI(Scene& scene, glm::vec2 screen);
// The first of RaycastUI's list, or null; it allocates nothing, so a finger held on the screen can
// ask every frame.
Graphic* TopRaycastUI(Scene& scene, glm::vec2 screen);
PointerTarget2D* RaycastWorld(Scene& scene, glm::vec2 screen);

}  // namespace engine
