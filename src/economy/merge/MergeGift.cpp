/*
 * Runs a gift box from its appearance to the plane it leaves behind. Showing it places it on its
 * slot and starts the wait timer; the timer and a tap both end in the same handler, which opens
 * the box once. Opening goes through the gift manager, whose removal calls back into OnClear here
 * to destroy the object.
 */
#include "economy/merge/MergeGift.h"

#include "economy/MergeAutoManager.h"
#include "economy/merge/MergeGiftMgr.h"
#include "economy/merge/MergePlace.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/MergeTarget.h"
#include "economy/merge/PluginExtensions.h"
#include "engine/Runtime.h"
#include "engine/scene/Scene.h"

void MergeGift::OnClear() {
  OnDestroyDragObj();
}

void MergeGift::OnShow() {
  PlaceOnSlot();
  StartWaiting();
}

void MergeGift::PlaceOnSlot() {
  if (MergePlace* p = place()) tran->SetPosition(p->transform().position());
}

void MergeGift::StartWaiting() {
  auto self = handle<MergeGift>();
  engine::TimerOptions opt;
  opt.owner = object().handle();
  _timer = engine::Runtime::Current().timers().Register(
      _waitTime,
      [self] {
        // The timer holds a handle rather than the box, so a box that is already gone is simply
        // not opened.
        if (MergeGift* g = self.get()) g->OnMouseDownEvent();
      },
      opt);
  if (_board && _board->isPaused()) PluginExtensions::PauseGracefully(_timer);
}

void MergeGift::OnDestroyDragObj() {
  isDirty = true;
  object().SetActive(false);
  object().scene().Destroy(object());
}

void MergeGift::OnMouseDownEvent() {
  // Set before opening, so a tap and the timer cannot both produce a plane.
  if (_isClick) return;
  _isClick = true;
  PluginExtensions::CancelGracefully(_timer);
  OpenIntoPlane();
}

void MergeGift::OpenIntoPlane() {
  PluginExtensions::CancelGracefully(_timer);
  MergeSystem& board = *_board;
  // Read before the removal below, since the plane still needs this slot afterwards.
  MergePlace* slot = place();
  // The box leaves its slot first, so that the slot is free for the plane it holds.
  if (board.giftMgr()) board.giftMgr()->OnDestroy(*this);
  if (!slot) return;
  if (MergeTarget* plane = board.SpawnNewTarget(_targetID, *slot)) plane->OnShow();
}

void MergeGift::OnPointerDown(engine::PointerEventData&) {
  OnMouseDownEvent();
  // Runs on every press, even when the box was already opened.
  MergeAutoManager::Instance().ResumAuto();
}
