#pragma once
// The dots under a carousel, one per page, the current one in the highlight colour. Dots are made
// from the first one as needed and kept; dots beyond the page count are hidden.
#include <glm/glm.hpp>
#include <vector>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

class UIPagePoint : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "UIPagePoint"; }

  VELMORA_BINDABLE(UIPagePoint)
  VELMORA_BIND(engine::Image*, imgPoint);

  virtual void OnInit(int pointCount);
  virtual void SetSelectState(int selectIndex, bool isSelect);

  const std::vector<engine::Image*>& dots() const { return _list; }

 private:
  std::vector<engine::Image*> _list;
  glm::vec4 _selectColor{255 / 255.0f, 219 / 255.0f, 50 / 255.0f, 1.0f};
  glm::vec4 _unSelectColor{169 / 255.0f, 169 / 255.0f, 169 / 255.0f, 1.0f};
};
