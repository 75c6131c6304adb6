/*
 * Checks Region's set operations pixel by pixel against predicates that state the expected
 * membership. ExpectCovers compares the two, then tests the region's pieces pairwise, so a right
 * shape built from overlapping pieces still fails. Results that should hold nothing are checked
 * through empty().
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Region.h"

using engine::render::PixelRect;
using engine::render::Region;

namespace {

// Every pixel of a small board, compared with what the region should contain.
void ExpectCovers(const Region& r, const std::function<bool(int, int)>& want, const std::string& what) {
  // The scan runs from -2 to 21, so spill past the 0 to 19 bounds shows too. A mismatch ends this
  // helper only; the calling test goes on.
  for (int y = -2; y < 22; ++y)
    for (int x = -2; x < 22; ++x) ASSERT_EQ(r.Contains(x, y), want(x, y)) << what << " at " << x << "," << y;
  // The pieces never overlap: a pixel drawn through two of them would be drawn twice.
  for (std::size_t i = 0; i < r.rects().size(); ++i)
    for (std::size_t j = i + 1; j < r.rects().size(); ++j) {
      const PixelRect &a = r.rects()[i], &b = r.rects()[j];
      // Right and bottom edges are exclusive, so pieces that merely touch count as apart: x 0 with
      // width 5 ends where x 5 begins.
      bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
      EXPECT_TRUE(apart) << what << ": pieces " << i << " and " << j << " overlap";
    }
}

TEST(Region, UnionsIntersectionsAndComplementsCoverExactlyTheirPixels) {
  PixelRect a{0, 0, 10, 10}, b{5, 5, 10, 10}, bounds{0, 0, 20, 20};
  auto inA = [&](int x, int y) { return a.Contains(x, y); };
  auto inB = [&](int x, int y) { return b.Contains(x, y); };
  ExpectCovers(
      Region({a, b}), [&](int x, int y) { return inA(x, y) || inB(x, y); }, "union");
  ExpectCovers(
      Region({a}).Intersect(Region({b})), [&](int x, int y) { return inA(x, y) && inB(x, y); },
      "intersection");
  ExpectCovers(
      Region({a}).Complement(bounds), [&](int x, int y) { return bounds.Contains(x, y) && !inA(x, y); },
      "complement");
  // The window spans 3 to 16, past b's last pixel at 14, so (15, 15) must stay in.
  ExpectCovers(
      Region({a, b}).Complement(bounds).Intersect(Region({{3, 3, 14, 14}})),
      [&](int x, int y) { return x >= 3 && x < 17 && y >= 3 && y < 17 && !inA(x, y) && !inB(x, y); },
      "cut-out of a union");
}

TEST(Region, EmptyRectanglesAndDisjointShapesGiveAnEmptyRegion) {
  EXPECT_TRUE(Region({{4, 4, 0, 10}, {1, 1, 5, -1}}).empty());
  // These share the edge x = 5 but no pixel.
  EXPECT_TRUE(Region({{0, 0, 5, 5}}).Intersect(Region({{5, 0, 5, 5}})).empty());
  EXPECT_TRUE(Region({{0, 0, 20, 20}}).Complement({0, 0, 20, 20}).empty());
  EXPECT_TRUE(Region().Intersect(Region({{0, 0, 5, 5}})).empty());
  ExpectCovers(
      Region().Complement({2, 2, 3, 3}), [](int x, int y) { return x >= 2 && x < 5 && y >= 2 && y < 5; },
      "complement of nothing");
}

}  // namespace
