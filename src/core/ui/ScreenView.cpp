/*
 * Brings a screen's root nearer to the camera by its layout's depth.
 */
#include "core/ui/ScreenView.h"

#include "engine/scene/Object.h"

namespace screen {

void ApplyDepthMove(engine::Object& root, DepthMove depth) {
  auto& tran = root.transform();
  switch (depth) {
    case DepthMove::None:
      break;
    case DepthMove::World15:
      tran.SetPosition(tran.position() + glm::vec3(0, 0, -15));
      break;
    case DepthMove::World16:
      tran.SetPosition(tran.position() + glm::vec3(0, 0, -16));
      break;
    // Sets the place outright where the World cases add to it, so x and y become 0.
    case DepthMove::Local1500:
      tran.localPosition = glm::vec3(0, 0, -1500);
      break;
  }
}

}  // namespace screen
