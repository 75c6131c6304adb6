#pragma once
// The tracker virus: from one second after each spawn, once the plane comes within its scan range
// (four times its collider's radius) it steers towards the plane at its base speed for as long as
// the plane stays in range.
#include <cstdint>
#include <string>

#include "battle/virus/VenomCommon.h"
#include "engine/scene/Handle.h"

class Player;
class VenomScanner;

class VenomTracker : public VenomCommon {
 public:
  static constexpr const char* kTypeName = "VenomTracker";
  static constexpr const char* kPath = "Venom/VenomTracker";
  std::string TypeName() const override { return kTypeName; }
  int KindId() const override { return 4; }

  VenomScanner* Scanner = nullptr;
  float ScanSmallestRadius = 4;

  bool GetIsTracked() const;
  void OnPlayerStay(engine::Object& o);
  void OnPlayerRemove(engine::Object& o);

  void Awake() override;
  void OnDestroy() override;
  void InitState(const BallVO& vo) override;
  void Update() override;

 private:
  engine::Handle<Player> _target;
  bool _isPauseTracking = true;
  float _wakeTimer = -1;
  std::uint32_t _stayListener = 0, _removeListener = 0;
};
