#pragma once
// What a battle bench needs of the game on its engine run: the template types of the engine and the
// battle, and the tables. Call it once the run exists.
#include <memory>
#include <string>
#include <vector>

#include "battle/common/BattleTypes.h"
#include "battle/common/PlayerManager.h"
#include "battle/common/ShooterManager.h"
#include "core/res/SpriteResComponent.h"
#include "core/widgets/WidgetTypes.h"
#include "data/GameGlobalData.h"
#include "engine/anim/AnimTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteTypes.h"
#include "engine/ui/UiTypes.h"

namespace bench {

inline void LoadBattleWorld() {
  engine::RegisterUiTypes();
  engine::RegisterAnimTypes();
  engine::RegisterSpriteTypes();
  engine::RegisterPhysicsTypes();
  RegisterWidgetTypes();
  SpriteResComponent::Register();
  RegisterBattleTypes();
  GameGlobalData::LoadTables();
}

// Six of the leader's guns across the bottom of `layer`; each frame fires every volley that is due,
// so some 200 bullets stay in flight.
class GunRow {
 public:
  explicit GunRow(engine::Transform& layer) {
    for (int k = 0; k < 6; ++k) {
      auto& muzzle = engine::Object::Create("ShooterPos" + std::to_string(k), &layer.object());
      muzzle.transform().SetPosition({-4.5f + 1.8f * static_cast<float>(k), -9.0f, 75});
      guns_.push_back(
          ShooterManager::Instance().Spawn(PlayerManager::Instance().CreateShooterVO(), &muzzle.transform()));
    }
  }
  // Fires what is due by `elapsed` seconds of battle.
  void Fire(double elapsed) {
    while (elapsed >= next_) {
      for (auto& gun : guns_) gun->Fire();
      next_ += guns_.front()->distance();
    }
  }

 private:
  std::vector<std::unique_ptr<Shooter>> guns_;
  double next_ = 0;
};

}  // namespace bench
