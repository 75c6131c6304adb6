/*
 * Checks widgets that drive something visible: flip books, digit sprites, a scrolling background,
 * animators, particles, clip rectangles, gradients and cut-outs. Tests set a widget's fields in
 * code or build a template, then step the runtime or call a method, and read the outcome mainly
 * from the engine component the widget writes to. Several objects are switched off while a widget
 * is added and filled in, so that it first becomes active with its fields set.
 */
#include <gtest/gtest.h>

#include <optional>

#include "WidgetFixture.h"
#include "core/res/SpriteResComponent.h"
#include "core/widgets/AnimatorWidget.h"
#include "core/widgets/Gradient.h"
#include "core/widgets/ParticleSystemMask.h"
#include "core/widgets/ParticleSystemWidget.h"
#include "core/widgets/RawImageWidget.h"
#include "core/widgets/RevertMask.h"
#include "core/widgets/SpriteAnimation.h"
#include "core/widgets/TextMesh.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Screen.h"

using engine::Object;

namespace {

class DisplayWidgets : public widgettest::WidgetFixture {
 protected:
  DisplayWidgets() { SpriteResComponent::Register(); }
};

}  // namespace

TEST_F(DisplayWidgets, AOneShotFlipBookEndsAfterItsFramesAndRewindsOnPlay) {
  Object& o = Object::Create("blast");
  auto& renderer = o.AddComponent<engine::SpriteRenderer>();
  o.SetActive(false);
  auto& anim = o.AddComponent<SpriteUpdateAnimation>();
  for (const char* f : {"f0", "f1", "f2", "f3"}) anim.frames.push_back(engine::Sprite{f});
  anim.loop = false;
  int completions = 0;
  anim.OnComplete([&] { ++completions; });
  o.SetActive(true);
  rt.StepFrames(1);
  EXPECT_EQ(renderer.sprite().name, "f0");
  // Four frames in 0.2 s is 20 frames a second.
  EXPECT_FLOAT_EQ(anim.GetAnimLength(), 0.2f);

  rt.time().SetTimeScale(0);  // real time by default: a paused game still animates
  // 0.5 s is more than twice the length, so a loop would have wrapped; a one-shot stops on its
  // last index, 3.
  rt.StepSeconds(0.5);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_EQ(anim.frameIndex, 3);
  EXPECT_EQ(renderer.sprite().name, "f3");
  rt.StepSeconds(0.5);
  EXPECT_EQ(completions, 1) << "once";

  // Play rewinds within the call: index and sprite are back at the first frame before any step.
  anim.Play();
  EXPECT_TRUE(anim.isPlaying());
  EXPECT_EQ(anim.frameIndex, 0);
  EXPECT_EQ(renderer.sprite().name, "f0");
  rt.time().SetTimeScale(1);
}

TEST_F(DisplayWidgets, ALoopingFlipBookWrapsAndABackwardOneRunsFromItsEnd) {
  Object& o = Object::Create("coin");
  auto& renderer = o.AddComponent<engine::SpriteRenderer>();
  o.SetActive(false);
  auto& anim = o.AddComponent<SpriteUpdateAnimation>();
  for (const char* f : {"a", "b", "c"}) anim.frames.push_back(engine::Sprite{f});
  o.SetActive(true);
  rt.StepSeconds(0.5);
  EXPECT_TRUE(anim.isPlaying());
  EXPECT_LT(anim.frameIndex, 3);

  // With a negative rate the beginning is the last frame, c. OnUpdate is then called by hand, with
  // no time passing in between.
  anim.framerate = -20;
  anim.ResetToBeginning();
  EXPECT_EQ(renderer.sprite().name, "c");
  anim.OnUpdate();
  EXPECT_EQ(renderer.sprite().name, "b") << "a negative rate steps on every call";
}

