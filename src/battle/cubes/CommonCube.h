#pragma once
// The numbered cube: it falls with the wall, loses hit points to the plane's bullets (HP =
// floor(HP - attack)), steps its sprite down as they fall, kills the plane it touches unless the
// plane is protected, and may drop a pickup when it breaks.
#include <array>
#include <string>

#include "battle/cubes/CubeObject.h"
#include "engine/tween/Tween.h"

class TextMesh;
namespace engine {
class SpriteRenderer;
}

enum class CommonCubeType {
  Common = 0,
  Green = 1,
  LightBlue = 2,
  DrakBlue = 3,
  Red = 4,
  RedMax = 5,
  Boss = 6,
  Gold = 7
};

class CommonCube : public CubeObject {
 public:
  static constexpr const char* kTypeName = "CommonCube";
  std::string TypeName() const override { return kTypeName; }

  // Set on the template; the number is drawn by txtMeshPro (digit sprites) when the template has one.
  TextMesh* txtMeshPro = nullptr;
  engine::SpriteRenderer* sprRenderer = nullptr;
  CommonCubeType type = CommonCubeType::Common;
  engine::SpriteRenderer* sprHitLight = nullptr;

  void OnInit(const CubeArg& data) override;
  void OnUpdate(float time) override;
  void Hit(float atk) override;
  void OnTrigger(engine::Collider2D& col) override;
  bool IsTarget() const override { return true; }
  float maxHp() const override { return _originHp; }

  // The number the cube shows.
  const std::string& text() const { return _text; }
  int hpIndex() const { return _hpIndex; }
  int originHpIndex() const { return _originHpIndex; }
  bool isShowing() const { return _isShowing; }
  bool isDie() const { return _isDie; }
  // Fades a boss-made cube in; it can be hit and moves once the fade ends.
  void ShowAlphaAnim();

  // The longest number a cube shows (see GameUtils::FloatToUnit), whose digit sprites a pooled cube
  // makes before it is needed.
  static constexpr int kLongestText = 6;
  // Hit sparks made ready with the first numbered cube of a battle.
  static constexpr int kWarmSparks = 16;
  // Breaking chips made ready with the first cube of each kind.
  static constexpr int kWarmChips = 8;
  void OnWarm() override;
  void OnWarmForBlasts() override;
  void OnReuse() override;

  // The sprite step (1 to 4) of `hp` on the scale `subRate`, by the first three colour thresholds.
  static int SpriteStep(float hp, float subRate);
  // Sets the renderer's alpha, keeping its colour; nothing for none.
  static void SetAlpha(engine::SpriteRenderer* r, float a);
  // A tween of the renderer's alpha to `alpha`, on the renderer's object.
  static engine::Tween FadeTo(engine::SpriteRenderer* r, float alpha, float duration);

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnRecycle() override;

  virtual void IsSuperTriggerBullet() { _hp = -1; }
  virtual void IsSuperHit() { Hit(_hp + 100); }
  virtual void SetText();
  virtual void SetHitEffect();
  void MakeHitEffect();
  // What the hit flash scales: the cube itself.
  virtual engine::Object& HitScaleTarget() { return object(); }
  void SetSpriteRenderer();
  void SetInitAlpha(bool isAlpha);
  void PlayDeathEffect();
  // The chips its breaking shows.
  const char* DeathEffectPath() const;
  void SetGameItem();
  void SetGoldLevelItem();

  float _originHp = 0;
  int _hpIndex = 0;
  int _originHpIndex = 0;
  // Below this height the cube has left the screen (set when it starts; until then nothing clears it).
  float _border = -1e9f;
  bool _isDie = false;
  engine::Tween _tweenHit;
  engine::Tween _tweenLight;
  engine::Tween _tweenShow;
  glm::vec2 _hitScale{1.1f, 1.1f};
  bool _isBossCreate = false;
  bool _isShowing = false;
  float _cubeMoveSpeed = 0;
  std::string _text;
};
