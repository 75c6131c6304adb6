#pragma once
// How a picture without art looks, so that every screen is legible before the art exists: a colour
// worked out from the picture's name (the same in every run and on every machine, so a picture is
// recognised by its colour) and a short label. The shape depends on what draws it (a panel for a
// UI image, a disc for a world sprite, a checker for a scrolling texture).
#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace engine::render {

// Opaque, neither too dark nor too pale, so that a label on it reads.
glm::vec4 PlaceholderColour(std::string_view name);
// The name's last path segment, cut to at most kLabelLength characters (never inside a character).
std::string PlaceholderLabel(std::string_view name);
inline constexpr int kLabelLength = 12;
// Black or white, whichever reads better on the colour.
glm::vec4 LabelColourOn(glm::vec4 colour);

}  // namespace engine::render