TEST_F(DisplayWidgets, DigitSpritesAreReusedAndTheNumberShrinksAsItGrows) {
  Object& root = Build("Test/textmesh_test");
  auto& mesh = *root.GetComponent<TextMesh>();
  mesh.Parse("12.5");
  ASSERT_EQ(mesh.entries().size(), 4u);
  // The point counts for fontSize, but the scale depends on the digits alone: three give 0.3, one
  // gives 0.5 and five give 0.2.
  EXPECT_EQ(mesh.fontSize, 4);
  EXPECT_FLOAT_EQ(root.transform().localScale.x, 0.3f) << "the point does not count";
  EXPECT_EQ(mesh.entries()[2].renderer->sprite().name, "bingdu_.");
  EXPECT_EQ(mesh.entries()[3].renderer->sortingOrder(), 10);
  // Widths 0.3, 0.3, 0 and 0.3 after padding: the characters at 0, 0.3, 0.45, 0.6, centred.
  EXPECT_NEAR(mesh.entries()[3].renderer->transform().localPosition.x, 0.6f, 1e-5);
  // Neighbours are half of each one's width apart: 0.3, then 0.15 on either side of the zero-width
  // point. The parent moves left by half of the 0.6 total, which centres the text on the root.
  EXPECT_NEAR(root.Find("chars")->transform().localPosition.x, -0.3f, 1e-5);

  // A shorter text hides the spare entries instead of removing them, so what is shown must be read
  // from activeSelf and not from the entry count.
  mesh.Parse("7");
  EXPECT_EQ(mesh.entries().size(), 4u) << "kept for later texts";
  EXPECT_FLOAT_EQ(root.transform().localScale.x, 0.5f);
  EXPECT_TRUE(mesh.entries()[0].renderer->object().activeSelf());
  EXPECT_EQ(mesh.entries()[0].renderer->sprite().name, "bingdu_7");
  for (int i = 1; i < 4; ++i)
    EXPECT_FALSE(mesh.entries()[static_cast<std::size_t>(i)].renderer->object().activeSelf());
  EXPECT_EQ(root.Find("chars")->transform().localPosition.x, 0);

  mesh.Parse("12571");
  EXPECT_FLOAT_EQ(root.transform().localScale.x, 0.2f);
  EXPECT_EQ(mesh.entries().size(), 5u);

  engine::log::LogCapture log;
  mesh.Parse("19");
  EXPECT_TRUE(log.Contains("Sprite key is null:bingdu_9"));
  EXPECT_FALSE(mesh.entries()[1].renderer->object().activeSelf()) << "a digit the atlas lacks is left out";
  EXPECT_TRUE(mesh.entries()[0].renderer->object().activeSelf());
  mesh.Parse("12");
  EXPECT_TRUE(mesh.entries()[1].renderer->object().activeSelf()) << "and comes back with a known digit";
}

TEST_F(DisplayWidgets, TheBackgroundScrollsAndASpeedUpEasesBackAfterThreeSeconds) {
  Object& o = Box("bg", *layer, {1080, 1920});
  auto& raw = o.AddComponent<engine::RawImage>();
  auto& w = o.AddComponent<RawImageWidget>();
  w.rimgBg = &raw;
  w.speed = 0.1f;
  rt.StepSeconds(0.5);
  EXPECT_EQ(raw.uvRect().y, 0) << "paused until played";
  w.Play();
  rt.StepSeconds(1.0);
  EXPECT_NEAR(raw.uvRect().y, 0.1f, 0.005f);

  w.SpeedUp(true);
  EXPECT_EQ(w.speedUp, 6);
  rt.StepSeconds(1.0);
  // The offset grows by speed x speedUp x time: 0.1 so far plus 0.1 x 6 x 1 s.
  EXPECT_NEAR(raw.uvRect().y, 0.7f, 0.02f);
  w.SpeedUp(false);
  EXPECT_EQ(w.speedUp, 1) << "at once";
  // SpeedUp(false) does not cancel the ease that SpeedUp(true) scheduled for 3 s later: the ease
  // lifts speedUp above 1 again and has brought it back to 1 by 4.1 s.
  rt.StepSeconds(2.5);  // 3.5 s after the speed-up: the scheduled ease has begun
  EXPECT_GT(w.speedUp, 1);
  EXPECT_LT(w.speedUp, 6);
  rt.StepSeconds(0.6);
  EXPECT_EQ(w.speedUp, 1);

  w.Stop();
  EXPECT_EQ(raw.uvRect().y, 0);
  EXPECT_TRUE(w.isPause());
  w.SetSprite("bg_2");
  EXPECT_EQ(raw.texture(), "bg_2");
}

