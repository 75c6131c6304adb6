/*
 * Owns both kinds of virus level and passes calls on to the one Init selects. `_curLevel` only
 * points at one of the two owned levels; until it is set, forwarded calls do nothing or return an
 * empty result. `_isStart` holds back just the ticking, so queries still reach a paused level.
 */
#include "battle/virus/BallLevelHelp.h"

#include "battle/virus/LevelStartPlanner.h"
#include "battle/virus/VenomWalls.h"
#include "data/GameGlobalData.h"
#include "data/records/VenomModuleLevelStruct.h"

using G = GameGlobalData;

BallLevelHelp::BallLevelHelp()
    : _levelCommon(std::make_unique<LevelCommon>()), _levelBoss(std::make_unique<LevelBoss>()) {}

BallLevelHelp::~BallLevelHelp() {
  // A newer spawner may have registered itself before this one is destroyed, and its registration
  // must survive.
  if (_current == this) _current = nullptr;
}

void BallLevelHelp::OnInit() {
  // Registered first, so this spawner can already be found through Current() while the level is
  // being set up.
  _current = this;
  VenomWalls::Ensure(VenomLayer());
  Init(G::venomLevelID, CurVenomLevelRow());
  _isStart = true;
}

void BallLevelHelp::Init(int curLevel, const VenomModuleLevelStruct& level) {
  if (PlayedVenomLevelType(level) == VenomLevelType::Boss)
    _curLevel = _levelBoss.get();
  else
    _curLevel = _levelCommon.get();
  _curLevel->SetLevelData(curLevel, level);
}

void BallLevelHelp::OnUpdate(float time) {
  if (_isStart && _curLevel) _curLevel->SetTimer(time);
}

void BallLevelHelp::OnPause() {
  _isStart = false;
  if (_curLevel) _curLevel->Pause();
}

void BallLevelHelp::OnResume() {
  _isStart = true;
  if (_curLevel) _curLevel->Continue();
}

void BallLevelHelp::OnStop() {
  _isStart = false;
  if (_curLevel) _curLevel->Stop();
}

// `_curLevel` stays set after the release; the level object itself lives until this spawner is
// destroyed.
void BallLevelHelp::ResleaseLevel() {
  if (_curLevel) {
    _curLevel->CleanAllBallList();
    _curLevel->Destroy();
  }
  _isStart = false;
}

std::vector<engine::Transform*> BallLevelHelp::GetBarrierTrans() const {
  return _curLevel ? _curLevel->GetBarrierTrans() : std::vector<engine::Transform*>{};
}

void BallLevelHelp::DestroyWithOutType(const std::vector<int>& kinds) {
  if (_curLevel) _curLevel->DestroyWithOutType(kinds);
}

void BallLevelHelp::OnIce(bool isIce) {
  if (_curLevel) _curLevel->OnIce(isIce);
}

void BallLevelHelp::Divide(glm::vec3 pos, const BallVO& vo) {
  if (_curLevel) _curLevel->Divide(pos, vo);
}

// Null when no level has been chosen yet, so callers need to check the result.
BarrierBase* BallLevelHelp::CreateOne(glm::vec3 pos, int id, float hitCount, int childFlag) {
  return _curLevel ? _curLevel->CreateOneBall(pos, id, hitCount, childFlag) : nullptr;
}

BarrierBase* BallLevelHelp::GiveBack(const BallVO& vo) {
  return _curLevel ? _curLevel->GiveBackBall(vo) : nullptr;
}

void BallLevelHelp::BossChangeColor(bool isSkill) {
  if (_curLevel) _curLevel->AllChangeColor(isSkill);
}
