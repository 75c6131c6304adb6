/*
 * Moves the pickup cells and hands over their pickup on touch. OnTrigger decides when a cell
 * changes from scrolling to being pulled, and OnUpdate carries out whichever is current. A cell
 * marked `isDirty` ignores both until OnInit puts it back in play.
 */
#include "battle/cubes/PickupCells.h"

#include "battle/common/PlayerManager.h"
#include "battle/cubes/GameItemMgr.h"
#include "battle/cubes/GameItems.h"
#include "core/ui/UIViewManager.h"
#include "core/widgets/SpriteAnimation.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/sprite/SpriteRenderer.h"

using G = GameGlobalData;

namespace {

template <class T>
T* TakePickup() {
  GameItemMgr* items = GameItemMgr::Current();
  return items ? items->Spawn<T>() : nullptr;
}

}  // namespace

void PickupCell::OnAwake() {
  MeasureBy(sprRenderer);
}

void PickupCell::OnStart() {
  // The centre height at which the cell's upper edge leaves the screen: height 2 and a half screen
  // of 10 give -11. `height` must be measured before this runs.
  _border = -height * 0.5f - UIViewManager::Instance().screenHeightHalf();
}

void PickupCell::OnInit(const CubeArg& data) {
  isDirty = false;
  _isMagnet = false;
  tran->localPosition = CellPosition(data.columnIndex, data.rowIndex, wide, height);
}

void PickupCell::OnUpdate(float time) {
  if (isDirty) return;
  if (_isMagnet) {
    Pull(time);
  } else {
    tran->localPosition.y -= G::cubeMoveSpeed * time;
    if (tran->localPosition.y <= _border) {
      OnClear();
      return;
    }
  }
  AfterMove();
}

void PickupCell::Pull(float time) {
  if (G::isDie) {
    // From the next update the cell scrolls again from where it is.
    _isMagnet = false;
    return;
  }
  engine::Transform* leader = PlayerManager::Instance().GetLeader();
  // Without a leader the cell hangs still for this update, as a pulled cell does not scroll.
  if (!leader) return;
  glm::vec2 to = glm::vec2(leader->localPosition) - glm::vec2(tran->localPosition);
  float length = glm::length(to);
  // Already on the plane: dividing by a zero length would spoil the position.
  if (length <= 0) return;
  glm::vec2 step = to / length * kPullSpeed * time;
  tran->localPosition += glm::vec3(step, 0.0f);
}

void PickupCell::OnTrigger(engine::Collider2D& col) {
  if (isDirty) return;
  if (col.CompareTag("Plane")) {
    if (G::isDie) return;
    Grant();
    OnClear();
  } else if (col.CompareTag("Magnet")) {
    if (!G::isDie && !_isMagnet) _isMagnet = true;
  }
}

template <class T, int Id>
void PowerUpCell<T, Id>::Grant() {
  T* item = TakePickup<T>();
  if (!item) return;
  item->id = Id;
  item->SetTriggerPlayer(static_cast<float>(GameDataHelper::Instance().GetItemStruct(Id).Time));
}

// Grant's body is visible only in this file, so a new power-up kind needs its own line here to
// link.
template class PowerUpCell<DoubleAtkItem, 5>;
template class PowerUpCell<MagnetItem, 6>;
template class PowerUpCell<ShieldItem, 7>;
template class PowerUpCell<SuperItem, 8>;

void ItemDiamondCube::Grant() {
  if (auto* item = TakePickup<DiamondItem>()) item->SetTriggerPlayer(1.0f);
}

void ItemGoldCube::Grant() {
  if (auto* item = TakePickup<GoldItem>()) item->SetTriggerPlayer(1.0);
}

void ItemGoldCube::OnReuse() {
  PickupCell::OnReuse();
  if (sprAnim) sprAnim->ResetToBeginning();
}

void ItemGoldCube::AfterMove() {
  // Steps the animation by hand, so it stands still once the cell is dirty or has left at the
  // border.
  if (sprAnim) sprAnim->OnUpdate();
}
