#pragma once
// Localised plane texts by plane level: details are texts 71..120, names texts 121..170, one per
// level 1..50. A level outside 1..50 gives a fixed reminder that the table lacks that text.
#include <functional>
#include <string>

#include "core/base/Singleton.h"

namespace Tindrel {

class PlaneConfig : public Singleton<PlaneConfig> {
  friend Singleton<PlaneConfig>;

 public:
  // The numbered texts of the chosen language. The language is chosen above data, so LanguageManager
  // passes them down from its Init at start-up; until then every plane text of a level 1..50 is "".
  using Texts = std::function<std::string(int number)>;
  void SetTexts(Texts texts) { texts_ = std::move(texts); }

  std::string GetPlaneDetail(int lv);
  std::string GetPlaneName(int lv);

 private:
  PlaneConfig() = default;
  std::string Text(int number) const { return texts_ ? texts_(number) : std::string(); }

  Texts texts_;
};

}  // namespace Tindrel
