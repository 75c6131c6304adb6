#pragma once
// The main gun's rate: how many bullets each volley fires and how long to wait between volleys, so
// that on average `count` bullets leave the gun every 0.8 s while no volley comes faster than its
// period. Pure arithmetic in single precision, shared by the patterns and their tests.
class VolleyRate {
 public:
  static constexpr float kWindow = 0.8f;

  // A plane with `count` bullets per window and the period `fireSpeedMax` of one volley. A rate
  // slower than the period fires single bullets and keeps the carried fraction; a faster one fires
  // volleys and starts the fraction again at 0.
  void Configure(float count, float fireSpeedMax);

  // The bullets of the next volley: the whole part, plus one whenever the carried fraction passes 1.
  int NextVolley();

  float distance() const { return _distance; }
  float fireCountFrame() const { return _fireCountFrame; }
  float fireOffset() const { return _fireOffset; }
  float curFireOffset() const { return _curFireOffset; }

 private:
  float _distance = 0;
  float _fireCountFrame = 0;
  float _fireOffset = 0;
  float _curFireOffset = 0;
};
