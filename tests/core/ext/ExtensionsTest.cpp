#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ClickSound.h"
#include "core/ext/EngineExtensions.h"
#include "core/ext/GameExtensions.h"
#include "core/ext/GeneralExtensions.h"
#include "core/widgets/ButtonWarp.h"
#include "engine/physics/Body2D.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiFixture.h"
#include "support/TempDir.h"

using engine::Object;
using uitest::Px;

namespace {

class Extensions : public uitest::UiFixture {
 protected:
  Extensions() { GameExtensions::ResetForTests(); }
  ~Extensions() override { GameExtensions::ResetForTests(); }

  engine::Button& ButtonAt(const std::string& name, glm::vec2 at) {
    Object& o = Box(name, Layer("LayerUI_" + name, 20), {200, 100}, at);
    o.AddComponent<engine::Image>();
    return o.AddComponent<engine::Button>();
  }
  ClickSound sound;
  std::vector<std::string> journal;
};

}  // namespace

TEST_F(Extensions, AClickRunsItsActionThenPlaysTheSoundOnItsOwnSource) {
  engine::Button& button = ButtonAt("ok", {0, 0});
  GameExtensions::AddListenerWithSound(
      &button, [&] { journal.push_back(ClickSound::Sounding() ? "action after sound" : "action"); },
      ClickSound::kClip);
  Tap(Px(0, 0));
  EXPECT_EQ(journal, std::vector<std::string>{"action"}) << "the action runs before the sound starts";
  EXPECT_TRUE(ClickSound::Sounding());
}

TEST_F(Extensions, AButtonWithoutActionStillClicksAndTwoQuickClicksSoundOnce) {
  engine::Button& a = ButtonAt("a", {-300, 0});
  engine::Button& b = ButtonAt("b", {300, 0});
  GameExtensions::AddListenerWithSound(&a, nullptr, ClickSound::kClip);
  int bClicks = 0;
  GameExtensions::AddListenerWithSound(
      &b, [&] { ++bClicks; }, ClickSound::kClip);
  Tap(Px(-300, 0));
  EXPECT_TRUE(ClickSound::Sounding());
  rt.StepSeconds(0.1);
  Tap(Px(300, 0));  // heard only if it restarted the sound
  EXPECT_EQ(bClicks, 1);
  rt.StepSeconds(0.16);
  EXPECT_FALSE(ClickSound::Sounding()) << "the first click's sound ended at 0.25 s, no second one";
}

TEST_F(Extensions, AWrappedButtonClicksThroughItsInnerButton) {
  engine::Button& inner = ButtonAt("inner", {0, 0});
  auto& warp = inner.object().AddComponent<ButtonWarp>();
  warp.btnClick = &inner;
  int clicks = 0;
  GameExtensions::AddListenerWithSound(
      &warp, [&] { ++clicks; }, ClickSound::kClip);
  Tap(Px(0, 0));
  EXPECT_EQ(clicks, 1);
  GameExtensions::AddListenerWithSound(
      static_cast<ButtonWarp*>(nullptr), [&] { ++clicks; }, ClickSound::kClip);
  GameExtensions::AddListenerWithSound(
      static_cast<engine::Button*>(nullptr), [&] { ++clicks; }, ClickSound::kClip);
}

TEST_F(Extensions, GreyingCoversInactiveGraphicsAndNormalClearsTheMaterial) {
  Object& panel = Box("panel", *root, {400, 400});
  auto& img = panel.AddComponent<engine::Image>();
  Object& hidden = Box("hidden", panel, {100, 100});
  auto& label = hidden.AddComponent<engine::Label>();
  hidden.SetActive(false);
  auto& raw = Box("raw", *root, {100, 100}).AddComponent<engine::RawImage>();

  GameExtensions::SetGraphicGray(panel.transform(), false);
  EXPECT_EQ(img.material(), "grey");
  EXPECT_EQ(label.material(), "grey") << "inactive graphics too";
  GameExtensions::SetRawImageGray(&raw, false);
  EXPECT_EQ(raw.material(), "grey");
  GameExtensions::SetGraphicGray(panel.transform(), true);
  EXPECT_EQ(img.material(), "");
  EXPECT_EQ(label.material(), "");
  GameExtensions::SetImageGray(&img, false);
  EXPECT_EQ(img.material(), "grey");
  GameExtensions::SetImageGray(&img, true);
  EXPECT_EQ(img.material(), "");
  GameExtensions::SetImageGray(nullptr, false);
}

