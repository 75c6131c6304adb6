#pragma once
// The slot list in slot order, its layout in three rows, the locks (always the last slots), the
// empty and nearest slots, and the two areas a dragged plane may be dropped on instead of a slot:
// the sale area and the battle-plane area (world rectangles; a point is inside when
// xMin <= x < xMax and yMin <= y < yMax; empty until the main screen sets them).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "economy/merge/MergeObject.h"
#include "economy/merge/MergePlace.h"
#include "economy/merge/MergePlaceSetting.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Rect.h"

class MergePlaceMgr {
 public:
  static constexpr const char* kPlaceTemplate = "default_place";

  // `videoUnlock` is what a locked game slot's rewarded video does: the board opens a locked slot.
  explicit MergePlaceMgr(std::function<void()> videoUnlock = {}) : _videoUnlock(std::move(videoUnlock)) {}

  void SetSetting(const MergePlaceSetting& setting) { _setting = setting; }

  std::vector<MergePlace*> GetPlaces() const;
  // The slots whose first child of kind T has merge's id, in slot order; merge's own slot only when
  // isSelf.
  template <class T>
  std::vector<MergePlace*> GetPlaces(const MergeObject& merge, bool isSelf) const {
    std::vector<MergePlace*> out;
    for (MergePlace* p : GetPlaces()) {
      T* t = p->GetTarget<T>();
      if (!t || t->id != merge.id) continue;
      if (!isSelf && p == merge.place()) continue;
      out.push_back(p);
    }
    return out;
  }
  int count() const { return static_cast<int>(_places.size()); }
  // The slots' handles in slot order, for walks that must not allocate (a handle may be empty).
  const std::vector<engine::Handle<MergePlace>>& placeHandles() const { return _places; }

  // `count` slots from the template under `parent`, then the layout. A template that cannot be built
  // adds no slot (its error is logged).
  void SpawnPlaces(int count, const std::string& templatePath, engine::Object& parent);
  MergePlace* SpawnNewPlace(const std::string& templatePath, engine::Object& parent);
  void UpdatePlacePosition();
  std::array<int, 3> CalRowInts() const;
  bool IsMax() const { return count() >= _setting.maxCount; }

  MergePlace* GetEmptyPlace() const;
  // The first `count` empty unlocked slots (all of them for 0 or less).
  std::vector<MergePlace*> GetEmptyPlaces(int count) const;
  // The first slot in slot order strictly nearer than `distance` to the world point.
  MergePlace* GetNearestPlace(glm::vec2 point, float distance) const;

  void SpawnSalePlace(engine::Rect bounds) { _saleBounds = bounds; }
  bool IsSalePlace(glm::vec2 point) const { return Inside(_saleBounds, point); }
  void SetShowRegion(engine::Rect bounds) { _showModel = bounds; }
  bool IsShowModel(glm::vec2 point) const { return Inside(_showModel, point); }

  // The last `count` slots locked, every other one open.
  void SetLockPlace(int count);
  // Opens the slot of that index when it is the game's slot.
  void SetLockPlaceIdOpen(int index);

  void SetDragUpAction(std::function<void(int)> action) { _dragUpAction = std::move(action); }
  // The main screen's callback with the plane, which then becomes the battle plane; nothing without one.
  void DragUpAction(int planeId);

  static bool Inside(const engine::Rect& r, glm::vec2 p) {
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
  }

 private:
  // The (row, column) of every slot, dealt by the walk the layout and the row sizes share.
  std::vector<std::array<int, 2>> Walk() const;

  std::vector<engine::Handle<MergePlace>> _places;
  engine::Rect _saleBounds;
  MergePlaceSetting _setting;
  engine::Rect _showModel;
  std::function<void(int)> _dragUpAction;
  std::function<void()> _videoUnlock;
};
