/*
 * Checks how a rectangle's place in its parent follows from anchors, pivot, anchored position and
 * size delta, and that the values read back match those set. Nearly all tests lay out one child in
 * a parent with a known size, change either of them, and compare the child's edges in the parent's
 * space. The helper that yields those edges syncs the layout first, so a change to the parent
 * shows up in the next comparison without a frame being stepped. No canvas or camera is involved,
 * so the numbers are plain local units.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

using engine::Object;
using engine::RectTransform;

namespace {

// A parent rectangle of 1000 x 500 with its pivot in the middle: its local rectangle runs from
// (-500, -250) to (500, 250).
class RectLayout : public ::testing::Test {
 protected:
  RectLayout() {
    parent = &Object::Create("parent");
    RectTransform::Of(*parent).SetSizeDelta({1000, 500});
    child = &Object::Create("child", parent);
  }
  RectTransform& rect() { return RectTransform::Of(*child); }
  // The child's rectangle in the parent's space.
  engine::Rect InParent() {
    // The local position is read straight from the transform below, so the layout has to be
    // brought up to date first.
    rect().Sync();
    engine::Rect r = rect().rect();
    glm::vec2 lp = glm::vec2(child->transform().localPosition);
    // The rectangle is measured from the child's pivot, and the local position is where that pivot
    // lies in the parent. A 100 x 50 child with its pivot in the lower left has a rectangle
    // starting at (0, 0); at local position (-490, -230) it ends at (-390, -180).
    return {r.x + lp.x, r.y + lp.y, r.width, r.height};
  }
  engine::Runtime rt;
  Object* parent = nullptr;
  Object* child = nullptr;
};

// Compares edges rather than position and size, with a small tolerance for rounding; the text
// names the failing case.
void ExpectRect(const engine::Rect& r, glm::vec2 min, glm::vec2 max, const std::string& what) {
  EXPECT_NEAR(r.min().x, min.x, 1e-3) << what;
  EXPECT_NEAR(r.min().y, min.y, 1e-3) << what;
  EXPECT_NEAR(r.max().x, max.x, 1e-3) << what;
  EXPECT_NEAR(r.max().y, max.y, 1e-3) << what;
}

struct LayoutCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  glm::vec2 min, max;  // expected, in the parent's space
};

TEST_F(RectLayout, AnchorsPivotAndSizePlaceTheRectangle) {
  // The size is the anchors' span plus the size delta, and the pivot lies at the anchored position
  // from the matching point of that span. For the top bar the span is 1000 x 0 at y 250, so the
  // size is 1000 x 80, and a pivot on the top edge puts it between y 170 and 250.
  const LayoutCase cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {-50, -25}, {50, 25}},
      {"centred, moved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {30, -40}, {100, 50}, {-20, -65}, {80, -15}},
      {"pivot lower left", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50}, {0, 0}, {100, 50}},
      {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-490, -230}, {-390, -180}},
      {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {390, 180}, {490, 230}},
      {"upper-right anchor, centred pivot",
       {1, 1},
       {1, 1},
       {.5f, .5f},
       {0, 0},
       {100, 50},
       {450, 225},
       {550, 275}},
      {"stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {-500, -250}, {500, 250}},
      {"stretch, inset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {-490, -230}, {490, 230}},
      {"stretch, inset, shifted", {0, 0}, {1, 1}, {.5f, .5f}, {5, 0}, {-20, -40}, {-485, -230}, {495, 230}},
      {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80}, {-500, 170}, {500, 250}},
      {"left column", {0, 0}, {0, 1}, {0, .5f}, {0, 0}, {120, 0}, {-500, -250}, {-380, 250}},
      {"anchor region", {.25f, .25f}, {.75f, .75f}, {.5f, .5f}, {0, 0}, {0, 0}, {-250, -125}, {250, 125}},
  };
  // The same child serves all cases without a reset, so each case has to set every value it
  // depends on.
  for (const auto& c : cases) {
    rect().SetAnchors(c.anchorMin, c.anchorMax);
    rect().SetPivot(c.pivot);
    rect().SetSizeDelta(c.sizeDelta);
    rect().SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(InParent(), c.min, c.max, c.name);
    EXPECT_EQ(rect().anchoredPosition(), c.anchoredPosition) << c.name;
  }
}

struct OffsetCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
  glm::vec2 min, max;
};

TEST_F(RectLayout, OffsetsAreTheEdgesDistancesFromTheAnchors) {
  // Each offset is added to its own anchor corner. In the first case the bottom is -250 + 14 =
  // -236 and the top is 250 - 64 = 186, whatever the pivot.
  const OffsetCase cases[] = {
      {"stretched, safe area", {0, 0}, {1, 1}, {.5f, .5f}, {0, 14}, {0, -64}, {-500, -236}, {500, 186}},
      {"stretched, off-centre pivot", {0, 0}, {1, 1}, {0, 1}, {10, 10}, {-30, -20}, {-490, -240}, {470, 230}},
      {"point anchors", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {-10, -20}, {30, 40}, {-10, -20}, {30, 40}},
      {"bottom edge", {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 100}, {-500, -250}, {500, -150}},
  };
  for (const auto& c : cases) {
    rect().SetAnchors(c.anchorMin, c.anchorMax);
    rect().SetPivot(c.pivot);
    rect().SetOffsetMin(c.offsetMin);
    // Setting one corner must leave the other where it is, or the offsets read back below would
    // not both match.
    rect().SetOffsetMax(c.offsetMax);
    ExpectRect(InParent(), c.min, c.max, c.name);
    EXPECT_NEAR(rect().offsetMin().x, c.offsetMin.x, 1e-3) << c.name;
    EXPECT_NEAR(rect().offsetMin().y, c.offsetMin.y, 1e-3) << c.name;
    EXPECT_NEAR(rect().offsetMax().x, c.offsetMax.x, 1e-3) << c.name;
    EXPECT_NEAR(rect().offsetMax().y, c.offsetMax.y, 1e-3) << c.name;
  }
}

TEST_F(RectLayout, StretchFillsTheParentAndFollowsItsSize) {
  // A position that stretching has to clear; left in place, it would shift the filled rectangle.
  rect().SetAnchoredPosition({123, 45});
  rect().Stretch();
  ExpectRect(InParent(), {-500, -250}, {500, 250}, "stretched");
  RectTransform::Of(*parent).SetSizeDelta({600, 800});
  ExpectRect(InParent(), {-300, -400}, {300, 400}, "after the parent changed");
}

TEST_F(RectLayout, AResizedParentKeepsTheAnchoredPosition) {
  // Hanging 10 below the parent's top edge.
  rect().SetAnchors({.5f, 1}, {.5f, 1});
  rect().SetPivot({.5f, 1});
  rect().SetSizeDelta({100, 50});
  rect().SetAnchoredPosition({0, -10});
  ExpectRect(InParent(), {-50, 190}, {50, 240}, "before");
  // The parent's top edge moves from 250 to 350, so the child's top goes from 240 to 340.
  RectTransform::Of(*parent).SetSizeDelta({1000, 700});
  ExpectRect(InParent(), {-50, 290}, {50, 340}, "after");
  EXPECT_EQ(rect().anchoredPosition(), glm::vec2(0, -10));
}

TEST_F(RectLayout, PivotAndAnchorChangesKeepAnchoredPositionAndSize) {
  rect().SetSizeDelta({100, 50});
  rect().SetAnchoredPosition({20, 0});
  // The pivot point stays 20 right of the parent's centre, so the rectangle moves instead: its
  // lower-left corner is now at that point.
  rect().SetPivot({0, 0});
  ExpectRect(InParent(), {20, 0}, {120, 50}, "new pivot");
  // The position now counts from the parent's lower-left corner: -500 + 20 = -480.
  rect().SetAnchors({0, 0}, {0, 0});
  ExpectRect(InParent(), {-480, -250}, {-380, -200}, "new anchors");
  EXPECT_EQ(rect().anchoredPosition(), glm::vec2(20, 0));
  EXPECT_EQ(rect().sizeDelta(), glm::vec2(100, 50));
}

TEST_F(RectLayout, MovingTheTransformMovesTheRectangle) {
  rect().SetAnchors({0, 0}, {0, 0});
  rect().SetAnchoredPosition({10, 10});
  // The change is made behind the rectangle's back, and the anchored position must take it in: 10
  // + 5 and 10 - 5.
  child->transform().localPosition += glm::vec3(5, -5, 0);  // as a tween of the local position does
  EXPECT_EQ(rect().anchoredPosition(), glm::vec2(15, 5));
}

TEST_F(RectLayout, SizeWithCurrentAnchors) {
  rect().SetAnchors({0, 0}, {1, 0});
  // Axis 0 is the width and 1 the height. The anchors span the parent's 1000 across, so a width of
  // 400 needs a delta of -600; they span nothing upwards, so there the delta is the height itself.
  rect().SetSizeWithCurrentAnchors(0, 400);
  rect().SetSizeWithCurrentAnchors(1, 60);
  EXPECT_EQ(rect().size(), glm::vec2(400, 60));
  EXPECT_EQ(rect().sizeDelta(), glm::vec2(-600, 60));
}

TEST_F(RectLayout, WorldCornersFollowTheParentsTransform) {
  // Scaled, the parent is 10 x 5 world units around (1, 2), with its upper-right corner at (6,
  // 4.5). The child is 1 x 0.5 and hangs from that corner, so its lower left is at (5, 4).
  parent->transform().localScale = glm::vec3(0.01f);
  parent->transform().localPosition = {1, 2, 3};
  rect().SetAnchors({1, 1}, {1, 1});
  rect().SetPivot({1, 1});
  rect().SetSizeDelta({100, 50});
  auto c = rect().GetWorldCorners();
  // Lower left, upper left, upper right, lower right.
  EXPECT_NEAR(c[0].x, 1 + 4.0f, 1e-4);
  EXPECT_NEAR(c[0].y, 2 + 2.0f, 1e-4);
  EXPECT_NEAR(c[1].y, 2 + 2.5f, 1e-4);
  EXPECT_NEAR(c[2].x, 1 + 5.0f, 1e-4);
  EXPECT_NEAR(c[3].y, 2 + 2.0f, 1e-4);
  EXPECT_NEAR(c[0].z, 3, 1e-4);
  EXPECT_NEAR(rect().WorldCenter().x, 5.5f, 1e-4);
}

TEST_F(RectLayout, ANewParentTakesTheLocalPositionAsItIs) {
  rect().SetAnchoredPosition({40, 0});
  Object& other = Object::Create("other");
  RectTransform::Of(other).SetSizeDelta({200, 200});
  // With false the local values are kept as they are and not recomputed to hold the world
  // position.
  child->transform().SetParent(&other, false);
  child->transform().localPosition = {0, 0, 0};
  rect().Stretch();
  // Half of the new parent's 200 each way; the old parent would have given 500 and 250.
  ExpectRect(InParent(), {-100, -100}, {100, 100}, "stretched over the new parent");
}

}  // namespace
