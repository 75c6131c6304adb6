/*
 * Creates the gift boxes, tracks them through handles and removes them when they open. Saved boxes
 * are checked first and then take the same spawn path as new ones. Pausing, resuming and saving
 * work on a list of the boxes still alive, so handles to destroyed ones do no harm. The scheduler
 * is optional and is advanced only through the board's update.
 */
#include "economy/merge/MergeGiftMgr.h"

#include <algorithm>

#include "economy/merge/MergePlace.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/PluginExtensions.h"
#include "engine/log/Log.h"
#include "engine/res/Templates.h"

MergeGiftMgr::MergeGiftMgr(MergeSystem& board, std::unique_ptr<IMergeGiftHelper> helper)
    : _board(board), _helper(std::move(helper)) {
  if (_helper) _helper->Init(board);
}

void MergeGiftMgr::SpawnGifts(const std::vector<MergePlace*>& places, const std::vector<MergeGiftVO>& saved) {
  for (const MergeGiftVO& vo : saved) {
    // Checked first, because the index is used on the slot list further down.
    if (vo.placeIndex < 0 || vo.placeIndex >= static_cast<int>(places.size())) {
      engine::log::Warn("saved gift box stands on slot {}, which the board does not have; it is left out",
                        vo.placeIndex);
      continue;
    }
    // Opening such a box would make the last plane instead and unlock it: a save never raises the
    // highest plane.
    if (vo.targetID < 1 || vo.targetID > static_cast<int>(_board.datas().size())) {
      engine::log::Warn(
          "saved gift box on slot {} holds plane {}, which is not a known plane; it is left out",
          vo.placeIndex, vo.targetID);
      continue;
    }
    MergePlace& place = *places[static_cast<std::size_t>(vo.placeIndex)];
    if (place.GetTarget()) {
      engine::log::Warn("saved gift box shares slot {} with another object; it is left out", vo.placeIndex);
      continue;
    }
    SpawnGift(place, vo.id, vo.targetID);
  }
}

MergeGift* MergeGiftMgr::SpawnGift(MergePlace& place, int giftID, int targetID) {
  const auto& data = _board.giftData();
  // Gift ids count from 0, unlike plane ids, so an id equal to the size is already out of range.
  if (giftID < 0 || giftID >= static_cast<int>(data.size())) {
    engine::log::Warn("gift id {} is not a known gift box; no box is placed", giftID);
    return nullptr;
  }
  const MergeGiftData& row = data[static_cast<std::size_t>(giftID)];
  auto* gift = engine::res::InstantiateAs<MergeGift>(row.prefabeName, _board.parent());
  if (!gift) return nullptr;
  gift->SetBoard(_board);
  gift->object().SetName("gift_" + std::to_string(giftID));
  gift->UpatePlace(place, false, false);
  // UpatePlace keeps the world position, so the local transform is reset after it; resetting
  // earlier would leave the box off its slot's centre.
  gift->transform().localPosition = glm::vec3(0.0f);
  gift->transform().localRotation = glm::quat(1, 0, 0, 0);
  gift->transform().localScale = glm::vec3(1.0f);
  gift->id = giftID;
  gift->SetWaitTime(static_cast<float>(row.waitTime));
  gift->SetTargetID(std::max(1, targetID));
  // Comes after the wait time and plane are set, as showing the box starts its timer with that
  // wait time.
  gift->OnShow();
  _list.push_back(gift->handle<MergeGift>());
  return gift;
}

void MergeGiftMgr::OnDestroy(MergeGift& gift) {
  gift.OnClear();
  // Dead handles are swept out in the same pass as the box itself.
  std::erase_if(_list, [&](const engine::Handle<MergeGift>& h) { return !h || h.get() == &gift; });
}

void MergeGiftMgr::OnUpdate(float time) {
  if (_helper) _helper->OnUpdate(time);
}

void MergeGiftMgr::Pause() {
  for (MergeGift* g : gifts()) PluginExtensions::PauseGracefully(g->timer());
}

void MergeGiftMgr::Resume() {
  for (MergeGift* g : gifts()) PluginExtensions::ResumeGracefully(g->timer());
}

std::vector<MergeGiftVO> MergeGiftMgr::GetData() const {
  std::vector<MergeGiftVO> out;
  for (MergeGift* g : gifts()) {
    // A box being removed or without a slot is not saved; it has no valid slot index to come back
    // to.
    if (g->isDirty || !g->place()) continue;
    MergeGiftVO vo;
    vo.placeIndex = g->place()->index;
    vo.id = g->id;
    vo.targetID = g->targetID();
    out.push_back(vo);
  }
  return out;
}

// Builds a new list on each call, so changes to the tracked handles do not disturb a caller's
// loop.
std::vector<MergeGift*> MergeGiftMgr::gifts() const {
  std::vector<MergeGift*> out;
  for (auto& h : _list)
    if (MergeGift* g = h.get()) out.push_back(g);
  return out;
}
