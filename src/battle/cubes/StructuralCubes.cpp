/*
 * Scrolls the structural cubes and lets each kind act at its own height. StructuralCube does the
 * moving and the check, while the kinds supply the height through Border() and the response
 * through OnBorder(). The height is read once in OnStart, so the sprite must have been measured by
 * then.
 */
#include "battle/cubes/StructuralCubes.h"

#include "battle/common/PlayerManager.h"
#include "core/LanguageManager.h"
#include "core/audio/AudioManager.h"
#include "core/base/Notify.h"
#include "core/pool/EffectHelper.h"
#include "core/ui/UIViewManager.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"

using G = GameGlobalData;

namespace {

float ScreenHalfHeight() {
  return UIViewManager::Instance().screenHeightHalf();
}

}  // namespace

void StructuralCube::OnAwake() {
  if (!sprRenderer) return;
  glm::vec2 size = BoundsSize(*sprRenderer);
  wide = size.x;
  height = size.y;
}

void StructuralCube::OnInit(const CubeArg& data) {
  isDirty = false;
  _hp = data.hp;
  tran->localPosition = CellPosition(data.columnIndex, data.rowIndex, wide, height);
}

void StructuralCube::OnUpdate(float time) {
  if (isDirty) return;
  tran->localPosition.y -= G::cubeMoveSpeed * time;
  if (tran->localPosition.y <= _border) OnBorder();
}

void BorderCube::OnStart() {
  StructuralCube::OnStart();
}

// With height 1 and a half screen of 5 this is 5.5, where the cube's lower edge meets the top of
// the screen.
float BorderCube::Border() const {
  return ScreenHalfHeight() + height * 0.5f;
}

void BorderCube::OnBorder() {
  G::subLevelProgress += 1;
  OnClear();
}

void BorderCube::OnTrigger(engine::Collider2D& col) {
  if (!col.CompareTag("Plane") || G::isDie) return;
  notify::Send("GAME_FAIL");
}

// With the same sizes this is -3.5: the cube is still fully visible, one cube height above the
// bottom edge.
float ProgressCube::Border() const {
  return height * 1.5f - ScreenHalfHeight();
}

void ProgressCube::OnBorder() {
  GameDataHelper::Instance().AddLevelProgress(1);
  OnClear();
}

float EmptyCube::Border() const {
  return -height * 0.5f - ScreenHalfHeight();
}

// Leaves `wide` unmeasured, which does not matter across the screen because OnInit centres the
// line whatever its column. The language is read once, here.
void EndCube::OnAwake() {
  if (sprRenderer) height = BoundsSize(*sprRenderer).y;
  _effectPaht = "Effect/eff_gaming_pass_" + Tindrel::LanguageManager::Instance().language;
}

float EndCube::Border() const {
  return -height * 0.5f - ScreenHalfHeight();
}

void EndCube::OnInit(const CubeArg& data) {
  StructuralCube::OnInit(data);
  _won = false;
  tran->localPosition.x = 0;
}

void EndCube::OnTrigger(engine::Collider2D& col) {
  // Once: the plane flying out may cross the line again.
  if (!col.CompareTag("Plane") || G::isDie || _won) return;
  // Set before anything is announced, so a repeated touch cannot win twice. A missing effect does
  // not hold up the win.
  _won = true;
  if (auto* fx = EffectHelper::SpawnEffect<EffectComponent>(_effectPaht)) {
    fx->transform().SetParent(&UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75).object());
    fx->transform().SetPosition(glm::vec3(0.0f));
    fx->OnPlay();
  }
  PlayerManager::Instance().SetMagnetCollider(true, 10);
  AudioManager::Instance().PlaySound("Sound/victory");
  notify::Send("GAME_SUCCESS");
}
