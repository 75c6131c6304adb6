#pragma once
// The slower virus: while the plane is within its radius (3.5 units in its last generation, 5 in the
// one before, else 2 x its generations) it holds the plane with a line and slows its steering under a
// key of its own, "VenomSlower_<id>"; the hold ends when the plane leaves, or the slower dies or is
// cleaned away. The plane's factor depends on how many slowers hold it (Player::VenomSlowFactor).
#include <cstdint>
#include <string>

#include "battle/virus/VenomCommon.h"
#include "engine/scene/Handle.h"

class LineSprite;
class Player;
class VenomScanner;

class VenomSlower : public VenomCommon {
 public:
  static constexpr const char* kTypeName = "VenomSlower";
  static constexpr const char* kPath = "Venom/VenomSlower";
  std::string TypeName() const override { return kTypeName; }
  int KindId() const override { return 2; }

  LineSprite* Line = nullptr;
  VenomScanner* Scanner = nullptr;
  float _scanSmallestRadius = 2;

  // The scan radius of a slower of `divideCount` generations.
  static float RadiusFor(int divideCount, float smallest = 2);
  const std::string& key() const { return _key; }
  bool holding() const;

  void OnTargetStay(engine::Object& o);
  void OnRemoveTarget(engine::Object& o);
  void OnProcessTarget();
  void RecoverPlayerSpeed();

  void Awake() override;
  void OnDestroy() override;
  void InitState(const BallVO& vo) override;
  void Update() override;
  void OnDie() override;
  void Pause() override;
  void Continue() override;

 private:
  engine::Handle<Player> _slowPlayer;
  int _instanceId = 0;
  std::string _key;
  std::uint32_t _listeners[3] = {0, 0, 0};
};
