#include "app/ScreenLocator.h"

namespace app {

// Objects are placed on the screen by the camera and the canvases of the UI layer, which this build
// does not have yet; until it does nothing can be located.
std::optional<glm::vec2> ScreenCentre(engine::Runtime&, engine::Object&) { return std::nullopt; }

}  // namespace app
