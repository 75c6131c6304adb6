/*
 * Colours a mesh in two passes: the first finds the lowest and highest vertex, the second blends
 * each vertex by its height between them.
 */
#include "core/widgets/Gradient.h"

#include <algorithm>

void Gradient::ModifyMesh(UIMesh& mesh) const {
  // An empty mesh has to leave here, as the iterators found below would point at no vertex.
  if (!IsActiveAndEnabled() || mesh.vertices.empty()) return;
  auto [lo, hi] =
      std::minmax_element(mesh.vertices.begin(), mesh.vertices.end(),
                          [](const UIVertex& a, const UIVertex& b) { return a.position.y < b.position.y; });
  float minY = lo->position.y, height = hi->position.y - minY;
  for (UIVertex& v : mesh.vertices) {
    // With y from 10 to 30, a vertex at 15 gets t = 0.25. A height of 0 would divide by zero.
    float t = height > 0 ? (v.position.y - minY) / height : 0.0f;
    v.color = glm::mix(bottomColor, topColor, t);
  }
}
