#pragma once
// A runtime with a 1080 x 1920 screen, the main camera at (0, 0, -10) and a root canvas.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/Object.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace uitest {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    rt.Get<engine::Screen>().SetSize(1080, 1920);
    camera = &engine::Object::Create("MainCamera");
    camera->tag = "MainCamera";
    camera->transform().localPosition = {0, 0, -10};
    camera->AddComponent<engine::Camera>();
    root = &engine::Object::Create("MainCanvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    rt.Get<engine::EventSystem>();
  }

  // A canvas layer stretched over the root canvas with its own sorting order.
  engine::Object& Layer(const std::string& name, int order) {
    engine::Object& o = engine::Object::Create(name, root);
    engine::RectTransform::Of(o).Stretch();
    auto& c = o.AddComponent<engine::Canvas>();
    c.SetOverrideSorting(true);
    c.SetSortingOrder(order);
    return o;
  }

  // A rectangle of `size` canvas units centred `at` from its parent's centre.
  static engine::Object& Box(const std::string& name, engine::Object& parent, glm::vec2 size,
                             glm::vec2 at = {0, 0}) {
    engine::Object& o = engine::Object::Create(name, &parent);
    auto& r = engine::RectTransform::Of(o);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(at);
    return o;
  }

  void Tap(glm::vec2 p) {
    input().Press(p);
    input().Release(p);
    rt.StepFrames(1);
  }
  engine::PointerInput& input() { return rt.Get<engine::PointerInput>(); }
  engine::EventSystem& events() { return rt.Get<engine::EventSystem>(); }

  engine::Runtime rt;
  engine::Object* camera = nullptr;
  engine::Object* root = nullptr;
};

// The screen pixel of a canvas point given from the canvas centre, on a 1080 x 1920 screen.
inline glm::vec2 Px(float x, float y) {
  return {540.0f + x, 960.0f + y};
}

}  // namespace uitest
