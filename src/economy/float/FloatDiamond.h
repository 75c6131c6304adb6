/*
 * Gives the item its type name and its own recycling; FloatItem does the rest.
 */
#pragma once
// A flying diamond.
#include "economy/float/FloatItem.h"

class FloatDiamond : public FloatItem {
 public:
  static constexpr const char* kTypeName = "FloatDiamond";
  std::string TypeName() const override { return kTypeName; }

  void OnRecycle() override;
};