TEST_F(DisplayWidgets, AnAnimationReportsItsEndOnceAndMayTakeItsObjectWithIt) {
  Object& o = Object::Create("popup_fx");
  auto& animator = o.AddComponent<engine::Animator>();
  animator.AddState({"open", 0.5f, false});
  auto& w = o.AddComponent<AnimatorWidget>();
  rt.StepFrames(1);
  ASSERT_EQ(w.Animer, &animator) << "found on its own object";
  int ends = 0;
  w.Play("open", [&] { ++ends; });
  // 0.4 s is short of the 0.5 s state and 0.6 s is past it; the last step shows that the callback
  // does not repeat.
  rt.StepSeconds(0.4);
  EXPECT_EQ(ends, 0);
  rt.StepSeconds(0.2);
  EXPECT_EQ(ends, 1);
  rt.StepSeconds(0.5);
  EXPECT_EQ(ends, 1);

  w.IsDestory = true;
  w.Play("open");
  rt.StepSeconds(0.7);
  // Looked up by name, because o, animator and w refer to destroyed objects by now.
  EXPECT_EQ(rt.scene().Find("popup_fx"), nullptr);
}

TEST_F(DisplayWidgets, AnUnknownAnimatorLayerFallsBackToTheFirst) {
  Object& o = Object::Create("fx");
  o.AddComponent<engine::Animator>();
  auto& w = o.AddComponent<AnimatorWidget>();
  rt.StepFrames(1);
  engine::log::LogCapture log;
  // Layer 0 is accepted silently; index 1 does not exist on this animator, so it is logged and 0
  // is used.
  w.AddStateInfo(0);
  EXPECT_TRUE(log.messages().empty());
  w.AddStateInfo(1);
  EXPECT_EQ(w.layerIndex(), 0);
  EXPECT_TRUE(log.Contains("动画层数错误：1"));
}

TEST_F(DisplayWidgets, ParticleColourOrderAndPlayReachEverySystemBelow) {
  Object& root = Object::Create("fx");
  auto& a = Object::Create("a", &root).AddComponent<engine::ParticleSystem>();
  Object& hidden = Object::Create("b", &root);
  auto& b = hidden.AddComponent<engine::ParticleSystem>();
  hidden.SetActive(false);
  b.SetSortingOrder(5);
  // Added after the children: the systems are already collected when AddComponent returns, with no
  // frame in between.
  auto& w = root.AddComponent<ParticleSystemWidget>();
  ASSERT_EQ(w.particleSystems.size(), 2u) << "inactive ones included";

  const glm::vec4 red{1, 0, 0, 1};
  w.SetColor(red);
  for (auto* ps : {&a, &b}) {
    EXPECT_EQ(ps->startColor(), red);
    EXPECT_EQ(ps->colorOverLifetime(), red);
    EXPECT_EQ(ps->liveParticleColor(), red);
  }
  // Changed behind the widget's back: SetColor compares with the last colour it was given, not
  // with the systems, so the blue stays.
  a.SetStartColor({0, 0, 1, 1});
  w.SetColor(red);
  EXPECT_EQ(a.startColor(), glm::vec4(0, 0, 1, 1)) << "the same colour again touches nothing";

  w.SetOrderInLayer(2);
  w.SetOrderInLayer(2);
  // 5 + 2 + 2 = 9, and the inactive system is shifted too.
  EXPECT_EQ(b.sortingOrder(), 9) << "relative: twice adds twice";
  w.Stop();
  EXPECT_FALSE(a.isPlaying());
  w.Play();
  EXPECT_TRUE(a.isPlaying());
}

