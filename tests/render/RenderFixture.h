#pragma once
// The test templates (assets/Test/ui_render and world_render) on a 1080 x 1920 screen with the main
// camera at (0, 0, -10), drawn by the scene renderer into an offscreen frame. Pixel checks look at
// regions and colours worked out from the object tree, never at whole images.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/anim/AnimTypes.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Region.h"
#include "engine/render/SceneRenderer.h"
#include "engine/res/Templates.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/sprite/SpriteTypes.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTypes.h"

namespace rendertest {

using engine::render::PixelRect;

inline constexpr glm::vec4 kBackground{engine::render::SceneRenderer::kBackground.r / 255.0f,
                                       engine::render::SceneRenderer::kBackground.g / 255.0f,
                                       engine::render::SceneRenderer::kBackground.b / 255.0f, 1.0f};

// Whether a pixel is within `tolerance` (out of 255) of a colour on each of red, green and blue.
inline bool Near(glm::u8vec4 px, glm::vec4 c, int tolerance = 4) {
  glm::ivec3 want = glm::ivec3(glm::round(glm::vec3(c) * 255.0f));
  glm::ivec3 got(px.x, px.y, px.z);
  glm::ivec3 d = glm::abs(want - got);
  return d.x <= tolerance && d.y <= tolerance && d.z <= tolerance;
}

inline std::string Show(glm::u8vec4 px) {
  return "(" + std::to_string(px.x) + ", " + std::to_string(px.y) + ", " + std::to_string(px.z) + ")";
}

// Where the object tree says a UI rectangle is, in the pixels of a frame of the screen's size
// (origin top left).
inline PixelRect ScreenRect(engine::Runtime& rt, engine::Object& o) {
  auto corners = engine::RectTransform::Of(o).GetWorldCorners();
  engine::View view = rt.Get<engine::Screen>().mainView();
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (auto& c : corners) {
    glm::vec2 p = view.WorldToScreen(c);
    p.y = view.screenSize.y - p.y;
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  glm::ivec2 a = glm::ivec2(glm::round(lo)), b = glm::ivec2(glm::round(hi));
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}
// Where a world point is drawn, in the same pixels.
inline glm::ivec2 ScreenPixel(engine::Runtime& rt, glm::vec3 world) {
  engine::View view = rt.Get<engine::Screen>().mainView();
  glm::vec2 p = view.WorldToScreen(world);
  return glm::ivec2(glm::round(glm::vec2(p.x, view.screenSize.y - p.y)));
}

// How many pixels of a rectangle pass a test.
template <class Test>
int Count(engine::render::Offscreen& frame, PixelRect r, Test test) {
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) n += test(frame.Pixel(x, y)) ? 1 : 0;
  return n;
}

class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() {
    engine::RegisterUiTypes();
    engine::RegisterAnimTypes();
    engine::RegisterSpriteTypes();
    rt.Get<engine::Screen>().SetSize(1080, 1920);
    engine::Object& camera = engine::Object::Create("MainCamera");
    camera.tag = "MainCamera";
    camera.transform().localPosition = {0, 0, -10};
    camera.AddComponent<engine::Camera>();
    engine::Object& canvas = engine::Object::Create("MainCanvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::Object& layer = engine::Object::Create("LayerUI_20", &canvas);
    engine::RectTransform::Of(layer).Stretch();
    uiLayer = &layer.AddComponent<engine::Canvas>();
    uiLayer->SetOverrideSorting(true);
    uiLayer->SetSortingOrder(20);
    rt.Get<engine::EventSystem>();
    ui = Build("Test/ui_render", &layer);
    world = Build("Test/world_render", nullptr);
    rt.StepFrames(1);
  }

  engine::Object* Build(const std::string& path, engine::Object* parent) {
    auto made = rt.Get<engine::res::Templates>().TryInstantiate(path, parent);
    EXPECT_TRUE(made.object) << made.error;
    return made.object;
  }

  engine::Object& UiPart(const std::string& path) {
    engine::Object* o = ui ? ui->Find(path) : nullptr;
    if (!o) throw std::runtime_error("no object " + path + " in the UI template");
    return *o;
  }
  engine::Object& WorldPart(const std::string& path) {
    engine::Object* o = world ? world->Find(path) : nullptr;
    if (!o) throw std::runtime_error("no object " + path + " in the world template");
    return *o;
  }

  PixelRect Where(engine::Object& o) { return ScreenRect(rt, o); }
  glm::ivec2 WhereOrigin(engine::Object& o) { return ScreenPixel(rt, o.transform().position()); }

  // Draws the scene into a fresh frame of that size.
  engine::render::Offscreen& Draw(int width = 1080, int height = 1920) {
    painter.reset();  // it draws into the old frame
    frame = std::make_unique<engine::render::Offscreen>(width, height);
    painter = std::make_unique<engine::render::SceneRenderer>(frame->renderer());
    painter->Draw(rt);
    return *frame;
  }

  glm::u8vec4 At(glm::ivec2 p) { return frame->Pixel(p.x, p.y); }

  template <class Test>
  int Count(PixelRect r, Test test) {
    return rendertest::Count(*frame, r, test);
  }

  engine::Runtime rt;
  engine::Canvas* uiLayer = nullptr;  // the UI template's layer, at sorting order 20
  engine::Object* ui = nullptr;
  engine::Object* world = nullptr;
  std::unique_ptr<engine::render::Offscreen> frame;
  std::unique_ptr<engine::render::SceneRenderer> painter;
};

}  // namespace rendertest
