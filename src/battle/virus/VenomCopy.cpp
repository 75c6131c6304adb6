/*
 * Runs a copier virus through the states Waking, Hunting, Swallowing, Charging and Resting, then
 * back to Hunting. The scanner's stay event starts a swallow, the swallowed virus reports its
 * arrival or loss through HandlerCopy and CopyTargetLost, and clocks stepped in Update make the
 * other moves. A clock below 0 is off. The target's record, copied when it is taken, feeds both
 * the new copier and the give-back on death.
 */
#include "battle/virus/VenomCopy.h"

#include <cmath>

#include "battle/virus/BallLevelHelp.h"
#include "battle/virus/VenomScanner.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

using G = GameGlobalData;

namespace {

float Dt() {
  return engine::Runtime::Current().time().deltaTime();
}
// Ease in-out-back from 0 to 1.
float InOutBack(float t) {
  // The curve leaves the 0 to 1 range on both sides: t = 0.25 gives about -0.1 and t = 0.75 about
  // 1.1, so a scale driven by it dips below zero before it overshoots.
  const float c = 1.70158f * 1.525f;
  return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                  : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
}

}  // namespace

void VenomCopy::Awake() {
  VenomCommon::Awake();
  _spinBody = _spinQiu = false;  // a copier does not spin
  if (Scanner && _stayListener == 0)
    _stayListener = Scanner->EventOnTargetStay.AddListener([this](engine::Object& o) { TargetStay(o); });
}

// The listener captures this object, so it has to leave the scanner's event before the copier is
// gone.
void VenomCopy::OnDestroy() {
  VenomCommon::OnDestroy();
  if (Scanner) Scanner->EventOnTargetStay.RemoveListener(_stayListener);
  _stayListener = 0;
}

void VenomCopy::InitState(const BallVO& vo) {
  VenomCommon::InitState(vo);
  if (Scanner && _circleCollider2D) {
    float r = _circleCollider2D->radius() + _scanSmallestRadius;
    if (std::fabs(Scanner->Radius - r) > 0.01f) Scanner->Radius = r;
  }
  _isCanCopy = false;
  _canTeam = true;
  isMoveInit = true;
  MoveYTweenDis(_normalDistance);
  _copyState = CopyState::Waking;
  _startTimer = _copyStartTime;
  _powerTimer = _stayTimer = -1;
  _appearTime = -1;
}

bool VenomCopy::CheckBounds() const {
  UIViewManager& ui = UIViewManager::Instance();
  glm::vec3 p = transform().localPosition;
  float h = ui.screenHeightHalf() - 2, w = ui.screenWideHalf() - 2;
  return p.y > h || p.y < -h || p.x > w || p.x < -w;
}

bool VenomCopy::CanTake(const VenomCommon& t) const {
  if (dynamic_cast<const VenomCopy*>(&t)) return false;
  if (_copyState != CopyState::Hunting || !_isCanCopy || _isDie) return false;
  // Strictly smaller: a copier with DivideCount 3 takes a 2 but not another 3.
  if (t.ballVO().DivideCount >= _ballVO.DivideCount) return false;
  if (!t.GetCanCopy() || t.GetIsCopyProess()) return false;
  return !t.GetIsDie() && !t.GetIsPause() && t.object().activeInHierarchy();
}

void VenomCopy::TargetStay(engine::Object& o) {
  if (G::isDie || G::GameState != ::GameState::Gaming) return;
  if (_copyState != CopyState::Hunting || _isPaused || !object().activeInHierarchy()) return;
  auto* target = o.GetComponent<VenomCommon>();
  if (!target || !CanTake(*target) || CheckBounds()) return;
  _copyTargetBallVo = target->ballVO();
  _copySpeed = glm::vec2(target->GetCurrMoveSpeed());
  // The state changes before HandleCopyProess, because HandlerCopy and CopyTargetLost ignore a
  // report that comes in any state but Swallowing.
  _copyState = CopyState::Swallowing;
  _flying = target->handle<VenomCommon>();
  _flyingLife = target->life();
  target->HandleCopyProess(transform().position(), *this);
  ReleaseTeamrCaptured();
  _isIgnoreWall = _isIgnoreBullet = true;
  _isCanCopy = false;
  _canTeam = false;
  SetMoveSpeed(0, glm::vec2(0.0f));
  isMoveInit = false;
}

void VenomCopy::HandlerCopy() {
  if (_copyState != CopyState::Swallowing) return;
  _flying.reset();
  _copyState = CopyState::Charging;
  MoveYTweenDis(_copyStateDistance);
  // Both clocks start at the arrival and overlap: with 2 s and 6 s, the copier charges for 2 s and
  // rests for the remaining 4 s.
  _powerTimer = _copyPowerTime;
  _stayTimer = _copyStayTime;
}

void VenomCopy::CopyTargetLost() {
  if (_copyState != CopyState::Swallowing) return;
  _flying.reset();
  CopyCanel();
}

// A Dir below 0 mirrors the range: limits of 30 and 60 would become -60 up to -30, which heads
// right of straight up.
void VenomCopy::NewHeading() {
  if (_ballVO.Dir < 0)
    ChangeDirection(-G::BarrierDivideAngleMax, -G::BarrierDivideAngleMin);
  else
    ChangeDirection(G::BarrierDivideAngleMin, G::BarrierDivideAngleMax);
}

