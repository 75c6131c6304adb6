/*
 * Splits each volley's share of bullets into a whole part and a fraction, which NextVolley carries
 * from call to call.
 */
#include "battle/common/VolleyRate.h"

#include <cmath>

void VolleyRate::Configure(float count, float fireSpeedMax) {
  float interval = kWindow / count;
  _distance = interval;
  if (fireSpeedMax <= interval) {
    _fireCountFrame = 1;
    return;
  }
  float r = fireSpeedMax / interval;
  _fireCountFrame = std::trunc(r);
  _fireOffset = r - _fireCountFrame;
  _curFireOffset = 0;
  _distance = fireSpeedMax;
}

int VolleyRate::NextVolley() {
  _curFireOffset += _fireOffset;
  float n = _fireCountFrame;
  // With count 4 and period 0.5 the share is 2.5, so volleys run 2, 2, 3, 2, 3; a carry of exactly
  // 1 waits.
  if (_curFireOffset > 1) {
    _curFireOffset -= 1;
    n += 1;
  }
  return static_cast<int>(n);
}
