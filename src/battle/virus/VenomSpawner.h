#pragma once
// The spawner virus: unless it is in its last generation it sheds small viruses in two bursts over
// its life (wait 5 s, then six children 0.5 s apart, twice), skipping the moments it spends in the
// bottom fifth of the field. A child of the spawner kind leaves at a random turn of up to 45 degrees
// either side of straight up; a child of another kind (table data) keeps its own spawn heading.
#include <string>

#include "battle/virus/VenomCommon.h"

class VenomSpawner : public VenomCommon {
 public:
  static constexpr const char* kTypeName = "VenomSpawner";
  static constexpr const char* kPath = "Venom/VenomSpawner";
  std::string TypeName() const override { return kTypeName; }
  int KindId() const override { return 3; }

  engine::Object* Head = nullptr;
  float _spawnPeriod = 5;
  int _divideID = 16;
  float _spawningTimeInterval = 0.5f;
  int _spawnCount = 6;
  int _spawnPeriodCount = 2;
  float _spawnRandomAngle = 45;

  // The moment (from the life's start) of shedding attempt `i` (0-based).
  float SpawnMoment(int i) const;
  // The spawner is in the bottom fifth of the field.
  bool checkBounds() const;

  void Awake() override;
  void InitState(const BallVO& vo) override;
  void OnDie() override;
  void Update() override;
  void SpawnChild();
  int attemptsMade() const { return _next; }

 private:
  float _seqTime = -1;
  int _next = 0;
};