TEST_F(DisplayWidgets, VirusSpritesAreClippedToTheMaskRectangle) {
  Object& maskObj = Box("mask", *layer, {540, 960});
  Object& venom = Object::Create("venom");
  auto& body = Object::Create("body", &venom).AddComponent<engine::SpriteRenderer>();
  maskObj.SetActive(false);
  auto& m = maskObj.AddComponent<ParticleSystemMask>();
  m._maskRectTran = &engine::RectTransform::Of(maskObj);
  m._venoms.push_back(&venom);
  maskObj.SetActive(true);
  rt.StepFrames(1);
  auto corners = m._maskRectTran->GetWorldCorners();
  // Corner 0 is the lower left and corner 2 the upper right, so they hold the minimum and maximum
  // in world space.
  EXPECT_FLOAT_EQ(body.MaterialFloat("_MinX"), corners[0].x);
  EXPECT_FLOAT_EQ(body.MaterialFloat("_MinY"), corners[0].y);
  EXPECT_FLOAT_EQ(body.MaterialFloat("_MaxX"), corners[2].x);
  EXPECT_FLOAT_EQ(body.MaterialFloat("_MaxY"), corners[2].y);
  EXPECT_LT(corners[0].x, corners[2].x);
}

TEST_F(DisplayWidgets, AGradientRunsFromTheBottomColourToTheTopColour) {
  Object& o = Box("title", *layer, {100, 100});
  auto& g = o.AddComponent<Gradient>();
  g.topColor = {1, 1, 0, 1};
  g.bottomColor = {1, 0, 0, 1};
  UIMesh mesh;
  // Heights 0, 50 and 100 give shares 0, 0.5 and 1, so green, which runs from 0 to 1, is 0.5 in
  // the middle.
  for (float y : {0.0f, 50.0f, 100.0f}) mesh.vertices.push_back({{0, y}, {0, 0}, glm::vec4(1)});
  g.ModifyMesh(mesh);
  EXPECT_EQ(mesh.vertices[0].color, g.bottomColor);
  EXPECT_EQ(mesh.vertices[1].color, glm::vec4(1, 0.5f, 0, 1));
  EXPECT_EQ(mesh.vertices[2].color, g.topColor);

  g.SetEnabled(false);
  UIMesh flat;
  flat.vertices.push_back({{0, 0}, {0, 0}, glm::vec4(1)});
  g.ModifyMesh(flat);
  EXPECT_EQ(flat.vertices[0].color, glm::vec4(1)) << "an inactive effect leaves the mesh";
}

// Where the scene draws the RevertMask at `path` of the template: its clip, in screen pixels.
struct CutOut {
  bool drawn = false;
  std::optional<engine::render::Region> clip;  // none: unclipped
  // A missing clip means drawn everywhere, but only if the item was drawn at all.
  bool DrawsAt(int x, int y) const { return drawn && (!clip || clip->Contains(x, y)); }
};

TEST_F(DisplayWidgets, ARevertMaskDrawsOnlyWhereTheMaskAboveItIsNot) {
  Object& root = Build("Test/ui_cutout");
  auto find = [&](const char* path) {
    auto& mask = Get<RevertMask>(root, path);
    CutOut out;
    // Matched by source pointer, so an item from another image cannot be mistaken for this mask;
    // no match leaves drawn false.
    for (auto& item : engine::render::CollectDrawItems(rt.scene(), rt.Get<engine::Screen>().mainView()))
      if (item.source == &mask) out = {true, item.clip};
    return out;
  };
  // The hole is 200 pixels square around (290, 960); the shade under it is 600 square.
  CutOut shade = find("hole/shade");
  EXPECT_FALSE(shade.DrawsAt(290, 960)) << "the hole's middle";
  // The hole covers 190 to 390 across and 860 to 1060 down, so this point is 5 pixels inside both
  // edges.
  EXPECT_FALSE(shade.DrawsAt(195, 865)) << "just inside the hole's corner";
  EXPECT_TRUE(shade.DrawsAt(450, 960)) << "beside the hole";
  EXPECT_TRUE(shade.DrawsAt(290, 700)) << "above it";
  // Without a mask above it, it is an image like any other.
  CutOut loose = find("loose");
  EXPECT_TRUE(loose.DrawsAt(790, 960));
}
