#include "battle/virus/VenomSpawner.h"

#include <cmath>

#include "battle/virus/BallLevelHelp.h"
#include "core/ui/UIViewManager.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

void VenomSpawner::Awake() {
  VenomCommon::Awake();
  _spinBody = false;  // only the crown turns
}

float VenomSpawner::SpawnMoment(int i) const {
  int burst = i / _spawnCount, k = i % _spawnCount;
  float burstLength = _spawnPeriod + static_cast<float>(_spawnCount) * _spawningTimeInterval;
  return static_cast<float>(burst) * burstLength + _spawnPeriod +
         static_cast<float>(k) * _spawningTimeInterval;
}

void VenomSpawner::InitState(const BallVO& vo) {
  VenomCommon::InitState(vo);
  _next = 0;
  _seqTime = vo.DivideCount != 1 ? 0.0f : -1.0f;
}

void VenomSpawner::OnDie() {
  _seqTime = -1;
}

void VenomSpawner::Update() {
  VenomCommon::Update();
  if (_isPaused || _isDie || _seqTime < 0) return;
  _seqTime += engine::Runtime::Current().time().deltaTime();
  int total = _spawnCount * _spawnPeriodCount;
  while (_next < total && _seqTime >= SpawnMoment(_next) && !_isDie) {
    ++_next;
    SpawnChild();
  }
  if (_next >= total) _seqTime = -1;
}

bool VenomSpawner::checkBounds() const {
  UIViewManager& ui = UIViewManager::Instance();
  return transform().localPosition.y < ui.screenHeight / 5 - ui.screenHeightHalf();
}

void VenomSpawner::SpawnChild() {
  if (checkBounds()) return;
  BallLevelHelp* help = BallLevelHelp::Current();
  if (!help) return;
  glm::vec3 at = Head ? Head->transform().position() : transform().position();
  BarrierBase* made = help->CreateOne(at, _divideID, std::ceil(_ballVO.HitCount * 0.05f), 1);
  if (auto* child = dynamic_cast<VenomSpawner*>(made)) {
    float a = engine::Runtime::Current().random().Range(-_spawnRandomAngle, _spawnRandomAngle);
    child->SetMoveSpeed(a, child->GetInitMoveSpeed());
  }
}
