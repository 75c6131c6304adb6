#include "engine/render/Placeholder.h"

#include <cmath>
#include <cstdint>

namespace engine::render {

namespace {

// FNV-1a: fixed, unlike std::hash, across runs, builds and standard libraries.
std::uint32_t Hash(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// `hue` runs from 0 to below 360. Hue 120, s 0.5 and v 0.8 give c 0.4 and x 0, so (0, 0.4, 0) plus
// 0.4 is (0.4, 0.8, 0.4).
glm::vec3 FromHsv(float hue, float s, float v) {
  float c = v * s;
  float h = hue / 60.0f;
  float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
  glm::vec3 rgb;
  if (h < 1)
    rgb = {c, x, 0};
  else if (h < 2)
    rgb = {x, c, 0};
  else if (h < 3)
    rgb = {0, c, x};
  else if (h < 4)
    rgb = {0, x, c};
  else if (h < 5)
    rgb = {x, 0, c};
  else
    rgb = {c, 0, x};
  return rgb + (v - c);
}

}  // namespace

glm::vec4 PlaceholderColour(std::string_view name) {
  std::uint32_t h = Hash(name);
  float hue = static_cast<float>(h % 360u);
  // Different bits of the hash set saturation (0.45 to 0.80) and value (0.62 to 0.91), which keeps
  // the colour in a middle range.
  float saturation = 0.45f + static_cast<float>((h >> 9) % 36u) / 100.0f;
  float value = 0.62f + static_cast<float>((h >> 17) % 30u) / 100.0f;
  return glm::vec4(FromHsv(hue, saturation, value), 1.0f);
}

std::string PlaceholderLabel(std::string_view name) {
  // A name that ends in a slash leaves an empty label.
  if (auto slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  std::size_t end = 0;
  for (int count = 0; end < name.size() && count < kLabelLength; ++count) {
    // Skip the continuation bytes of a UTF-8 character.
    ++end;
    while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
  }
  return std::string(name.substr(0, end));
}

glm::vec4 LabelColourOn(glm::vec4 c) {
  // Pure yellow has 0.886 and gets black text; pure red has 0.299 and gets white.
  float luminance = 0.299f * c.x + 0.587f * c.y + 0.114f * c.z;
  return luminance > 0.6f ? glm::vec4(0, 0, 0, 1) : glm::vec4(1, 1, 1, 1);
}

}  // namespace engine::render
