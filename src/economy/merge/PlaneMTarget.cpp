/*
 * Carries a plane through its life on the board: picture, entrance, earning, dragging and sale. A
 * press makes a separate drag copy and fades the plane; each drag moves the copy and greys the
 * plane beneath it; the release decides between move, merge, sale, battle area and return. The
 * plane itself stays in its slot until that decision, so a cancelled drag only has to remove the
 * copy and restore the colour. Objects that may vanish meanwhile, the copy and the greyed plane,
 * are held by handles and looked up at each use.
 */
#include "economy/merge/PlaneMTarget.h"

#include "core/LanguageConfig.h"
#include "core/audio/AudioManager.h"
#include "core/base/ApplicationFacade.h"
#include "core/base/GameUtils.h"
#include "core/base/Notify.h"
#include "core/pool/EffectHelper.h"
#include "core/res/SpriteResHelper.h"
#include "core/ui/UIViewManager.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "data/GamePrefsHelper.h"
#include "economy/CoinAnimArg.h"
#include "economy/EarningBuffManager.h"
#include "economy/EconomyScreens.h"
#include "economy/MergeAutoManager.h"
#include "economy/merge/EarningTipMgr.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/PlaneEarningTip.h"
#include "economy/merge/PlaneMPlace.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

using G = GameGlobalData;

namespace {
using notify::Send;
// Gives null for an empty slot pointer or another kind of slot, so callers test the result.
PlaneMPlace* AsPlaneMPlace(MergePlace* p) {
  return dynamic_cast<PlaneMPlace*>(p);
}
}  // namespace

void PlaneMTarget::OnAwake() {
  MergeTarget::OnAwake();
  if (!sprPlane) sprPlane = object().GetComponent<engine::SpriteRenderer>();
}

void PlaneMTarget::SetSprite() {
  std::string name = "plane_" + GameDataHelper::Instance().GetPlaneResID(id);
  try {
    const engine::Sprite& sprite = SpriteResHelper::Instance().GetSpriteRes(kSpriteSet).GetSprite(name);
    if (sprPlane) sprPlane->SetSprite(sprite);
    // The drag picture is kept the same because OnMouseDownEvent takes the copy's sprite from it.
    if (dragSprite) dragSprite->SetSprite(sprite);
  } catch (const std::exception& e) {
    // A missing picture leaves the plane without one; the plane itself still works.
    engine::log::Error(e.what());
  }
}

void PlaneMTarget::OnClear() {
  // The copy hangs under the board's parent, not under this plane, so destroying the plane would
  // not take it along.
  OnDestroyDragObj();
  _canTouch = false;
  isDirty = true;
  if (auto* p = AsPlaneMPlace(place())) p->SetLevel(-1);
  object().scene().Destroy(object());
}

void PlaneMTarget::OnShow() {
  if (auto* fx = EffectHelper::SpawnEffect<EffectComponent>("fx_hebing"); fx && fx->tran) {
    fx->tran->SetParent(_board->parent(), false);
    fx->tran->SetPosition(tran->position() + glm::vec3(0, 0.1f, 0));
    fx->OnPlay();
  }
  // Strictly higher: with level 7 unlocked, another plane 7 only bounces, while a plane 8 raises
  // the level.
  if (id > G::unlockID) {
    // The timer captures the number alone, so the popup opens even if this plane is gone 0.05 s
    // later.
    int planeId = id;
    engine::Runtime::Current().timers().Register(0.05f, [planeId] {
      UIViewManager::Instance().ShowViewByName(economy_screens::kNewPlane, "NEW_PLANE_VIEW_INIT", planeId);
    });
    // Progress is not left to the bounce: a plane merged away or a game closed during it keeps it.
    UnlockAsHighest();
  }
  // Two yoyo loops go to 0.6 and back, 0.4 s in all.
  engine::Tween::Scale(object(), 0.6f, 0.2f).SetLoops(2, engine::LoopType::Yoyo);
}

void PlaneMTarget::UnlockAsHighest() {
  G::unlockID = id;
  G::planeID = id;
  GamePrefsHelper::Instance().SetUnlockID(id);
  Send("MAIN_VIEW_SET_CUR_PLANE");
  _board->UnlockPlaceByPlaceId(id);
}

