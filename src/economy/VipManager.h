#pragma once
// The VIP level and the videos counted towards the next one, with the rows of the Vip table (found by
// their level). Nothing in the game counts videos towards it yet, so the saved level only selects
// the row whose offline minutes can lengthen the offline limit.
#include "core/base/Singleton.h"
#include "data/records/VipStruct.h"

class VipManager : public Singleton<VipManager> {
 public:
  static constexpr const char* kLvKey = "Viplv";
  static constexpr const char* kProgressKey = "VipProgress";
  static constexpr float kBarWidth = 550;

  int progress = 0;
  int lv = 0;

  void Init();
  void Save() const;
  int GetProgress() const { return progress; }
  int GetLv() const { return lv; }
  // The first row of that level; the table's first row when none has it.
  static const VipStruct& GetJsonByLv(int level);
  // The top level: no row has the level after this one.
  bool IsMaxLv() const;
  void AddProgress();
  float GetEarningBuff() const;
  // The offline limit of this level, in seconds.
  int GetOfflineBuff() const;
  // The width of the progress bar towards the next level, 0 to kBarWidth; full at the top level.
  float BarWidth() const;

 private:
  friend Singleton<VipManager>;
  VipManager() = default;
};
