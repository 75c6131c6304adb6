#pragma once
// Top-layer code kept in a folder inside the lower layer lib's.
#include "top/Game.h"

namespace top {

void RegisterPlugin(Game& game);

}  // namespace top
