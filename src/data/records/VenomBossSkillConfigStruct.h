/*
 * Plain data for one Json/VenomBossSkillConfig row, with fields for several skill types side by
 * side and numbers starting at 0. Unlike the cube boss skills, these are found by position: skill
 * id 4 must be the fourth row.
 */
#pragma once
// A virus boss skill; row id-1.
#include "engine/json/Record.h"

struct VenomBossSkillConfigStruct {
  int ID{};
  int SkillType{};
  double SkillDuration{};
  double MoveSpeed{};
  double SprintDelay{};
  double SprintSpeed{};
  double SpeedDelayTime{};
  double SpeedUp{};
  double SpeedContinuous{};
  double BigDelay{};
  double BigScale{};
  double BigContinuous{};
  double MissileDelay{};
  double MissileSpeed{};
  double ShieldDelay{};
  double ShieldContinuous{};
};
VELMORA_RECORD(VenomBossSkillConfigStruct, ID, SkillType, SkillDuration, MoveSpeed, SprintDelay, SprintSpeed,
               SpeedDelayTime, SpeedUp, SpeedContinuous, BigDelay, BigScale, BigContinuous, MissileDelay,
               MissileSpeed, ShieldDelay, ShieldContinuous)