void VenomCopy::CopyStayCompelte() {
  _powerTimer = -1;
  _copyState = CopyState::Resting;
  _canTeam = true;
  _isIgnoreWall = _isIgnoreBullet = false;
  MoveYTweenDis(_normalDistance);
  NewHeading();
  isMoveInit = true;
  SpawnChild();
}

void VenomCopy::CantCopyCompelte() {
  _stayTimer = -1;
  _isCanCopy = true;
  _copyState = CopyState::Hunting;
}

// A lost target costs no waiting time: the copier goes straight back to Hunting with both clocks
// off.
void VenomCopy::CopyCanel() {
  _powerTimer = _stayTimer = -1;
  _canTeam = true;
  _isIgnoreWall = _isIgnoreBullet = false;
  MoveYTweenDis(_normalDistance);
  NewHeading();
  isMoveInit = true;
  _isCanCopy = true;
  _copyState = CopyState::Hunting;
}

void VenomCopy::SpawnChild() {
  BallLevelHelp* help = BallLevelHelp::Current();
  BarrierBase* made =
      help ? help->CreateOne(transform().localPosition, _ballVO.BallID, _copyTargetBallVo.HitCount, 0)
           : nullptr;
  // The swallowed virus leaves the counts; the new copier was counted in by its making.
  G::ShowValue -= _copyTargetBallVo.ShowValue;
  G::SetCleanVenomNeedHitCount(_copyTargetBallVo.DivideCount);
  if (auto* copy = dynamic_cast<VenomCopy*>(made)) {
    // The child leaves against the swallowed virus's heading. A speed of (3, 0) gives away = (-1,
    // 0) and atan2(1, 0) = 90 degrees, a left turn from up; a target that stood still sends it
    // down.
    glm::vec2 away = glm::length(_copySpeed) > 0 ? -glm::normalize(_copySpeed) : glm::vec2(0, -1);
    copy->SetMoveSpeed(glm::degrees(std::atan2(-away.x, away.y)), glm::vec2(0, copy->ballVO().MoveSpeed));
    copy->StartApperaAnim();
  }
}

void VenomCopy::StartApperaAnim() {
  _appearTime = 0;
  ApplyVisualScale(0);
}

void VenomCopy::MoveYTweenDis(float d) {
  _needleDistance = d;
  _needleTime = 0;
  if (Needle1) Needle1->transform().localPosition = glm::vec3(0.0f);
  if (Needle2) Needle2->transform().localPosition = glm::vec3(0.0f);
}

void VenomCopy::StepNeedles(float dt) {
  // Out and back in 0.3 s each way, endlessly.
  _needleTime = std::fmod(_needleTime + dt, 0.6f);
  float k = _needleTime < 0.3f ? _needleTime / 0.3f : (0.6f - _needleTime) / 0.3f;
  if (Needle1) Needle1->transform().localPosition = glm::vec3(0, _needleDistance * k, 0);
  if (Needle2) Needle2->transform().localPosition = glm::vec3(0, -_needleDistance * k, 0);
}

void VenomCopy::OnDie() {
  // Only a real death gives the swallowed virus back (a level's clean-up ends everything at once).
  CopyState was = _copyState;
  // Leaving Swallowing first turns a late arrival or loss report into a no-op; `was` keeps the
  // state that decides what follows.
  _copyState = CopyState::Waking;
  _powerTimer = _stayTimer = _startTimer = -1;
  if (!_isDie) return;
  // Only Charging holds a virus: before it the target is still flying, and after it SpawnChild has
  // already replaced the target.
  if (was == CopyState::Charging) {
    if (BallLevelHelp* help = BallLevelHelp::Current()) {
      BallVO back = _copyTargetBallVo;
      back.InitPos = transform().localPosition;
      help->GiveBack(back);
    }
  }
  // A virus still on its way is let go where it is.
  if (VenomCommon* f = _flying.get(); was == CopyState::Swallowing && f && f->life() == _flyingLife)
    f->CancelCopyProess();
  _flying.reset();
}

void VenomCopy::Update() {
  VenomCommon::Update();
  if (_isPaused || _isDie) return;
  float dt = Dt();
  StepNeedles(dt);
  if (_appearTime >= 0) {
    _appearTime += dt;
    float k = std::min(_appearTime / 0.4f, 1.0f);
    ApplyVisualScale(_ballVO.Scale * InOutBack(k));
    if (k >= 1.0f) {
      _appearTime = -1;
      ApplyVisualScale(_tempVenomScale.x);
    }
  }
  if (_startTimer >= 0) {
    _startTimer -= dt;
    if (_startTimer <= 0) {
      _startTimer = -1;
      if (_copyState == CopyState::Waking) {
        _isCanCopy = true;
        _copyState = CopyState::Hunting;
      }
    }
  }
  // The charge clock must run before the stay clock. If one long frame ends both, Resting is
  // followed by Hunting; the other way round the copier would end in Resting with no clock left to
  // free it.
  if (_powerTimer >= 0) {
    _powerTimer -= dt;
    if (_powerTimer <= 0) CopyStayCompelte();
  }
  if (_stayTimer >= 0) {
    _stayTimer -= dt;
    if (_stayTimer <= 0) CantCopyCompelte();
  }
  // isMoveInit is false while swallowing and charging, so the zero speed set for them is left
  // alone.
  if (isMoveInit && _curMoveSpeed == glm::vec3(0.0f)) NewHeading();
}
