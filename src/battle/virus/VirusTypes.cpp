#include "battle/virus/VirusTypes.h"

#include "battle/common/SideBullets.h"
#include "battle/virus/BallLevelHelp.h"
#include "battle/virus/VenomBoss.h"
#include "battle/virus/VenomCommon.h"
#include "battle/virus/VirusItems.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/sprite/SpriteRenderer.h"

namespace {

template <class T>
void RegisterBoss() {
  engine::res::ComponentRegistry::Instance()
      .Register<T>(T::kTypeName)
      .Props([](T& v, const nlohmann::json& j) { v.CircleRadius = j.value("CircleRadius", v.CircleRadius); })
      .Bind("sprRenderers", &VenomCommon::sprRenderers)
      .Bind("sprQuan", &VenomCommon::sprQuan)
      .Bind("RotateQiu", &VenomCommon::RotateQiu)
      .Bind("ErrorRender", &VenomBoss::ErrorRender)
      .Bind("HitSpriteLights", &VenomBoss::HitSpriteLights)
      .Bind("AtkHand", &VenomBoss::AtkHand)
      .Bind("weiqi", &VenomBoss::weiqi)
      .Bind("Eyes", &VenomBoss::Eyes)
      .Bind("SkilAnim", &VenomBoss::SkilAnim)
      .Bind("SkillTipAnim", &VenomBoss::SkillTipAnim);
}

}  // namespace

void RegisterVirusTypes() {
  RegisterBoss<BossSelfSpeed>();
  RegisterBoss<BossSpeedUp>();
  RegisterBoss<BossAddBig>();
  RegisterBoss<BossMissile>();
  RegisterBoss<BossShield>();
  engine::res::ComponentRegistry::Instance().Register<BossWeaponCollion>(BossWeaponCollion::kTypeName);
  ItemShieldVenom::BossChangeColor = [](bool isSkill) {
    if (BallLevelHelp* help = BallLevelHelp::Current()) help->BossChangeColor(isSkill);
  };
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
