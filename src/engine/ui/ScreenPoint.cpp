/*
 * Picks one world point for the object, then projects it through the main camera's view and drops
 * it if it lands outside the screen.
 */
#include "engine/ui/ScreenPoint.h"

#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerTarget2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

std::optional<glm::vec2> ScreenCenterOf(Object& o) {
  if (!o.activeInHierarchy()) return std::nullopt;
  glm::vec3 world;
  // A rectangle wins over a pointer target; its WorldCenter synchronises the parent chain first.
  if (auto* rt = o.GetComponent<RectTransform>())
    world = rt->WorldCenter();
  else if (auto* t = o.GetComponent<PointerTarget2D>())
    world = t->WorldCenter();
  else
    world = o.transform().position();
  Screen& screen = Runtime::Current().Get<Screen>();
  glm::vec2 p = screen.mainView().WorldToScreen(world);
  glm::vec2 size = screen.size();
  if (p.x < 0 || p.y < 0 || p.x > size.x || p.y > size.y) return std::nullopt;
  return p;
}

}  // namespace engine
