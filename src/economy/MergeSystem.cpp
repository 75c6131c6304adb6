/*
 * Holds the board's set-up data and drives its looping step timer. The Init calls only store what
 * they are given or build the tip and gift managers from it; stepping begins with Start, and pause
 * and resume do nothing before that.
 */
#include "economy/MergeSystem.h"

#include "core/GameUtils.h"
#include "engine/Runtime.h"

MergeSystem::~MergeSystem() {
  // The timer's callback captures this, so it must not outlive the board.
  if (_timer && engine::Runtime::HasCurrent()) engine::Runtime::Current().timers().Cancel(_timer);
}

void MergeSystem::InitEarningTip(engine::Transform& parent) {
  _earingTipMgr = std::make_unique<EarningTipMgr>(parent);
}

void MergeSystem::Init(engine::Transform& parent, std::vector<MergeTargetData> datas) {
  _parent = &parent;
  _datas = std::move(datas);
}

void MergeSystem::InitGift(std::vector<MergeGiftData> datas, std::unique_ptr<PlaneMGiftHelper> helper) {
  _giftMgr = std::make_unique<MergeGiftMgr>(std::move(datas), std::move(helper));
}

void MergeSystem::Start() {
  auto& timers = engine::Runtime::Current().timers();
  // A second Start replaces the timer, so the board is never stepped twice.
  if (_timer) timers.Cancel(_timer);
  engine::TimerOptions options;
  options.isLooped = true;
  _timer = timers.Register(
      UPDATE_STEP, [this] { OnUpdate(engine::Runtime::Current().time().deltaTime()); }, options);
}

void MergeSystem::OnPause() {
  if (_timer) engine::Runtime::Current().timers().Pause(_timer);
}

void MergeSystem::OnResume() {
  if (_timer) engine::Runtime::Current().timers().Resume(_timer);
}

bool MergeSystem::isRunning() const {
  // A paused timer still counts as running.
  return _timer && !engine::Runtime::Current().timers().IsDone(_timer);
}

bool MergeSystem::isPaused() const {
  return _timer && engine::Runtime::Current().timers().IsPaused(_timer);
}

float MergeSystem::GetTargetCost(int id) const {
  // Ids start at 1 and follow row order: id 3 reads row index 2. Ids outside the table cost 0.
  if (id < 1 || id > static_cast<int>(_datas.size())) return 0.0f;
  return GameUtils::UnitToFloat(_datas[id - 1].goldCost);
}
