#pragma once
// A saved running total of a virus level's HP ("lvTotalHP"), grown a little from level to level.
// Kept for tuning; the level start plans from the wave groups' own totals instead.
#include "core/base/Singleton.h"

class LevelHpManager : public Singleton<LevelHpManager> {
 public:
  static constexpr const char* kKey = "lvTotalHP";

  // Reads the saved total (0 when missing) and brings it to the current level with the rate 1.01.
  void Init();
  // Levels 1 to 3 take their fixed totals; a later level multiplies the total by `rate` once for each
  // level number from 3 to the level before it. Saves.
  void ResetHp(float rate);
  // The total of the next level: the fixed ones for levels 1 to 3, else the total times a random
  // factor of 1.01 to 1.015 (1.001 to 1.005 on every fifth level and after more than two failures).
  // Saves.
  void SetNextLvTotalHP();
  float GetCurLvHp() const { return lvTotalHP; }
  void Save();

 private:
  friend Singleton<LevelHpManager>;
  LevelHpManager() = default;
  // The fixed total of levels 1 to 3, or false.
  static bool FixedHp(int level, float& hp);

  float lvTotalHP = 0;
};
