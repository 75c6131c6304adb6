/*
 * Moves the wall's hazards and settles their contacts with bullets and the plane. Blocks scroll
 * down by G::cubeMoveSpeed and are cleared below the screen, while the missile steps through
 * Ready, Wait, Waiting and Fall in its update. OnTrigger sorts a contact by tag and either breaks
 * the cell through Hit or reports the crash with GAME_FAIL. Borders come from the measured size,
 * so OnAwake has to measure before they are worked out, and updates and hits do nothing once
 * isDirty is set.
 */
#include "battle/cubes/HazardCubes.h"

#include <cmath>

#include "battle/common/Bullet.h"
#include "battle/common/PlayerManager.h"
#include "battle/cubes/CubeColor.h"
#include "core/audio/AudioManager.h"
#include "core/audio/VibrateUtil.h"
#include "core/base/Notify.h"
#include "core/pool/EffectHelper.h"
#include "core/ui/UIViewManager.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/time/Random.h"
#include "engine/tween/Tween.h"

using G = GameGlobalData;

namespace {

constexpr const char* kChip = "Effect/eff_cube_chip";
constexpr const char* kMissileBomb = "Effect/eff_cube_missile_bomb";
constexpr int kBlockColourIndex = 7;

UIViewManager& Ui() {
  return UIViewManager::Instance();
}

void SetShown(engine::SpriteRenderer* r, bool on) {
  if (r) r->object().SetActive(on);
}

}  // namespace

void wall::TouchPlane(CubeObject& cube) {
  if (G::isDie) return;
  if (!GameDataHelper::Instance().IsUnHurt()) {
    notify::Send("GAME_FAIL");
  } else if (G::isSuper) {
    // More than the cell has left, so one hit is enough: a block with 1 hp takes 101 and ends at
    // -100. A protected plane outside super rush leaves the cell alone.
    cube.Hit(cube.hp() + 100);
  }
}

void wall::ShowEffect(const char* path, glm::vec3 at, const glm::vec4* colour) {
  auto* fx = EffectHelper::SpawnEffect<EffectComponent>(path);
  if (!fx) return;
  fx->transform().SetParent(&Ui().GetLayerTran(G::LAYER_SPRITE_75).object());
  // Set after the parent, so the position counts in the layer's space.
  fx->transform().localPosition = at;
  // Only a particle effect takes the tint; another kind plays in its own colours.
  if (colour)
    if (auto* particles = dynamic_cast<ParticleEffectComponent*>(fx)) particles->SetColorRenderer(*colour);
  fx->OnPlay();
}

// --- fixed and moving cubes ---

void BlockCube::OnInit(const CubeArg& data) {
  isDirty = false;
  _isDie = false;
  _hp = 1;
  tran->localPosition = CellPosition(data.columnIndex, data.rowIndex, wide, height);
}

void BlockCube::OnTrigger(engine::Collider2D& col) {
  if (col.CompareTag("Bullet")) {
    if (_isDie || isDirty) return;
    auto* bullet = col.object().GetComponent<Bullet>();
    if (!bullet || bullet->isDirty) return;
    if (G::isSuper) {
      // With hp already below zero, a bullet of any strength, even 0, brings Hit to its breaking
      // branch.
      _hp = -1;
      Hit(bullet->atk());
    }
    // Outside super rush the block takes no damage: the bullet breaks on it.
    bullet->OnTriggerLogic(static_cast<float>(kBlockColourIndex));
  } else if (col.CompareTag("Plane")) {
    wall::TouchPlane(*this);
  }
}

// The block may be built from several pictures: its width is the sum of theirs, its height that of
// the first. Three pictures 1 wide give a width of 3.
void FixedCube::OnAwake() {
  wide = 0;
  for (auto* r : sprRenderers)
    if (r) wide += BoundsSize(*r).x;
  if (!sprRenderers.empty() && sprRenderers.front()) height = BoundsSize(*sprRenderers.front()).y;
}

void FixedCube::OnInit(const CubeArg& data) {
  BlockCube::OnInit(data);
  // The centre's height at which the top edge has just left the screen: height 2 and a half screen
  // of 10 give -11.
  _border = -height * 0.5f - Ui().screenHeightHalf();
}

