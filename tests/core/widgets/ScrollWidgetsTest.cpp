/*
 * Checks paged carousels, page dots, list scrolling, a row of pickup icons and a countdown line.
 * The carousel tests share one path: MakeCarousel builds view, grid and pages, InitPageArray or
 * the widget's start computes page positions from 0 to 1, a release or a step picks the target
 * page, and later frames glide the scroll view towards it. A drag suspends that glide. The other
 * tests build their own small hierarchies and compare the resulting state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WidgetFixture.h"
#include "core/widgets/UICenterOnChild.h"
#include "core/widgets/UIItemIcon.h"
#include "core/widgets/UIItemIconRenderer.h"
#include "core/widgets/UIPagePoint.h"
#include "core/widgets/UIScrollViewNevigation.h"
#include "engine/sprite/LineRenderer.h"
#include "engine/ui/VerticalLayoutGroup.h"

using engine::Object;
using engine::RectTransform;

namespace {

class ScrollWidgets : public widgettest::WidgetFixture {
 protected:
  // A horizontal scroll view over a grid of `children` pages of 1080 units each.
  template <class Carousel>
  Carousel& MakeCarousel(int children) {
    Object& view = Box("select", *layer, {1080, 800});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetVertical(false);
    Object& grid = Box("grid", view, {1080.0f * static_cast<float>(children), 800});
    for (int i = 0; i < children; ++i) Box("page" + std::to_string(i), grid, {1080, 800});
    scroll.SetContent(&RectTransform::Of(grid));
    // Added after the ScrollRect, which the carousel looks up on its own object. UIGrid is set
    // next, before any page array is built.
    auto& c = view.AddComponent<Carousel>();
    c.UIGrid = &grid;
    return c;
  }
  static engine::PointerEventData& Event() {
    static engine::PointerEventData e;
    return e;
  }
  // Plays a whole drag at once. The position must change between the two calls, since OnEndDrag
  // picks the page nearest to where the view then stands.
  static void DragTo(UICenterOnChildBase& c, float position) {
    c.OnBeginDrag(Event());
    c.scrollRect->SetHorizontalNormalizedPosition(position);
    c.OnEndDrag(Event());
  }
};

}  // namespace

TEST_F(ScrollWidgets, FiveChildrenWithTwoSpacersMakeThreePagesAndADragSnapsToTheNearest) {
  auto& c = MakeCarousel<UICenterOnChild>(5);
  ASSERT_EQ(c.scrollRect, c.object().GetComponent<engine::ScrollRect>()) << "found on its own object";
  c.InitPageArray();
  // The first and last child are spacers, so there are 5 - 2 = 3 pages, at i / (3 - 1).
  EXPECT_EQ(c.GetTotalPages(), 3);
  EXPECT_EQ(c.pageArray, (std::vector<float>{0, 0.5f, 1}));
  int ends = 0;
  c.dragEndCallback = [&] { ++ends; };

  struct Case {
    float releasedAt;
    int page;
  };
  // The borders lie at 0.25 and 0.75: 0.3 is 0.2 away from page 1 and 0.3 from page 0. At 0.25
  // both are equally near and the lower page wins.
  for (const Case& k : {Case{0.3f, 1}, Case{0.25f, 0}, Case{0.74f, 1}, Case{0.76f, 2}}) {
    DragTo(c, k.releasedAt);
    EXPECT_EQ(c.GetCurrentPageIndex(), k.page) << k.releasedAt;
    EXPECT_EQ(c.targetPagePosition, c.pageArray[static_cast<std::size_t>(k.page)]);
    EXPECT_FALSE(c.isDrag);
  }
  EXPECT_EQ(ends, 4);
  EXPECT_EQ(c.GetCenterChild()->name(), "page3") << "past the leading spacer";

  rt.StepSeconds(1.0);
  EXPECT_NEAR(c.scrollRect->horizontalNormalizedPosition(), 1.0f, 0.01f) << "glides to its page";
}

// A carousel inside a popup that scales in from nothing glides to its page once it has a size,
// instead of taking a position that is not a number.
TEST_F(ScrollWidgets, AViewScaledToNothingKeepsItsPositionUntilItHasASize) {
  auto& c = MakeCarousel<UICenterOnChild>(5);
  c.InitPageArray();
  // The target, page 2, has to outlast the 0.2 s without a size, so that the final second can
  // still glide to 1.
  c.SetCurrentPageIndex(2);
  c.object().transform().localScale = glm::vec3(0.0f);
  rt.StepSeconds(0.2);
  c.object().transform().localScale = glm::vec3(1.0f);
  EXPECT_FALSE(std::isnan(c.scrollRect->horizontalNormalizedPosition()));
  rt.StepSeconds(1.0);
  EXPECT_NEAR(c.scrollRect->horizontalNormalizedPosition(), 1.0f, 0.01f);
}

TEST_F(ScrollWidgets, SteppingStopsAtTheEndsAndTheGlideWaitsWhileDragging) {
  auto& c = MakeCarousel<UICenterOnChild>(5);
  c.InitPageArray();
  c.ToLeft();
  EXPECT_EQ(c.GetCurrentPageIndex(), 0);
  c.ToRight();
  c.ToRight();
  c.ToRight();
  EXPECT_EQ(c.GetCurrentPageIndex(), 2);
  EXPECT_EQ(c.targetPagePosition, 1);
  c.SetCurrentPageIndex(1);
  EXPECT_EQ(c.targetPagePosition, 0.5f);

  c.OnBeginDrag(Event());
  c.scrollRect->SetHorizontalNormalizedPosition(0);
  rt.StepSeconds(0.5);
  EXPECT_NEAR(c.scrollRect->horizontalNormalizedPosition(), 0, 1e-4) << "no glide during a drag";
  // Cleared by hand: OnEndDrag would choose the page nearest to 0 and replace the target 0.5,
  // leaving nothing to glide to.
  c.isDrag = false;
  rt.StepFrames(1);
  float after = c.scrollRect->horizontalNormalizedPosition();
  EXPECT_GT(after, 0);
  EXPECT_LT(after, 0.5f);
}

TEST_F(ScrollWidgets, AGridWithoutChildrenHasNoCentreChild) {
  auto& c = MakeCarousel<UICenterOnChild>(0);
  c.InitPageArray();
  EXPECT_EQ(c.GetTotalPages(), 0);
  EXPECT_EQ(c.GetCenterChild(), nullptr);
  DragTo(c, 0.5f);
  EXPECT_EQ(c.GetCurrentPageIndex(), 0);
}

TEST_F(ScrollWidgets, ThePagedCarouselSkipsPagesWhoseItemWasHidden) {
  auto& c = MakeCarousel<UICenterOnChildWithPage>(3);
  std::vector<std::string> log;
  c.onBeginDrag = [&] { log.push_back("begin"); };
  c.onEndDrag = [&] { log.push_back("end"); };
  rt.StepFrames(1);  // its pages are built when it starts
  EXPECT_EQ(c.GetTotalPages(), 3);
  // Hidden without a Refresh, so the release itself must skip page2: the nearest page still
  // visible is index 1, at 0.5.
  c.UIGrid->Find("page2")->SetActive(false);
  DragTo(c, 1.0f);
  EXPECT_EQ(c.GetCurrentPageIndex(), 1) << "the hidden last page is not snapped to";
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "end"}));
  c.Refresh();
  // Refresh counts only visible pages: two remain, at 0 and 1. This carousel has no spacers.
  EXPECT_EQ(c.GetTotalPages(), 2);
  EXPECT_EQ(c.pageArray, (std::vector<float>{0, 1}));
}

TEST_F(ScrollWidgets, PageDotsAreMadeOnceAndHiddenBeyondThePageCount) {
  Object& holder = Box("points", *layer, {400, 40});
  Object& first = Box("img_point", holder, {20, 20});
  auto& dot = first.AddComponent<engine::Image>();
  dot.SetSprite(engine::Sprite{"point"});
  auto& points = holder.AddComponent<UIPagePoint>();
  points.imgPoint = &dot;
  rt.StepFrames(1);

  points.OnInit(5);
  ASSERT_EQ(points.dots().size(), 5u);
  // The original dot counts as one of the five, so only four copies are made.
  EXPECT_EQ(holder.transform().childCount(), 5u);
  EXPECT_EQ(points.dots()[4]->sprite().name, "point") << "copies of the first dot";
  const glm::vec4 grey{169 / 255.0f, 169 / 255.0f, 169 / 255.0f, 1}, gold{1, 219 / 255.0f, 50 / 255.0f, 1};
  for (auto* d : points.dots()) EXPECT_EQ(d->color(), grey);
  points.SetSelectState(1, true);
  EXPECT_EQ(points.dots()[1]->color(), gold);

  // A smaller count hides the surplus dots but keeps them for later, and OnInit also clears the
  // selection.
  points.OnInit(3);
  EXPECT_FALSE(points.dots()[3]->object().activeSelf());
  EXPECT_FALSE(points.dots()[4]->object().activeSelf());
  EXPECT_EQ(points.dots()[1]->color(), grey) << "all unselected again";
  points.OnInit(5);
  EXPECT_EQ(holder.transform().childCount(), 5u) << "no new dots";
  EXPECT_TRUE(points.dots()[4]->object().activeSelf());
  points.SetSelectState(9, true);  // no such dot
}

TEST_F(ScrollWidgets, AListScrollsToAnItemOneFrameAfterItIsAsked) {
  Object& view = Box("shop", *layer, {1080, 1000});
  Object& content = Box("content", view, {1080, 1000});
  auto& rect = RectTransform::Of(content);
  // Anchored and pivoted at the top, so item positions are negative downwards and a positive y
  // scrolls the content up.
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetAnchoredPosition({0, 0});
  auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
  layout.SetPadding({0, 0, 10, 0});
  layout.SetSpacing(5);
  for (int i = 0; i < 6; ++i) Box("item" + std::to_string(i), content, {1000, 100});
  layout.Rebuild();
  auto& item = RectTransform::Of(*content.Find("item3"));
  ASSERT_FLOAT_EQ(item.anchoredPosition().y, -(10 + 3 * 105 + 50)) << "the layout's place of the fourth item";

  auto& nav = view.AddComponent<UIScrollViewNevigation>();
  nav.content = &rect;
  nav.NevigateVertical(&item);
  EXPECT_EQ(rect.anchoredPosition().y, 0) << "not before the layout has run";
  rt.StepFrames(2);
  // posY = 375 - 10 - 50 = 315, three item heights, and four spacings.
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 3 * 100 + 5 * 4);
  // A null item leaves the content at the 320 reached above.
  nav.NevigateVertical(nullptr);
  rt.StepFrames(2);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 320);
}

TEST_F(ScrollWidgets, TheCentreOfARectangleInTheWorld) {
  Object& parent = Object::Create("parent");
  parent.transform().localPosition = {1, 2, 0};
  parent.transform().localScale = glm::vec3(2);
  Object& o = Object::Create("box", &parent);
  auto& r = RectTransform::Of(o);
  r.SetSizeDelta({4, 2});
  r.SetPivot({0, 0});
  o.transform().localPosition = {1, 1, 0};
  // With the pivot at a corner the centre is half the size away, (2, 1), so it is (3, 2) locally.
  // The parent doubles that and adds (1, 2), which gives (7, 6).
  glm::vec3 w = UIScrollViewNevigation::ConvertLocalPosToWorldPos(r);
  EXPECT_NEAR(w.x, 1 + 2 * (1 + 2), 1e-5);
  EXPECT_NEAR(w.y, 2 + 2 * (1 + 1), 1e-5);
}

TEST_F(ScrollWidgets, PickupIconsGlideToTheirSlotsAndCloseRanks) {
  Object& row = Box("items", *layer, {600, 100});
  auto& icons = row.AddComponent<UIItemIcon>();
  // Slot n lies at x = 120 n, and shown children fill the slots in order.
  icons.GridSize = {120, 0};
  Object& a = Box("a", *layer, {100, 100});
  Object& b = Box("b", *layer, {100, 100});
  icons.AppendChild(a);
  icons.AppendChild(b);
  EXPECT_EQ(RectTransform::Of(b).anchoredPosition(), glm::vec2(120, 550)) << "placed at once";
  // From here a must not be used. The remaining icon glides from 120 to 0 in the following frames.
  a.scene().Destroy(a);
  rt.StepSeconds(2.0);
  EXPECT_NEAR(RectTransform::Of(b).anchoredPosition().x, 0, 0.5f) << "the second icon took the first slot";

  // A hidden child (an icon resting in its pool) takes no slot, before or after the shown ones.
  Object& resting = Box("resting", *layer, {100, 100});
  icons.AppendChild(resting);
  resting.SetActive(false);
  // Moved to the front because slots counted by plain sibling index would then push b to 120 and c
  // to 240.
  resting.transform().SetAsFirstSibling();
  Object& c = Box("c", *layer, {100, 100});
  c.SetActive(false);
  icons.AppendChild(c);
  EXPECT_TRUE(c.activeSelf()) << "an appended icon shows";
  EXPECT_EQ(RectTransform::Of(c).anchoredPosition(), glm::vec2(120, 550)) << "next to b, past the hidden one";
  rt.StepSeconds(2.0);
  EXPECT_NEAR(RectTransform::Of(b).anchoredPosition().x, 0, 0.5f)
      << "the hidden child before b takes no slot";
  EXPECT_NEAR(RectTransform::Of(c).anchoredPosition().x, 120, 0.5f);
}

TEST_F(ScrollWidgets, ThePickupsLineShortensAlongItsPointsAsItsTimeRunsOut) {
  Object& icon = Box("icon", *layer, {100, 100});
  Object& points = Object::Create("points", &icon);
  // Points at x = 0, 10, 20 and 30 make three segments, and the line keeps 3 x (1 - elapsed /
  // total) of them: 3, then 1.5 at half time, then 0.
  for (int i = 0; i < 4; ++i)
    Object::Create("p" + std::to_string(i), &points).transform().localPosition = {i * 10.0f, 0, 0};
  Object& lineObj = Object::Create("line", &icon);
  auto& line = lineObj.AddComponent<engine::LineRenderer>();
  icon.SetActive(false);
  auto& r = icon.AddComponent<UIItemIconRenderer>();
  r.CountDown = &line;
  r.CountDownPosTran = &points;
  icon.SetActive(true);

  r.UpdateCountDown(0, 6);
  EXPECT_EQ(line.positions(), (std::vector<glm::vec3>{{0, 0, 0}, {10, 0, -0.5f}, {20, 0, 0}, {30, 0, -1}}))
      << "the whole line through every point";
  r.UpdateCountDown(3, 6);  // t = 1.5: up to halfway between the second and third point
  // 1.5 segments end at x = 15. The end point carries z = -1 wherever it falls.
  EXPECT_EQ(line.positions(), (std::vector<glm::vec3>{{0, 0, 0}, {10, 0, -0.5f}, {15, 0, -1}}));
  r.UpdateCountDown(6, 6);
  EXPECT_EQ(line.positions(), (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, -1}}))
      << "collapsed to the first point";
  // Elapsed time beyond the total still leaves two points.
  r.UpdateCountDown(9, 6);
  EXPECT_EQ(line.positions().size(), 2u);

  r.ItemTimeOut();
  // The icon is looked up through its parent after a frame, as r and icon may no longer be used by
  // then.
  rt.StepFrames(1);
  EXPECT_EQ(layer->FindChild("icon"), nullptr);
}
