#pragma once
// The common virus, base of the special kinds and the bosses. It falls in from above, bounces off the
// side walls (a solid circle against the wall boxes, mirrored on the contact normal), comes back in at
// the top when it reaches the bottom wall, shows its hit points as a number and a colour, loses them
// to the plane's bullets and at 0 splits in two through the level or, in its last generation, dies
// for good: it counts towards the win, may leave coins and a pickup, and shakes the battle layer.
// Touching the plane ends the battle.
//
// Movement, spin, growth and the split leap are stepped here in Update (no tweens), so a paused virus
// stands exactly still and a steady frame allocates nothing.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "battle/common/CoinManager.h"
#include "battle/virus/BarrierBase.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Handle.h"

class TextMesh;
class VenomCopy;
namespace engine {
class Animator;
class Object;
class SpriteRenderer;
}  // namespace engine

class VenomCommon : public BarrierBase, public engine::ContactListener2D {
 public:
  static constexpr const char* kTypeName = "VenomCommon";
  static constexpr const char* kPath = "Venom/Venom0";
  // A death shakes the battle layer this long, with this many swings a second.
  static constexpr float kDeathShakeTime = 0.15f;
  static constexpr int kDeathShakeVibrato = 10;
  std::string TypeName() const override { return kTypeName; }
  // The Venom kind this object plays as (its class), whatever its record says.
  virtual int KindId() const { return 0; }

  // Set on the template.
  std::vector<engine::SpriteRenderer*> sprRenderers;
  engine::SpriteRenderer* sprQuan = nullptr;
  engine::SpriteRenderer* hitSprite = nullptr;
  std::vector<engine::SpriteRenderer*> newSprRenderers;
  engine::Object* RotateQiu = nullptr;
  float CircleRadius = 0.58f;

  // Vibration length in milliseconds by DivideCount 1 to 5.
  static constexpr std::array<long long, 5> arr = {15, 15, 15, 15, 400};
  // Where a virus that left the field comes back (times the screen's half height / 9.6).
  static constexpr glm::vec2 kBarrierInitPos{0.0f, 10.2f};

  // The growth pickup: every live virus grows to the current ExpandVenomScaleFactor. A virus listens
  // from its creation until it is destroyed; none is reached after that.
  // Viruses listening for the growth pickup.
  static int ExpandListenerCount();

  // The colour of `value` hit points against BallRedValue: green for weak, red at the reference.
  static glm::vec4 GetBallColor(float value);

  // The longest hit-point text a virus shows (GameUtils::FloatToUnit, as "999.9K").
  static constexpr int kLongestText = 6;

  // --- the contract
  void SetParent(engine::Transform& parent) override;
  // Builds the digit sprites of the longest hit-point text.
  void OnWarm() override;
  void Spawn(const BallVO& vo) override;
  void Divide(const BallVO& vo) override;
  void InitState(const BallVO& vo) override;
  void Showing() override { Falling(); }
  void Falling() override;
  void Moving() override;
  void Hitting(glm::vec2 pos, Bullet& bullet) override;
  void Hitting(float atk) override;
  void Dying() override { BarrierBase::Dying(); }
  void Destroying() override { BarrierBase::Dying(); }
  void Clean() override;
  void Pause() override;
  void Continue() override;
  void BossSkillColor(bool isSkill) override;

  // --- own steps, in the order the kinds override them
  virtual void OnExpand() { SetScale(true); }
  virtual void SetScale(bool isAnim);
  virtual void UpdateHealParticle() {}
  virtual void SetRotate();
  virtual void SetMovingPos(glm::vec3 step);
  virtual void SetDivideSpeed();
  virtual void ProcessDie();
  virtual void HitCoin();
  virtual void StartDivide();
  virtual void CreateRandomItem(bool isDrop);
  virtual void OnDie() {}
  // Drops a teamer's hold on this virus, when it carries one.
  virtual void ReleaseTeamrCaptured();
  // The heading off an obstacle virus whose contact normal is `normal`: along it, turned 45 degrees
  // to a random side.
  virtual void OnCollideObstacleVenom(glm::vec2 normal);
  virtual void SetMoveSpeed(float degrees, glm::vec2 speed);
  virtual void SetSlowSpeed();
  virtual void SetImpactSpeed(glm::vec2 from);
  virtual void HurtZoom();
  virtual void ChangeColor(glm::vec4 colour);

  // --- queries and switches used by the kinds, the level and the tests
  glm::vec4 GetCurrentColor() const { return GetBallColor(_hitCount); }
  glm::vec3 GetCurrMoveSpeed() const { return _curMoveSpeed; }
  glm::vec2 GetInitMoveSpeed() const { return _moveSpeed; }
  bool GetIsFullHitCount() const { return _hitCount >= _ballVO.HitCount; }
  bool GetIsDie() const { return _isDie; }
  bool GetIsPause() const { return _isPaused; }
  bool GetCanCopy() const { return _isCanCopy; }
  engine::Object* GetParent() const { return _parentTran; }
  bool isTop() const { return _isTop; }
  bool isSlow() const { return _isSlow; }
  float slowDownSpeed() const { return _slowDownSpeed; }
  bool isImpact() const { return _isImpact; }
  float curDivideSpeed() const { return _curDivideSpeed; }
  glm::vec3 targetScale() const { return _tempVenomScale; }
  glm::vec4 colorCache() const { return _colorCache; }
  const std::string& shownText() const { return _shownText; }

