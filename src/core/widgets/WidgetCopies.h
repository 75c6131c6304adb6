#pragma once
// Copies of a widget's object made at run time (a further page dot, a further digit): the same
// name with "(Clone)", transform, rectangle and drawing settings, under a new parent.
namespace engine {
class Image;
class Object;
class SpriteRenderer;
}  // namespace engine

namespace WidgetCopies {

engine::Image& CopyImage(const engine::Image& source, engine::Object& parent);
engine::SpriteRenderer& CopySpriteRenderer(const engine::SpriteRenderer& source, engine::Object& parent);

}  // namespace WidgetCopies
