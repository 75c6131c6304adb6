/*
 * Level 7 reads text 77 as its detail and 127 as its name; a level such as 0 or 51 gets the
 * reminder without asking the text source.
 */
#include "data/PlaneConfig.h"

namespace Tindrel {

namespace {
bool HasText(int lv) {
  return lv >= 1 && lv <= 50;
}
}  // namespace

std::string PlaneConfig::GetPlaneDetail(int lv) {
  if (!HasText(lv)) return "需要修改对应配置表的描述";
  return Text(lv + 70);
}

std::string PlaneConfig::GetPlaneName(int lv) {
  if (!HasText(lv)) return "需要修改对应配置表的飞机名字";
  return Text(lv + 120);
}

}  // namespace Tindrel
