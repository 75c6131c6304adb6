#include "battle/virus/VirusTypes.h"

#include "battle/common/SideBullets.h"
#include "battle/virus/BallLevelHelp.h"
#include "battle/virus/VenomCommon.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/sprite/SpriteRenderer.h"

void RegisterVirusTypes() {
  engine::res::ComponentRegistry::Instance()
      .Register<VenomCommon>(VenomCommon::kTypeName)
      .Props([](VenomCommon& v, const nlohmann::json& j) {
        v.CircleRadius = j.value("CircleRadius", v.CircleRadius);
      })
      .Bind("sprRenderers", &VenomCommon::sprRenderers)
      .Bind("sprQuan", &VenomCommon::sprQuan)
      .Bind("hitSprite", &VenomCommon::hitSprite)
      .Bind("newSprRenderers", &VenomCommon::newSprRenderers)
      .Bind("RotateQiu", &VenomCommon::RotateQiu);
  RockBullet::SetTargetFinder([]() -> engine::Transform* {
    BallLevelHelp* help = BallLevelHelp::Current();
    return help ? help->GetBarrierTran() : nullptr;
  });
}