  void SetHP(float value);
  void AddHP(float delta) { SetHP(_hitCount + delta); }
  void AddHPRating(float rating);
  void IgnoreWallCollision(bool v) { _isIgnoreWall = v; }
  void IgnoreBulletCollision(bool v) { _isIgnoreBullet = v; }
  void Slowing(float speed);
  // A new heading between `min` (inclusive) and `max` (exclusive) degrees; 0 is straight up and
  // positive angles turn left.
  void ChangeDirection(int min, int max);
  // The heading along `normal` (the rotation from "up" onto it).
  void ChangeDirection(glm::vec2 normal);
  // The revive's shock wave from `from`.
  void ImpactWave(glm::vec2 from);
  // Drops the growth listener now (the object is about to be destroyed).
  void ReleaseListeners();

  // A copier takes this virus: it flies onto `worldTarget` in 1 s, turning half round, taken out of
  // play (no moves, hits, walls or teamer holds), then leaves play without dying and tells the copier.
  // The flight stops while the virus is paused. A virus that dies on the way tells the copier too.
  void HandleCopyProess(glm::vec3 worldTarget, VenomCopy& copier);
  // The copier gave up before the virus arrived: it plays on from where it is.
  void CancelCopyProess();
  bool GetIsCopyProess() const { return _isCopyProess; }
  // Back into play from `vo` (its shares of the shown and needed counts were never given up).
  void Rejoin(const BallVO& vo);
  // Counts the lives of this object: a new Spawn, Divide or Rejoin starts the next one, so a holder of
  // an older number knows the virus it meant is gone.
  int life() const { return _life; }
  void SetTextZero();

  // The wall rule alone: what a contact with a collider of `tag` and contact normal `normal` (from
  // the wall towards the virus) does.
  void OnWall(const std::string& tag, glm::vec2 normal);

  void Awake() override;
  void Update() override;
  void OnDestroy() override { ReleaseListeners(); }
  void OnCollisionEnter2D(const engine::Collision2D& c) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  // A touch of the plane destroys it, unless it is dead or protected or the game is not being played.
  void WeaponAttakck(engine::Collider2D& other);

 protected:
  // The contract's set-up and the parts every virus template has (label, animator, collider).
  void AwakeParts();
  void SetText();
  void SetSprite();
  // A bullet's contact: ignored while bullets are ignored or for a free bullet, else it hits at its
  // point of impact and stops touching.
  void BulletContact(engine::Collider2D& other);
  void HitEff(Bullet& bullet, glm::vec2 pos);
  // The damage (none under the boss's shield), floored; then death at 0 or the hit's look.
  void TakeDamage(float atk);
  void AfterHit();
  void Reflect(glm::vec2 normal);
  void StepAnimations(float dt);
  void ApplyVisualScale(float s);
  void StepCopyFlight(float dt);

  glm::vec3 _originMoveSpeed{0.0f};
  glm::vec3 _curMoveSpeed{0.0f};
  glm::vec3 _impactMoveSpeed{0.0f};
  glm::vec2 _moveSpeed{0.0f};
  glm::vec2 _impactRotate{0.0f};
  float _slowDownSpeed = 1;
  float _slowTime = 0;
  float _impactSpeed = 0;
  bool _isSlow = false, _isImpact = false, _canImpact = true;
  glm::vec4 _colorCache{1.0f};
  bool _isTop = false;
  float _coinBulletCreateCoinPeriod = CoinManager::kCoinBulletCoinPeriod;
  float _coinBulletCreateCoinTimer = 0;
  bool _isPaused = false, _isExpandAnim = false, _isIgnoreWall = false, _isIgnoreBullet = false,
       _isCanCopy = true;
  engine::Object* _effObj = nullptr;
  engine::Animator* _venomAnimation = nullptr;
  glm::vec3 _tempVenomScale{1.0f};
  engine::Object* _parentTran = nullptr;
  engine::Collider2D* _circleCollider2D = nullptr;
  TextMesh* _textMeshSp = nullptr;
  glm::vec2 _hitPos{0.0f, -0.5f};
  float divideSpeed = 5;
  float _curDivideSpeed = 1;
  float bossDieEffScale = 4;
  glm::vec4 bossSkillColor{0.0f, 145.0f / 255.0f, 1.0f, 1.0f};
  glm::vec2 triggerPos{0.0f};
  std::uint32_t _expandListener = 0;
  std::map<engine::SpriteRenderer*, int> _baseOrders;  // the template's orders
  bool _textOrderSet = false;
  std::string _shownText;

  // The stepped animations: the split leap (5 to 1 in 0.1 s), the growth (up, then down to the
  // target) and the spin (one turn per 2 x DivideCount s).
  float _divideLeapTime = -1;
  float _expandTime = -1, _expandUp = 0, _expandDown = 0, _expandFrom = 1, _expandPeak = 1;
  float _spinPeriod = 2;
  float _spinAngle = 0;
  // Which parts turn with the spin: the body sprites and RotateQiu (the kinds switch them off).
  bool _spinBody = true, _spinQiu = true;

  int _life = 0;
  bool _isCopyProess = false;
  engine::Handle<VenomCopy> _copyerTarget;
  glm::vec3 _copyFrom{0.0f}, _copyTo{0.0f};
  float _copyTime = -1;
};