void PlaneMTarget::DomoveX(glm::vec3 pos, glm::vec3 offset, glm::vec3 offset2) {
  _canTouch = false;
  if (sprPlane) sprPlane->SetSortingOrder(kMergeSortingOrder);
  tran->SetPosition(pos + offset + kOnPlace);
  engine::Sequence::Create()
      .Append(engine::Tween::MoveX(object(), (pos + offset2).x, 0.1f).SetEase(engine::Ease::OutCubic))
      .Append(engine::Tween::MoveX(object(), pos.x, 0.1f));
}

void PlaneMTarget::OnUnset() {
  engine::Object* copy = _dragObj.get();
  MergePlace* slot = place();
  if (copy && slot) {
    // The plane may be destroyed during the 0.2 s glide, so the tween's end looks it up through a
    // handle.
    auto self = handle<PlaneMTarget>();
    engine::Tween::Move(*copy, slot->transform().position(), 0.2f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
          if (PlaneMTarget* p = self.get()) p->OnDestroyDragObj();
        });
  } else {
    OnDestroyDragObj();
  }
  if (data.mergeID < 0) Send("TIP_VIEW_SHOW", LanguageConfig::common_maxlevel_plane);
}

void PlaneMTarget::OnEarning(float time) {
  _curTime += time;
  if (_curTime < data.earningDistance) return;
  // The remainder is carried over: with an interval of 2 s, 1.9 + 0.3 pays once and leaves 0.2.
  // One call pays at most one interval.
  _curTime -= data.earningDistance;
  // The value is per second of the interval: 5 at 2 s with a buff of 1.5 pays 15. The gold is sent
  // even when no tip could be spawned.
  double value = data.EarningValue() * data.earningDistance * EarningBuffManager::Instance().GetBuff();
  if (auto* tips = _board->earingTipMgr())
    if (auto* tip = tips->Spawn<PlaneEarningTip>())
      tip->OnShow({tran->position(), GameUtils::DoubleToUnit3(value)});
  Send("GOLD_UPDATE", value);
}

// Must run while the drag copy exists, since the coins start from its position; without a copy
// they start from the plane.
void PlaneMTarget::OnSale() {
  double price = _board->mergeRule()->GetSaleCost(id);
  CoinAnimArg arg{price, DragCopyPoint()};
  Send("GOLD_UPDATE_ANIM", arg);
}

void PlaneMTarget::OnDestroyDragObj() {
  MergeTarget::OnDestroyDragObj();
  // Ends the half transparency set by OnMouseDownEvent.
  SetColor(glm::vec4(1.0f));
}

void PlaneMTarget::OnMouseDownEvent() {
  if (MergeAutoManager::Instance().Merging()) return;
  MergeSystem& board = *_board;
  // Removes a copy left from an earlier drag before _dragObj is given the new one.
  MergeTarget::OnDestroyDragObj();
  _isDraging = true;
  engine::Object& copy = engine::Object::Create("drag_plane_" + std::to_string(id), board.parent());
  copy.transform().localScale = tran->localScale;
  auto& picture = copy.AddComponent<engine::SpriteRenderer>();
  int order = sprPlane ? sprPlane->sortingOrder() : 0;
  if (dragSprite) {
    picture.SetSprite(dragSprite->sprite());
    picture.SetColor(dragSprite->color());
  }
  picture.SetSortingOrder(order + 3);
  _dragObj = copy.handle();
  // Puts the new copy under the pointer at once; it needs _dragObj, so it comes after the handle
  // is stored.
  OnMouseDragEvent();
  SetColor(kDragged);
  Send("MAIN_VIEW_SALE");
  board.ResetAllPlace();
  for (MergePlace* p : board.GetPlaces<PlaneMTarget>(*this, false)) p->OnSelected(true);
  MergeAutoManager::Instance().PauseAuto();
}

glm::vec2 PlaneMTarget::DragCopyPoint() const {
  engine::Object* copy = _dragObj.get();
  glm::vec3 w = copy ? copy->transform().position() : tran->position();
  return {w.x, w.y};
}

