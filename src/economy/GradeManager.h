#pragma once
// The store-rating gate. (Seam: a won battle marks it and the board asks it; the dialog arrives with
// the feature.)
#include "core/base/Singleton.h"

namespace Tindrel {

class GradeManager : public Singleton<GradeManager> {
 public:
  bool winLv = false;
  void GradeShowWin() {}
  void GradeShowLevelType() {}

 private:
  friend Singleton<GradeManager>;
  GradeManager() = default;
};

}  // namespace Tindrel
