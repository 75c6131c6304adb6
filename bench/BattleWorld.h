#pragma once
// What a battle bench needs of the game on its engine run: the template types of the engine and the
// battle, and the tables. Call it once the run exists.
#include "battle/common/BattleTypes.h"
#include "core/res/SpriteResComponent.h"
#include "core/widgets/WidgetTypes.h"
#include "data/GameGlobalData.h"
#include "engine/anim/AnimTypes.h"
#include "engine/physics/PhysicsTypes.h"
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

}  // namespace bench
