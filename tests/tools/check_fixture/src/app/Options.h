#pragma once
// A second folder of the top layer.

namespace top {

struct Options {
  bool windowed = false;
};

}  // namespace top
