#pragma once
// World sprites are drawn by sorting order before depth, so a battle object made under a sprite
// layer adds the layer's depth (its z, e.g. 75) to the orders of all its sprite renderers, inactive
// ones included, as the bullets and effects do; otherwise the battle backdrop (UI layer 20) covers it.
namespace engine {
class Object;
}  // namespace engine

// Adds the depth of `obj`'s parent layer to the orders of its renderers; call it once per object.
void TakeLayerOrder(engine::Object& obj);
