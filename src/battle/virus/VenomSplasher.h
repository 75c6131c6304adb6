#pragma once
// The splasher virus: its split adds a third virus, of its next generation at half its full hit
// points, heading straight up at its own speed. Its body sprites turn at their own rates.
#include <string>

#include "battle/virus/VenomCommon.h"

class VenomSplasher : public VenomCommon {
 public:
  static constexpr const char* kTypeName = "VenomSplasher";
  static constexpr const char* kPath = "Venom/VenomSplasher";
  std::string TypeName() const override { return kTypeName; }
  int KindId() const override { return 6; }

  float RotatePeriod1 = 7;

  void Awake() override;
  void SetRotate() override;
  void StartDivide() override;
  void Update() override;

 private:
  float _bodyTime = 0;
};
