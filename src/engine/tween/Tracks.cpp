/*
 * Works out the value a tween shows from the eased fraction e and the loop number k, then hands it
 * to the setter. Start must run before Apply wherever a track needs a start value. Apply computes
 * from that stored start, not from the last step, so steps may be skipped or run backwards.
 */
#include "engine/tween/Tracks.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/time/Random.h"

namespace engine {

namespace {
// The rotation q applied k times.
glm::quat Power(const glm::quat& q, int k) {
  const float angle = glm::angle(q);
  if (k == 0 || angle == 0) return glm::quat(1, 0, 0, 0);
  // Scaling the angle keeps one axis: 90 degrees with k = 2 gives 180.
  return glm::angleAxis(angle * static_cast<float>(k), glm::axis(q));
}
}  // namespace

void RotateTrack::Start() {
  from_ = glm::normalize(get_());
}

void RotateTrack::Apply(float e, int k) {
  glm::quat q = glm::slerp(from_, to_, e);
  // Finished loops add the whole turn again: 90 degrees with k = 1 and e = 0.5 gives 135.
  if (k != 0) q = Power(to_ * glm::inverse(from_), k) * q;
  set_(glm::normalize(q));
}

void RotateByTrack::Apply(float e, int k) {
  // Scaling the degrees first keeps whole turns: 720 at e = 0.25 is 180.
  set_(glm::normalize(from_ * Transform::FromEuler(degrees_ * (static_cast<float>(k) + e))));
}

void ShakeTrack::Start() {
  from_ = get_();
  const int swings = Swings(p_.vibrato, duration_);
  offsets_.assign(swings, glm::vec3(0.0f));
  float angle = random_.Range(0.0f, 360.0f);
  // The last offset stays zero, so the shake ends at from_.
  for (int i = 0; i < swings - 1; ++i) {
    if (i > 0) angle = angle - 180 + random_.Range(-p_.randomness, p_.randomness);
    const float tilt = glm::radians(random_.Range(-p_.randomness, p_.randomness));
    const float a = glm::radians(angle);
    // A direction in the screen plane, tipped out of it by the tilt; strength scales each axis.
    glm::vec3 dir(std::cos(a) * std::cos(tilt), std::sin(a), std::cos(a) * std::sin(tilt));
    const float left = p_.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(swings) : 1.0f;
    glm::vec3 off = dir * p_.strength * left;
    if (p_.snapping) off = glm::round(off);
    offsets_[i] = off;
  }
}

void ShakeTrack::Apply(float e, int) {
  const int n = static_cast<int>(offsets_.size());
  const float x = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(n);
  // At e = 1, x equals n; the cap keeps seg on the last swing.
  const int seg = std::min(static_cast<int>(x), n - 1);
  const glm::vec3 a = seg == 0 ? glm::vec3(0.0f) : offsets_[seg - 1];
  const glm::vec3 b = offsets_[seg];
  glm::vec3 v = from_ + a + (b - a) * (x - static_cast<float>(seg));
  if (p_.snapping) v = glm::round(v);
  set_(v);
}

TextTrack::TextTrack(std::function<void(const std::string&)> set, std::string text)
    : set_(std::move(set)), text_(std::move(text)) {
  // A byte of the form 10xxxxxx continues a character, so a two-byte character is recorded once,
  // at its end.
  for (std::size_t i = 1; i <= text_.size(); ++i)
    if (i == text_.size() || (static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) ends_.push_back(i);
}

void TextTrack::Apply(float e, int) {
  const int n = static_cast<int>(ends_.size());
  const int count = std::clamp(static_cast<int>(std::lround(e * static_cast<float>(n))), 0, n);
  set_(text_.substr(0, count == 0 ? 0 : ends_[count - 1]));
}

}  // namespace engine
