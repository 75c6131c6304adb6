/*
 * Turns skill records into phase lengths, reads the current phase and total length back from them,
 * picks the next behaviour entry and paces releases, working only on the arguments passed in.
 */
#include "battle/virus/BossRules.h"

namespace boss {

PhaseTimes PhasesFor(Kind kind, const VenomBossSkillConfigStruct& r) {
  switch (kind) {
    case Kind::SelfSpeed:
      return {1, 1, 1, true};
    case Kind::SpeedUp:
      return {static_cast<float>(r.SpeedDelayTime), 0.5f, static_cast<float>(r.SpeedContinuous), true};
    case Kind::AddBig:
      return {static_cast<float>(r.BigDelay), 0.5f, static_cast<float>(r.BigContinuous), true};
    case Kind::Missile:
      return {static_cast<float>(r.MissileDelay), 1.7f, 0, false};
    case Kind::Shield:
      return {static_cast<float>(r.ShieldDelay), 0.5f, static_cast<float>(r.ShieldContinuous), true};
  }
  return {};
}

// A boundary time belongs to the later phase. With d 2, p 0.5 and s 3, Skill starts at 2, Hold at
// 2.5, Return at 5.5 and Finish at 6.
Phase PhaseAt(const PhaseTimes& t, float c) {
  if (c < t.d) return Phase::Warning;
  if (c < t.d + t.p) return Phase::Skill;
  if (!t.holdAndReturn) return Phase::Finish;
  if (c < t.d + t.p + t.s) return Phase::Hold;
  if (c < t.d + 2 * t.p + t.s) return Phase::Return;
  return Phase::Finish;
}

float AttackLength(const PhaseTimes& t) {
  return t.holdAndReturn ? t.d + 2 * t.p + t.s : t.d + t.p;
}

SkillStep ApplyEntry(const std::vector<int>& behaviour, int index, Kind kind,
                     const std::vector<VenomBossSkillConfigStruct>& skills) {
  SkillStep step;
  if (behaviour.empty()) return step;
  step.index = index >= static_cast<int>(behaviour.size()) || index < 0 ? 0 : index;
  int id = behaviour[static_cast<std::size_t>(step.index)];
  if (id < 1 || id > static_cast<int>(skills.size())) return step;
  // Points into the caller's vector, so it holds only while `skills` is neither resized nor
  // destroyed.
  step.record = &skills[static_cast<std::size_t>(id - 1)];
  step.skillType = step.record->SkillType;
  if (step.skillType == OwnSkill(kind))
    step.change = Change::Attack;
  else if (step.skillType == kSkillMove)
    step.change = Change::Move;
  return step;
}

bool AddToBatch(int& curValue, int showValue) {
  curValue += showValue;
  if (curValue < kBatchLimit) return false;
  // The excess is dropped, not carried over: 20 plus 8 gives 28, returns true and restarts at 0,
  // not 3.
  curValue = 0;
  return true;
}

BatchResume BatchRule(int shownCount, bool bossDead) {
  // Checked before the boss's death, so a dead boss with 16 shown still waits; at 15 it finishes.
  if (shownCount > kBatchResume) return BatchResume::Wait;
  return bossDead ? BatchResume::Finish : BatchResume::Release;
}

}  // namespace boss
