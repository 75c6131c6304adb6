#pragma once
// The player's plane in every battle kind: relative drag steering inside its box, banking, the
// virus battle's slow motion while no finger is down, the shown plane model, the main gun's fire
// loop, the two side weapons of the virus battle, the pickup visuals, death and the fly-out that
// ends a won battle. One plane lives for the whole run; PlayerManager drives it.
#include <array>
#include <glm/glm.hpp>
#include <map>
#include <string>

#include "battle/common/RoleBase.h"
#include "battle/cubes/PlaneShield.h"
#include "engine/scene/Handle.h"

namespace engine {
class Animator;
class Collider2D;
class SpriteRenderer;
}  // namespace engine

class Weapon;
class WeaponParticleBear;
class EffectComponent;

class Player : public RoleBase {
 public:
  static constexpr const char* kTypeName = "Player";
  static constexpr float NORMAL_APPROACH_SPEED = 60;
  static constexpr float BORDER_Y = 8.5f;
  static constexpr float BORDER_YY = 9.0f;
  static constexpr float BACKSPEED = 2.5f;
  static constexpr const char* DIE = "anim_player_die";
  static constexpr const char* RECOVER = "anim_player_recover";

  // The steering box, shared by every plane and set by Init from the screen's size.
  static inline float BORDER_X = 0;
  static inline float BottomY = 0;
  static inline float BottomYY = 0;

  // Set on the template.
  engine::Object* tranShield = nullptr;
  engine::Animator* anim = nullptr;
  engine::SpriteRenderer* sprPlaneRenderer = nullptr;
  engine::Object* playerTail = nullptr;
  engine::Object* modelTail = nullptr;
  engine::Collider2D* colliderMagnet = nullptr;
  WeaponParticleBear* WeaponParticle = nullptr;
  // The sockets of the two side weapons on the mount (PlayerManager gives them).
  std::array<engine::Transform*, 2> shooterOtherPosArry{};

  void Awake() override;
  void Update() override;

  void Init(const PlayerVO& vo, engine::Transform* parent) override;
  void SetShooter(const ShooterVO& vo, bool isChange) override;
  void SetShooting(bool isPlay) override;

  // Steering.
  virtual void ApproachPos(glm::vec3 pos, float speed);
  glm::vec3 GetTouchPrePos(glm::vec3 pos, bool isWorld) const;
  glm::vec3 GetTouchCurPos(glm::vec3 pos, bool isWorld);
  // The bank: 5 degrees a held frame towards the finger's screen movement, 2.5 back a frame.
  void SideFly(glm::vec2 finger);
  void SideFlyBack();
  void SlowDown(const std::string& key, float rating);
  void SlowVenomDown(const std::string& key);
  // The steering factor while `keys` slowing viruses hold the plane (1 with none).
  static float VenomSlowFactor(std::size_t keys);
  std::size_t venomSlowKeys() const { return _approachVenomSpeedFactor.size(); }
  void RecoverSpeed(const std::string& key);
  float approachSpeed() const { return _approachSpeed; }
  float bankAngle() const { return bakcRotate.y; }

  // Model and trails.
  void CreateModel(int id);
  void SetObjEnable(bool isEnable);
  void SetPlaneSprite(int id);
  const std::string& curModelPath() const { return _curDicId; }
  engine::Object* curModel() const;

  void Reset(bool isTouch);
  void EndTween();
  void DOMoveY(float y);
  void SetTouchState(bool isState) { _isTouch = isState; }
  bool isTouch() const { return _isTouch; }
  bool PlayerDead() const { return _isDead; }

  // Firing.
  void ResetShoot();
  void Protect();
  void SetShootWeaponState(bool state) { _isShootWeapon = state; }
  bool isShootWeapon() const { return _isShootWeapon; }
  bool CurIsFire() const { return _curIsFire; }

  // Side weapons (virus battle).
  void SetWeaponsSetShooting(bool isShoot);
  void ChangeWeapon(const std::array<ShooterVO, 2>& vos);
  void InitWeapons(const PlayerVO& vo);
  void SetWeapon(const std::array<ShooterVO, 2>& vo, bool isChange);
  void RecycleWeaponObj();
  Weapon* weapon(int slot) const;
  bool hasDefault() const { return _hasDefault; }

  // Pickup visuals and colliders. WarmItemEffects makes the visuals the plane lacks, hidden, so
  // the battle's first pickups do not build them while it runs.
  void WarmItemEffects();
  void SetItemRushEff(bool isActive);
  void SetItemFlashEff(bool isActive);
  void SetItemMagnetEff(bool isActive);
  // On for `duration` seconds of battle time (the effect's time), or off.
  void SetItemShield(bool isActive, float duration = ShieldTiming::kDefaultSeconds);
  PlaneShield* shield() const;
  bool shieldShown() const;
  void SetMagnetCollider(bool isActive, float radius);
  void SetCollider2DEnable(bool enable);
  void StopFade();

  // Death and the end of a won battle.
  void Die();
  void EndAnim();

  const PlayerVO& GetPlayerVO() const { return _playerVO; }

  // What the main gun fired since the counts were last cleared (the runner's dump reads them).
  int volleys = 0;
  int bulletsFired = 0;
  void ClearCounts() { volleys = bulletsFired = 0; }

 private:
  void Anchor(glm::vec2 screen);
  glm::vec3 ScreenToWorld(glm::vec2 screen) const;
  void FireOnce();
  void FlyOut(glm::vec3 target, float turn, glm::vec3 far, glm::vec3 end, float farSpeed, bool bottom,
              bool left);
  void SetModelLayer(int layer);
  static void SetLayerDeep(engine::Object& o, int layer);

  engine::Collider2D* _collider2D = nullptr;
  bool _isTouch = false;
  glm::vec3 _touchPrePos{0}, _pressPrePos{0}, _approachPos{0};
  float _approachSpeed = NORMAL_APPROACH_SPEED;
  std::map<std::string, float> _approachSpeedFactor;
  std::map<std::string, float> _approachVenomSpeedFactor;
  bool _isDead = false;
  std::map<std::string, engine::Handle<engine::Object>> _modelDic;
  std::string _curDicId = "plane";
  bool startPosFlag = true;
  glm::vec2 startFingerPos{0};
  glm::vec3 bakcRotate{0};
  float backSpeed = BACKSPEED;
  bool isBacke = false;
  engine::Handle<engine::Object> _shield;

  PlayerVO _playerVO;
  float _waitForSeconds = 0;
  bool _curIsFire = false;
  float _fireElapsed = 0;
  std::array<engine::Handle<engine::Object>, 2> _weapons{};
  bool _isShootWeapon = false;
  bool _hasDefault = false;
  engine::Handle<engine::Object> _effRushLight, _effRushLine, _effItemFlash, _effMagnet;
};
