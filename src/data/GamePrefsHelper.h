#pragma once
// Typed accessors of the saved game, one pair per key, over the game's store. A saved value that is
// corrupt or out of range (a plane id past the table, a negative count, a time text that is not a
// number) reads as its default, with a warning; the other keys are unaffected. The level and the
// virus level are the exception: past the end of a table shortened since the save they are held at
// its end, so the player keeps the progress.
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "data/GamePrefs.h"

class GamePrefsHelper : public Singleton<GamePrefsHelper> {
  friend Singleton<GamePrefsHelper>;

 public:
  GamePrefs prefs;

  double GetGold();
  void SetGold(double v);
  float GetDiamond();
  void SetDiamond(float v);
  int GetUnlockID();
  // Writes only a larger id: the highest plane reached never goes down.
  void SetUnlockID(int v);
  int GetCurPlaneID();
  void SetCurPlaneID(int v);
  bool GetSound();
  void SetSound(bool v);
  bool GetShake();
  void SetShake(bool v);
  float GetSpeedUpRate();
  void SetSpeedUpRate(float v);
  double GetSpeedUpTime();
  void SetSpeedUpTime(double v);
  int GetLevelID();
  void SetLevelID(int v);
  // The level rate is never stored: every run starts it at 0 and the first battle computes it.
  float GetLevelDynamicRate();
  void SetLevelDynamicRate(float r);
  std::vector<int> GetPlaneGift();
  void SetPlaneGift(const std::vector<int>& v);
  std::vector<int> GetPlaneAirdropGift();
  void SetPlaneAirdropGift(const std::vector<int>& v);
  int GetGoldLevelFreeCount();
  void SetGoldLevelFreeCount(int v);
  double GetGoldLevelRefreshTime();
  void SetGoldLevelRefreshTime(double v);
  bool GetFirstGoldLevel();
  void SetFirstGoldLevel(bool v);
  int GetPlayerNewGuideIndex();
  void SetPlayerNewGuideIndex(int v);
  int GetMaxLevel();
  void SetMaxLevel(int v);
  int GetLuckDrawFreeCount();
  void SetLuckDrawFreeCount(int v);
  double GetLuckDrawRefreshTime();
  void SetLuckDrawRefreshTime(double v);
  std::vector<int> GetBoughtSceneIDs();
  void SetBoughtSceneIDs(const std::vector<int>& v);
  int GetEndlessFreeCount();
  void SetEndlessFreeCount(int v);
  int GetEndlessVideoCount();
  void SetEndlessVideoCount(int v);
  bool GetFirstEndless();
  void SetFirstEndless(bool v);
  float GetEndlessBestDistance();
  void SetEndlessBestDistance(float v);
  int GetLevelFialCount();
  void SetLevelFialCount(int v);
  bool GetGradeGP();
  void SetGradeGP(bool v);
  int GetMergeAutoTime();
  void SetMergeAutoTime(int v);
  bool GetAirPlaneFree();
  void SetAirPlaneFree(bool v);
  bool GetSupplyBoxFree();
  void SetSupplyBoxFree(bool v);
  bool GetPlaneLevelUpFree();
  void SetPlaneLevelUpFree(bool v);
  int GetVenomLevelID();
  void SetVenomLevelID(int v);

 private:
  GamePrefsHelper();
};
