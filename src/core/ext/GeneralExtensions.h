#pragma once
// Helpers over plain callbacks and arrays.
#include <functional>
#include <vector>

#include "core/ext/EngineExtensions.h"

class GeneralExtensions {
 public:
  static bool InvokeGracefully(const std::function<void()>& fn) {
    return EngineExtensions::InvokeGracefully(fn);
  }

  // True for no array and for an empty one.
  template <class T>
  static bool IsArrayNullOrEmpty(const std::vector<T>* array) {
    return !array || array->empty();
  }
};
