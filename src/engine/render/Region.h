#pragma once
// An area of the screen made of pixel rectangles that do not overlap, in the renderer's pixels
// (origin top left). Masks become regions; what a mask lets through is drawn once per rectangle
// with that rectangle as the clip, so any union, cut-out or intersection of rectangles clips
// exactly, which a single clip rectangle cannot do.
#include <vector>

namespace engine::render {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool empty() const { return w <= 0 || h <= 0; }
  bool operator==(const PixelRect&) const = default;
};

class Region {
 public:
  Region() = default;
  // The area covered by any of the rectangles (they may overlap).
  explicit Region(const std::vector<PixelRect>& rects);

  Region Intersect(const Region& other) const;
  // What of `bounds` this region does not cover.
  Region Complement(PixelRect bounds) const;

  bool Contains(int x, int y) const;
  bool empty() const { return rects_.empty(); }
  const std::vector<PixelRect>& rects() const { return rects_; }

 private:
  std::vector<PixelRect> rects_;
};

}  // namespace engine::render
