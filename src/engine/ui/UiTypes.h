#pragma once
// Makes the UI's components and the node key "rect" known to object templates. Start-up calls it
// once (again is harmless). The "rect" block sets a node's rectangle, in this order:
//   "stretch": true, "anchorMin" / "anchorMax" / "pivot": [x, y], "size": [w, h] (size delta),
//   "position": [x, y] (anchored position), "offsetMin" / "offsetMax": [x, y].
namespace engine {

void RegisterUiTypes();

}  // namespace engine
