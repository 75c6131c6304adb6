#pragma once
// One active pickup of the virus battle in the row of pickups: its icon, its name and a count-down
// line drawn through the points under CountDownPosTran that shortens as its time runs out; it goes
// away when the pickup times out. It follows the pickup through the pickup's events and drops its
// listeners when it goes first; a pickup that goes first takes its events with it, and the icon
// then goes too. An icon taken from its pool (returnsToPool) goes back to it instead of being
// destroyed, hidden under the row it was made in.
#include "core/pool/IPoolBehaviour.h"
#include "core/widgets/ItemIconSource.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/sprite/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class UIItemIconRenderer : public engine::Behaviour, public IPoolBehaviour {
 public:
  std::string TypeName() const override { return "UIItemIconRenderer"; }

  VELMORA_BINDABLE(UIItemIconRenderer)
  VELMORA_BIND(engine::LineRenderer*, CountDown);
  VELMORA_BIND(engine::Object*, CountDownPosTran);
  VELMORA_BIND(engine::Image*, Icon);
  VELMORA_BIND(engine::Label*, nameTxt);

  // Set by whoever took it from the pool of icons: the end of its pickup hands it back there.
  bool returnsToPool = false;

  // Follows `item`: its picture, its line colour, its name; the count-down and the time-out.
  void SetItem(ItemIconSource& item);
  // The name of a kind's text; null keeps the template's.
  static const std::string* NameOf(ItemIconSource::IconKind kind);
  bool hasItem() const { return _itemOwner.get() != nullptr; }

  // `time` of `duration` has passed: the whole line at 0, only the first point at the end.
  void UpdateCountDown(float time, float duration);
  void ItemTimeOut();

  // Back in its pool: hidden and following nothing.
  void OnRecycle() override;

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void DropListeners();

  int _posCount = 0;
  ItemIconSource* _item = nullptr;
  engine::Handle<engine::Object> _itemOwner;
  GameEvent<float, float>::Id _countDownId = 0;
  GameEvent<>::Id _timeOutId = 0;
};
