/*
 * Checks button and touch widgets on the template Test/ui_widgets, which the fixture builds anew
 * for every test. A test fetches its widget by path, then calls it directly or sends taps and
 * raycasts through the event system, and reads the result from the objects. Positions given to Px
 * are pixels from the centre of a 1080 x 1920 screen, with y upwards. Timed behaviour is driven by
 * stepping the runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "core/widgets/ButtonWarp.h"
#include "core/widgets/ClickImage.h"
#include "core/widgets/CustomEventHandler.h"
#include "core/widgets/EmptyImage.h"
#include "core/widgets/MutiRect.h"
#include "core/widgets/SliderButton.h"
#include "core/widgets/UIButtonWithMultiple.h"
#include "engine/log/Log.h"
#include "engine/ui/Label.h"

using engine::Object;
using uitest::Px;

namespace {

class ButtonWidgets : public widgettest::WidgetFixture {
 protected:
  ButtonWidgets() : screen(Build("Test/ui_widgets")) {}
  Object& screen;
  using Names = std::vector<std::string>;
};

}  // namespace

TEST_F(ButtonWidgets, ASeveralLooksButtonShowsOneLookAtATime) {
  auto& b = Get<UIButtonWithMultiple>(screen, "btn_multi");
  ASSERT_EQ(b.imgContents.size(), 3u) << "a list field binds one widget per path, in order";
  EXPECT_EQ(b.imgContents[2]->object().name(), "img_2");
  ASSERT_EQ(b.txtContents.size(), 1u);
  auto shown = [&] {
    std::vector<bool> s;
    for (auto* img : b.imgContents) s.push_back(img->object().activeSelf());
    return s;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false})) << "only the initial look";
  // Asking for the look already shown must keep it on, so hiding and showing may not cancel out.
  b.SetEnable(1);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  b.SetEnable(2);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(b.initIndex, 2);
  b.SetEnable(7);  // no such look: the shown one goes, nothing else breaks
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(ButtonWidgets, AWrappedButtonShowsItsEnabledOrDisabledLook) {
  auto& w = Get<ButtonWarp>(screen, "btn_warp");
  ASSERT_NE(w.btnClick, nullptr);
  w.SetEnable(false);
  EXPECT_FALSE(w.imgEnable->object().activeSelf());
  EXPECT_TRUE(w.imgDisable->object().activeSelf());
  w.SetEnable(true);
  EXPECT_TRUE(w.imgEnable->object().activeSelf());
  EXPECT_FALSE(w.imgDisable->object().activeSelf());
}

TEST_F(ButtonWidgets, TheSwitchJumpsOrSlidesInATenthOfARealSecond) {
  auto& s = Get<SliderButton>(screen, "switch");
  auto& label = *s.txtContent;
  s.SetState(true);
  EXPECT_TRUE(s.isOn());
  EXPECT_EQ(s.sliderArea->value(), 1);
  EXPECT_EQ(label.plainText(), "ON");

  rt.time().SetTimeScale(0);  // the settings screen pauses the game; the switch still slides
  s.SetState(false, false);   // animated whatever the flag says
  // State and label change within the call; only the slider lags behind.
  EXPECT_FALSE(s.isOn());
  EXPECT_EQ(label.plainText(), "OFF");
  EXPECT_EQ(s.sliderArea->value(), 1) << "not at once";
  rt.StepSeconds(0.05);
  EXPECT_GT(s.sliderArea->value(), 0);
  EXPECT_LT(s.sliderArea->value(), 1);
  // 0.05 + 0.07 = 0.12 s exceeds the slide's 0.1 s, so the value must land exactly on 0 and not
  // just near it.
  rt.StepSeconds(0.07);
  EXPECT_EQ(s.sliderArea->value(), 0);
  rt.time().SetTimeScale(1);
}

TEST_F(ButtonWidgets, PointerEventsAreForwardedToTheCallbacksThatAreSet) {
  auto& h = Get<CustomEventHandler>(screen, "touch");
  Names log;
  h.ActionPointerDown = [&](engine::PointerEventData&) { log.push_back("down"); };
  h.ActionPointerUp = [&](engine::PointerEventData&) { log.push_back("up"); };
  h.ActionPointerClick = [&](engine::PointerEventData&) { log.push_back("click"); };
  Tap(Px(0, 0));
  EXPECT_EQ(log, (Names{"down", "up", "click"}));
  h.ActionPointerClick = nullptr;
  log.clear();
  Tap(Px(0, 0));
  EXPECT_EQ(log, (Names{"down", "up"})) << "an unset callback drops its event";
}

TEST_F(ButtonWidgets, APressedPictureGoesDownByEightAndBackUp) {
  auto& c = Get<ClickImage>(screen, "touch");
  Object& icon = *c.tran;
  float y = icon.transform().localPosition.y;
  engine::PointerEventData e;
  // The handlers are called directly, without the event system. The shift is taken from the
  // current y, so two downs add up to 16 and two ups bring the picture back.
  c.OnPointerDown(e);
  EXPECT_FLOAT_EQ(icon.transform().localPosition.y, y - 8);
  c.OnPointerDown(e);
  EXPECT_FLOAT_EQ(icon.transform().localPosition.y, y - 16) << "two downs without an up";
  c.OnPointerUp(e);
  c.OnPointerUp(e);
  EXPECT_FLOAT_EQ(icon.transform().localPosition.y, y);
}

TEST_F(ButtonWidgets, TheTouchMaskLetsTapsThroughItsHolesOnly) {
  auto& mask = Get<MutiRect>(screen, "mask");
  bool ui = false;
  EXPECT_EQ(events().Raycast(Px(0, 0), &ui), screen.Find("touch")) << "the centre hole lets the tap through";
  // The rectangle spans 0.4 to 0.6 of the height, which is -192 to 192 in centred pixels, so 200
  // lies just 8 px above it.
  EXPECT_EQ(events().Raycast(Px(0, 200), &ui), &mask.object()) << "a button outside the hole is covered";
  EXPECT_EQ(events().Raycast(Px(-530, 950), &ui), &mask.object()) << "a corner";
  // The circle sits at a tenth of the height with a radius of 0.05 of it: 96 px.
  EXPECT_EQ(events().Raycast(Px(90, -768), &ui), nullptr) << "inside the circle: nothing below";
  // 100 px from the centre is past the 96 px radius, so the mask takes the touch again.
  EXPECT_EQ(events().Raycast(Px(100, -768), &ui), &mask.object());

  mask.Clear();
  EXPECT_EQ(events().Raycast(Px(0, 0), &ui), &mask.object()) << "no shapes: every touch is taken";
}

TEST_F(ButtonWidgets, TheTouchMaskMeshHasFourVerticesPerRectAndThirtySevenPerCircle) {
  auto& mask = Get<MutiRect>(screen, "mask");
  UIMesh mesh;
  mask.PopulateMesh(mesh);
  // The rectangle has 4 corners and 2 triangles. The circle is a fan of one centre, 36 rim points
  // and 36 triangles.
  ASSERT_EQ(mesh.vertices.size(), 4u + 37u);
  ASSERT_EQ(mesh.indices.size(), 6u + 36u * 3u);
  // The rectangle over a 1080 x 1920 graphic centred on its pivot.
  EXPECT_EQ(mesh.vertices[0].position, glm::vec2(-540 + 432, -960 + 768));
  EXPECT_EQ(mesh.vertices[2].position, glm::vec2(-540 + 648, -960 + 1152));
  EXPECT_EQ(mesh.vertices[2].uv, glm::vec2(1, 1));
  EXPECT_EQ(std::vector<int>(mesh.indices.begin(), mesh.indices.begin() + 6),
            (std::vector<int>{0, 1, 2, 2, 3, 0}));
  EXPECT_EQ(mesh.vertices[4].position, glm::vec2(0, -960 + 192)) << "the circle's centre";
  EXPECT_NEAR(mesh.vertices[5].position.x, 96, 1e-3) << "rim point at 0 degrees";
  // The last triangle joins the last rim point, 40, back to the first, 5, which closes the fan
  // without a repeated vertex.
  EXPECT_EQ(std::vector<int>(mesh.indices.end() - 3, mesh.indices.end()), (std::vector<int>{4, 5, 40}));
  EXPECT_NEAR(mesh.vertices[0].color.w, 128 / 255.0f, 1e-6);
  mask.Clear();
  // The mesh still holds 41 vertices from the first call, so ending empty shows that PopulateMesh
  // drops old contents.
  mask.PopulateMesh(mesh);
  EXPECT_TRUE(mesh.vertices.empty());
}

TEST_F(ButtonWidgets, AWorldRectangleIsGivenInFractionsOfWhatTheCameraShows) {
  // The camera at (0, 0) shows 10.8 x 19.2 units.
  engine::Rect r = MutiRect::WorldSpaceRectToMaskRelateveSpace({-2.7f, 0, 5.4f, 4.8f});
  // The view's left edge is -5.4 and its bottom -9.6, so x = (-2.7 + 5.4) / 10.8 = 0.25 and y =
  // 9.6 / 19.2 = 0.5. Width and height are divided by the same extents.
  EXPECT_NEAR(r.x, 0.25f, 1e-5);
  EXPECT_NEAR(r.y, 0.5f, 1e-5);
  EXPECT_NEAR(r.width, 0.5f, 1e-5);
  EXPECT_NEAR(r.height, 0.25f, 1e-5);
  // Moving the camera right by 1.08 puts the left edge at -4.32, so the same rectangle starts at
  // 1.62 / 10.8 = 0.15.
  camera->transform().localPosition = {1.08f, 0, -10};
  EXPECT_NEAR(MutiRect::WorldSpaceRectToMaskRelateveSpace({-2.7f, 0, 5.4f, 4.8f}).x, 0.15f, 1e-5);
}

TEST_F(ButtonWidgets, AWidgetTemplateWithABadPropertyOrMissingWidgetFailsNamingIt) {
  engine::log::LogCapture log;
  // Failure comes back as a null object plus an error text, which has to name the template, the
  // field and the path that found no widget.
  auto r = rt.Get<engine::res::Templates>().TryInstantiate("Test/ui_widgets_bad", layer);
  EXPECT_EQ(r.object, nullptr);
  EXPECT_NE(r.error.find("Test/ui_widgets_bad"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("imgContents"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("img_9"), std::string::npos) << r.error;
}
