/*
 * Connects the virus and boss classes to the template loader, naming the JSON keys and object
 * references that fill their fields. Two helper templates carry the bindings shared by ordinary
 * viruses and by bosses; RegisterVenom hands back its builder so that a kind can chain its own.
 * The same call installs two hooks, the boss colour change and the rocket target finder, which
 * both ask for the current level when they run.
 */
#include "battle/virus/VirusTypes.h"

#include "battle/common/LineSprite.h"
#include "battle/common/SideBullets.h"
#include "battle/virus/BallLevelHelp.h"
#include "battle/virus/VenomBlaster.h"
#include "battle/virus/VenomBoss.h"
#include "battle/virus/VenomCommon.h"
#include "battle/virus/VenomCopy.h"
#include "battle/virus/VenomHealer.h"
#include "battle/virus/VenomObstacle.h"
#include "battle/virus/VenomRegenerationer.h"
#include "battle/virus/VenomScanner.h"
#include "battle/virus/VenomSlower.h"
#include "battle/virus/VenomSpawner.h"
#include "battle/virus/VenomSplasher.h"
#include "battle/virus/VenomSprinter.h"
#include "battle/virus/VenomTeamer.h"
#include "battle/virus/VenomTracker.h"
#include "battle/virus/VirusItems.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/sprite/SpriteRenderer.h"

namespace {

// A virus kind with the common virus's template fields; `own` reads the kind's own values.
template <class T>
engine::res::ComponentRegistry::Builder<T> RegisterVenom(
    const char* name, std::function<void(T&, const nlohmann::json&)> own = {}) {
  auto b = engine::res::ComponentRegistry::Instance().Register<T>(name);
  // The function is captured by value because it runs when a template is read, after RegisterVenom
  // has returned. It comes after the shared radius, so a kind could override that; the test is
  // needed because calling an empty std::function throws.
  b.Props([own](T& v, const nlohmann::json& j) {
     v.CircleRadius = j.value("CircleRadius", v.CircleRadius);
     if (own) own(v, j);
   })
      .Bind("sprRenderers", &VenomCommon::sprRenderers)
      .Bind("sprQuan", &VenomCommon::sprQuan)
      .Bind("hitSprite", &VenomCommon::hitSprite)
      .Bind("newSprRenderers", &VenomCommon::newSprRenderers)
      .Bind("RotateQiu", &VenomCommon::RotateQiu);
  return b;
}

template <class T>
void RegisterBoss() {
  // Unlike RegisterVenom, this binds no hitSprite or newSprRenderers and takes no function for
  // extra values. The VenomBoss member pointers require T to derive from VenomBoss.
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
    // The level is looked up at each call, not captured, so the hook keeps no pointer to an old
    // level; with none running it does nothing.
    if (BallLevelHelp* help = BallLevelHelp::Current()) help->BossChangeColor(isSkill);
  };
  auto& registry = engine::res::ComponentRegistry::Instance();
  RegisterVenom<VenomCommon>(VenomCommon::kTypeName);
  RegisterVenom<VenomObstacle>(VenomObstacle::kTypeName);
  // T is spelled out because it cannot be deduced from a lambda. The JSON keys lack the fields'
  // leading underscore and are independent of the field names.
  RegisterVenom<VenomBlaster>(VenomBlaster::kTypeName, [](VenomBlaster& v, const nlohmann::json& j) {
    v._threshold = j.value("threshold", v._threshold);
    v._explodeRadius = j.value("explodeRadius", v._explodeRadius);
  });
  RegisterVenom<VenomSplasher>(VenomSplasher::kTypeName, [](VenomSplasher& v, const nlohmann::json& j) {
    v.RotatePeriod1 = j.value("RotatePeriod1", v.RotatePeriod1);
  });
  RegisterVenom<VenomSpawner>(VenomSpawner::kTypeName, [](VenomSpawner& v, const nlohmann::json& j) {
    v._spawnPeriod = j.value("spawnPeriod", v._spawnPeriod);
    v._divideID = j.value("divideID", v._divideID);
  }).Bind("Head", &VenomSpawner::Head);
  RegisterVenom<VenomCopy>(VenomCopy::kTypeName)
      .Bind("Scanner", &VenomCopy::Scanner)
      .Bind("Needle1", &VenomCopy::Needle1)
      .Bind("Needle2", &VenomCopy::Needle2);
  RegisterVenom<VenomHealer>(VenomHealer::kTypeName)
      .Bind("Scanner", &VenomHealer::Scanner)
      .Bind("LineTrans", &VenomHealer::LineTrans);
  RegisterVenom<VenomSlower>(VenomSlower::kTypeName)
      .Bind("Scanner", &VenomSlower::Scanner)
      .Bind("Line", &VenomSlower::Line);
  RegisterVenom<VenomRegenerationer>(VenomRegenerationer::kTypeName);
  RegisterVenom<VenomSprinter>(VenomSprinter::kTypeName);
  RegisterVenom<VenomTracker>(VenomTracker::kTypeName).Bind("Scanner", &VenomTracker::Scanner);
  // The key "hands" fills the _hands vector. A hand's teamerVenom is not bound below, so a
  // template cannot set it.
  RegisterVenom<VenomTeamer>(VenomTeamer::kTypeName)
      .Bind("HandsContent", &VenomTeamer::HandsContent)
      .Bind("hands", &VenomTeamer::_hands);
  registry.Register<VenomTeamerHand>(VenomTeamerHand::kTypeName).Bind("BindPos", &VenomTeamerHand::BindPos);
  registry.Register<VenomTeamerCaptured>(VenomTeamerCaptured::kTypeName);
  registry.Register<VenomBlasterExplo>(VenomBlasterExplo::kTypeName);
  registry.Register<VenomScanner>(VenomScanner::kTypeName)
      .Props([](VenomScanner& s, const nlohmann::json& j) {
        s.Radius = j.value("radius", s.Radius);
        s._delay = j.value("delay", s._delay);
        if (j.contains("layers"))
          for (int l : j["layers"].get<std::vector<int>>()) s.LayerMask |= 1u << l;
      });
  RockBullet::SetTargetFinder([]() -> engine::Transform* {
    BallLevelHelp* help = BallLevelHelp::Current();
    // Null when no level is running, so whoever calls the finder has to accept having no target.
    return help ? help->GetBarrierTran() : nullptr;
  });
}
