/*
 * Maps the JSON keys of the two physics components to their setters. Each component type gets a
 * callback that checks the object's keys with CheckKeys first and then applies the values to the
 * component it is handed.
 */
#include "engine/physics/PhysicsTypes.h"

#include <stdexcept>

#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/JsonProps.h"

namespace engine {

void RegisterPhysicsTypes() {
  using nlohmann::json;
  using props::If;
  auto& reg = res::ComponentRegistry::Instance();
  reg.Register<Collider2D>(Collider2D::kTypeName).Props([](Collider2D& c, const json& j) {
    props::CheckKeys(j, {"shape", "radius", "size", "offset", "isTrigger", "tag", "layer", "enabled"});
    using S = Collider2D::Shape;
    // Without a "shape" key the extent decides: {"radius": 0.3} makes a circle, while {"size": [1,
    // 2]} or neither key makes a box.
    S shape = j.contains("shape") ? props::Enum<S>(j.at("shape"), {{"circle", S::Circle}, {"box", S::Box}})
                                  : (j.contains("radius") ? S::Circle : S::Box);
    // Tested against the chosen shape, so "radius" and "size" together always throw, even when no
    // shape is named. Both checks come before the first setter, so a rejected template leaves the
    // collider untouched.
    if (shape == S::Circle && j.contains("size"))
      throw std::runtime_error("a circle has a radius, not a size");
    if (shape == S::Box && j.contains("radius")) throw std::runtime_error("a box has a size, not a radius");
    // A missing extent falls back to the collider's current one.
    if (shape == S::Circle)
      c.SetCircle(j.value("radius", c.radius()));
    else
      c.SetBox(j.contains("size") ? props::Vec2(j.at("size")) : c.size());
    If(j, "offset", [&](const json& v) { c.SetOffset(props::Vec2(v)); });
    If(j, "isTrigger", [&](const json& v) { c.SetTrigger(v.get<bool>()); });
    If(j, "tag", [&](const json& v) { c.SetTag(v.get<std::string>()); });
    If(j, "layer", [&](const json& v) { c.SetLayer(v.get<int>()); });
    If(j, "enabled", [&](const json& v) { c.SetEnabled(v.get<bool>()); });
  });
  reg.Register<Body2D>(Body2D::kTypeName).Props([](Body2D& b, const json& j) {
    props::CheckKeys(j, {"gravityScale", "mass", "isKinematic", "enabled"});
    If(j, "gravityScale", [&](const json& v) { b.SetGravityScale(v.get<float>()); });
    If(j, "mass", [&](const json& v) { b.SetMass(v.get<float>()); });
    If(j, "isKinematic", [&](const json& v) { b.SetKinematic(v.get<bool>()); });
    If(j, "enabled", [&](const json& v) { b.SetEnabled(v.get<bool>()); });
  });
}

}  // namespace engine
