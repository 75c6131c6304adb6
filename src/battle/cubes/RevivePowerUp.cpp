/*
 * Maps each supported item id to its pickup type, then sets the id and duration on the pickup it
 * spawns before reporting success.
 */
#include "battle/cubes/RevivePowerUp.h"

#include "battle/cubes/GameItems.h"

namespace {

template <class T>
bool Grant(int itemId, float seconds) {
  GameItemMgr* items = GameItemMgr::Current();
  T* item = items ? items->Spawn<T>() : nullptr;
  if (!item) return false;
  item->id = itemId;
  item->SetTriggerPlayer(seconds);
  return true;
}

}  // namespace

bool GrantRevivePowerUp(int itemId, float seconds) {
  switch (itemId) {
    case 7:
      return Grant<ShieldItem>(itemId, seconds);
    case 8:
      return Grant<SuperItem>(itemId, seconds);
    default:
      return false;
  }
}
