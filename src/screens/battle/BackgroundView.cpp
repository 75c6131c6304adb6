/*
 * Shows one backdrop at a time behind a battle and keeps it moving. BackgroundViewMediator turns
 * notifications into a backdrop number, builds that template under rootItem and sets the zoom on
 * rootItem itself, so the zoom outlives a change of backdrop. The built UIBackgroundItem then
 * scrolls its own layers every frame until it is paused or replaced. OnInit has to find rootItem
 * before the mediator is registered, because placing and zooming do nothing without it.
 */
#include "screens/battle/BackgroundView.h"

#include "core/base/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "core/widgets/RawImageWidget.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/res/Templates.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

using G = GameGlobalData;

namespace backdrop {

// Level 17 gives 17 / 5 = 3, 3 % 4 = 3 and so backdrop 4; level 20 is back at 1.
int LevelNumber(int levelID) {
  return (levelID / 5) % 4 + 1;
}

// curLvId holds the level index plus one, so entering the same level again does not step twice.
// With index 5, curLvId 1 and bgId 2, shown is 6, bgId becomes 4 and curLvId 6; a second call with
// 5 returns false. From 6 the sum is 8, which wraps to 2.
bool VirusStep(int venomLevelID, int& bgId, int& curLvId) {
  int shown = venomLevelID + 1;
  if (venomLevelID % 5 != 0 || shown <= curLvId) return false;
  bgId += 2;
  if (bgId >= 7) bgId = 2;
  curLvId = shown;
  return true;
}

}  // namespace backdrop

namespace {

// The height of the UI the backdrop fills, in UI units: its parent's, else the reference height.
float UiHeight(engine::Object& o) {
  // A parent with no height would put the borders too close together, so it counts as no parent.
  if (engine::Object* parent = o.transform().parent()) {
    float h = engine::RectTransform::Of(*parent).rect().height;
    if (h > 0) return h;
  }
  return 1920.0f;
}

}  // namespace

// Sizes every per-layer array to the number of layers, so that Update can index them all with one
// i. The item ends up paused: nothing moves until Play is called.
void UIBackgroundItem::Awake() {
  _length = trans.size();
  if (speeds.size() != _length)
    engine::log::Error("{}: {} scrolling layers but {} speeds; the missing ones stand still", object().name(),
                       _length, speeds.size());
  speeds.resize(_length, 0.0f);
  _origin.assign(_length, glm::vec2(0.0f));
  _bottomBorders.assign(_length, 0.0f);
  _topBorders.assign(_length, 0.0f);
  float halfHeight = UiHeight(object()) / 2;
  for (std::size_t i = 0; i < _length; ++i) {
    // An unbound layer keeps zero borders, and Update skips it as well.
    if (!trans[i]) continue;
    _origin[i] = trans[i]->anchoredPosition();
    // The borders go by the layer's width: the layers are square, so a layer wraps once it is
    // wholly below the screen and comes back wholly above it.
    float half = trans[i]->rect().width / 2;
    // For a parent 1920 high and a layer 1080 wide the borders are -960 - 540 = -1500 and 1500.
    _bottomBorders[i] = -half - halfHeight;
    _topBorders[i] = halfHeight + half;
  }
  Pause();
}

void UIBackgroundItem::Update() {
  if (isPause) return;
  float dt = engine::Runtime::Current().time().deltaTime();
  for (std::size_t i = 0; i < _length; ++i) {
    engine::RectTransform* t = trans[i];
    if (!t) continue;
    // With borders at -1500 and 1500, a layer found at -1510 is put at 1490 before this frame's
    // step is taken off.
    glm::vec2 p = t->anchoredPosition();
    // The way past the border is carried over, so that layers that follow each other keep their
    // seam closed however long the battle lasts.
    if (p.y < _bottomBorders[i]) p.y = _topBorders[i] - (_bottomBorders[i] - p.y);
    p.y -= speeds[i] * _speedUp * dt;
    t->SetAnchoredPosition(p);
  }
}

void UIBackgroundItem::Play() {
  isPause = false;
  for (RawImageWidget* w : widgets)
    if (w) w->Play();
}

// Update stops the layers by testing isPause, but the widgets scroll by themselves and have to be
// told one by one.
void UIBackgroundItem::Pause() {
  isPause = true;
  for (RawImageWidget* w : widgets)
    if (w) w->Pause();
}

// Ends whichever stage the speed-up is in: the timer still waiting or the tween already easing
// back. It leaves _speedUp as it is, so the caller sets the value.
void UIBackgroundItem::CancelEase() {
  if (_easeTimer) engine::Runtime::Current().timers().Cancel(_easeTimer);
  _easeTimer = {};
  _ease.Kill();
}

