/*
 * Tells the component registry about the battle's component types, each under its kTypeName. A
 * registration may add a function that copies plain values from JSON into the component, and
 * bindings that tie a name to a member. Two templates hold what families of bullets share, and one
 * public function runs all registrations, handing the cube, item and virus types to functions of
 * their own.
 */
#include "battle/common/BattleTypes.h"

#include <stdexcept>

#include "battle/common/EffectBehaviour.h"
#include "battle/common/LineSprite.h"
#include "battle/common/Player.h"
#include "battle/common/SideBullets.h"
#include "battle/common/SmallBullet.h"
#include "battle/common/Weapon.h"
#include "battle/common/WeaponBear.h"
#include "battle/common/Wingman.h"
#include "battle/cubes/CubeTypes.h"
#include "battle/cubes/GameItems.h"
#include "battle/cubes/PlaneShield.h"
#include "battle/virus/VirusItemTypes.h"
#include "battle/virus/VirusTypes.h"
#include "core/pool/EffectHelper.h"
#include "core/widgets/ParticleSystemWidget.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/sprite/SpriteRenderer.h"

namespace {

using nlohmann::json;

// What every bullet kind may set on its template: its kind, when it is not the main gun's.
void BulletProps(Bullet& b, const json& j) {
  // Without the key the bullet keeps the kind it was built with. The number is cast without a
  // range check, so it has to match a value of BulletType.
  if (j.contains("bulletType")) b.type = static_cast<BulletType>(j.at("bulletType").get<int>());
}

// For bullets that have a speed and four looks; T must have these members, or the template does
// not compile. It returns nothing, as these types bind no members.
template <class T>
void RegisterSmall() {
  engine::res::ComponentRegistry::Instance().Register<T>(T::kTypeName).Props([](T& b, const json& j) {
    BulletProps(b, j);
    // The current value doubles as the default, so a template that leaves out speed keeps the one
    // set in the class.
    b.speed = j.value("speed", b.speed);
    if (j.contains("sprites")) {
      // The looks come all together or not at all, since they are told apart only by position.
      // Three names would leave one look unset, so any other count throws.
      const json& s = j.at("sprites");
      if (!s.is_array() || s.size() != 4)
        throw std::runtime_error("sprites: the normal, enhanced, coin and enhanced coin looks");
      b.NormalStateSp = s[0].get<std::string>();
      b.EnhancedStateSp = s[1].get<std::string>();
      b.CoinBulletStateSp = s[2].get<std::string>();
      b.EnhancedCoinBulletStateSp = s[3].get<std::string>();
    }
  });
}

// Returns the builder so that the caller can chain its own Bind calls for the members only that
// type has. A caller with none just drops it.
template <class T>
engine::res::ComponentRegistry::Builder<T> RegisterSide() {
  return engine::res::ComponentRegistry::Instance().Register<T>(T::kTypeName).Props([](T& b, const json& j) {
    BulletProps(b, j);
  });
}

// The plane, its mount, its side weapons and the wingman.
void RegisterPlayerSide() {
  auto& reg = engine::res::ComponentRegistry::Instance();
  reg.Register<PlaneShield>(PlaneShield::kTypeName);
  // Each Bind pairs a text name with a member pointer. The compiler checks the pointer but not the
  // text, so after renaming a member its string has to be looked at by hand.
  reg.Register<Player>(Player::kTypeName)
      .Bind("tranShield", &Player::tranShield)
      .Bind("anim", &Player::anim)
      .Bind("sprPlaneRenderer", &Player::sprPlaneRenderer)
      .Bind("playerTail", &Player::playerTail)
      .Bind("modelTail", &Player::modelTail)
      .Bind("colliderMagnet", &Player::colliderMagnet)
      .Bind("WeaponParticle", &Player::WeaponParticle)
      .Bind("objFire", &Player::objFire);
  reg.Register<WeaponBear>(WeaponBear::kTypeName).Bind("weaponParents", &WeaponBear::weaponParents);
  // Types without bindings or properties still need their line, which is what makes their name
  // known to the registry.
  reg.Register<WeaponParticleBear>(WeaponParticleBear::kTypeName);
  reg.Register<Wingman>(Wingman::kTypeName).Bind("objFire", &Wingman::objFire);
  reg.Register<Quorvel::GreenBallWeapon>(Quorvel::GreenBallWeapon::kTypeName)
      .Bind("tranBullet", &Quorvel::GreenBallWeapon::tranBullet);
  reg.Register<Quorvel::FireBallWeapon>(Quorvel::FireBallWeapon::kTypeName);
  reg.Register<LaserWeapon>(LaserWeapon::kTypeName)
      .Bind("anim", &LaserWeapon::anim)
      .Bind("point", &LaserWeapon::point);
  reg.Register<Quorvel::FollowRocketWeapon>(Quorvel::FollowRocketWeapon::kTypeName)
      .Bind("ObjRocket", &Quorvel::FollowRocketWeapon::ObjRocket);
  reg.Register<Quorvel::ThunderWeapon>(Quorvel::ThunderWeapon::kTypeName)
      .Bind("anim", &Quorvel::ThunderWeapon::anim);
}

}  // namespace

// The single entry point for the battle's types. A new component type needs a line here or in one
// of the functions called below.
void RegisterBattleTypes() {
  EffectHelper::RegisterTypes();
  engine::res::ComponentRegistry::Instance()
      .Register<EffectBehaviour>(EffectBehaviour::kTypeName)
      .Props([](EffectBehaviour& e, const json& j) {
        // These three keys are optional; a missing one leaves the component's own default in
        // place.
        e.deathtimer = j.value("deathtimer", e.deathtimer);
        e.isDestroy = j.value("isDestroy", e.isDestroy);
        e.effectOrder = j.value("effectOrder", e.effectOrder);
      })
      .Bind("particleWidget", &EffectBehaviour::particleWidget)
      .Bind("animCtrl", &EffectBehaviour::animCtrl);
  engine::res::ComponentRegistry::Instance().Register<LineSprite>(LineSprite::kTypeName);
  // These five differ in class only; their JSON keys are the same.
  RegisterSmall<SmallBullet>();
  RegisterSmall<ShotgunBullet>();
  RegisterSmall<CurveBullet>();
  RegisterSmall<ReboundBullet>();
  RegisterSmall<ThroughBullet>();
  RegisterSide<GreenBallBullet>().Bind("spriteRenderer", &GreenBallBullet::spriteRenderer);
  RegisterSide<FireBallBullet>().Bind("sprRenderer", &FireBallBullet::sprRenderer);
  RegisterSide<LaserBullet>()
      .Bind("sprRenderer", &LaserBullet::sprRenderer)
      .Bind("collider2d", &LaserBullet::collider2d);
  // The rock bullets and ThunderBullet take bulletType from JSON and bind nothing, so the builder
  // goes unused.
  RegisterSide<RockBullet>();
  RegisterSide<RockBombBullet>();
  RegisterSide<ThunderBullet>();
  RegisterSide<ThunderBombBullet>().Bind("anim", &ThunderBombBullet::anim);
  RegisterPlayerSide();
  RegisterVirusItemTypes();
  RegisterVirusTypes();
  RegisterGameItemTypes();
  RegisterCubeTypes();
}
