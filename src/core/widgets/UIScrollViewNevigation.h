#pragma once
// Scrolls a vertical list so that an item comes into view, one frame after it is asked, once the
// list's layout has placed its items.
#include <glm/glm.hpp>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class UIScrollViewNevigation : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "UIScrollViewNevigation"; }

  VELMORA_BINDABLE(UIScrollViewNevigation)
  VELMORA_BIND(engine::ScrollRect*, scrollRect);
  VELMORA_BIND(engine::RectTransform*, viewport);
  VELMORA_BIND(engine::RectTransform*, content);

  void NevigateVertical(engine::RectTransform* item);
  // The world position of a rectangle's centre.
  static glm::vec3 ConvertLocalPosToWorldPos(const engine::RectTransform& target);

  void Update() override;

 private:
  void Scroll(const engine::RectTransform& item);
  engine::Handle<engine::RectTransform> pending_;
  unsigned long long askedFrame_ = 0;
};