void PlaneMTarget::OnMouseDragEvent() {
  engine::Object* copy = _dragObj.get();
  if (!copy) {
    OnDestroyDragObj();
    return;
  }
  // The pointer is in world space and localPosition in the parent's, so it is converted when the
  // copy has a parent.
  glm::vec3 local =
      copy->parent() ? copy->parent()->transform().InverseTransformPoint(_pointerWorld) : _pointerWorld;
  copy->transform().localPosition = {local.x, local.y, 0};

  MergePlace* nearest = _board->placeMgr()->GetNearestPlace(DragCopyPoint(), kReach);
  if (!nearest || nearest == place()) {
    ForgetGreyed();
    return;
  }
  PlaneMTarget* under = nearest->GetTarget<PlaneMTarget>();
  // A plane that is already the remembered one is left alone, so holding the copy over it does not
  // grey it again on every drag event.
  if (under && under != _raycastTargets.get()) {
    ForgetGreyed();
    under->SetRaycast(true);
    _raycastTargets = under->handle<PlaneMTarget>();
  }
}

void PlaneMTarget::OnMouseUpEvent() {
  MergeSystem& board = *_board;
  if (_dragObj) {
    MergeAutoManager::Instance().ResumAuto();
    glm::vec2 drop = DragCopyPoint();
    // A slot within reach decides the drop, so the sale and battle areas count only when none is
    // near. On the plane's own slot the copy is simply removed.
    MergePlace* nearest = board.placeMgr()->GetNearestPlace(drop, kReach);
    if (nearest && nearest != place()) {
      MergeTarget* other = nearest->GetTarget<MergeTarget>();
      if (nearest->IsEmptyAndNotLock() && G::NewPlayerGuideIndex == -1) {
        UpatePlace(*nearest, true, true);
        AudioManager::Instance().PlaySound("Sound/change");
      } else if (other && other->canTouch()) {
        board.OnMerge(*other, *this);
      } else {
        // A gift box, a locked slot, a plane already merging, or an empty slot during the guide.
        OnUnset();
      }
    }
    if (nearest) {
      OnDestroyDragObj();
    } else if (board.placeMgr()->IsSalePlace(drop)) {
      // The highest unlocked plane cannot be sold: at level 9 any plane 9 goes back, even if there
      // are two.
      if (id == G::unlockID) {
        Send("TIP_VIEW_SHOW", LanguageConfig::common_cannotsell_plane);
        OnUnset();
      } else {
        // The order matters: the sale reads the copy's position, then the copy goes, and the plane
        // is removed last.
        OnSale();
        OnDestroyDragObj();
        board.Remove(*this);
      }
    } else if (board.placeMgr()->IsShowModel(drop)) {
      board.placeMgr()->DragUpAction(id);
      OnUnset();
    } else {
      OnUnset();
    }
  }
  // Runs on every release, with or without a copy, to undo the slot highlights and the sale
  // display set on the press.
  board.ResetAllPlace();
  Send("MAIN_VIEW_BUY");
  ForgetGreyed();
}

void PlaneMTarget::UpatePlace(MergePlace& slot, bool isAnim, bool activeLevel) {
  // The old label is cleared before the new one is set, so a move onto the same slot still ends
  // with its level shown.
  if (activeLevel)
    if (auto* old = AsPlaneMPlace(place())) old->SetLevel(-1);
  if (auto* p = AsPlaneMPlace(&slot)) p->SetLevel(id);
  MergeObject::UpatePlace(slot, isAnim, activeLevel);
  if (isAnim)
    engine::Tween::MoveLocal(object(), kOnPlace, 0.2f);
  else
    tran->localPosition = kOnPlace;
}

void PlaneMTarget::SetRaycast(bool grey) {
  if (!grey) {
    SetColor(glm::vec4(1.0f));
    return;
  }
  // The red channel alone tells the state: 0.82 means the plane is grey already.
  if (color().x == 1.0f) SetColor(kGrey);
}

void PlaneMTarget::ForgetGreyed() {
  if (PlaneMTarget* p = _raycastTargets.get()) p->SetRaycast(false);
  _raycastTargets.reset();
}
