#pragma once
// Makes Collider2D and Body2D known to object templates. Start-up calls it once.
//
//   {"type": "Collider2D", "shape": "circle", "radius": 0.3, "offset": [0, 0.1], "isTrigger": true,
//    "tag": "Magnet", "layer": 9}
//   {"type": "Collider2D", "shape": "box", "size": [1.08, 1.08]}
//   {"type": "Body2D", "gravityScale": 1, "mass": 1, "isKinematic": false}
namespace engine {

void RegisterPhysicsTypes();

}  // namespace engine
