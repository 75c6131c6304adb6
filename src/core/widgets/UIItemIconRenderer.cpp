/*
 * Ties an icon to a pickup for as long as both last. SetItem subscribes to the pickup's two
 * events; one redraws the line through UpdateCountDown, the other ends the icon through
 * ItemTimeOut, which LateUpdate also calls once the pickup's owner is gone. DropListeners undoes
 * the tie on each way out and before a new pickup is taken.
 */
#include "core/widgets/UIItemIconRenderer.h"

#include <algorithm>
#include <cmath>

#include "core/LanguageConfig.h"
#include "core/pool/BehviourObjectPoolMgr.h"
#include "engine/scene/Scene.h"

void UIItemIconRenderer::Awake() {
  _posCount = CountDownPosTran ? static_cast<int>(CountDownPosTran->transform().childCount()) : 0;
  // The whole line is one point a child.
  if (CountDown) CountDown->ReservePositions(_posCount);
}

void UIItemIconRenderer::OnRecycle() {
  DropListeners();
  object().SetActive(false);
}

const std::string* UIItemIconRenderer::NameOf(ItemIconSource::IconKind kind) {
  using K = ItemIconSource::IconKind;
  switch (kind) {
    case K::WeakenVenom:
      return &LanguageConfig::item_WeakenVenom;
    case K::FastFireRate:
      return &LanguageConfig::item_FastFireRate;
    case K::EnhanceBulletDamage:
      return &LanguageConfig::item_EnhanceBulletDamage;
    case K::CoinBullet:
      return &LanguageConfig::item_CoinBullet;
    case K::SlowPlayer:
      return &LanguageConfig::item_SlowPlayer;
    case K::EnhanceVenom:
      return &LanguageConfig::item_EnhanceVenom;
    case K::ExpandVenom:
      return &LanguageConfig::item_ExpandVenom;
    case K::Shield:
      return &LanguageConfig::item_shield;
    case K::Other:
      break;
  }
  return nullptr;
}

void UIItemIconRenderer::SetItem(ItemIconSource& item) {
  DropListeners();
  _item = &item;
  // The raw _item pointer cannot tell that its pickup is gone; this handle can, so it is checked
  // before _item is used.
  _itemOwner = item.IconOwner();
  _posCount = CountDownPosTran ? static_cast<int>(CountDownPosTran->transform().childCount()) : 0;
  _countDownId = item.EventItemCountDownUpdate.AddListener(
      [this](float time, float duration) { UpdateCountDown(time, duration); });
  _timeOutId = item.EventItemTimeOut.AddListener([this] { ItemTimeOut(); });
  if (Icon) Icon->SetSprite(item.IconSprite());
  if (CountDown) {
    CountDown->SetStartColor(item.IconLineColor());
    CountDown->SetEndColor(item.IconLineColor());
  }
  if (const std::string* name = NameOf(item.IconKindOf()); name && nameTxt) nameTxt->SetText(*name);
}

void UIItemIconRenderer::DropListeners() {
  // With the owner gone, _item dangles and just the local state is reset. A second call finds
  // _item null and removes nothing.
  if (_item && _itemOwner.get()) {
    _item->EventItemCountDownUpdate.RemoveListener(_countDownId);
    _item->EventItemTimeOut.RemoveListener(_timeOutId);
  }
  _item = nullptr;
  _itemOwner = {};
  _countDownId = _timeOutId = 0;
}

void UIItemIconRenderer::LateUpdate() {
  // The pickup was destroyed without timing out: nothing is left to count down.
  if (_item && !_itemOwner.get()) {
    _item = nullptr;
    ItemTimeOut();
  }
}

void UIItemIconRenderer::OnDestroy() {
  DropListeners();
}

void UIItemIconRenderer::UpdateCountDown(float time, float duration) {
  const int P = _posCount;
  if (!CountDown || !CountDownPosTran || P < 2) return;
  // A duration of 0 or less counts as run out.
  float passed = duration > 0 ? std::clamp(time / duration, 0.0f, 1.0f) : 1.0f;
  // The length left, in segments. With 5 points and 0.375 passed, t is 2.5: index is 2 and f 0.5,
  // so the line runs through points 0 to 2 and ends halfway to point 3.
  float t = static_cast<float>(P - 1) * (1 - passed);
  int a = static_cast<int>(std::floor(t));
  // At full length no point follows the last one, so the last segment is taken with f at 1: 5
  // points give index 3 and an end on point 4.
  int index = a >= P - 1 ? a - 1 : a;
  float f = t >= static_cast<float>(P - 1) ? 1.0f : t - static_cast<float>(a);
  auto point = [&](int i) {
    return CountDownPosTran->transform().GetChild(static_cast<std::size_t>(i))->transform().localPosition;
  };
  CountDown->SetPositionCount(index + 2);
  for (int i = 0; i <= index; ++i) {
    glm::vec3 p = point(i);
    p.z = i % 2 == 0 ? 0.0f : -0.5f;
    CountDown->SetPosition(i, p);
  }
  glm::vec3 end = glm::mix(point(index), point(index + 1), f);
  end.z = -1;
  CountDown->SetPosition(index + 1, end);
}

void UIItemIconRenderer::ItemTimeOut() {
  DropListeners();
  // An icon already recycled needs nothing more; one the pool does not take falls through to being
  // destroyed.
  if (returnsToPool && (isRecycled || BehviourObjectPoolMgr::Instance().Push(handle<UIItemIconRenderer>())))
    return;
  if (!object().IsPendingDestroy()) object().scene().Destroy(object());
}