void FixedCube::OnUpdate(float time) {
  if (isDirty) return;
  tran->localPosition.y -= G::cubeMoveSpeed * time;
  if (tran->localPosition.y <= _border) OnClear();
}

void FixedCube::Hit(float atk) {
  if (_isDie || isDirty) return;
  _hp -= atk;
  if (_hp > 0) return;
  _isDie = true;
  // Copied before OnClear, so the chips appear where the block stood whatever the clear does to
  // the cube.
  glm::vec3 at = tran->localPosition;
  OnClear();
  wall::ShowEffect(kChip, at, &CubeColor::fixedCubeColor);
}

// The result is the sign of the x speed: Left gives 1, towards larger x, and Right gives -1. The
// draw counts only for the remaining setting.
int MoveCube::StartDirection(MoveCubeDir dir, int draw) {
  switch (dir) {
    case MoveCubeDir::Left:
      return 1;
    case MoveCubeDir::Right:
      return -1;
    default:
      return draw < 50 ? -1 : 1;
  }
}

void MoveCube::OnAwake() {
  MeasureBy(sprRenderer);
  if (!tranArrow) return;
  // Kept for OnReuse, because the turns overwrite the scale and a pooled cube would otherwise
  // start with the last one's.
  _arrowScale = tranArrow->transform().localScale;
  // Made paused with the cube, so a turn allocates nothing; it takes its start value (0) when the
  // first turn plays it, and each Restart goes back to it.
  engine::Object* arrow = tranArrow;
  _arrowTurn = 0;
  _tweenArrow = engine::Tween::To<float>([this] { return _arrowTurn; },
                                         [this, arrow](const float& k) {
                                           _arrowTurn = k;
                                           arrow->transform().localScale = glm::mix(_arrowFrom, _arrowTo, k);
                                         },
                                         1.0f, 0.3f)
                    .SetAutoKill(false)
                    .SetTarget(*arrow);
  _tweenArrow.Pause();
}

void MoveCube::OnRecycle() {
  // Stops a turn cut short by the recycling from writing to the arrow while the cube rests in the
  // pool.
  _tweenArrow.Pause();
}

void MoveCube::OnReuse() {
  BlockCube::OnReuse();
  if (tranArrow) tranArrow->transform().localScale = _arrowScale;
}

void MoveCube::OnStart() {
  _borderH = -height * 0.5f - Ui().screenHeightHalf();
  // The furthest the centre may go before a side edge meets the screen's: a half width of 5 and a
  // cube 2 wide give 4.
  _borderW = Ui().screenWideHalf() - wide * 0.5f;
  _borderTop = Ui().screenHeightHalf();
}

void MoveCube::OnInit(const CubeArg& data) {
  BlockCube::OnInit(data);
  // A cube from the pool has to wait for the top edge again before it slides.
  _isMove = false;
  SetDirection();
}

void MoveCube::SetDirection() {
  // The shared random source is asked only when the direction is open, so a set direction uses up
  // no draw.
  int draw = dir == MoveCubeDir::Left || dir == MoveCubeDir::Right
                 ? 0
                 : engine::Runtime::Current().random().Range(0, 100);
  _direction = StartDirection(dir, draw);
  TurnArrow();
}

void MoveCube::TurnArrow() {
  if (!tranArrow) return;
  glm::vec3 s = tranArrow->transform().localScale;
  // Starting from the present scale lets a turn that interrupts another go on without a jump. The
  // target x is exactly 1 or -1: for direction 1 an arrow at 1 passes 0 halfway and ends at -1.
  _arrowFrom = s;
  _arrowTo = glm::vec3(static_cast<float>(-_direction), s.y, s.z);
  _arrowTurn = 0;
  _tweenArrow.Restart();
}

