/*
 * Looks up a volley period in a step table, where a higher speed gives a shorter period.
 */
#include "battle/common/ShooterVO.h"

namespace firing {

float FireSpeedMaxFor(float speed) {
  struct Step {
    float below, period;
  };
  static constexpr Step kSteps[] = {{20, 0.0769f},  {40, 0.0714f},  {60, 0.0667f},  {80, 0.0625f},
                                    {100, 0.0588f}, {120, 0.0556f}, {140, 0.0526f}, {160, 0.05f},
                                    {180, 0.0486f}, {200, 0.0475f}};
  // The first limit above speed wins, so rows must ascend: 20 gives 0.0714, not 0.0769.
  for (const Step& s : kSteps)
    if (speed < s.below) return s.period;
  return 0.0357f;
}

}  // namespace firing
