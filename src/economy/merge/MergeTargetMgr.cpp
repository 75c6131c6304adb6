/*
 * Holds the board's planes as a list of handles: it places the saved ones, spawns new ones, ticks
 * their earnings and settles what happens when one plane is dropped on another. Removal takes two
 * steps: a plane is cleared at once, but its list entry stays until OnUpdate finds _isDirty set
 * and sweeps, so loops over the list must expect dead handles. A merge finishes in a delayed
 * callback, which goes back through the board to spawn the result.
 */
#include "economy/merge/MergeTargetMgr.h"

#include <set>

#include "core/audio/AudioManager.h"
#include "core/audio/VibrateUtil.h"
#include "core/ui/UIViewManager.h"
#include "economy/EconomyScreens.h"
#include "economy/PlaneUpManager.h"
#include "economy/merge/MergePlace.h"
#include "economy/merge/MergeSystem.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/res/Templates.h"

void MergeTargetMgr::SpawnTargets(const std::vector<MergePlace*>& places,
                                  const std::vector<MergeTargetVO>& saved) {
  const auto& datas = _board.datas();
  std::set<int> taken;
  for (const MergeTargetVO& vo : saved) {
    if (vo.placeIndex < 0 || vo.placeIndex >= static_cast<int>(places.size())) {
      engine::log::Warn("saved plane {} stands on slot {}, which the board does not have; it is left out",
                        vo.id, vo.placeIndex);
      continue;
    }
    // Ids start at 1 and index the records directly, so id 1 reads element 0. This check comes
    // before the slot is claimed, so an unknown plane does not block its slot for a later saved
    // one.
    if (vo.id < 1 || vo.id > static_cast<int>(datas.size())) {
      engine::log::Warn("saved plane id {} on slot {} is not a known plane; it is left out", vo.id,
                        vo.placeIndex);
      continue;
    }
    if (!taken.insert(vo.placeIndex).second) {
      engine::log::Warn("saved plane {} shares slot {} with an earlier plane; it is left out", vo.id,
                        vo.placeIndex);
      continue;
    }
    SpawnNewTarget(datas[static_cast<std::size_t>(vo.id - 1)],
                   *places[static_cast<std::size_t>(vo.placeIndex)]);
  }
}

MergeTarget* MergeTargetMgr::SpawnNewTarget(const MergeTargetData& data, MergePlace& place) {
  return SpawnNewTarget(kTemplate, place, data);
}

MergeTarget* MergeTargetMgr::SpawnNewTarget(const std::string& templatePath, MergePlace& place,
                                            const MergeTargetData& data) {
  auto* target = engine::res::InstantiateAs<MergeTarget>(templatePath, _board.parent());
  if (!target) return nullptr;
  target->SetBoard(_board);
  // Planes are found by id in the dump and in scripts.
  target->object().SetName("plane_" + std::to_string(data.id));
  target->data = data;
  // HasSame compares this id while CanMerge compares data.id, so the two must stay equal.
  target->id = data.id;
  target->SetSprite();
  target->UpatePlace(place, false, true);
  target->transform().localScale = glm::vec3(0.46f);
  target->transform().localPosition = {0.0f, 0.3f, 0.0f};
  _targetList.push_back(target->handle<MergeTarget>());
  return target;
}

