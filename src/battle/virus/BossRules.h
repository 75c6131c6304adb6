#pragma once
// The rules of the virus bosses and their stage that hold no objects, kept apart so they can be
// checked on their own: the timed phases of an attack, the step to the next behaviour entry and the
// batch rule of the boss stage.
#include <vector>

#include "data/records/VenomBossSkillConfigStruct.h"

namespace boss {

// The boss kinds (BossType of a boss record); each attacks with the skill type of the same number
// plus one (Move is 1 for all).
enum class Kind { SelfSpeed = 1, SpeedUp = 2, AddBig = 3, Missile = 4, Shield = 5 };
constexpr int kSkillMove = 1;
constexpr bool IsKind(int bossType) {
  return bossType >= 1 && bossType <= 5;
}
// The skill type of the attack of `kind`: Sprint 2, SpeedUp 3, AddBig 4, Missile 5, Shield 6.
constexpr int OwnSkill(Kind kind) {
  return static_cast<int>(kind) + 1;
}

// An attack runs warning (d), skill (p), hold (s), return (p), then finishes; the missile has no hold
// and no return and finishes at d + p.
enum class Phase { Warning, Skill, Hold, Return, Finish };
struct PhaseTimes {
  float d = 1, p = 1, s = 1;
  bool holdAndReturn = true;
};
// The phase lengths of the attack of `kind` from its skill record.
PhaseTimes PhasesFor(Kind kind, const VenomBossSkillConfigStruct& record);
// The phase at `c` seconds into the attack.
Phase PhaseAt(const PhaseTimes& t, float c);
// The seconds after which the attack finishes.
float AttackLength(const PhaseTimes& t);

// What applying a behaviour entry does to the machine.
enum class Change { Attack, Move, Stay };
struct SkillStep {
  int index = 0;      // the entry in force (wrapped to 0 at the end of the list)
  int skillType = 0;  // its skill type, 0 when the entry names no skill record
  Change change = Change::Stay;
  const VenomBossSkillConfigStruct* record = nullptr;  // its skill record, or none
};
// Applies entry `index` of the behaviour list: an index at or past the end wraps to 0; the entry's
// id is a 1-based row of `skills`. An entry of the boss's own skill type attacks, a Move entry
// moves, anything else (another boss's skill, an id outside the table, an empty list) stays.
SkillStep ApplyEntry(const std::vector<int>& behaviour, int index, Kind kind,
                     const std::vector<VenomBossSkillConfigStruct>& skills);

// The boss stage releases in batches: once the shown value released since the last batch pause
// reaches the limit it pauses until the shown count is down to the resume mark.
constexpr int kBatchLimit = 25;
constexpr int kBatchResume = 15;
// Adds a released virus's shown value to the batch; true when the batch is full now (the sum then
// starts again from 0).
bool AddToBatch(int& curValue, int showValue);
// What a paused batch does this tick: wait, release again, or finish (the boss is dead).
enum class BatchResume { Wait, Release, Finish };
BatchResume BatchRule(int shownCount, bool bossDead);

}  // namespace boss
