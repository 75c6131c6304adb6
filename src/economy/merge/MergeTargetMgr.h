#pragma once
// The planes on the board, in spawn order. A plane taken off the board (merged or sold) is destroyed
// at once and marked; it leaves the list at the next tick, so removal during a tick is safe.
#include <string>
#include <vector>

#include "economy/merge/MergeTarget.h"
#include "economy/merge/MergeTargetVO.h"
#include "engine/scene/Handle.h"

class MergePlace;
class MergeSystem;

class MergeTargetMgr {
 public:
  static constexpr const char* kTemplate = "Plane/plane_merget";
  static constexpr float kMergeAnimTime = 0.26f;
  static constexpr int kHintMaxId = 49;

  // The planes of `board`, made under its root from its plane records.
  explicit MergeTargetMgr(MergeSystem& board) : _board(board) {}

  // The saved planes on their slots. What does not fit the board (a slot index out of range, a slot
  // already taken by an earlier plane, an unknown plane id) is left out with a warning.
  void SpawnTargets(const std::vector<MergePlace*>& places, const std::vector<MergeTargetVO>& saved);
  MergeTarget* SpawnNewTarget(const MergeTargetData& data, MergePlace& place);
  // A copy of the template on the slot; none (logged) when the template cannot be built.
  MergeTarget* SpawnNewTarget(const std::string& templatePath, MergePlace& place,
                              const MergeTargetData& data);

  void OnUpdate(float time);
  // Gold per second of the planes still on the board.
  double GetAllEarning() const;
  bool IsEmpty() const { return _targetList.empty(); }
  std::vector<MergeTarget*> GetList() const;
  static bool CanMerge(const MergeTarget& a, const MergeTarget& b) { return a.data.id == b.data.id; }
  // Different planes swap slots; the highest plane does not merge; two equal planes merge after
  // their animation into the next plane on the target's slot (or open the plane-up offer).
  void OnMerge(MergeTarget& target, MergeTarget& drag, bool isAuto);
  void Remove(MergeTarget& target);
  void MarkDirty() { _isDirty = true; }
  // The pair of equal planes with the highest id up to 49, for the idle hint.
  bool HasSame();
  std::vector<engine::Transform*> GetSameList() const;

 private:
  MergeSystem& _board;
  std::vector<engine::Handle<MergeTarget>> _targetList;
  std::vector<engine::Handle<MergeTarget>> _earningPass;  // scratch of OnUpdate
  bool _isDirty = false;
  std::vector<engine::Handle<MergeTarget>> _sameList;
};
