/*
 * Builds the slots, deals them over three rows and answers which are empty, near or locked. The
 * order of the handle list drives the rest: a slot's index, its cell and whether it is locked
 * follow from its place in that list. Spawning appends to the list and lays out every slot again,
 * because one more slot widens its row and shifts the others in it.
 */
#include "economy/merge/MergePlaceMgr.h"

#include "data/GameGlobalData.h"
#include "economy/merge/PlaneMPlace.h"
#include "engine/res/Templates.h"

std::vector<MergePlace*> MergePlaceMgr::GetPlaces() const {
  std::vector<MergePlace*> out;
  out.reserve(_places.size());
  for (const auto& h : _places)
    if (MergePlace* p = h.get()) out.push_back(p);
  return out;
}

void MergePlaceMgr::SpawnPlaces(int count, const std::string& templatePath, engine::Object& parent) {
  for (int i = 0; i < count; ++i) SpawnNewPlace(templatePath, parent);
  UpdatePlacePosition();
}

MergePlace* MergePlaceMgr::SpawnNewPlace(const std::string& templatePath, engine::Object& parent) {
  auto* place = engine::res::InstantiateAs<MergePlace>(templatePath, &parent);
  if (!place) return nullptr;
  // Read before the push below, so the index equals the slot's position in the list.
  place->index = count();
  // Slots are addressed by index, in the dump and in scripts.
  place->object().SetName("place_" + std::to_string(place->index));
  place->transform().localRotation = glm::quat(1, 0, 0, 0);
  place->transform().localScale = glm::vec3(1.0f);
  if (auto* p = dynamic_cast<PlaneMPlace*>(place)) {
    p->SetPlaceEnableClick(false);
    p->SetVideoUnlock(_videoUnlock);
  }
  _places.push_back(place->handle<MergePlace>());
  UpdatePlacePosition();
  return place;
}

// Fills the three rows with three slots each, then adds one column at a time from top to bottom.
// Six slots give rows of 3, 3 and 0; the tenth goes to row 0, column 3, so ten give 4, 3 and 3.
std::vector<std::array<int, 2>> MergePlaceMgr::Walk() const {
  std::vector<std::array<int, 2>> cells;
  int row = 0, column = 0, width = 3, first = 0;
  for (std::size_t i = 0; i < _places.size(); ++i) {
    cells.push_back({row, column});
    if (++column < width) continue;
    column = first;
    if (++row < 3) continue;
    row = 0;
    column = width;
    first = width;
    ++width;
  }
  return cells;
}

std::array<int, 3> MergePlaceMgr::CalRowInts() const {
  std::array<int, 3> sizes{0, 0, 0};
  for (auto [row, column] : Walk()) ++sizes[row];
  return sizes;
}

void MergePlaceMgr::UpdatePlacePosition() {
  auto sizes = CalRowInts();
  auto cells = Walk();
  auto places = GetPlaces();
  for (std::size_t i = 0; i < places.size() && i < cells.size(); ++i) {
    auto [row, column] = cells[i];
    // Half the row's width is taken off to centre it on x = 0: three slots 2.66 apart stand at
    // -2.66, 0 and 2.66.
    float x = column * _setting.rowOffest - _setting.rowOffest * (sizes[row] - 1) * 0.5f;
    float y = _setting.inttY - row * _setting.columnOffset;
    places[i]->transform().localPosition = {x, y, 0};
  }
}

MergePlace* MergePlaceMgr::GetEmptyPlace() const {
  // Walks the handles themselves: asked on every board update, so it must not allocate.
  for (const auto& h : _places)
    if (MergePlace* p = h.get(); p && p->IsEmptyAndNotLock()) return p;
  return nullptr;
}

std::vector<MergePlace*> MergePlaceMgr::GetEmptyPlaces(int count) const {
  std::vector<MergePlace*> out;
  for (MergePlace* p : GetPlaces()) {
    if (count > 0 && static_cast<int>(out.size()) >= count) break;
    if (p->IsEmptyAndNotLock()) out.push_back(p);
  }
  return out;
}

MergePlace* MergePlaceMgr::GetNearestPlace(glm::vec2 point, float distance) const {
  for (MergePlace* p : GetPlaces()) {
    // The depth is dropped, so distance is measured in the board's plane.
    glm::vec3 w = p->transform().position();
    if (glm::distance(glm::vec2(w.x, w.y), point) < distance) return p;
  }
  return nullptr;
}

void MergePlaceMgr::SetLockPlace(int count) {
  auto places = GetPlaces();
  // Opens the locked slots first; otherwise a slot that no longer belongs to the last `count`
  // would stay locked.
  for (MergePlace* p : places)
    if (auto* pp = dynamic_cast<PlaneMPlace*>(p); pp && pp->GetPlaceIsLock()) pp->SetPlaceEnableClick(false);
  int n = static_cast<int>(places.size());
  // With 8 slots and a count of 2, slots 6 and 7 are locked. The lower bound of 0 covers a count
  // larger than the list.
  for (int i = std::max(0, n - count); i < n; ++i)
    if (auto* pp = dynamic_cast<PlaneMPlace*>(places[i])) pp->SetPlaceEnableClick(true);
}

void MergePlaceMgr::SetLockPlaceIdOpen(int index) {
  auto places = GetPlaces();
  if (index < 0 || index >= static_cast<int>(places.size())) return;
  if (auto* pp = dynamic_cast<PlaneMPlace*>(places[static_cast<std::size_t>(index)]))
    pp->SetPlaceEnableClick(false);
}

void MergePlaceMgr::DragUpAction(int planeId) {
  if (!_dragUpAction) return;
  // The callback runs before the new id is stored, so during the call GameGlobalData::planeID
  // still holds the previous plane.
  _dragUpAction(planeId);
  GameGlobalData::planeID = planeId;
}