TEST_F(Extensions, WithoutTheGreyMaterialImagesStayAsTheyAre) {
  TempDir empty;
  auto previous = engine::res::AssetsRoot();
  engine::res::SetAssetsRoot(empty.path());
  auto& img = Box("img", *root, {100, 100}).AddComponent<engine::Image>();
  img.SetMaterial("glow");
  GameExtensions::SetImageGray(&img, false);
  EXPECT_EQ(img.material(), "glow");
  GameExtensions::SetImageGray(&img, true);
  EXPECT_EQ(img.material(), "") << "normal still clears";
  engine::res::SetAssetsRoot(previous);
}

TEST(GeneralHelpers, AbsentCallbacksAndEmptyArraysAreSkipped) {
  int calls = 0;
  EXPECT_FALSE(GeneralExtensions::InvokeGracefully(nullptr));
  EXPECT_TRUE(GeneralExtensions::InvokeGracefully([&] { ++calls; }));
  EXPECT_FALSE(EngineExtensions::InvokeGracefully(std::function<void(int)>(), 3));
  int got = 0;
  EXPECT_TRUE(EngineExtensions::InvokeGracefully(std::function<void(int)>([&](int v) { got = v; }), 3));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, 3);

  std::vector<int> none, some{1};
  EXPECT_TRUE(GeneralExtensions::IsArrayNullOrEmpty<int>(nullptr));
  EXPECT_TRUE(GeneralExtensions::IsArrayNullOrEmpty(&none));
  EXPECT_FALSE(GeneralExtensions::IsArrayNullOrEmpty(&some));
}

TEST_F(Extensions, TagsAndTransformResets) {
  Object& o = Box("o", *root, {10, 10});
  o.tag = "Plane";
  EXPECT_FALSE(EngineExtensions::CompareTagsWithOr(nullptr, {"Plane"}));
  EXPECT_TRUE(EngineExtensions::CompareTagsWithOr(&o, {"Gift", "Plane"}));
  EXPECT_FALSE(EngineExtensions::CompareTagsWithOr(&o, {"Gift"}));
  EXPECT_FALSE(EngineExtensions::CompareTagsWithOr(&o, {}));

  o.transform().localPosition = {1, 2, 3};
  o.transform().localScale = glm::vec3(2);
  o.transform().localRotation = glm::quat(glm::vec3(0, 0, 1));
  EngineExtensions::SetTransformOrigin(o.transform());
  EXPECT_EQ(o.transform().localPosition, glm::vec3(0));
  EXPECT_EQ(o.transform().localScale, glm::vec3(1));
  EXPECT_EQ(o.transform().localRotation, glm::quat(1, 0, 0, 0));
  EngineExtensions::SetTransformOrigin(o.transform(), {0, 0, -15});
  EXPECT_EQ(o.transform().localPosition, glm::vec3(0, 0, -15));

  auto& rect = engine::RectTransform::Of(o);
  rect.Stretch();
  rect.SetOffsetMin({10, 14});
  rect.SetOffsetMax({-5, -64});
  EngineExtensions::SetUIStretch(o.transform());
  EXPECT_EQ(rect.size(), glm::vec2(1080, 1920)) << "fills its parent again";
  Object& world = Object::Create("world");
  EngineExtensions::SetUIStretch(world.transform());
  EXPECT_EQ(world.GetComponent<engine::RectTransform>(), nullptr) << "no UI rectangle is added";
}

TEST_F(Extensions, KinematicSwitchStopsTheBody) {
  Object& o = Object::Create("pickup");
  auto& body = o.AddComponent<engine::Body2D>();
  for (bool kinematic : {true, false}) {
    body.SetVelocity({3, -4});
    EngineExtensions::SetKinematicWithVelocityZero(body, kinematic);
    EXPECT_EQ(body.isKinematic(), kinematic);
    EXPECT_EQ(body.velocity(), glm::vec2(0));
  }
}
