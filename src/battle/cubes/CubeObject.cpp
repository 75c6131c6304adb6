/*
 * Carries a cube through the end of one life and the start of the next, and does the size and cell
 * arithmetic that places it. OnClear raises isDirty and OnReuse lowers it, so repeated clears
 * within a life do nothing.
 */
#include "battle/cubes/CubeObject.h"

#include "battle/cubes/CubeManager.h"
#include "core/base/Condition.h"
#include "core/ui/UIViewManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SpriteRenderer.h"

void CubeObject::OnClear() {
  if (isDirty) return;
  isDirty = true;
  if (!IsDestroyed()) {
    if (_mgr && _poolSlot >= 0) {
      OnRecycle();
      object().SetActive(false);
    } else {
      object().scene().Destroy(object());
    }
  }
  if (_mgr) _mgr->Remove(this);
}

void CubeObject::OnReuse() {
  isDirty = false;
  moduleIndex = 0;
  rowIndex = 0;
}

glm::vec2 CubeObject::BoundsSize(const engine::SpriteRenderer& r) {
  const auto& s = r.sprite();
  // A sprite without a positive pixels-per-unit measures zero rather than dividing by zero.
  glm::vec2 size = s.pixelsPerUnit > 0 ? s.size / s.pixelsPerUnit : glm::vec2(0.0f);
  glm::vec3 scale = r.transform().lossyScale();
  return {size.x * scale.x, size.y * scale.y};
}

void CubeObject::MeasureBy(const engine::SpriteRenderer* r) {
  if (!r) return;
  glm::vec2 size = BoundsSize(*r);
  wide = size.x;
  height = size.y;
}

glm::vec3 CubeObject::CellPosition(int column, int row, float wide, float height, float offsetY) {
  auto& ui = UIViewManager::Instance();
  // Half a cell turns the cell's edge into its centre: column 0, width 1, margin 0.075 and half
  // screen 5 give -4.425.
  float x = static_cast<float>(column) * wide + Condition::cubePosXOffset - ui.screenWideHalf() + wide * 0.5f;
  float y = offsetY + static_cast<float>(row) * height + ui.screenHeightHalf() + height * 0.5f;
  return {x, y, 0.0f};
}
