/*
 * Checks that the screen size, the orthographic camera and the root canvas agree with one another,
 * and that screen pixels convert to world points and back. The tests use the runtime, main camera
 * and root canvas set up by the fixture. They change the screen or the camera and read the result
 * at once, with no frame stepped in between. The expected numbers rest on a view 10.8 world units
 * wide, which on the 1080 pixel wide screen makes 100 pixels to a world unit.
 */
#include "UiFixture.h"
#include "engine/ui/PointerTarget2D.h"
#include "engine/ui/ScreenPoint.h"

using engine::Camera;
using engine::Canvas;
using engine::Object;
using engine::RectTransform;
using engine::Screen;
using uitest::UiFixture;

namespace {

struct FitCase {
  int width, height;
  glm::vec2 canvas;  // expected root canvas size in canvas units
};

TEST_F(UiFixture, CameraShowsTenPointEightAcrossAndCanvasFitsTheReference) {
  const FitCase cases[] = {
      {1080, 1920, {1080, 1920}},       // the reference, 9:16
      {720, 1280, {1080, 1920}},        // smaller 9:16
      {1080, 2340, {1080, 2340}},       // taller phone: wider than nothing, taller canvas
      {1536, 2048, {1440, 1920}},       // 3:4 tablet: the height is matched
      {1920, 1080, {3413.333f, 1920}},  // landscape window
  };
  for (const auto& c : cases) {
    // The canvas size is the screen size divided by the smaller of width / 1080 and height / 1920.
    // For 1536 x 2048 the ratios are 1.42 and 1.07, and dividing by 1.07 gives 1440 x 1920, so
    // neither side falls below the reference.
    rt.Get<Screen>().SetSize(c.width, c.height);
    auto& cam = *camera->GetComponent<Camera>();
    // Without the cast the integer division would give 0 for the portrait sizes.
    float aspect = static_cast<float>(c.width) / c.height;
    EXPECT_FLOAT_EQ(cam.viewSize().x, 10.8f) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(cam.viewSize().y, 10.8f / aspect);
    EXPECT_FLOAT_EQ(cam.orthographicSize(), 10.8f / (2 * aspect));
    auto& canvas = *root->GetComponent<Canvas>();
    EXPECT_NEAR(canvas.RootSize().x, c.canvas.x, 0.01) << c.width << "x" << c.height;
    EXPECT_NEAR(canvas.RootSize().y, c.canvas.y, 0.01);
    // The canvas covers exactly the camera's view.
    auto corners = RectTransform::Of(*root).GetWorldCorners();
    EXPECT_NEAR(corners[2].x - corners[0].x, 10.8f, 1e-3);
    EXPECT_NEAR(corners[2].y - corners[0].y, 10.8f / aspect, 1e-3);
  }
}

TEST_F(UiFixture, OneCanvasUnitIsAHundredthOfAWorldUnitOnAPortraitPhone) {
  RectTransform::Of(*root).SyncChain();
  // 10.8 world units spread over 1080 canvas units.
  EXPECT_FLOAT_EQ(root->transform().localScale.x, 0.01f);
  EXPECT_FLOAT_EQ(root->GetComponent<Canvas>()->pixelsPerUnit(), 1.0f);
}

TEST_F(UiFixture, ScreenAndWorldRoundTrip) {
  // Away from the origin, so a conversion that leaves out the camera's position fails.
  camera->transform().localPosition = {2, -3, -10};
  rt.Get<Screen>().SetSize(720, 1560);
  auto& cam = *camera->GetComponent<Camera>();
  float h = 10.8f * 1560 / 720;
  glm::vec3 lowerLeft = cam.ScreenToWorldPoint({0, 0});
  EXPECT_NEAR(lowerLeft.x, 2 - 5.4f, 1e-4);
  EXPECT_NEAR(lowerLeft.y, -3 - h / 2, 1e-4);
  // The second argument is the z of the returned point.
  glm::vec3 centre = cam.ScreenToWorldPoint({360, 780}, 5);
  EXPECT_NEAR(centre.x, 2, 1e-4);
  EXPECT_NEAR(centre.y, -3, 1e-4);
  EXPECT_EQ(centre.z, 5);
  // The last point lies outside the screen: the conversions must not clamp.
  for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(720, 1560), glm::vec2(123.5f, 999), glm::vec2(-40, 2000)}) {
    glm::vec2 back = cam.WorldToScreenPoint(cam.ScreenToWorldPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-2);
    EXPECT_NEAR(back.y, p.y, 1e-2);
  }
  // The right edge of the view. The z of 70 changes nothing, as the projection is orthographic.
  glm::vec2 s = cam.WorldToScreenPoint({2 + 5.4f, -3, 70});
  EXPECT_NEAR(s.x, 720, 1e-3);
  EXPECT_NEAR(s.y, 780, 1e-3);
}

