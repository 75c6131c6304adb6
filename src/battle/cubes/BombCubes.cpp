/*
 * Runs the hit, break and release sequence of the wall cells that hold a blast or a pickup. The
 * bombs share one Hit, which calls virtual hooks for the effect, shake, sound and blast, so a kind
 * differs just in what its hooks return or spawn. Blasts and pickups come from the current
 * managers; without a manager the cell still breaks but releases nothing.
 */
#include "battle/cubes/BombCubes.h"

#include <cmath>

#include "battle/cubes/BulletManagerr.h"
#include "battle/cubes/GameItemMgr.h"
#include "battle/cubes/GameItems.h"
#include "battle/cubes/HazardCubes.h"
#include "core/audio/AudioManager.h"
#include "core/audio/VibrateUtil.h"
#include "core/pool/EffectHelper.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"

using G = GameGlobalData;

namespace {

template <class T>
void Release(float cubeWH, glm::vec2 at) {
  BulletManagerr* blasts = BulletManagerr::Current();
  if (!blasts) return;
  // The spawn may yield null, in which case the bomb breaks without a blast.
  if (T* blast = blasts->SpawnNewBullet<T>()) blast->OnPlay(cubeWH, at);
}

template <class T>
void WarmBlastPool() {
  if (auto* pool = BehviourObjectPoolMgr::Instance().GetPool<T>()) pool->Warm(BombCube::kWarmBlasts);
}

}  // namespace

void NumberedCell::InitCell(const CubeArg& data, int colourIndex) {
  // The flags of a former use are cleared here, since Hit ignores a cell that is dead or dirty.
  isDirty = false;
  _isDie = false;
  _isBossCreate = false;
  _isShowing = false;
  _originHp = _hp = data.hp;
  _originHpIndex = colourIndex;
  SetText();
  if (sprHitLight) sprHitLight->object().SetActive(false);
  tran->localScale = glm::vec3(1.0f);
  tran->localPosition = CellPosition(data.columnIndex, data.rowIndex, wide, height);
}

// --- the bombs ---

void BombCube::OnInit(const CubeArg& data) {
  InitCell(data, ColourIndex());
}

void BombCube::OnWarm() {
  NumberedCell::OnWarm();
  EffectHelper::Instance().Warm(EffectPath(), kWarmEffects);
  WarmBlasts();
}

void BombCube::Hit(float atk) {
  if (_isDie || isDirty) return;
  // The floor makes a fraction cost a whole point: HP 5 hit by 1.5 leaves 3, and HP 1 hit by 0.5
  // leaves 0 and breaks.
  _hp = std::floor(_hp - atk);
  if (_hp > 0) {
    SetText();
    return;
  }
  // The blast starts while the cube still stands, so its own query finds it; it is cleared before
  // any step runs and is not hit again.
  _isDie = true;
  if (HeavyShake())
    VibrateUtil::Heavy();
  else
    VibrateUtil::Medium();
  glm::vec3 at = tran->localPosition;
  wall::ShowEffect(EffectPath(), at + EffectOffset());
  ReleaseBlast(glm::vec2(at.x, at.y));
  AudioManager::Instance().PlaySound(SoundPath());
  OnClear();
}

void BombAllCube::ReleaseBlast(glm::vec2 at) {
  Release<BombAllBullet>(wideHalf(), at);
}

void BombAllCube::WarmBlasts() {
  WarmBlastPool<BombAllBullet>();
}

void BombColumnCube::ReleaseBlast(glm::vec2 at) {
  Release<BombColumnBullet>(wideHalf(), at);
}

void BombColumnCube::WarmBlasts() {
  WarmBlastPool<BombColumnBullet>();
}

void BombRowCube::ReleaseBlast(glm::vec2 at) {
  Release<BombRowBullet>(wideHalf(), at);
}

void BombRowCube::WarmBlasts() {
  WarmBlastPool<BombRowBullet>();
}

// --- the gift cube ---

void ItemCube::OnInit(const CubeArg& data) {
  InitCell(data, kColourIndex);
}

void ItemCube::Hit(float atk) {
  if (_isDie || isDirty) return;
  _hp = std::floor(_hp - atk);
  if (_hp > 0) {
    SetText();
    SetHitEffect();
    return;
  }
  _isDie = true;
  G::cubeKillCount += 1;
  // Taken before OnClear, so the effect and the drop do not depend on what clearing does to the
  // transform.
  glm::vec3 at = tran->localPosition;
  OnClear();
  VibrateUtil::Medium();
  wall::ShowEffect("Effect/eff_cube_itemcube_chip_new", at);
  Drop(glm::vec2(at.x, at.y));
  AudioManager::Instance().PlaySpeciSound("Sound/break2");
}

void ItemCube::Drop(glm::vec2 at) {
  GameItemMgr* items = GameItemMgr::Current();
  if (!items) return;
  int id = items->GetDropID(1);
  // The extra time carries no payload and is the one gift the cubes' common drop never gives.
  if (id == 10) {
    if (auto* item = items->Spawn<TimeItem>()) {
      // The item's own id comes from the item row, not from the drawn number; the argument gets a
      // position and no payload.
      item->id = GameDataHelper::Instance().GetItemStruct(id).ID;
      GameItemArg arg;
      arg.pos = at;
      item->OnShow(arg);
    }
    return;
  }
  // A draw below 1 means no pickup.
  if (id >= 1) items->ShowDrop(id, at);
}
