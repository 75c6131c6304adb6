#pragma once
// The top layer may include every layer below it.
#include "lib/Timer.h"

namespace top {

struct Game {
  lib::Timer timer;
};

}  // namespace top
