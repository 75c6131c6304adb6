/*
 * Releases a level's spawn list round by round through a small state machine and builds the
 * viruses that splits and other callers ask for. StartWith stores the plan, fills the pools and
 * enters Init; from then on UpdateSpawn drives the states, with NewInvading taking one record per
 * attempt. _levelProgress is the next record and _curLengh the running end of the current round,
 * both counted over the whole list. Objects come from the pools by way of GetVenomState, already
 * active, and must then be given their record.
 */
#include "battle/virus/LevelCommon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "battle/common/CoinManager.h"
#include "battle/common/EffectManager.h"
#include "battle/common/PlayerManager.h"
#include "battle/virus/LevelStartPlanner.h"
#include "battle/virus/ResourcePath.h"
#include "battle/virus/VenomBlaster.h"
#include "battle/virus/VenomCommon.h"
#include "battle/virus/VenomCopy.h"
#include "battle/virus/VenomHealer.h"
#include "battle/virus/VenomObstacle.h"
#include "battle/virus/VenomRegenerationer.h"
#include "battle/virus/VenomSlower.h"
#include "battle/virus/VenomSpawner.h"
#include "battle/virus/VenomSplasher.h"
#include "battle/virus/VenomSprinter.h"
#include "battle/virus/VenomTeamer.h"
#include "battle/virus/VenomTracker.h"
#include "core/audio/AudioManager.h"
#include "core/base/Notify.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "engine/log/Log.h"
#include "engine/mvc/Body.h"
#include "engine/tween/Tween.h"

using G = GameGlobalData;

namespace {

// The spawn record of one virus of table row `id` (none when the table has no such row).
const VenomStruct* VenomRow(int id) {
  const auto& rows = G::venomConifg();
  // Row ids count from 1: id 1 is the first row, while 0 and anything past the table give null.
  if (id < 1 || id > static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<std::size_t>(id - 1)];
}

}  // namespace

LevelCommon::LevelCommon() : screenH(UIViewManager::Instance().screenHeightHalf() / 9.6f) {}

void LevelCommon::SetLevelData(int curLevel, const VenomModuleLevelStruct& level) {
  LevelBase::SetLevelData(curLevel, level);
  LevelStartPlanner planner(screenH);
  LevelStartPlan plan = planner.Plan(curLevel, level);
  if (!plan.ok) return;  // the planner has said why; the machine is not started
  StartWith(std::move(plan.dataList), std::move(plan.rounds), plan.showBound);
}

void LevelCommon::StartWith(std::vector<BallVO> list, std::vector<int> rounds, int showBound) {
  _dataList = std::move(list);
  _rounds = std::move(rounds);
  // Later code relies on exactly three rounds: missing ones become empty and extra ones are
  // dropped. Rounds of 10 and 8 turn into 10, 8, 0.
  _rounds.resize(3, 0);
  _showBound = showBound;
  _listLength = static_cast<int>(_dataList.size());
  _levelProgress = 0;
  _roundsIndex = 0;
  _curLengh = 0;
  _curTime = _timeMax;
  _started = true;
  // Needs the list, the rounds and the bound set above, and must come before Init so that the
  // pools are full when releases begin.
  WarmStage();
  SetCurBattleType(MadeMonsterType::Init);
}

void LevelCommon::WarmStage() {
  WarmPools();
  // The coins of the largest round dying at once are pooled now, not while the stage is at its busiest.
  const int atOnce = *std::max_element(_rounds.begin(), _rounds.end());
  CoinManager::Instance().WarmCoins(CoinManager::MostFanCoins(atOnce), CoinManager::MostPlainCoins(atOnce));
  const auto drops =
      std::count_if(_dataList.begin(), _dataList.end(), [](const BallVO& vo) { return vo.HasItem == 1; });
  CoinManager::Instance().WarmPickups(static_cast<int>(drops));
  // The burst, the main gun's, the side weapons' and the special bullets' hits, the boss's burst.
  EffectManager::Instance().WarmActions({1, 2, 3, 4, 5, 6, 7});
  for (const char* sound : G::VenomDieSounds) AudioManager::Instance().PrepareSpeciSound(sound);
  AudioManager::Instance().PrepareSpeciSound(ResourcePath::GETCOIN);
  // Every shown virus may leave one coin fan, the boss three rings; each adds to the level's record.
  int shown = 0;
  for (const BallVO& vo : _dataList) shown += std::max(vo.ShowValue, 1);
  G::CoinInCurrentLevel.reserve(G::CoinInCurrentLevel.size() + static_cast<std::size_t>(shown) + 3);
  // Each death shakes the battle layer; the largest round may die at once.
  engine::Tween::ReserveShakes(atOnce, VenomCommon::kDeathShakeTime, VenomCommon::kDeathShakeVibrato);
  // One of each pickup kind may work at once.
  if (PlayerManager::HasInstance())
    PlayerManager::Instance().ItemsInEffect.reserve(ResourcePath::ITEM_LIST.size());
}

