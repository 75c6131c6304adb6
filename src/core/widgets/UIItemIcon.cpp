/*
 * Places icons by their rank among the shown children, not by child index: AppendChild puts a
 * newcomer straight into the last slot, and Update pulls the shown icons towards theirs.
 */
#include "core/widgets/UIItemIcon.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"

void UIItemIcon::AppendChild(engine::Object& tran) {
  tran.transform().SetParent(&object());
  tran.transform().SetAsLastSibling();
  tran.SetActive(true);
  int slot = 0;
  // Stops before the newcomer, which is last: behind two shown icons and a hidden one it takes
  // slot 2.
  for (std::size_t i = 0; i + 1 < transform().childCount(); ++i)
    if (transform().GetChild(i)->activeSelf()) ++slot;
  engine::RectTransform::Of(tran).SetAnchoredPosition(GetAnchoredPos(slot));
}

void UIItemIcon::Update() {
  float t = std::clamp(engine::Runtime::Current().time().deltaTime() * ApproachSpeed, 0.0f, 1.0f);
  int slot = 0;
  for (std::size_t i = 0; i < transform().childCount(); ++i) {
    engine::Object& child = *transform().GetChild(i);
    if (!child.activeSelf()) continue;
    auto& rect = engine::RectTransform::Of(child);
    glm::vec2 cur = rect.anchoredPosition();
    rect.SetAnchoredPosition(cur + (GetAnchoredPos(slot++) - cur) * t);
  }
}
