#pragma once
// A gift box on a slot, holding a plane: it waits its wait time (paused with the board), or a tap,
// and then opens into its plane on the same slot. The board's plain box; the game's boxes, which
// drop from above and play an opening animation, derive from it (PlaneCommonMGift.h).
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

 protected:
  // At its slot's world position.
  void PlaceOnSlot();
  // The wait timer; one started while the board is paused starts paused.
  void StartWaiting();
  // Off the board, and its plane on the slot it stood on.
  void OpenIntoPlane();

 private:
  float _waitTime = 0;
  engine::TimerHandle _timer;
  int _targetID = 1;
  bool _isClick = false;
};
