#pragma once
// One active pickup of the virus battle in the row of pickups: its icon, its name and a count-down
// line drawn through the points under CountDownPosTran that shortens as its time runs out; it goes
// away when the pickup times out.
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/sprite/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class UIItemIconRenderer : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "UIItemIconRenderer"; }

  VELMORA_BINDABLE(UIItemIconRenderer)
  VELMORA_BIND(engine::LineRenderer*, CountDown);
  VELMORA_BIND(engine::Object*, CountDownPosTran);
  VELMORA_BIND(engine::Image*, Icon);
  VELMORA_BIND(engine::Label*, nameTxt);

  // `time` of `duration` has passed: the whole line at 0, only the first point at the end.
  void UpdateCountDown(float time, float duration);
  void ItemTimeOut();

  void Awake() override;

 private:
  int _posCount = 0;
};
