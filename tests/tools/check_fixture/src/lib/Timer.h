#pragma once
// Same-folder code of a higher layer than base reaches down into it.
#include "lib/base/Clock.h"

namespace lib {

struct Timer {
  std::int64_t started = NowMs();
};

}  // namespace lib
