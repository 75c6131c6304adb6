/*
 * Plain data for one Json/BossSkillConfig row, with numbers starting at 0. Since the lookup goes
 * by ID, the position of a row carries no meaning.
 */
#pragma once
// A cube boss skill; found by ID.
#include "engine/json/Record.h"

struct BossSkillConfigStruct {
  int ID{};
  int SkillType{};
  double SkillDuration{};
  double MoveSpeed{};
  double CubeDelay{};
  int CubeRow{};
  int CubeNums{};
  double CubeHpRate{};
  double CubeSpeed{};
  double SprintDelay{};
  double SprintSpeed{};
};
VELMORA_RECORD(BossSkillConfigStruct, ID, SkillType, SkillDuration, MoveSpeed, CubeDelay, CubeRow, CubeNums,
               CubeHpRate, CubeSpeed, SprintDelay, SprintSpeed)
