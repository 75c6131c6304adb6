#pragma once
// A pickup of the virus battle. It drifts at 2.5 units a second, bounces off the four walls, blinks
// through the last 3 of its 10 seconds and is cleaned, unless the plane touches it: then it hides,
// switches its effect on for 6 seconds (a kind already in effect has its time restarted instead),
// shows its icon on the battle display and switches the effect off when the time is over. Each
// kind fills the six hooks; cleaning an item whose effect is on undoes the effect first.
#include <glm/glm.hpp>
#include <string>

#include "battle/common/CoinManager.h"
#include "battle/virus/VenomGameItem.h"
#include "core/widgets/ItemIconSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Handle.h"
#include "engine/time/TimerService.h"

class Player;

class ItemBase : public VenomGameItem, public engine::ContactListener2D, public ItemIconSource {
 public:
  static constexpr const char* TAG_WALLTOP = "WallTop";
  static constexpr const char* TAG_WALLLEFT = "WallLeft";
  static constexpr const char* TAG_WALLRIGHT = "WallRight";
  static constexpr const char* TAG_WALLBUTTOM = "WallButtom";
  static constexpr const char* TAG_PLAYER = "Plane";
  static constexpr float kLifeSeconds = 10;
  static constexpr float kEffectSeconds = 6;
  static constexpr float kBlinkSeconds = 3;
  static constexpr float kSpeed = 2.5f;
  static constexpr int kInitDirectAngle = 60;
  // The collision layer of the pickups; it ignores itself and the bullets.
  static constexpr int kItemLayer = 11;

  // Set on the template.
  glm::vec4 CDLineColor{1.0f};
  std::string ItemIconSprite;
  int DurationOffset = 0;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void SetActive(bool isActive) override;
  void Pause() override;
  void Continue() override;
  void Clean() override;

  // The six hooks of a kind.
  virtual void OnInit() {}
  virtual void OnTouchPlayer(Player* player) {}
  virtual void OnTimeOut() {}
  virtual void OnPause() {}
  virtual void OnContinue() {}
  virtual void OnClean() {}

  // In play at `position` (layer 75's local units), drifting: the plane's drops at a random angle
  // off straight down, a virus's helpful drops down the screen and the others up, the horizontal
  // part of `direction` mirrored.
  void Init(glm::vec3 position, CoinManager::ItemType type, glm::vec2 direction, bool isPlayer);
  void AutoKillUpdate(float elapsed);
  virtual void OnMoveToTop() {}
  // The effect on, for its duration plus `extraSeconds` (the skill kinds: exactly `seconds`).
  virtual void PlayItem(engine::Collider2D* collider, float extraSeconds);
  void TimeOut();
  void ProcessTimeOut();
  virtual void UpdateCountDown(float elapsed);
  // The running effect starts its time over.
  virtual void RefreshEffectTime();
  void SetMoveSpeed(float degrees, glm::vec2 speed);

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& c) override;

  // ItemIconSource.
  const std::string& IconSprite() const override { return ItemIconSprite; }
  glm::vec4 IconLineColor() const override { return CDLineColor; }
  IconKind IconKindOf() const override { return IconKind::Other; }
  engine::Handle<engine::Object> IconOwner() override;

  CoinManager::ItemType type() const { return _type; }
  bool isAffectingPlayer() const { return _isAffectingPlayer; }
  bool isPaused() const { return _isPaused; }
  bool isDrifting() const { return !_isDirty && !_isAffectingPlayer && _autoKillTimer; }
  glm::vec3 velocity() const { return _curMoveSpeed; }
  bool iconShown() const;
  engine::TimerHandle closeTimer() const { return _closeTimer; }
  engine::TimerHandle autoKillTimer() const { return _autoKillTimer; }
  Player* target() const;

 protected:
  void StartTimer(float duration);
  void StopTimer();
  void StopAutoKill();
  void Moving(float dt);
  void SetMovingPos(glm::vec3 pos);
  // The effect's length before any extra seconds, and what its count-down reports as the whole.
  virtual float EffectDuration() const { return kEffectSeconds + static_cast<float>(DurationOffset); }

  glm::vec3 _originMoveSpeed{0.0f}, _curMoveSpeed{0.0f};
  glm::vec2 _moveSpeed{0.0f, kSpeed};
  engine::TimerHandle _closeTimer, _autoKillTimer;
  bool _isAffectingPlayer = false;
  bool _isPaused = false;
  engine::SpriteRenderer* _icon = nullptr;
  float _blinkPeriod = 0.17f;
  engine::Handle<Player> _target;
  CoinManager::ItemType _type = CoinManager::ItemType::NONE;
};