void MoveCube::OnUpdate(float time) {
  if (isDirty) return;
  tran->localPosition.y -= G::cubeMoveSpeed * time;
  if (tran->localPosition.y <= _borderH) {
    OnClear();
    return;
  }
  if (tran->localPosition.y <= _borderTop)
    _isMove = true;
  else if (!_isMove)
    return;
  // At most one turn a frame: a cube that turns at the left edge does not test the right one.
  float x = tran->localPosition.x;
  // The direction is tested along with the edge, so a cube slightly past it turns once instead of
  // flipping each frame. With a border of 4, a cube at -4.1 moving left gets direction 1 and this
  // branch no longer applies.
  if (_direction < 0 && x <= -_borderW) {
    _direction = 1;
    TurnArrow();
  } else if (_direction > 0 && x >= _borderW) {
    _direction = -1;
    TurnArrow();
  }
  tran->localPosition.x += kSlideSpeed * static_cast<float>(_direction) * time;
}

void MoveCube::Hit(float atk) {
  if (_isDie || isDirty) return;
  // Rounding down means a fraction of a point doesn't keep the cube alive: 1 hp less 0.5 becomes 0
  // and it breaks.
  _hp = std::floor(_hp - atk);
  if (_hp > 0) return;
  _isDie = true;
  OnClear();
  VibrateUtil::Medium();
}

// --- the missile ---

float MissileCube::SpeedFactor(int levelNumber) {
  if (levelNumber <= 40) return 0.5f;
  if (levelNumber <= 100) return 0.75f;
  return 1.0f;
}

int MissileCube::GameLevelNumber() {
  return G::actualVenomLevelID();
}

float MissileCube::GetFollowSpeed() const {
  // At level 60 the factor is 0.75, so with the wall moving at 4 the marker follows at 3.
  return G::cubeMoveSpeed * SpeedFactor(GameLevelNumber());
}

void MissileCube::OnAwake() {
  MeasureBy(sprRenderer);
}

void MissileCube::OnStart() {
  // Here the missile's lower edge touches the top of the screen, so it waits just out of sight.
  _borderTop = height * 0.5f + Ui().screenHeightHalf();
  _borderBottom = -Ui().screenHeightHalf() - height * 0.5f;
}

void MissileCube::OnInit(const CubeArg& data) {
  isDirty = false;
  // The missile's picture stays hidden until StartFall.
  SetShown(sprMissile, false);
  _state = MissileState::Ready;
  _curTime = 0;
  _effComponent.reset();
  glm::vec3 at = CellPosition(data.columnIndex, data.rowIndex, wide, height);
  tran->localPosition = at;
  // The marker may stray one cell width to each side of the column: at x 2 with a width of 1.5 it
  // keeps between 0.5 and 3.5.
  _minMove = {std::min(at.x - wide, at.x), 0};
  _maxMove = {std::max(at.x + wide, at.x), 0};
  // Before its first step (OnStart) the borders are not known; a cube made on screen warns at once.
  if (_borderBottom < -1e8f) OnStart();
}

EffectComponent* MissileCube::marker() const {
  EffectComponent* fx = _effComponent.get();
  // For an effect the flag reads the other way round than for a cube: it counts as showing while
  // isDirty is set. Callers get null once it has ended and must test for that.
  return fx && fx->isDirty ? fx : nullptr;
}

void MissileCube::OnUpdate(float time) {
  if (isDirty) return;
  switch (_state) {
    case MissileState::Ready:
      tran->localPosition.y -= G::cubeMoveSpeed * time;
      if (tran->localPosition.y <= _borderTop) _state = MissileState::Wait;
      return;
    case MissileState::Wait:
      // Wait lasts a single update, so the marker is asked for once. From then until the fall the
      // missile doesn't scroll with the wall.
      _state = MissileState::Waiting;
      ShowMarker();
      return;
    case MissileState::Waiting:
      if (type == MissileType::Move)
        StepMove(time);
      else
        StepFixed(time);
      return;
    case MissileState::Fall:
      tran->localPosition.y -= GetMoveSpeed() * time;
      if (tran->localPosition.y <= _borderBottom) OnClear();
      return;
  }
}

void MissileCube::StepFixed(float time) {
  _curTime += time;
  // The time adds up over frames: with a wait of 1.5 and steps of 0.5 the fall starts on the third
  // step.
  if (_curTime >= waitTime) StartFall();
}

