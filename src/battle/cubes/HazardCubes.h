#pragma once
// The wall cells the plane cannot shoot down. The fixed cube is a block that scrolls with the wall;
// the moving cube also slides sideways at 5 units a second between the screen's edges once it is on
// screen, its arrow (x scale = -direction) showing where it goes. Bullets break on both (colour
// index 7) unless the plane is in super rush, which destroys them; a blast destroys them always. The
// missile cube stops at the top edge, shows a marker on its column for its wait, then falls at its
// own speed (the moving kind falls where its marker, following the plane by at most one cell,
// stands); bullets pass through it.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "battle/cubes/CubeObject.h"
#include "engine/tween/Tween.h"

class EffectComponent;
namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

namespace wall {
// Sends the plane's crash unless it is protected; a protected plane in super rush breaks the cell
// (a hit of its hp + 100); nothing while the plane is dead.
void TouchPlane(CubeObject& cube);
// Shows a pooled effect at a battle position, tinted when a colour is given; nothing when the pool
// gives none.
void ShowEffect(const char* path, glm::vec3 at, const glm::vec4* colour = nullptr);
}  // namespace wall

enum class MoveCubeDir { Random = 0, Left = 1, Right = 2 };

class BlockCube : public CubeObject {
 public:
  void OnInit(const CubeArg& data) override;
  void OnTrigger(engine::Collider2D& col) override;
  bool isDie() const { return _isDie; }

 protected:
  void OnStart() override {}

  bool _isDie = false;
};

class FixedCube : public BlockCube {
 public:
  static constexpr const char* kTypeName = "FixedCube";
  std::string TypeName() const override { return kTypeName; }

  std::vector<engine::SpriteRenderer*> sprRenderers;

  void OnInit(const CubeArg& data) override;
  void OnUpdate(float time) override;
  void Hit(float atk) override;

 protected:
  void OnAwake() override;

  float _border = -1e9f;
};

class MoveCube : public BlockCube {
 public:
  static constexpr const char* kTypeName = "MoveCube";
  std::string TypeName() const override { return kTypeName; }
  static constexpr float kSlideSpeed = 5;

  engine::SpriteRenderer* sprRenderer = nullptr;
  // The arrow picture's object.
  engine::Object* tranArrow = nullptr;
  MoveCubeDir dir = MoveCubeDir::Random;

  void OnInit(const CubeArg& data) override;
  void OnUpdate(float time) override;
  void Hit(float atk) override;
  void OnReuse() override;

  int direction() const { return _direction; }
  bool isMove() const { return _isMove; }
  float borderW() const { return _borderW; }
  // The direction a template's setting starts with (a draw of 0..99 for Random: below 50 goes left).
  static int StartDirection(MoveCubeDir dir, int draw);

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnRecycle() override;
  void SetDirection();
  void TurnArrow();

  float _borderH = -1e9f;
  float _borderW = 0;
  float _borderTop = 0;
  int _direction = 1;
  bool _isMove = false;
  // The arrow's turn: one tween made with the cube and played again on each turn, from the scale the
  // arrow has then to the new side's.
  engine::Tween _tweenArrow;
  glm::vec3 _arrowFrom{1.0f};
  glm::vec3 _arrowTo{1.0f};
  float _arrowTurn = 0;
  // The arrow's scale as the template made it.
  glm::vec3 _arrowScale{1.0f};
};

enum class MissileType { Fixed = 0, Move = 1 };
enum class MissileState { Ready = 0, Wait = 1, Waiting = 2, Fall = 3 };

class MissileCube : public CubeObject {
 public:
  static constexpr const char* kTypeName = "MissileCube";
  std::string TypeName() const override { return kTypeName; }
  static constexpr const char* kMarker = "Effect/eff_missile_tip";
  // Markers made ready with the battle's missiles: more than a wall shows at once.
  static constexpr int kWarmMarkers = 6;

  MissileType type = MissileType::Fixed;
  engine::SpriteRenderer* sprRenderer = nullptr;
  engine::SpriteRenderer* sprMissile = nullptr;
  float waitTime = 1.5f;
  float moveSpeed = 3;

  void OnInit(const CubeArg& data) override;
  void OnUpdate(float time) override;
  void Hit(float atk) override;
  void OnTrigger(engine::Collider2D& col) override;

  MissileState state() const { return _state; }
  EffectComponent* marker() const;
  float GetMoveSpeed() const { return moveSpeed * SpeedFactor(GameLevelNumber()); }
  float GetFollowSpeed() const;
  // The factor of the falling and the marker's speed by the virus-mode level number: 0.5 up to 40,
  // 0.75 up to 100, 1 above.
  static float SpeedFactor(int levelNumber);
  glm::vec2 minMove() const { return _minMove; }
  glm::vec2 maxMove() const { return _maxMove; }

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnRecycle() override;
  void OnReuse() override;
  void OnWarm() override;
  static int GameLevelNumber();
  void StepFixed(float time);
  void StepMove(float time);
  void ShowMarker();
  void StartFall();
  void FollowPlane(float time);
  void ClearMarker();

  float _borderTop = 0;
  float _borderBottom = -1e9f;
  float _curTime = 0;
  MissileState _state = MissileState::Ready;
  engine::Handle<EffectComponent> _effComponent;
  int _dir = 1;
  glm::vec2 _maxMove{0};
  glm::vec2 _minMove{0};
};
