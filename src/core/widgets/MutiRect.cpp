/*
 * Turns holes given as fractions into triangles over the graphic's rectangle, and converts world
 * rectangles into such fractions.
 */
#include "core/widgets/MutiRect.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

void MutiRect::PopulateMesh(UIMesh& mesh) {
  mesh.Clear();
  engine::Rect R = rectTransform().rect();
  glm::vec4 c = color();
  auto at = [&](float fx, float fy) { return glm::vec2(R.x + R.width * fx, R.y + R.height * fy); };
  for (const engine::Rect& r : rects()) {
    // Indices count from the vertices already present: a second rectangle starts at 4, and a
    // circle after two rectangles has its centre at 8 and its rim at 9 to 44.
    int k = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({at(r.x, r.y), {0, 0}, c});
    mesh.vertices.push_back({at(r.x, r.y + r.height), {0, 1}, c});
    mesh.vertices.push_back({at(r.x + r.width, r.y + r.height), {1, 1}, c});
    mesh.vertices.push_back({at(r.x + r.width, r.y), {1, 0}, c});
    mesh.indices.insert(mesh.indices.end(), {k, k + 1, k + 2, k + 2, k + 3, k});
  }
  for (const Circle& circle : circles()) {
    int centre = static_cast<int>(mesh.vertices.size());
    glm::vec2 mid = at(circle.center.x, circle.center.y);
    // The height scales both axes, so the circle stays round on a rectangle that is not square.
    float rho = circle.radius * R.height;
    mesh.vertices.push_back({mid, {0, 0}, c});
    for (int i = 0; i < kCircleSegments; ++i) {
      // Steps of 10 degrees close the circle only with 36 segments; change both together.
      float a = glm::radians(10.0f * static_cast<float>(i));
      mesh.vertices.push_back({mid + rho * glm::vec2(std::cos(a), std::sin(a)), {0, 0}, c});
    }
    auto rim = [&](int i) { return centre + 1 + i; };
    // The rim runs counter-clockwise, so i + 1 comes before i to give the triangles the same
    // winding as the rectangles.
    for (int i = 0; i < kCircleSegments - 1; ++i)
      mesh.indices.insert(mesh.indices.end(), {centre, rim(i + 1), rim(i)});
    // Joins the last rim point to the first, which the loop leaves open.
    mesh.indices.insert(mesh.indices.end(), {centre, rim(0), rim(kCircleSegments - 1)});
  }
}

engine::Rect MutiRect::WorldSpaceRectToMaskRelateveSpace(engine::Rect worldRect) {
  auto& screen = engine::Runtime::Current().Get<engine::Screen>();
  engine::View view = screen.mainView();
  float H = view.worldSize.y;
  // The visible width follows from the screen's aspect: a view 10 high on a 1000 x 2000 screen is
  // 5 wide, so with the camera at x 0 a world x of 0 becomes 2.5 / 5 = 0.5.
  float W = H * screen.size().x / screen.size().y;
  float cx = view.center.x, cy = view.center.y;
  return {(worldRect.x - (cx - W / 2)) / W, (worldRect.y - (cy - H / 2)) / H, worldRect.width / W,
          worldRect.height / H};
}
