/*
 * Builds circles and turned boxes in world space and answers whether two of them overlap, where
 * they touch and which point of one is nearest to a given point. Make, Circle and Box all finish
 * by computing the bounds, which Overlap tests before it picks the routine for the two kinds. A
 * manifold is filled only when the caller passes one, and its normal points from the first shape
 * to the second.
 */
#include "engine/physics/Shapes2D.h"

#include <algorithm>
#include <cmath>

namespace engine::shapes2d {

namespace {

using Kind = WorldShape2D::Kind;

// Needs the centre, axes and extents already set. A box with half (2, 1) turned by 90 degrees gets
// e = (1, 2).
void Bound(WorldShape2D& s) {
  glm::vec2 e;
  if (s.kind == Kind::Circle) {
    e = glm::vec2(s.radius);
  } else {
    e = {std::abs(s.axisX.x) * s.half.x + std::abs(s.axisY.x) * s.half.y,
         std::abs(s.axisX.y) * s.half.x + std::abs(s.axisY.y) * s.half.y};
  }
  s.min = s.center - e;
  s.max = s.center + e;
}

// Zero counts as positive, so a normal built from it never vanishes when two centres line up.
float SignOf(float v) {
  return v < 0 ? -1.0f : 1.0f;
}

glm::vec2 ToBox(const WorldShape2D& b, glm::vec2 p) {
  glm::vec2 d = p - b.center;
  return {glm::dot(d, b.axisX), glm::dot(d, b.axisY)};
}
glm::vec2 FromBox(const WorldShape2D& b, glm::vec2 l) {
  return b.center + l.x * b.axisX + l.y * b.axisY;
}

bool CircleCircle(const WorldShape2D& a, const WorldShape2D& b, Manifold* out) {
  glm::vec2 d = b.center - a.center;
  float rs = a.radius + b.radius;
  float d2 = glm::dot(d, d);
  // The slop lets shapes a hair apart count as touching; the depth is then clamped to 0 below.
  if (d2 > (rs + kSlop) * (rs + kSlop)) return false;
  if (out) {
    float dist = std::sqrt(d2);
    // Coincident centres give no direction, so up is used instead of dividing by zero.
    out->normal = dist > 1e-6f ? d / dist : glm::vec2(0, 1);
    out->depth = std::max(rs - dist, 0.0f);
    // Halfway through the overlap: two radii of 1 with centres 1.5 apart have depth 0.5, and the
    // point lies 0.75 from a's centre.
    out->point = a.center + out->normal * (a.radius - out->depth * 0.5f);
  }
  return true;
}

// Box a against circle b; the normal points from the box to the circle.
bool BoxCircle(const WorldShape2D& a, const WorldShape2D& b, Manifold* out) {
  glm::vec2 p = ToBox(a, b.center);
  // In box coordinates q is the box's nearest point to the circle's centre; it equals p when the
  // centre is inside.
  glm::vec2 q = glm::clamp(p, -a.half, a.half);
  glm::vec2 d = p - q;
  float d2 = glm::dot(d, d);
  if (d2 > (b.radius + kSlop) * (b.radius + kSlop)) return false;
  if (!out) return true;
  glm::vec2 nl;
  if (d2 > 1e-12f) {
    float dist = std::sqrt(d2);
    nl = d / dist;
    out->depth = std::max(b.radius - dist, 0.0f);
  } else {  // the centre is inside: out through the nearest face
    // With half (2, 1) and p = (1.5, 0), dx is 0.5 and dy is 1, so the exit is through the +x face
    // with depth 0.5 plus the radius.
    float dx = a.half.x - std::abs(p.x), dy = a.half.y - std::abs(p.y);
    if (dx < dy) {
      nl = {SignOf(p.x), 0};
      q = {nl.x * a.half.x, p.y};
      out->depth = dx + b.radius;
    } else {
      nl = {0, SignOf(p.y)};
      q = {p.x, nl.y * a.half.y};
      out->depth = dy + b.radius;
    }
  }
  // A direction is only rotated back, without the box's centre that FromBox adds to a point.
  out->normal = nl.x * a.axisX + nl.y * a.axisY;
  out->point = FromBox(a, q);
  return true;
}

// Separating axis test: two boxes are apart exactly when their projections on one of the four face
// directions are. The axis with the least overlap gives the normal and depth, the shortest way to
// part them.
bool BoxBox(const WorldShape2D& a, const WorldShape2D& b, Manifold* out) {
  const glm::vec2 axes[4] = {a.axisX, a.axisY, b.axisX, b.axisY};
  glm::vec2 d = b.center - a.center;
  float best = INFINITY;
  glm::vec2 normal{0, 1};
  for (const glm::vec2& l : axes) {
    float ra = a.half.x * std::abs(glm::dot(a.axisX, l)) + a.half.y * std::abs(glm::dot(a.axisY, l));
    float rb = b.half.x * std::abs(glm::dot(b.axisX, l)) + b.half.y * std::abs(glm::dot(b.axisY, l));
    float dist = glm::dot(d, l);
    float overlap = ra + rb - std::abs(dist);
    if (overlap < -kSlop) return false;
    // On a tie the earlier axis stays, so a's axes win over b's.
    if (overlap < best) {
      best = overlap;
      normal = l * SignOf(dist);
    }
  }
  if (out) {
    out->normal = normal;
    out->depth = std::max(best, 0.0f);
    // The middle of the overlap: exact for boxes that are not turned, close otherwise.
    out->point = (ClosestPoint(a, b.center) + ClosestPoint(b, a.center)) * 0.5f;
    if (std::abs(a.axisX.y) < 1e-6f && std::abs(b.axisX.y) < 1e-6f)
      out->point = (glm::max(a.min, b.min) + glm::min(a.max, b.max)) * 0.5f;
  }
  return true;
}

}  // namespace

WorldShape2D Make(const glm::mat4& m, Collider2D::Shape shape, float radius, glm::vec2 size,
                  glm::vec2 offset) {
  return Make(glm::mat3(m), glm::vec3(m[3]), shape, radius, size, offset);
}

WorldShape2D Make(const glm::mat3& m, glm::vec3 t, Collider2D::Shape shape, float radius, glm::vec2 size,
                  glm::vec2 offset) {
  WorldShape2D s;
  // The columns still carry the scale here, so the offset turns and scales with the object.
  s.center = glm::vec2(t) + glm::vec2(m[0]) * offset.x + glm::vec2(m[1]) * offset.y;
  glm::vec2 cx(m[0]), cy(m[1]);
  float sx = glm::length(cx), sy = glm::length(cy);
  if (shape == Collider2D::Shape::Circle) {
    s.kind = Kind::Circle;
    // A circle stays a circle under uneven scale and takes the larger factor: radius 0.5 at scale
    // (2, 3) becomes 1.5.
    s.radius = std::abs(radius) * std::max(sx, sy);
  } else {
    s.kind = Kind::Box;
    s.axisX = sx > 1e-12f ? cx / sx : glm::vec2(1, 0);
    // Rebuilt at a right angle to axisX rather than taken from the matrix, so mirroring or shear
    // cannot skew the box; the height below uses only the part of cy along it.
    s.axisY = {-s.axisX.y, s.axisX.x};
    s.half = {std::abs(size.x) * 0.5f * sx, std::abs(size.y) * 0.5f * std::abs(glm::dot(cy, s.axisY))};
  }
  Bound(s);
  return s;
}

WorldShape2D Circle(glm::vec2 center, float radius) {
  WorldShape2D s;
  s.kind = Kind::Circle;
  s.center = center;
  s.radius = std::abs(radius);
  Bound(s);
  return s;
}

WorldShape2D Box(glm::vec2 center, glm::vec2 size, float angle) {
  WorldShape2D s;
  s.kind = Kind::Box;
  s.center = center;
  float r = glm::radians(angle);
  s.axisX = {std::cos(r), std::sin(r)};
  s.axisY = {-s.axisX.y, s.axisX.x};
  s.half = glm::abs(size) * 0.5f;
  Bound(s);
  return s;
}

bool Overlap(const WorldShape2D& a, const WorldShape2D& b, Manifold* out) {
  if (!BoundsOverlap(a, b)) return false;
  if (a.kind == Kind::Circle && b.kind == Kind::Circle) return CircleCircle(a, b, out);
  if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxBox(a, b, out);
  if (a.kind == Kind::Box) return BoxCircle(a, b, out);
  // BoxCircle wants the box first, so the arguments are swapped and the normal is turned back to
  // point from a to b.
  if (!BoxCircle(b, a, out)) return false;
  if (out) out->normal = -out->normal;
  return true;
}

glm::vec2 ClosestPoint(const WorldShape2D& s, glm::vec2 p) {
  if (s.kind == Kind::Circle) {
    glm::vec2 d = p - s.center;
    float len = glm::length(d);
    // A point inside is its own nearest point; returning it early also avoids dividing by a zero
    // length at the centre.
    return len <= s.radius ? p : s.center + d * (s.radius / len);
  }
  return FromBox(s, glm::clamp(ToBox(s, p), -s.half, s.half));
}

}  // namespace engine::shapes2d
