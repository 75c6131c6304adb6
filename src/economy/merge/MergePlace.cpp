/*
 * Judges a slot's occupancy afresh from its live children at each call, and passes the touch test
 * to the current run's event system.
 */
#include "economy/merge/MergePlace.h"

#include "economy/merge/MergeObject.h"
#include "engine/Runtime.h"
#include "engine/ui/EventSystem.h"

MergeObject* MergePlace::GetTarget() const {
  return GetTarget<MergeObject>();
}

bool MergePlace::IsEmptyAndNotLock() const {
  return GetTarget() == nullptr && !IsLock;
}

bool MergePlace::IsPointerOverUI(glm::vec2 screen) {
  return engine::Runtime::Current().Get<engine::EventSystem>().IsPointerOverUI(screen);
}
