#include "core/widgets/UIItemIcon.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"

void UIItemIcon::AppendChild(engine::Object& tran) {
  tran.transform().SetParent(&object());
  tran.transform().SetAsLastSibling();
  engine::RectTransform::Of(tran).SetAnchoredPosition(GetAnchoredPos(tran.transform().GetSiblingIndex()));
}

void UIItemIcon::Update() {
  float t = std::clamp(engine::Runtime::Current().time().deltaTime() * ApproachSpeed, 0.0f, 1.0f);
  for (std::size_t i = 0; i < transform().childCount(); ++i) {
    auto& rect = engine::RectTransform::Of(*transform().GetChild(i));
    glm::vec2 cur = rect.anchoredPosition();
    rect.SetAnchoredPosition(cur + (GetAnchoredPos(static_cast<int>(i)) - cur) * t);
  }
}
