/*
 * Ties an object to its slot twice, by handle and as a scene child; both flags are ignored here.
 */
#include "economy/merge/MergeObject.h"

#include "economy/merge/MergePlace.h"
#include "engine/scene/Object.h"

MergePlace* MergeObject::place() const {
  return _place.get();
}

void MergeObject::OnAwake() {
  tran = &transform();
}

void MergeObject::UpatePlace(MergePlace& place, bool, bool) {
  _place = place.handle<MergePlace>();
  tran->SetParent(&place.object(), true);
}