float LevelCommon::GetCurProgress() {
  // Before anything is counted there is nothing to divide by.
  if (G::NeedHitCount == 0) return 0;
  return static_cast<float>(G::HitCount) / static_cast<float>(G::NeedHitCount);
}

void LevelCommon::Pause() {
  LevelBase::Pause();
  // A second pause must not record GamePause as the state to return to, or Continue would leave
  // the machine paused for good.
  if (_curMadeMonsterType == MadeMonsterType::GamePause) return;
  _recodLastTyp = _curMadeMonsterType;
  _curMadeMonsterType = MadeMonsterType::GamePause;
}

void LevelCommon::Continue() {
  LevelBase::Continue();
  // Returns to the state recorded by the last Pause, so it belongs after one; the objects are
  // resumed first.
  SetCurBattleType(MadeMonsterType::GameResume);
}

void LevelCommon::Destroy() {
  LevelBase::Destroy();
  // UpdateSpawn has no branch for this state, so nothing more is released.
  SetCurBattleType(MadeMonsterType::GameOver);
}

void LevelCommon::SetCurBattleType(MadeMonsterType type) {
  int v = static_cast<int>(type);
  // Set before the switch because an entry step may change the state again. Init, for example,
  // calls StartInit, which moves on to Made; assigning afterwards would put Init back. GameResume
  // never lasts, as it is replaced at once by the recorded state.
  _curMadeMonsterType = type;
  if (v < 0 || v > 9) throw std::out_of_range("type");
  switch (type) {
    case MadeMonsterType::Init:
      StartInit();
      break;
    case MadeMonsterType::WaitNextRound:
      WaitNextRound();
      break;
    case MadeMonsterType::EndRound:
      EndRoundTips();
      break;
    case MadeMonsterType::GameResume:
      _curMadeMonsterType = _recodLastTyp;
      break;
    default:
      break;
  }
}

// The tests run in sequence, so one tick can pass through several states: a burst that ends goes
// straight into WaitMade with the same tick's time, and an attempt that meets the round's end can
// open the next round at once. A return to Made waits for the next tick, since that test comes
// first.
void LevelCommon::UpdateSpawn(float time) {
  if (!_started || _curMadeMonsterType == MadeMonsterType::GamePause) return;
  if (_curMadeMonsterType == MadeMonsterType::Made) MadeMonster(time);
  if (_curMadeMonsterType == MadeMonsterType::WaitMade) WaitMadeNext(time);
  if (_curMadeMonsterType == MadeMonsterType::EndRound) BossTip(time);
  if (G::ShowValue <= _showBound && _curMadeMonsterType == MadeMonsterType::WaitNextRound) {
    // WaitNextRound has already advanced the index. After the first round it is 1, below the last
    // index 2, and releasing goes on; after the second it is 2 and the tip comes first.
    int last = static_cast<int>(_rounds.size()) - 1;
    SetCurBattleType(_roundsIndex < last ? MadeMonsterType::Made : MadeMonsterType::EndRound);
  }
}

void LevelCommon::StartInit() {
  _curTime = 0;
  _madeId = 0;
  _curLengh += _rounds.empty() ? 0 : _rounds[static_cast<std::size_t>(_roundsIndex)];
  SetCurBattleType(MadeMonsterType::Made);
}

// Makes at most one attempt a tick. The moments in _testTime are measured from the start of the
// burst, so _curTime runs on between attempts and is cleared only after the fifth.
void LevelCommon::MadeMonster(float time) {
  _curTime += time;
  if (_curTime < _testTime[static_cast<std::size_t>(_madeId)]) return;
  NewInvading();
  // Advanced after the attempt: an attempt that found the round's end (which reset it to 0) leaves
  // 1, so every later round's first burst starts at its second moment.
  _madeId += 1;
  if (_madeId >= 5) {
    _curTime = 0;
    _madeId = 0;
    // This also replaces a MadeFinish set by the fifth attempt; the first attempt of the next
    // burst meets the end of the list again and sets it anew.
    SetCurBattleType(MadeMonsterType::WaitMade);
  }
}

void LevelCommon::WaitMadeNext(float time) {
  _curTime += time;
  if (_curTime < _nextTime) return;
  // The next burst measures its moments from zero.
  _curTime = 0;
  SetCurBattleType(MadeMonsterType::Made);
}