void MissileCube::StepMove(float time) {
  _curTime += time;
  if (_curTime >= waitTime) {
    // The missile takes over the marker's x as it starts to fall; with no marker it drops in its
    // own column.
    if (EffectComponent* fx = marker())
      tran->localPosition = glm::vec3(fx->transform().localPosition.x, tran->localPosition.y, 0.0f);
    StartFall();
  }
  // The step that has just switched to the fall moves the marker once more.
  FollowPlane(time);
}

void MissileCube::StartFall() {
  _state = MissileState::Fall;
  SetShown(sprMissile, true);
  AudioManager::Instance().PlaySound("Sound/missile");
}

void MissileCube::FollowPlane(float time) {
  engine::Transform* leader = PlayerManager::Instance().GetLeader();
  if (!leader) return;
  EffectComponent* fx = marker();
  if (!fx) return;
  auto& t = fx->transform();
  // The direction is 1 or -1, never 0; when both share the same x it is 1.
  _dir = t.localPosition.x > leader->localPosition.x ? -1 : 1;
  t.localPosition.x += GetFollowSpeed() * time * static_cast<float>(_dir);
  // Past either end of its range the marker is put back on the limit, at the height of 0 where
  // ShowMarker placed it.
  if (t.localPosition.x <= _minMove.x)
    t.localPosition = glm::vec3(_minMove.x, 0.0f, 0.0f);
  else if (t.localPosition.x >= _maxMove.x)
    t.localPosition = glm::vec3(_maxMove.x, 0.0f, 0.0f);
}

void MissileCube::ShowMarker() {
  // The warning sounds even when the pool gives no marker; the missile then waits and falls
  // without one.
  AudioManager::Instance().PlaySound("Sound/warning1");
  auto* fx = EffectHelper::SpawnEffect<EffectComponent>(kMarker);
  if (!fx) return;
  fx->transform().SetParent(&Ui().GetLayerTran(G::LAYER_SPRITE_75).object());
  fx->transform().localPosition = glm::vec3(tran->localPosition.x, 0.0f, 0.0f);
  // The marker forgets its missile when it ends by itself, so a later missile's marker from the same
  // pool is never taken for this one's. A missile that ends first takes the callback back (ClearMarker,
  // OnDestroy), so the bare pointer never outlives it; it fits the callback without an allocation.
  fx->onComplete = [this](EffectComponent&) { _effComponent.reset(); };
  fx->OnPlay();
  _effComponent = fx->handle<EffectComponent>();
}

void MissileCube::ClearMarker() {
  if (EffectComponent* fx = marker()) {
    // Taken off first, so clearing the marker can't call back into this missile.
    fx->onComplete = nullptr;
    fx->OnClear();
  }
  _effComponent.reset();
}

void MissileCube::OnDestroy() {
  // Only cuts the link to the marker, where ClearMarker also clears the effect.
  if (EffectComponent* fx = marker()) fx->onComplete = nullptr;
  _effComponent.reset();
}

void MissileCube::OnRecycle() {
  // As when it is destroyed: a marker still showing plays out without calling into the resting cube.
  OnDestroy();
}

void MissileCube::OnWarm() {
  EffectHelper::Instance().Warm(kMarker, kWarmMarkers);
}

void MissileCube::OnReuse() {
  CubeObject::OnReuse();
  _dir = 1;
}

// The strength is ignored: any hit destroys the missile, in whichever state it is. The chips are
// placed before OnClear, while the position is still its own.
void MissileCube::Hit(float) {
  if (isDirty) return;
  ClearMarker();
  wall::ShowEffect(kChip, tran->localPosition, &CubeColor::fixedCubeColor);
  OnClear();
}

void MissileCube::OnTrigger(engine::Collider2D& col) {
  // Bullets pass through: only the plane counts.
  if (!col.CompareTag("Plane") || G::isDie || isDirty) return;
  if (!GameDataHelper::Instance().IsUnHurt()) {
    wall::ShowEffect(kMissileBomb, tran->localPosition);
    OnClear();
    // Sent last, so the missile has been cleared and its explosion started before the receivers
    // act on the crash.
    notify::Send("GAME_FAIL");
  } else if (G::isSuper) {
    Hit(0);
  }
}
