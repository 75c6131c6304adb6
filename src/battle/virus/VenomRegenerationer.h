#pragma once
// The regenerating virus: it heals itself by ceil(1 %) of its full hit points every 0.5 s, up to full.
#include <string>

#include "battle/virus/VenomCommon.h"

class VenomRegenerationer : public VenomCommon {
 public:
  static constexpr const char* kTypeName = "VenomRegenerationer";
  static constexpr const char* kPath = "Venom/VenomRegenerationer";
  std::string TypeName() const override { return kTypeName; }
  int KindId() const override { return 5; }

  float HealPeriod = 0.5f;
  float HealRating = 0.01f;

  void InitState(const BallVO& vo) override;
  void Update() override;

 private:
  float _timer = 0;
};
