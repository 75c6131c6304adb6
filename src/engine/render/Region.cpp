/*
 * Builds screen areas out of rectangles that do not overlap. The constructor, Intersect and
 * Complement hand Cells the rectangles whose edges matter and a test for the cells to keep, and
 * Cells returns the new rectangles. The operands stay unchanged.
 */
#include "engine/render/Region.h"

#include <algorithm>
#include <functional>

namespace engine::render {

namespace {

// Cuts the plane along every edge of the given rectangles and keeps the cells `inside` accepts,
// joined along rows. Masks have a handful of rectangles, so the grid stays small.
std::vector<PixelRect> Cells(const std::vector<const std::vector<PixelRect>*>& sources,
                             const std::function<bool(int, int)>& inside) {
  std::vector<int> xs, ys;
  for (auto* list : sources)
    for (const PixelRect& r : *list) {
      if (r.empty()) continue;
      xs.insert(xs.end(), {r.x, r.x + r.w});
      ys.insert(ys.end(), {r.y, r.y + r.h});
    }
  for (auto* v : {&xs, &ys}) {
    std::sort(v->begin(), v->end());
    // Duplicates would give cells without width or height.
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  std::vector<PixelRect> out;
  for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
    int y = ys[j], h = ys[j + 1] - ys[j];
    std::size_t i = 0;
    while (i + 1 < xs.size()) {
      // One corner stands for the whole cell, because no edge of the sources runs through a cell.
      if (!inside(xs[i], y)) {
        ++i;
        continue;
      }
      std::size_t k = i + 1;
      while (k + 1 < xs.size() && inside(xs[k], y)) ++k;
      out.push_back({xs[i], y, xs[k] - xs[i], h});
      i = k;
    }
  }
  return out;
}

bool AnyContains(const std::vector<PixelRect>& rects, int x, int y) {
  return std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) { return r.Contains(x, y); });
}

}  // namespace

Region::Region(const std::vector<PixelRect>& rects)
    : rects_(Cells({&rects}, [&](int x, int y) { return AnyContains(rects, x, y); })) {}

bool Region::Contains(int x, int y) const {
  return AnyContains(rects_, x, y);
}

Region Region::Intersect(const Region& other) const {
  Region r;
  r.rects_ =
      Cells({&rects_, &other.rects_}, [&](int x, int y) { return Contains(x, y) && other.Contains(x, y); });
  return r;
}

// The edges of `bounds` join the grid so that cells end there: bounds of 6 by 4 less a rectangle
// at x 2, 2 wide and 4 high, leave x 0 to 2 and 4 to 6.
Region Region::Complement(PixelRect bounds) const {
  std::vector<PixelRect> b{bounds};
  Region r;
  r.rects_ = Cells({&rects_, &b}, [&](int x, int y) { return bounds.Contains(x, y) && !Contains(x, y); });
  return r;
}

}  // namespace engine::render
