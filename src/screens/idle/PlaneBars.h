#pragma once
// The stat bars a plane shows in the shop and in the new-plane popup: fire power and fire rate as
// shares of the highest plane's, earnings by level (full from level 50). Ratios in double, widths
// as floats.
#include <algorithm>

#include "data/records/MergeTargetStruct.h"

namespace idle {

inline float FireBarWidth(const MergeTargetStruct& plane, const MergeTargetStruct& top, float width) {
  return top.Atk > 0 ? width * static_cast<float>(plane.Atk / top.Atk) : 0.0f;
}
inline float SpeedBarWidth(const MergeTargetStruct& plane, const MergeTargetStruct& top, float width) {
  return top.Speed > 0 ? width * static_cast<float>(plane.Speed / top.Speed) : 0.0f;
}
inline float GoldBarWidth(const MergeTargetStruct& plane, float width) {
  return std::min(width, static_cast<float>(plane.Level) * width / 50.0f);
}

}  // namespace idle
