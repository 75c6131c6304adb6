#include "engine/render/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/Runtime.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Colour.h"
#include "engine/render/Placeholder.h"
#include "engine/sprite/LineRenderer.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Screen.h"

namespace engine::render {

namespace {

constexpr int kParticleDots = 8;
// A line's width in world units, and the least it is drawn with in pixels.
constexpr float kLineWidth = 0.06f;
constexpr float kMinLinePixels = 2.0f;
constexpr float kPi = 3.14159265358979f;
// How much of a texture's placeholder covers what lies under it. Textures are mostly backdrops
// drawn over the world (the main screen's scene picture lies over the board), and their art leaves
// the world visible; an opaque stand-in would hide the planes.
constexpr float kTexturePlaceholderAlpha = 0.3f;

SDL_Color Sdl(glm::vec4 c) {
  return {Byte(c.x), Byte(c.y), Byte(c.z), Byte(c.w)};
}

// A point of the item's rectangle given in fractions of it from its lower-left corner.
glm::vec2 At(const DrawItem& item, glm::vec2 f) {
  // Linear along the two edges that leave the lower-left corner, so it holds for turned and
  // mirrored rectangles too.
  const auto& c = item.corners;
  return c[0] + (c[3] - c[0]) * f.x + (c[1] - c[0]) * f.y;
}

PixelBox BoxOf(const DrawItem& item) {
  glm::vec2 lo = item.corners[0], hi = item.corners[0];
  for (auto& p : item.corners) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// A placeholder's colour: the name's, tinted by the item's colour.
glm::vec4 PlaceholderTint(const std::string& name, const DrawItem& item) {
  glm::vec4 c = PlaceholderColour(name) * item.colour;
  return item.grey ? Grey(c) : c;
}

// The part of the item's rectangle a picture of that size covers when it keeps its aspect: as large
// as fits, centred.
DrawItem Fitted(const DrawItem& item, SDL_Texture* texture) {
  int tw = 0, th = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return item;
  float rw = glm::length(item.corners[3] - item.corners[0]),
        rh = glm::length(item.corners[1] - item.corners[0]);
  if (rw <= 0 || rh <= 0) return item;
  float picture = static_cast<float>(tw) / static_cast<float>(th), rect = rw / rh;
  glm::vec2 lo{0.0f}, hi{1.0f};
  // A picture wider in proportion than the rectangle fills the width and is centred in height: 200
  // by 100 on a square gives 2 against 1, so y runs from 0.25 to 0.75.
  if (picture > rect) {
    lo.y = 0.5f * (1.0f - rect / picture);
    hi.y = 1.0f - lo.y;
  } else {
    lo.x = 0.5f * (1.0f - picture / rect);
    hi.x = 1.0f - lo.x;
  }
  DrawItem fitted = item;
  fitted.corners = {At(item, lo), At(item, {lo.x, hi.y}), At(item, hi), At(item, {hi.x, lo.y})};
  return fitted;
}

}  // namespace

// A part of the rectangle (fractions, from the lower left) and the part of the texture on it
// (texture fractions, from the lower left).
struct SceneRenderer::Tile {
  glm::vec2 from{0.0f}, to{1.0f};
  // Swapping the two ends on an axis mirrors the picture there while its rectangle stays put.
  glm::vec2 uvFrom{0.0f}, uvTo{1.0f};
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), pictures_(renderer), text_(renderer) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(Runtime& rt) {
  Screen& screen = rt.Get<Screen>();
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // Items come in the screen's pixels, so the scale maps them to the real output: an output 1600
  // wide for a screen of 800 draws at twice the size. Clip rectangles set later are scaled the
  // same way.
  SDL_RenderSetScale(renderer_, static_cast<float>(ow) / static_cast<float>(screen.width()),
                     static_cast<float>(oh) / static_cast<float>(screen.height()));
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
  SDL_RenderClear(renderer_);
  placeholders_ = 0;
  for (const DrawItem& item : CollectDrawItems(rt.scene(), screen.mainView())) {
    if (!item.clip) {
      DrawOne(item);
      continue;
    }
    // The rectangles of a region do not overlap, so a translucent item drawn once per rectangle is
    // blended once at a pixel.
    for (const PixelRect& r : item.clip->rects()) {
      SDL_Rect clip{r.x, r.y, r.w, r.h};
      SDL_RenderSetClipRect(renderer_, &clip);
      DrawOne(item);
    }
    // Without this the next unclipped item would be cut to the last rectangle.
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  text_.EndFrame();
}

// The methods called here static_cast the item's source to the type its kind names, so the two
// must agree.
void SceneRenderer::DrawOne(const DrawItem& item) {
  switch (item.kind) {
    case DrawItem::Kind::Image:
      return DrawImage(item);
    case DrawItem::Kind::RawImage:
      return DrawRawImage(item);
    case DrawItem::Kind::Label:
      return DrawLabel(item);
    case DrawItem::Kind::Sprite:
      return DrawSprite(item);
    case DrawItem::Kind::Particles:
      return DrawParticles(item);
    case DrawItem::Kind::Line:
      return DrawLine(item);
  }
}

void SceneRenderer::Quad(SDL_Texture* texture, const DrawItem& item, glm::vec4 colour, const Tile& t) {
  SDL_Color c = Sdl(colour);
  // SDL's software renderer overflows on a large triangle over a large texture (its fixed-point
  // sums grow with both), so a large picture is drawn as a grid of smaller quads.
  int tw = 0, th = 0;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  constexpr int kMaxCells = 8;
  // One more cell per 256 texture pixels of the longer side: 1000 gives 3 + 1 = 4, no texture
  // gives 1. The clamp also keeps the counts within the fixed arrays below.
  const int cells = std::clamp(std::max(tw, th) / 256 + 1, 1, kMaxCells);
  // On the stack: every picture of every frame comes through here.
  std::array<SDL_Vertex, (kMaxCells + 1) * (kMaxCells + 1)> v;
  std::array<int, kMaxCells * kMaxCells * 6> indices;
  int nv = 0, ni = 0;
  for (int j = 0; j <= cells; ++j)
    for (int i = 0; i <= cells; ++i) {
      glm::vec2 k{static_cast<float>(i) / static_cast<float>(cells),
                  static_cast<float>(j) / static_cast<float>(cells)};
      glm::vec2 p = At(item, glm::mix(t.from, t.to, k));
      glm::vec2 uv = glm::mix(t.uvFrom, t.uvTo, k);
      // Tiles count v from the bottom, SDL from the top.
      v[nv++] = {{p.x, p.y}, c, {uv.x, 1.0f - uv.y}};
    }
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      // Vertices lie in rows of cells + 1, so `b` is the vertex one row above `a`; the six indices
      // are two triangles that share the diagonal from a to b + 1.
      int a = j * (cells + 1) + i, b = a + cells + 1;
      for (int n : {a, b, b + 1, a, b + 1, a + 1}) indices[ni++] = n;
    }
  SDL_RenderGeometry(renderer_, texture, v.data(), nv, indices.data(), ni);
}

// `amount` is the part of a full turn to show. Positions double as texture coordinates, so the
// picture stays still and is uncovered, not stretched.
void SceneRenderer::Pie(SDL_Texture* texture, const DrawItem& item, glm::vec4 colour, float amount,
                        bool fromBottom, bool clockwise) {
  // A fan from the centre; its rim follows the rectangle's edges, so the corners are rim points.
  float start = fromBottom ? -90.0f : 90.0f;
  // Angles grow counter-clockwise, so a clockwise sweep is negative: a quarter from the top runs
  // from 90 to 0.
  float sweep = (clockwise ? -360.0f : 360.0f) * amount;
  std::vector<float> angles{start, start + sweep};
  // For amounts up to 1 the angles stay within -450 to 450 degrees, and the loop meets each corner
  // direction in that range. The product is negative for angles strictly between the two ends: for
  // 90 to 0, the corner at 45 gives -45 * 45.
  for (float corner = -405.0f; corner <= 405.0f; corner += 90.0f)
    if ((corner - start) * (corner - start - sweep) < 0) angles.push_back(corner);
  // A clockwise sweep ends below its start, and the fan needs rim points in order around the
  // centre.
  std::sort(angles.begin(), angles.end());
  SDL_Color c = Sdl(colour);
  auto vertex = [&](glm::vec2 f) {
    glm::vec2 p = At(item, f);
    return SDL_Vertex{{p.x, p.y}, c, {f.x, 1.0f - f.y}};
  };
  std::vector<SDL_Vertex> v{vertex({0.5f, 0.5f})};
  for (float a : angles) {
    glm::vec2 d{std::cos(a * kPi / 180.0f), std::sin(a * kPi / 180.0f)};
    // Stretches the direction until its larger part is 0.5, which puts the point on the edge: 45
    // degrees lands on the corner (1, 1).
    v.push_back(vertex(glm::vec2(0.5f) + d * (0.5f / std::max(std::fabs(d.x), std::fabs(d.y)))));
  }
  std::vector<int> indices;
  for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SceneRenderer::Outline(const DrawItem& item, glm::vec4 colour) {
  SDL_Color c = Sdl(glm::vec4(glm::vec3(colour) * 0.55f, colour.w));
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FPoint p[5];
  for (int i = 0; i < 5; ++i) p[i] = {item.corners[i % 4].x, item.corners[i % 4].y};
  SDL_RenderDrawLinesF(renderer_, p, 5);
}

void SceneRenderer::Caption(const DrawItem& item, const std::string& name, glm::vec4 fill) {
  if (!item.caption) return;
  std::string label = PlaceholderLabel(name);
  PixelBox box = BoxOf(item);
  float chars = 0;
  for (unsigned char ch : label) chars += (ch & 0xC0) != 0x80 ? 1.0f : 0.0f;
  // The least of three limits: 30% of the height, what fits 90% of the width at 0.6 of the size
  // per character, and 40. A box of 100 by 100 with 10 characters gets min(30, 15, 40) = 15; under
  // 8 the caption is left out.
  float px = std::min({box.h * 0.3f, box.w * 0.9f / (0.6f * std::max(chars, 1.0f)), 40.0f});
  if (px < 8.0f) return;
  glm::vec4 colour = LabelColourOn(fill);
  colour.w = fill.w;
  text_.DrawLine(label, colour, static_cast<int>(px), {box.x + box.w * 0.5f, box.y + box.h * 0.5f});
}

void SceneRenderer::DrawImage(const DrawItem& whole) {
  const auto& img = static_cast<const Image&>(*whole.source);
  // An image without a sprite is a plain coloured rectangle and not a placeholder, though neither
  // has a texture here.
  SDL_Texture* texture = img.hasSprite() ? pictures_.Find(img.sprite().name, whole.grey) : nullptr;
  bool placeholder = img.hasSprite() && !texture;
  if (placeholder) ++placeholders_;
  const DrawItem item = texture ? Fitted(whole, texture) : whole;
  // A grey texture still needs a grey tint, or the tint would colour it again.
  glm::vec4 colour = placeholder ? PlaceholderTint(img.sprite().name, item)
                     : item.grey ? Grey(item.colour)
                                 : item.colour;
  if (img.type() == Image::Type::Filled) {
    float f = img.fillAmount();
    if (f <= 0) return;
    bool far = img.fillOrigin() == 1;  // the right, top or bottom edge instead of the left, bottom or top
    Tile t;
    switch (img.fillMethod()) {
      case Image::FillMethod::Horizontal:
        if (far)
          t.from.x = 1 - f;
        else
          t.to.x = f;
        break;
      case Image::FillMethod::Vertical:
        if (far)
          t.from.y = 1 - f;
        else
          t.to.y = f;
        break;
      case Image::FillMethod::Radial360:
        return Pie(texture, item, colour, f, far, img.fillClockwise());
    }
    // The texture part equals the rectangle part, so the picture is cut off and not squeezed.
    t.uvFrom = t.from;
    t.uvTo = t.to;
    return Quad(texture, item, colour, t);
  }
  Quad(texture, item, colour, {});
  if (placeholder) {
    Outline(item, colour);
    Caption(item, img.sprite().name, colour);
  }
}

void SceneRenderer::DrawRawImage(const DrawItem& item) {
  const auto& img = static_cast<const RawImage&>(*item.source);
  if (img.texture().empty()) return Quad(nullptr, item, item.grey ? Grey(item.colour) : item.colour, {});
  SDL_Texture* texture = pictures_.Find(img.texture(), item.grey);
  bool placeholder = !texture;
  if (placeholder) ++placeholders_;
  glm::vec4 colour = placeholder ? PlaceholderTint(img.texture(), item)
                     : item.grey ? Grey(item.colour)
                                 : item.colour;
  if (placeholder) {
    texture = pictures_.ShapeTexture(Pictures::Shape::Checker);
    colour.w *= kTexturePlaceholderAlpha;
  }
  // The texture repeats: the UV rectangle is cut at whole texture widths and heights, one tile each.
  Rect uv = img.uvRect();
  constexpr float kMaxTiles = 64;
  // An empty UV rectangle draws nothing, and the upper limit bounds the number of quads the loops
  // make.
  if (uv.width <= 0 || uv.height <= 0 || uv.width > kMaxTiles || uv.height > kMaxTiles) return;
  // A UV rectangle from 0.5 to 1.5 gives two tiles across: the first fills fractions 0 to 0.5 with
  // the texture's 0.5 to 1, the second 0.5 to 1 with its 0 to 0.5. floor starts a negative x at
  // the whole number below it.
  for (float u = std::floor(uv.x); u < uv.x + uv.width; u += 1.0f)
    for (float v = std::floor(uv.y); v < uv.y + uv.height; v += 1.0f) {
      glm::vec2 lo = glm::max(glm::vec2(u, v), uv.min()), hi = glm::min(glm::vec2(u + 1, v + 1), uv.max());
      if (hi.x <= lo.x || hi.y <= lo.y) continue;
      Tile t{(lo - uv.min()) / uv.size(), (hi - uv.min()) / uv.size(), lo - glm::vec2(u, v),
             hi - glm::vec2(u, v)};
      Quad(texture, item, colour, t);
    }
  if (placeholder) Caption(item, img.texture(), colour);
}

void SceneRenderer::DrawLabel(const DrawItem& item) {
  const auto& label = static_cast<const Label&>(*item.source);
  // A font size of 20 at 1.5 pixels per unit becomes 30 pixels.
  int px = static_cast<int>(std::lround(static_cast<float>(label.fontSize()) * item.unitPixels));
  text_.Draw(label.Runs(), item.colour, item.grey, px, BoxOf(item), label.alignment());
}

void SceneRenderer::DrawSprite(const DrawItem& whole) {
  const auto& s = static_cast<const SpriteRenderer&>(*whole.source);
  SDL_Texture* texture = pictures_.Find(s.sprite().name, whole.grey);
  bool placeholder = !texture;
  const DrawItem item = texture ? Fitted(whole, texture) : whole;
  glm::vec4 colour = placeholder ? PlaceholderTint(s.sprite().name, item) : item.colour;
  if (placeholder) {
    ++placeholders_;
    texture = pictures_.ShapeTexture(Pictures::Shape::Disc);
  }
  Tile t;
  if (s.flipX()) std::swap(t.uvFrom.x, t.uvTo.x);
  if (s.flipY()) std::swap(t.uvFrom.y, t.uvTo.y);
  Quad(texture, item, colour, t);
  if (placeholder) Caption(item, s.sprite().name, colour);
}

void SceneRenderer::DrawParticles(const DrawItem& item) {
  const auto& p = static_cast<const ParticleSystem&>(*item.source);
  // Progress from 0 to 1 that drives the fade, the ring and the dot size; a system without a
  // duration stays at 0.
  float phase = p.duration() > 0 ? std::clamp(p.time() / p.duration(), 0.0f, 1.0f) : 0.0f;
  glm::vec4 colour = item.colour;
  colour.w *= 1.0f - 0.6f * phase;
  SDL_Texture* disc = pictures_.ShapeTexture(Pictures::Shape::Disc);
  // Over the burst the ring widens from 0.15 to 0.45 of the rectangle, and a dot's half size
  // shrinks from 0.12 to 0.06.
  float ring = 0.15f + 0.3f * phase, dot = 0.12f * (1.0f - 0.5f * phase);
  for (int i = 0; i < kParticleDots; ++i) {
    float a = 2.0f * kPi * static_cast<float>(i) / kParticleDots;
    glm::vec2 centre = glm::vec2(0.5f) + ring * glm::vec2(std::cos(a), std::sin(a));
    Quad(disc, item, colour, {centre - dot, centre + dot});
  }
}

void SceneRenderer::DrawLine(const DrawItem& item) {
  const auto& l = static_cast<const LineRenderer&>(*item.source);
  const auto& p = item.points;
  float total = 0;
  // The full length is needed before the first segment, since the gradient is spread by distance
  // and not by point count.
  for (std::size_t i = 1; i < p.size(); ++i) total += glm::length(p[i] - p[i - 1]);
  // At 50 pixels per unit the width is 3 pixels; at 20 it would be 1.2, so the minimum of 2
  // applies.
  float half = std::max(kLineWidth * item.unitPixels, kMinLinePixels) * 0.5f;
  // One quad per segment; its colour is the gradient's at the segment's ends.
  float walked = 0;
  std::vector<SDL_Vertex> v;
  std::vector<int> indices;
  for (std::size_t i = 1; i < p.size(); ++i) {
    glm::vec2 d = p[i] - p[i - 1];
    float len = glm::length(d);
    // Repeated points have no direction, and the division below would be by zero.
    if (len <= 0) continue;
    glm::vec2 n = glm::vec2(-d.y, d.x) / len * half;
    // Segments of 30 and 10 pixels cover 0 to 0.75 and 0.75 to 1 of the gradient, so colours meet
    // where segments do.
    SDL_Color c0 = Sdl(glm::mix(l.startColor(), l.endColor(), total > 0 ? walked / total : 0.0f));
    walked += len;
    SDL_Color c1 = Sdl(glm::mix(l.startColor(), l.endColor(), total > 0 ? walked / total : 1.0f));
    // Counted from the vertices made so far and not from `i`, because skipped segments add none.
    int base = static_cast<int>(v.size());
    for (auto [at, c] : {std::pair{p[i - 1] + n, c0}, {p[i - 1] - n, c0}, {p[i] - n, c1}, {p[i] + n, c1}})
      v.push_back({{at.x, at.y}, c, {0, 0}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  if (!v.empty())
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace engine::render
