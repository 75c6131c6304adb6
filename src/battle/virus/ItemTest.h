#pragma once
// A fixed test drop placed in the scene: while one exists, a dying virus of at least MinVenomLevel
// generations may drop TestItem on top of its normal drop. Without one, nothing extra drops.
#include "battle/common/CoinManager.h"
#include "engine/scene/Component.h"

class ItemTest : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "ItemTest";
  std::string TypeName() const override { return kTypeName; }

  CoinManager::ItemType TestItem = CoinManager::ItemType::NONE;
  int MinVenomLevel = 3;
  float Chance = 1;

  // The one in the scene, or null.
  static inline ItemTest* Instance = nullptr;

  // The test drop of a dying virus of `divideCount` generations, or NONE (also without an ItemTest).
  static CoinManager::ItemType Pick(int divideCount);

  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};