void UIBackgroundItem::SpeedUp(bool on) {
  // A repeated speed-up starts its 3 seconds afresh; otherwise the earlier timer would ease the
  // speed back too soon.
  CancelEase();
  for (RawImageWidget* w : widgets)
    if (w) w->SpeedUp(on);
  if (!on) {
    _speedUp = 1;
    return;
  }
  _speedUp = kSpeedUp;
  // The timer goes with the backdrop's object and the tween stops with it, so both may hold the
  // backdrop itself (a pointer fits their callbacks' inline room: the speed-up allocates nothing).
  engine::TimerOptions options;
  options.owner = object().handle();
  _easeTimer = engine::Runtime::Current().timers().Register(
      kSpeedUpSeconds,
      [this] {
        // The timer has fired, so its handle is dropped and a later CancelEase has only the tween
        // to stop.
        _easeTimer = {};
        _ease = engine::Tween::To<float>([] { return kSpeedUp; }, [this](const float& v) { _speedUp = v; },
                                         1.0f, kEaseBackSeconds)
                    .SetTarget(object());
      },
      options);
}

void UIBackgroundItem::SetDestroy() {
  // Stopped first, so that neither the timer nor the tween works on a backdrop that is going away.
  CancelEase();
  object().scene().Destroy(object());
}

void BackgroundView::OnLoad(Callback callback) {
  UIView::OnLoad(callback);
  CreateView(kPath, &UIViewManager::Instance().GetLayerTran(G::LAYER_UI_20));
}

void BackgroundView::OnInit() {
  UIView::OnInit();
  engine::Object* root = Root();
  if (!root) return;
  engine::Object* holder = root->Find("root_uiitem");
  if (!holder) {
    engine::log::Error("{} has no root_uiitem; no backdrop can be placed", kPath);
    return;
  }
  rootItem = &engine::RectTransform::Of(*holder);
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<BackgroundViewMediator>(this));
}

void BackgroundView::OnRemove() {
  UIView::OnRemove();
  ApplicationFacade::Instance().RemoveMediator(BackgroundViewMediator::NAME);
}

// Starting from the stored level keeps VirusStep from stepping again for levels up to that one.
BackgroundViewMediator::BackgroundViewMediator(BackgroundView* view)
    : ScreenMediator(NAME, view), _curLvId(G::actualVenomLevelID()) {}

void BackgroundViewMediator::AddCases(NameDispatch<>::Table& cases) {
  using engine::mvc::Notification;
  cases["BG_INIT"] = [this](const Notification&) {
    // Read before choosing, because the virus mode steps on from this number. BG_CHANGE goes on
    // with the number already in _bgId.
    _bgId = G::BG_ID();
    Place(ChooseNumber(G::gameType));
    Zoom(true);
  };
  cases["BG_CHANGE"] = [this](const Notification&) {
    Place(ChooseNumber(G::gameType));
    Zoom(false);
    // Place keeps the same backdrop when the number has not changed, so a running speed-up must be
    // ended here.
    if (view()->item) view()->item->SpeedUp(false);
  };
  cases["BG_VIEW_SPEEDUP"] = [this](const Notification& n) {
    const bool* on = n.As<bool>();
    if (on && view()->item) view()->item->SpeedUp(*on);
  };
}

int BackgroundViewMediator::ChooseNumber(LevelType kind) {
  switch (kind) {
    case LevelType::Level:
      return backdrop::LevelNumber(G::levelID);
    case LevelType::Gold:
      return 4;
    case LevelType::Endless:
      return 6;
    case LevelType::Virus:
      // The store is written only when a step was made; _bgId and _curLvId are changed inside the
      // call.
      if (backdrop::VirusStep(G::venomLevelID, _bgId, _curLvId)) G::BG_ID(_bgId);
      return _bgId;
  }
  return -1;
}

void BackgroundViewMediator::Place(int n) {
  BackgroundView& v = *view();
  // The same number leaves the backdrop in place, with its layers where they have scrolled to.
  if (n < 0 || n == _curID || !v.rootItem) return;
  _curID = n;
  if (v.item) {
    v.item->SetDestroy();
    v.item = nullptr;
  }
  std::string path = backdrop::kTemplatePrefix + std::to_string(n);
  auto built =
      engine::res::CurrentTemplates().TryInstantiateAs<UIBackgroundItem>(path, &v.rootItem->object());
  if (!built.object) {
    engine::log::Error("backdrop {} cannot be built: {}", path, built.error);
    return;
  }
  v.item = built.object->GetComponent<UIBackgroundItem>();
  // Awake leaves the item paused, so it has to be started here.
  v.item->Play();
}

void BackgroundViewMediator::Zoom(bool tween) {
  engine::RectTransform* root = view()->rootItem;
  if (!root) return;
  // An earlier zoom still running would go on writing the scale set on the next line.
  _zoom.Kill();
  root->object().transform().localScale = glm::vec3(backdrop::kZoomFrom);
  if (tween) _zoom = engine::Tween::Scale(root->object(), backdrop::kZoomTo, backdrop::kZoomSeconds);
}
