#pragma once
// Localised plane texts by plane level: details are texts 71..120, names texts 121..170, one per
// level 1..50. A level outside 1..50 gives a fixed reminder that the table lacks that text.
#include <string>

#include "core/base/Singleton.h"

namespace Tindrel {

class PlaneConfig : public Singleton<PlaneConfig> {
  friend Singleton<PlaneConfig>;

 public:
  std::string GetPlaneDetail(int lv);
  std::string GetPlaneName(int lv);

 private:
  PlaneConfig() = default;
};

}  // namespace Tindrel
