#pragma once
// The bottom layer: includes nothing of the tree.
#include <cstdint>

namespace lib {

std::int64_t NowMs();

}  // namespace lib
