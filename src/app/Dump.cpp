/*
 * Walks the scene and writes each visited object with its path, active state and position beside
 * the runtime's clocks, then adds the game's own state from GameDump.
 */
#include "app/Dump.h"

#include "app/GameDump.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace app {

nlohmann::json Dump(engine::Runtime& rt) {
  nlohmann::json d;
  d["frame"] = rt.time().frameCount();
  d["time"] = rt.time().time();
  d["clock"] = rt.clock().Now();
  d["utcOffset"] = rt.clock().UtcOffsetSeconds();
  // Made an array up front, so an empty scene gives [] and not null.
  auto& objects = d["objects"] = nlohmann::json::array();
  rt.scene().ForEach([&](engine::Object& o) {
    auto p = o.transform().position();
    nlohmann::json e{{"path", o.Path()}, {"active", o.activeInHierarchy()}, {"position", {p.x, p.y, p.z}}};
    // Text, interactable and width appear only on objects having that component.
    if (auto* label = o.GetComponent<engine::Label>()) e["text"] = label->text();
    if (auto* button = o.GetComponent<engine::Button>()) e["interactable"] = button->IsInteractable();
    if (auto* rect = o.GetComponent<engine::RectTransform>()) e["width"] = rect->size().x;
    objects.push_back(std::move(e));
  });
  d["game"] = GameDump(rt);
  return d;
}

}  // namespace app