void LevelCommon::BossTip(float time) {
  _curTime += time;
  if (_curTime < bossTipTime) return;
  _curTime = 0;
  // The state changes before the notice goes out, and LevelBoss::BossTip reads that change as the
  // end of the tip.
  SetCurBattleType(MadeMonsterType::Made);
  notify::Send("BATTLE_VIEW_SHOWBOSSTIP", engine::mvc::Body(false));
}

// Runs on entering the state, before the shown count is tested. The end mark is cumulative: rounds
// of 10 and 8 move it from 10 to 18. An empty round leaves it in place, so that round's first
// attempt ends it.
void LevelCommon::WaitNextRound() {
  _curTime = 0;
  _madeId = 0;
  _roundsIndex += 1;
  if (_roundsIndex < static_cast<int>(_rounds.size()))
    _curLengh += _rounds[static_cast<std::size_t>(_roundsIndex)];
}

void LevelCommon::EndRoundTips() {
  engine::log::Info("virus level: last round");
  notify::Send("BATTLE_VIEW_SHOWBOSSTIP", engine::mvc::Body(true));
}

void LevelCommon::NewInvading() {
  int i = _levelProgress;
  // Tested before the round's end because after the last record both conditions can hold, and the
  // list's end has to win.
  if (i >= _listLength) {
    SetCurBattleType(MadeMonsterType::MadeFinish);
  } else if (i >= _curLengh) {
    SetCurBattleType(MadeMonsterType::WaitNextRound);
  } else {
    const BallVO& vo = _dataList[static_cast<std::size_t>(i)];
    if (BarrierBase* b = GetVenomState(vo.Type)) {
      b->SetParent(VenomLayer());
      b->Spawn(vo);
    }
    // Moves on even when no object could be had, so a record that cannot be built does not hold up
    // its round.
    _levelProgress += 1;
  }
}

template <class F>
BarrierBase* LevelCommon::ForKind(int kind, F&& f) {
  // For a kind outside the table this is the empty text; the default case below ignores it and
  // uses the common virus's own path.
  const std::string& path = GetVenomPath(kind);
  switch (static_cast<Venom>(kind)) {
    case Venom::Healer:
      return f.template operator()<VenomHealer>(path);
    case Venom::Slower:
      return f.template operator()<VenomSlower>(path);
    case Venom::Spawner:
      return f.template operator()<VenomSpawner>(path);
    case Venom::Tracker:
      return f.template operator()<VenomTracker>(path);
    case Venom::Rengenerationer:
      return f.template operator()<VenomRegenerationer>(path);
    case Venom::Splasher:
      return f.template operator()<VenomSplasher>(path);
    case Venom::Sprinter:
      return f.template operator()<VenomSprinter>(path);
    case Venom::Blaster:
      return f.template operator()<VenomBlaster>(path);
    case Venom::Obstacle:
      return f.template operator()<VenomObstacle>(path);
    case Venom::Teamer:
      return f.template operator()<VenomTeamer>(path);
    case Venom::Copy:
      return f.template operator()<VenomCopy>(path);
    default:
      return f.template operator()<VenomCommon>(GetVenomPath(static_cast<int>(Venom::Common)));
  }
}

// The object returned is already active and may carry the data of its last use, so callers follow
// up with Spawn, Divide or Rejoin. Null when no object of the class could be had.
BarrierBase* LevelCommon::GetVenomState(int kind) {
  return ForKind(kind, [this]<class T>(const std::string& path) -> BarrierBase* { return GetBall<T>(path); });
}

// Walks the list once, round by round. With rounds of 10, 8 and 5, a bound of 3 and every virus
// worth 1, the rounds give 10, 3 + 8 = 11 and 3 + 5 = 8, so the answer is 11. The first round
// starts on an empty field and adds no bound.
int LevelCommon::MostShownAtOnce() const {
  // A round is released once the shown count is down to the bound.
  int most = 0, round = 0, at = 0;
  for (int count : _rounds) {
    int shown = 0;
    for (int i = 0; i < count && at < _listLength; ++i, ++at)
      shown += std::max(_dataList[static_cast<std::size_t>(at)].ShowValue, 1);
    most = std::max(most, (round++ == 0 ? 0 : _showBound) + shown);
  }
  return most;
}

