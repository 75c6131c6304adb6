#pragma once
// The obstacle virus: a common virus on a layer of its own that the other viruses meet, so they
// bounce off it (VenomCommon::OnCollideObstacleVenom); a teamer's hands never take it.
#include "battle/virus/VenomCommon.h"

class VenomObstacle : public VenomCommon {
 public:
  static constexpr const char* kTypeName = "VenomObstacle";
  static constexpr const char* kPath = "Venom/VenomObstacle";
  std::string TypeName() const override { return kTypeName; }
  int KindId() const override { return 9; }
};
