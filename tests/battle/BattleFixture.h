#pragma once
// A small battle world: one run of the engine stepped at 1/60 s on the shipped tables and templates,
// the game state reset, sprite layer 75 made as start-up makes it, and a muzzle ("ShooterPos") on it.
#include <gtest/gtest.h>

#include <memory>

#include "battle/common/BattleTypes.h"
#include "battle/common/BulletManager.h"
#include "battle/common/PlayerManager.h"
#include "battle/common/ShooterManager.h"
#include "core/audio/AudioManager.h"
#include "core/base/ApplicationFacade.h"
#include "core/base/Singleton.h"
#include "core/pool/EffectHelper.h"
#include "core/res/SpriteResComponent.h"
#include "core/ui/UIViewManager.h"
#include "core/widgets/WidgetTypes.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/anim/AnimTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteTypes.h"
#include "engine/ui/UiTypes.h"

namespace battle_test {

using G = GameGlobalData;

class BattleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SingletonRegistry::ResetAll();
    G::ResetForTests();
    runtime_ = std::make_unique<engine::Runtime>();
    runtime_->SetClock(std::make_unique<engine::ManualClock>(1'700'000'000.0, 0, true));
    runtime_->SetRandom(std::make_unique<engine::Random>(7));
    engine::RegisterUiTypes();
    engine::RegisterAnimTypes();
    engine::RegisterSpriteTypes();
    engine::RegisterPhysicsTypes();
    RegisterWidgetTypes();  // the cubes' and viruses' digit labels, with their sprite sets
    SpriteResComponent::Register();
    RegisterBattleTypes();
    G::LoadTables();
    UIViewManager::Instance().SpawnLayer(75, 75, UIViewManager::Type::Sprite);
    layer75 = &UIViewManager::Instance().GetLayerTran(75);
    muzzle = &engine::Object::Create("ShooterPos", &layer75->object());
  }
  void TearDown() override {
    runtime_.reset();
    SingletonRegistry::ResetAll();
    G::ResetForTests();
  }

  void Step(int frames = 1) { runtime_->StepFrames(frames); }

  std::unique_ptr<engine::Runtime> runtime_;
  engine::Transform* layer75 = nullptr;
  engine::Object* muzzle = nullptr;
};

}  // namespace battle_test