void LevelCommon::WarmPools() {
  // Every shown virus is at most one object; a split takes its two children from the pool while the
  // parent is still in play, so one more object than the shown count.
  std::array<int, 12> shownOfKind{};
  for (const BallVO& vo : _dataList) {
    // Kinds outside the table count as common, matching the default case of ForKind, so the pool
    // warmed is the one a release will use.
    int kind = vo.Type >= 0 && vo.Type < static_cast<int>(shownOfKind.size()) ? vo.Type : 0;
    shownOfKind[static_cast<std::size_t>(kind)] += std::max(vo.ShowValue, 1);
  }
  // Virtual, so a boss stage sizes its pools by the batch rule.
  const int most = MostShownAtOnce();
  for (std::size_t kind = 0; kind < shownOfKind.size(); ++kind) {
    if (shownOfKind[kind] == 0) continue;
    // A kind worth 20 in the list while 11 can be shown at once gets 12 objects.
    const int count = std::min(shownOfKind[kind], most) + 1;
    ForKind(static_cast<int>(kind), [&]<class T>(const std::string& path) -> BarrierBase* {
      WarmBall<T>(path, count);
      return nullptr;
    });
  }
}

// Puts a virus back in play from its own record. _levelProgress stays as it is, so the spawn list
// is not touched.
BarrierBase* LevelCommon::GiveBackBall(const BallVO& vo) {
  auto* v = dynamic_cast<VenomCommon*>(GetVenomState(vo.Type));
  if (!v) return nullptr;
  v->SetParent(VenomLayer());
  v->Rejoin(vo);
  return v;
}

void LevelCommon::Divide(glm::vec3 pos, const BallVO& p) {
  const VenomStruct* v = VenomRow(p.DivideID);
  if (!v) {
    engine::log::Error("BarrierConfigStruct data is null:" + std::to_string(p.DivideID));
    return;
  }
  float half = p.HitCount * 0.5f;
  // The fraction of the half goes to the first child and comes off the second, which keeps the
  // sum: 7 hits give 4 and 3, and 6 give 3 and 3. Below 2 hits both children get 1.
  float f = half - std::floor(half);
  if (half < 1) half = 1, f = 0;
  for (int child = 0; child < 2; ++child) {
    float s = child == 0 ? 1.0f : -1.0f;
    auto* obj = dynamic_cast<VenomCommon*>(GetVenomState(p.Type));
    if (!obj) continue;
    obj->SetParent(VenomLayer());
    BallVO vo;
    vo.InitPos = glm::vec3(pos.x, pos.y, 0.0f);
    vo.BallID = p.DivideID;
    vo.Type = p.Type;
    vo.DivideCount = v->DivideCount;
    // Numbers the children like a binary tree: a parent of 3 has children 6 and 7.
    vo.DivideValue = 2 * p.DivideValue + child;
    vo.HitCount = half + s * f;
    vo.Dir = static_cast<int>(s);
    vo.RatateSpeed = static_cast<float>(v->RotateSpeed);
    vo.MoveSpeed = static_cast<float>(v->MoveSpeed);
    vo.Scale = static_cast<float>(v->Scale);
    vo.HitEffect = static_cast<float>(v->HitEffect);
    vo.BombScale = static_cast<float>(v->BombScale);
    vo.Shake = static_cast<float>(v->Shake);
    vo.ShowValue = v->ShowValue;
    // Comes from the child's own row, so the next split looks up the next row in the chain. Type,
    // coins, item flag and child flag are handed down from the parent.
    vo.DivideID = v->DivideID;
    vo.CoinDatas = p.CoinDatas;
    vo.HasItem = p.HasItem;
    vo.ChildFlag = p.ChildFlag;
    vo.isLaserHit = p.isLaserHit;
    obj->Divide(vo);
    // Called after Divide so that the child already has its record.
    obj->SetDivideSpeed();
  }
}

// Brings in a virus outside the spawn list: neither _levelProgress nor a boss stage's batch counts
// it. An unknown id is logged, and the virus is then spawned from the default record with the
// given position, id and hit count.
BarrierBase* LevelCommon::CreateOneBall(glm::vec3 pos, int id, float hitCount, int childFlag) {
  BallVO vo;
  vo.InitPos = glm::vec3(pos.x, pos.y, 0.0f);
  vo.BallID = id;
  vo.HitCount = hitCount;
  if (const VenomStruct* v = VenomRow(id)) {
    G::SetNeedHitCount(v->DivideCount);
    vo = MakeBallVO(*v, id, hitCount, vo.InitPos, false);
    // MakeBallVO replaces the whole record, so the flag has to be set after it.
    vo.ChildFlag = childFlag;
  } else {
    engine::log::Error("BarrierConfigStruct data is null:" + std::to_string(id));
  }
  BarrierBase* b = GetVenomState(vo.Type);
  if (!b) return nullptr;
  b->SetParent(VenomLayer());
  b->Spawn(vo);
  return b;
}
