#pragma once
// When the store-rating dialog opens: on the return to the board after a win that leaves the player
// at virus level 15, and after the first gold level and the first endless run (won or lost), until
// the dialog has been answered and only when the game has a store page.
#include "core/base/Singleton.h"

namespace Tindrel {

class GradeManager : public Singleton<GradeManager> {
 public:
  static constexpr const char* kGoldKey = "isFirstFinishGoldLv";
  static constexpr const char* kEndlessKey = "isFirstFinishEndlessLv";
  static constexpr int kWinLevel = 15;
  int isFirstFinishGoldLv = 1;
  int isFirstFinishEndlessLv = 1;
  bool winLv = false;

  void Init();
  void Save() const;
  bool IsGrade() const { return true; }
  void GradeShowWin();
  void GradeShowLevelType();

 private:
  friend Singleton<GradeManager>;
  GradeManager() = default;
  static void Open();
};

}  // namespace Tindrel