void MergeTargetMgr::OnUpdate(float time) {
  if (_isDirty) {
    // Walking from the back keeps the indexes still to be visited valid after an erase.
    for (std::size_t i = _targetList.size(); i-- > 0;) {
      MergeTarget* t = _targetList[i].get();
      if (!t || t->isDirty) _targetList.erase(_targetList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    _isDirty = false;
  }
  // A copy: an earning may spawn or remove planes through its listeners. Kept between updates so
  // that a steady board does not allocate.
  _earningPass.assign(_targetList.begin(), _targetList.end());
  // Each handle is resolved again at its turn, because an earlier plane's earning in this same
  // pass may have removed it.
  for (auto& h : _earningPass)
    if (MergeTarget* t = h.get(); t && !t->isDirty) t->OnEarning(time);
}

double MergeTargetMgr::GetAllEarning() const {
  double sum = 0;
  for (auto& h : _targetList)
    if (MergeTarget* t = h.get(); t && !t->isDirty) sum += t->data.EarningValue();
  return sum;
}

// Skips dead handles only; a plane that is marked but still resolves is returned, whereas
// GetAllEarning leaves it out.
std::vector<MergeTarget*> MergeTargetMgr::GetList() const {
  std::vector<MergeTarget*> out;
  for (auto& h : _targetList)
    if (MergeTarget* t = h.get()) out.push_back(t);
  return out;
}

void MergeTargetMgr::OnMerge(MergeTarget& target, MergeTarget& drag, bool isAuto) {
  // Both slots are read before either plane moves, so in a swap the drag plane still gets the
  // target's old slot.
  MergePlace* targetPlace = target.place();
  MergePlace* dragPlace = drag.place();
  if (!targetPlace || !dragPlace) return;
  if (!CanMerge(target, drag)) {
    target.UpatePlace(*dragPlace, true, true);
    drag.UpatePlace(*targetPlace, false, false);
    AudioManager::Instance().PlaySound("Sound/change");
    return;
  }
  // Tested only after the planes proved equal, so a highest plane dropped on a different one still
  // swaps.
  if (drag.data.mergeID < 0) {
    drag.OnUnset();
    return;
  }
  glm::vec3 pos = targetPlace->transform().position();
  target.DomoveX(pos, {1, 0, 0}, {3, 0, 0});
  drag.DomoveX(pos, {-1, 0, 0}, {-3, 0, 0});
  // The callback runs 0.26 s later, so it holds handles that can be checked then, and a copy of
  // the result id that does not depend on the planes.
  auto targetH = target.handle<MergeTarget>();
  auto dragH = drag.handle<MergeTarget>();
  auto placeH = targetPlace->handle<MergePlace>();
  int id = target.data.mergeID;
  MergeSystem* board = &_board;
  engine::Runtime::Current().timers().Register(kMergeAnimTime, [board, targetH, dragH, placeH, id, isAuto] {
    MergeTarget* t = targetH.get();
    MergeTarget* d = dragH.get();
    MergePlace* p = placeH.get();
    // Both planes must still be there: a plane destroyed meanwhile must not turn into a new one.
    if (!t || !d || !p || t->isDirty || d->isDirty) return;
    t->OnClear();
    d->OnClear();
    if (board->targetMgr()) board->targetMgr()->MarkDirty();
    // An automatic merge never asks PlaneUpManager and spawns its result directly. For a player's
    // merge, a true answer opens the plane-up view and no plane is spawned here.
    if (isAuto || !PlaneUpManager::Instance().MergeAndPlaneUp(id)) {
      board->SpawnNewTargetByMerge(id, *p);
      AudioManager::Instance().PlaySound("Sound/fit");
      VibrateUtil::ShowVibratorNoDelay(15);
    } else {
      UIViewManager::Instance().ShowViewByName(economy_screens::kPlaneUp, "PLANE_UP_VIEW_INIT", id);
    }
    PlaneUpManager::Instance().curMergeTimes += 1;
  });
}

void MergeTargetMgr::Remove(MergeTarget& target) {
  target.OnClear();
  _isDirty = true;
}

bool MergeTargetMgr::HasSame() {
  _sameList.clear();
  int best = 0;
  for (std::size_t i = 0; i < _targetList.size(); ++i) {
    MergeTarget* a = _targetList[i].get();
    if (!a) continue;
    for (std::size_t j = 0; j < _targetList.size(); ++j) {
      MergeTarget* b = _targetList[j].get();
      // Only a strictly higher id replaces the pair, so the first pair found for an id stays. With
      // ids 3, 5, 3, 5, 50, 50 the 3s are taken first, the 5s replace them, and the 50s are passed
      // over as above 49.
      if (i == j || !b || a->id != b->id || a->id > kHintMaxId || a->id <= best) continue;
      best = a->id;
      _sameList = {_targetList[i], _targetList[j]};
    }
  }
  return !_sameList.empty();
}

// Reads the pair stored by the last HasSame call; a plane gone since then is skipped, so fewer
// than two may come back.
std::vector<engine::Transform*> MergeTargetMgr::GetSameList() const {
  std::vector<engine::Transform*> out;
  for (auto& h : _sameList)
    if (MergeTarget* t = h.get()) out.push_back(&t->transform());
  return out;
}
