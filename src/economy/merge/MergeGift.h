#pragma once
// A gift box on a slot, holding a plane. As far as the board needs it now: it waits its wait time
// (paused with the board), or a tap, and then opens into its plane on the same slot. The drop from
// above, the opening animation and the video box are not built yet.
#include "economy/merge/MergeObject.h"
#include "engine/time/TimerService.h"
#include "engine/ui/PointerEvents.h"

class MergeGift : public MergeObject, public engine::PointerDownHandler {
 public:
  static constexpr const char* kTypeName = "MergeGift";
  std::string TypeName() const override { return kTypeName; }

  int targetID() const { return _targetID; }
  void SetTargetID(int id) { _targetID = id; }
  void SetWaitTime(float seconds) { _waitTime = seconds; }
  engine::TimerHandle timer() const { return _timer; }

  void OnClear() override;
  void OnShow() override;
  void OnDestroyDragObj() override;
  // Opens the box; only the first call counts.
  void OnMouseDownEvent() override;
  void OnPointerDown(engine::PointerEventData& e) override;

 private:
  float _waitTime = 0;
  engine::TimerHandle _timer;
  int _targetID = 1;
  bool _isClick = false;
};