TEST_F(UiFixture, AFixedOrthographicSizeKeepsTheHeight) {
  auto& cam = *camera->GetComponent<Camera>();
  // The size is half the view's height: 5 gives 10, and a square screen makes the width 10 too.
  cam.SetOrthographicSize(5);
  rt.Get<Screen>().SetSize(1000, 1000);
  EXPECT_FLOAT_EQ(cam.viewSize().y, 10);
  EXPECT_FLOAT_EQ(cam.viewSize().x, 10);
  cam.SetFixedWidth(10.8f);
  EXPECT_FLOAT_EQ(cam.viewSize().x, 10.8f);
}

TEST_F(UiFixture, WithoutACameraTheDefaultViewIsUsed) {
  camera->SetActive(false);
  EXPECT_EQ(rt.Get<Screen>().mainCamera(), nullptr);
  engine::View v = rt.Get<Screen>().mainView();
  EXPECT_FLOAT_EQ(v.worldSize.x, 10.8f);
  EXPECT_EQ(glm::vec2(v.center), glm::vec2(0, 0));
  camera->SetActive(true);
  EXPECT_EQ(rt.Get<Screen>().mainCamera(), camera->GetComponent<Camera>());
}

TEST_F(UiFixture, TheCameraTaggedMainWinsOverOthers) {
  Object& other = Object::Create("Other");
  other.AddComponent<Camera>();
  EXPECT_EQ(rt.Get<Screen>().mainCamera(), camera->GetComponent<Camera>());
  // From here on no camera but the one created last carries the tag.
  camera->tag = "Untagged";
  Object& later = Object::Create("Later");
  later.tag = "MainCamera";
  later.AddComponent<Camera>();
  EXPECT_EQ(rt.Get<Screen>().mainCamera(), later.GetComponent<Camera>());
}

TEST_F(UiFixture, AWindowResizeRelaysTheCanvas) {
  Object& bar = Object::Create("bar", root);
  auto& r = RectTransform::Of(bar);
  r.SetAnchors({0, 1}, {1, 1});
  r.SetPivot({.5f, 1});
  r.SetSizeDelta({0, 100});
  // Corner 1 is the upper left. The corners are fetched anew on each call, so the second check
  // sees the new layout: half of 19.2 is 9.6, half of 23.4 is 11.7.
  auto top = [&] { return r.GetWorldCorners()[1].y; };
  EXPECT_NEAR(top(), 9.6f, 1e-4);
  rt.Get<Screen>().SetSize(1080, 2340);
  EXPECT_NEAR(top(), 11.7f, 1e-4);  // still at the top edge of the taller view
  EXPECT_NEAR(r.size().x, 1080, 1e-3);
}

TEST_F(UiFixture, ScreenSizeIgnoresAnEmptyWindow) {
  rt.Get<Screen>().SetSize(0, 0);
  EXPECT_EQ(rt.Get<Screen>().size(), glm::vec2(1080, 1920));
}

TEST_F(UiFixture, ScreenCentreOfUiAndWorldObjects) {
  // The canvas centre is pixel (540, 960), so the panel's centre is at (640, 660).
  Object& panel = Box("panel", *root, {200, 100}, {100, -300});
  auto p = engine::ScreenCenterOf(panel);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->x, 640, 1e-2);
  EXPECT_NEAR(p->y, 660, 1e-2);

  Object& plane = Object::Create("plane");
  // At 100 pixels to a unit this is 540 - 270 and 960 + 480.
  plane.transform().localPosition = {-2.7f, 4.8f, 75};
  auto w = engine::ScreenCenterOf(plane);
  ASSERT_TRUE(w);
  EXPECT_NEAR(w->x, 270, 1e-2);
  EXPECT_NEAR(w->y, 1440, 1e-2);

  auto& target = plane.AddComponent<engine::PointerTarget2D>();
  target.SetOffset({1, 0});
  EXPECT_NEAR(engine::ScreenCenterOf(plane)->x, 370, 1e-2);

  // 20 units right of the centre is pixel 2540 before the offset, far past the width of 1080.
  plane.transform().localPosition = {20, 0, 0};
  EXPECT_FALSE(engine::ScreenCenterOf(plane)) << "off the screen";
  panel.SetActive(false);
  EXPECT_FALSE(engine::ScreenCenterOf(panel)) << "inactive";
}

}  // namespace
