/*
 * Checks the widgets one by one: label markup, listener lists, image, canvas group, slider,
 * vertical layout and scrolling. Markup and listeners need no scene and run as plain tests; the
 * others build small object trees under the fixture's root and read back sizes, positions and
 * values. Expected numbers are worked out from the box sizes given in the same test, so changing a
 * size means changing the sums. The drag test also needs frames stepped, since it reads the effect
 * of pointer input after a frame.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"

using engine::Label;
using engine::Object;
using engine::RectTransform;
using uitest::Px;

namespace {

TEST(LabelMarkup, RunsCarryTheirColours) {
  using Run = Label::Run;
  const glm::vec4 orange{1.0f, 139 / 255.0f, 2 / 255.0f, 1.0f};
  struct Case {
    std::string text;
    std::vector<Run> runs;
  };
  // A run without a colour stands for text outside any tag. Closing a nested tag brings back the
  // outer colour, as "d" shows, and a tag left open colours the rest of the text. Two more hex
  // digits give the alpha: 80 is 128, so 128/255. Colours that are not valid hex, such as a name
  // or five digits, leave the tag and its closing tag in the text as written.
  const Case cases[] = {
      {"plain", {{"plain", std::nullopt}}},
      {"获得<color=#ff8b02>30分钟</color>自动合成状态",
       {{"获得", std::nullopt}, {"30分钟", orange}, {"自动合成状态", std::nullopt}}},
      {"<color=#FF8B02>all</color>", {{"all", orange}}},
      {"<color=#00000080>half</color>", {{"half", glm::vec4(0, 0, 0, 128 / 255.0f)}}},
      {"a<color=#ff8b02>b<color=#000000>c</color>d</color>e",
       {{"a", std::nullopt},
        {"b", orange},
        {"c", glm::vec4(0, 0, 0, 1)},
        {"d", orange},
        {"e", std::nullopt}}},
      {"<color=#ff8b02>never closed", {{"never closed", orange}}},
      {"stray </color> and <color=red>x</color>",
       {{"stray </color> and <color=red>x</color>", std::nullopt}}},
      {"<color=#12345>bad</color>", {{"<color=#12345>bad</color>", std::nullopt}}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Label::ParseRuns(c.text), c.runs) << c.text;
}

TEST(Listeners, AListenerMayChangeTheListWhileCalled) {
  engine::Listeners<int> l;
  std::vector<int> got;
  // Captured by reference because the id is known only after the first listener, which uses it,
  // has been added.
  engine::Listeners<int>::Id second = 0;
  l.AddListener([&](int v) {
    got.push_back(v);
    l.RemoveListener(second);
    l.AddListener([&](int w) { got.push_back(w * 10); });
  });
  second = l.AddListener([&](int v) { got.push_back(-v); });
  l.Invoke(1);
  // The second listener was removed during this call and still hears it, while the one added
  // during the call does not.
  EXPECT_EQ(got, (std::vector<int>{1, -1}));
  got.clear();
  l.Invoke(2);
  // The first listener gives 2 and the one added last time gives 20. Removing the second again
  // does nothing, and the listener added in this call stays silent.
  EXPECT_EQ(got, (std::vector<int>{2, 20}));
  l.RemoveAllListeners();
  EXPECT_EQ(l.count(), 0u);
}

class Widgets : public uitest::UiFixture {};

TEST_F(Widgets, LabelKeepsItsMarkupAndGivesThePlainText) {
  auto& label = Box("txt", *root, {300, 60}).AddComponent<Label>();
  label.SetText("获得<color=#ff8b02>30分钟</color>");
  EXPECT_EQ(label.text(), "获得<color=#ff8b02>30分钟</color>");
  EXPECT_EQ(label.plainText(), "获得30分钟");
  label.SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(label.color().w, 0.5f);
  // A size of 0 is raised to the smallest allowed, 1.
  label.SetFontSize(0);
  EXPECT_EQ(label.fontSize(), 1);
}

TEST_F(Widgets, ImageFillSpriteAndNativeSize) {
  Object& o = Box("img", *root, {10, 10});
  auto& img = o.AddComponent<engine::Image>();
  EXPECT_FALSE(img.hasSprite());
  img.SetFillAmount(1.5f);
  EXPECT_EQ(img.fillAmount(), 1.0f);
  img.SetFillAmount(-1);
  EXPECT_EQ(img.fillAmount(), 0.0f);
  engine::Sprite s;
  s.name = "icon_plane_1";
  s.size = {128, 64};
  s.pixelsPerUnit = 200;
  img.SetSprite(s);
  img.SetNativeSize();
  // At 200 pixels per unit the 128 by 64 sprite comes out at half its pixels, 64 by 32.
  EXPECT_EQ(RectTransform::Of(o).sizeDelta(), glm::vec2(64, 32));
  img.SetMaterial("grey");
  EXPECT_EQ(img.material(), "grey");
  // An empty name clears the sprite.
  img.SetSprite(std::string());
  EXPECT_FALSE(img.hasSprite());
}

TEST_F(Widgets, CanvasGroupAlphaMultipliesDownTheTree) {
  Object& panel = Box("panel", *root, {100, 100});
  panel.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
  Object& inner = Box("inner", panel, {50, 50});
  inner.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
  auto& img = inner.AddComponent<engine::Image>();
  img.SetAlpha(0.8f);
  // The group on the image's own object counts as well as its parent's: 0.8 * 0.5 * 0.5 = 0.2.
  // With the panel's alpha held at 1 below, 0.8 * 1 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(img.EffectiveAlpha(), 0.2f);
  panel.GetComponent<engine::CanvasGroup>()->SetAlpha(7);
  EXPECT_FLOAT_EQ(img.EffectiveAlpha(), 0.4f) << "alpha is clamped to 1";
}

TEST_F(Widgets, SliderClampsAndDrivesItsFill) {
  Object& o = Box("slider", *root, {400, 40});
  auto& slider = o.AddComponent<engine::Slider>();
  Object& fill = Box("fill", o, {0, 0});
  slider.SetFillRect(&RectTransform::Of(fill));
  std::vector<float> heard;
  slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  slider.SetValue(0.25f);
  // Setting the same value again must not notify.
  slider.SetValue(0.25f);
  slider.SetValue(3);
  slider.SetValueWithoutNotify(0.5f);
  // Two calls are heard out of four: the repeat and the silent set are missing, and 3 arrives as
  // 1.
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f}));
  EXPECT_EQ(slider.value(), 0.5f);
  // The fill starts with no size and takes it from the slider: 0.5 of 400 is 200. Turned upright,
  // it gets 0.5 of 40 = 20 in height and the full 400 in width.
  EXPECT_NEAR(RectTransform::Of(fill).size().x, 200, 1e-3);
  slider.SetDirection(engine::Slider::Direction::BottomToTop);
  EXPECT_NEAR(RectTransform::Of(fill).size().y, 20, 1e-3);
  EXPECT_NEAR(RectTransform::Of(fill).size().x, 400, 1e-3);
}

TEST_F(Widgets, VerticalLayoutStacksChildrenWithPaddingAndSpacing) {
  Object& list = Box("content", *root, {600, 100});
  auto& lr = RectTransform::Of(list);
  lr.SetPivot({0.5f, 1});
  auto& layout = list.AddComponent<engine::VerticalLayoutGroup>();
  // The order is left, right, top, bottom, as the sums below show.
  layout.SetPadding({10, 20, 30, 40});
  layout.SetSpacing(5);
  layout.SetFitHeight(true);
  for (int i = 0; i < 3; ++i) Box("item" + std::to_string(i), list, {200, 100});
  // An inactive child takes neither height nor spacing.
  Box("hidden", list, {200, 100}).SetActive(false);
  layout.Rebuild();
  // Top padding, three items, two gaps and bottom padding: 30 + 300 + 10 + 40 = 380, replacing the
  // height of 100 the list was made with.
  EXPECT_FLOAT_EQ(lr.size().y, 30 + 3 * 100 + 2 * 5 + 40);
  for (int i = 0; i < 3; ++i) {
    auto& r = RectTransform::Of(*list.Find("item" + std::to_string(i)));
    // Positions are item centres measured from the list's top left corner. Each item starts 100 +
    // 5 below the one before, so the centres lie at y = -80, -185 and -290, with x = 10 + 285 =
    // 295.
    EXPECT_EQ(r.anchoredPosition(), glm::vec2(10 + (600 - 30) / 2.0f, -(30 + i * 105 + 50))) << i;
  }
  layout.SetChildAlignment(engine::VerticalLayoutGroup::Alignment::Left);
  layout.SetControlChildWidth(true);
  layout.Rebuild();
  auto& first = RectTransform::Of(*list.Find("item0"));
  EXPECT_EQ(first.size().x, 570);
  // The width is 600 - 10 - 20 = 570. An item that fills the row has the same centre whether
  // aligned left or centred.
  EXPECT_EQ(first.anchoredPosition().x, 10 + 285);
}

// A 1400 high content hangs from the top edge of a 400 high view, which leaves 1000 to scroll. The
// content's y is therefore 0 at the top and 1000 at the bottom. The pointers refer to objects in
// the tree under the root.
class Scroll : public uitest::UiFixture {
 protected:
  Scroll() {
    view = &Box("scroll", *root, {400, 400});
    view->AddComponent<engine::Image>();
    scroll = &view->AddComponent<engine::ScrollRect>();
    content = &Box("content", *view, {400, 1400});
    auto& cr = RectTransform::Of(*content);
    cr.SetAnchors({0.5f, 1}, {0.5f, 1});
    cr.SetPivot({0.5f, 1});
    cr.SetAnchoredPosition({0, 0});
    scroll->SetContent(&cr);
    scroll->SetHorizontal(false);
  }
  Object* view = nullptr;
  Object* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
};

TEST_F(Scroll, NormalisedPositionIsOneAtTheTopAndZeroAtTheBottom) {
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(RectTransform::Of(*content).anchoredPosition().y, 1000, 1e-3);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(RectTransform::Of(*content).anchoredPosition().y, 500, 1e-3);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4);
  scroll->SetVerticalNormalizedPosition(7);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4) << "clamped";
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0) << "content no wider than the view";
}

TEST_F(Scroll, DraggingMovesTheContentWithinItsBounds) {
  std::vector<glm::vec2> heard;
  scroll->onValueChanged.AddListener([&](glm::vec2 v) { heard.push_back(v); });
  rt.StepFrames(1);
  input().Press(Px(0, -100));
  input().Move(Px(30, 0));
  // Both moves come before the next frame, and together they must give a single change
  // notification.
  input().Move(Px(30, 200));
  rt.StepFrames(1);
  auto& cr = RectTransform::Of(*content);
  EXPECT_NEAR(cr.anchoredPosition().y, 300, 1e-3) << "up by the pointer's travel";
  EXPECT_EQ(cr.anchoredPosition().x, 0) << "horizontal scrolling is off";
  EXPECT_TRUE(scroll->dragging());
  ASSERT_EQ(heard.size(), 1u);
  // 300 of the 1000 are scrolled, and the position counts down from the top: 1 - 300/1000 = 0.7.
  EXPECT_NEAR(heard[0].y, 0.7f, 1e-4);
  input().Move(Px(30, 1900));
  // Released before the frame runs: the last move must still count, though the drag is over
  // afterwards.
  input().Release(Px(30, 1900));
  rt.StepFrames(1);
  EXPECT_NEAR(cr.anchoredPosition().y, 1000, 1e-3) << "stops at the bottom edge";
  EXPECT_FALSE(scroll->dragging());
  input().Press(Px(0, 0));
  input().Move(Px(0, -5000));
  rt.StepFrames(1);
  EXPECT_NEAR(cr.anchoredPosition().y, 0, 1e-3) << "and at the top edge";
}

}  // namespace
