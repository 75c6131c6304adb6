/*
 * Sizes a root canvas from the screen and fits it to the main view, and resolves root and sorting
 * order by climbing from canvas to canvas.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
Canvas* ParentCanvas(const Object& o) {
  for (Object* p = o.parent(); p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>()) return c;
  return nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const {
  return ParentCanvas(object()) == nullptr;
}

Canvas& Canvas::rootCanvas() {
  Canvas* c = this;
  while (Canvas* up = ParentCanvas(c->object())) c = up;
  return *c;
}

int Canvas::effectiveSortingOrder() const {
  const Canvas* c = this;
  // Climbs until a canvas overrides; the root's own order counts even without the flag.
  while (!c->overrideSorting_) {
    const Canvas* up = ParentCanvas(c->object());
    if (!up) break;
    c = up;
  }
  return c->sortingOrder_;
}

float Canvas::pixelsPerUnit() const {
  glm::vec2 screen = Runtime::Current().Get<Screen>().size();
  // The smaller ratio lets both sides fit: 1536 x 2048 gives min(1.42, 1.07) = 1.07, so RootSize
  // is 1440 x 1920.
  return std::min(screen.x / kReferenceResolution.x, screen.y / kReferenceResolution.y);
}

glm::vec2 Canvas::RootSize() const {
  return Runtime::Current().Get<Screen>().size() / pixelsPerUnit();
}

void Canvas::SyncRoot() {
  if (!isRootCanvas()) return;
  View v = Runtime::Current().Get<Screen>().mainView();
  // World units per canvas unit: a view 10.8 wide over 1440 units gives 0.0075.
  float scale = v.worldSize.x / RootSize().x;
  Transform& t = transform();
  t.SetPosition({v.center.x, v.center.y, v.center.z + planeDistance_});
  t.SetRotation(glm::quat(1, 0, 0, 0));
  t.localScale = glm::vec3(scale);
}

}  // namespace engine
