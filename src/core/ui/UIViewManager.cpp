/*
 * Keeps the screens and the numbered layers they are built on, and turns requests by type name
 * into OnShow and OnHide calls. A show finds the view in _viewDic; on its first load the view asks
 * GetLayerTran for its parent, so layers have to be spawned before the screens that use them are
 * shown. Notifications go out through the facade, either straight after the show or from the
 * view's callback. Scene objects are held as handles and resolved when needed.
 */
#include "core/ui/UIViewManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/base/ApplicationFacade.h"
#include "core/ext/EngineExtensions.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/res/Templates.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerTarget2D.h"
#include "engine/ui/Screen.h"

namespace {
constexpr const char* kLayerPrefix = "LayerUI_";

engine::Handle<engine::Object> FindInScene(const char* name) {
  engine::Object* o = engine::Scene::Current().Find(name);
  return o ? o->handle() : engine::Handle<engine::Object>();
}
}  // namespace

// Looks the scene objects up once, so they must already be in the current scene, and the Screen
// service registered, when the manager is first made.
UIViewManager::UIViewManager() : _facade(&ApplicationFacade::Instance()) {
  _mainCamera = FindInScene("MainCamera");
  _mainCanvas = FindInScene("MainCanvas");
  _pointLight = FindInScene("Point Light");

  auto& screen = engine::Runtime::Current().Get<engine::Screen>();
  float width = screen.size().x, height = screen.size().y;
  // Whatever the aspect, the camera shows _devWidth units across; fixing the width rather than the
  // orthographic size keeps that true when the window changes later.
  if (engine::Camera* camera = mainCamera()) camera->SetFixedWidth(_devWidth);
  // At 1080 x 1920 pixels this is 10.8 / (2 * 0.5625) = 9.6, so screenHeight is 19.2 and
  // screenWide 10.8. A taller screen changes the height and leaves the width.
  float orthographicSize = _devWidth / (2 * width / height);
  screenHeight = orthographicSize * 2;
  screenWide = orthographicSize * 2 * width / height;
  uiWide = width;
  uiHeight = height;
  if (engine::Canvas* canvas = mainCanvas()) {
    canvas->SyncRoot();
    Screen_WF = canvas->transform().localScale.x * canvas->RootSize().x * 0.5f;
  } else {
    // With no canvas the camera's half width stands in, 5.4 units.
    Screen_WF = screenWideHalf();
  }
}

engine::Camera* UIViewManager::mainCamera() const {
  return _mainCamera ? _mainCamera->GetComponent<engine::Camera>() : nullptr;
}

engine::Canvas* UIViewManager::mainCanvas() const {
  return _mainCanvas ? _mainCanvas->GetComponent<engine::Canvas>() : nullptr;
}

// --- registry ---

void UIViewManager::RegisterView(std::shared_ptr<UIView> view) {
  if (!view) return;
  // The dynamic type, so a view passed as a plain UIView is still filed under its own class, the
  // key KeyOf<T> looks for.
  std::string key = engine::TypeName(typeid(*view));
  if (_viewDic.count(key)) {
    engine::log::Error("View register is contain:" + key);
    return;
  }
  // Runs before the view is in the registry, so a lookup of itself from OnRegister finds nothing.
  view->OnRegister();
  _viewDic.emplace(key, std::move(view));
}

void UIViewManager::RemoveView(const std::string& viewName) {
  auto it = _viewDic.find(viewName);
  if (it == _viewDic.end()) {
    engine::log::Error("View register is null:" + viewName);
    return;
  }
  // This copy keeps the view alive until the function ends, past the erase.
  std::shared_ptr<UIView> view = it->second;
  view->OnRemove();
  // Erased by key, not through the iterator, which OnRemove could have made stale by changing the
  // registry.
  _viewDic.erase(viewName);
}

std::shared_ptr<UIView> UIViewManager::Find(const std::string& key) const {
  auto it = _viewDic.find(key);
  return it == _viewDic.end() ? nullptr : it->second;
}

// The caller gets no ownership: the pointer is good while something, normally the registry, keeps
// the view. Null for an unknown key.
UIView* UIViewManager::GetView(const std::string& key) const {
  return Find(key).get();
}

bool UIViewManager::ShowViewByKey(const std::string& key) {
  auto view = Find(key);
  if (!view) {
    engine::log::Error("ShowView is null:" + key);
    return false;
  }
  view->OnShow(nullptr);
  // A screen without a root could not be built; OnShow has said why.
  return view->Root() != nullptr;
}

void UIViewManager::ShowViewByName(const std::string& viewName, const std::string& notificationName,
                                   engine::mvc::Body body) {
  // Its mediator would take the notification for a screen that opened; nothing opened.
  if (ShowViewByKey(viewName)) Send(notificationName, std::move(body));
}

void UIViewManager::HideViewByKey(const std::string& key) {
  if (auto view = Find(key))
    view->OnHide(nullptr);
  else
    engine::log::Error("ShowView is null:" + key);
}

void UIViewManager::ShowViewCallBackByKey(const std::string& key, const std::string& notificationName,
                                          engine::mvc::Body body) {
  auto view = Find(key);
  if (!view) {
    engine::log::Error("ShowView is null:" + key);
    return;
  }
  // The callback may run after the scale-in, so it takes the facade pointer and its own copies of
  // the name and body.
  engine::mvc::Facade* facade = _facade;
  view->OnShow([facade, notificationName, body] { facade->SendNotification(notificationName, body); });
}

void UIViewManager::Send(const std::string& notificationName, engine::mvc::Body body) {
  _facade->SendNotification(notificationName, std::move(body));
}

bool UIViewManager::IsOnlyMainView() const {
  int count = 0;
  for (const auto& [key, view] : _viewDic) {
    // Screens never built or now hidden do not count; one that is shrinking in Hide still does.
    engine::Object* root = view->Root();
    if (!root || !view->IsShow()) continue;
    bool alwaysThere = false;
    // Compared with the root object's name, not the registry key, so renaming a template or its
    // root changes the result.
    for (const char* name : viewName)
      if (root->name() == name) alwaysThere = true;
    if (!alwaysThere) ++count;
  }
  // With the main screen, the toast and one popup shown, count is 1: false normally, true in test
  // mode, where one further screen of whatever kind is let through.
  return count < (GameGlobalData::IsGameTest ? 2 : 1);
}

// --- layers ---

void UIViewManager::SpawnLayer(int name, int sortingOrder, Type type) {
  switch (type) {
    case Type::UI:
      SetUILayer(name, sortingOrder);
      break;
    case Type::Sprite:
      SetSpriteLayer(name, sortingOrder);
      break;
  }
}

// The number is the key for lookups, while sortingOrder decides the drawing order. Unlike a
// screen, a layer that cannot be built throws, and nothing is recorded.
void UIViewManager::SetUILayer(int name, int sortingOrder) {
  if (_layerDic.count(name)) throw std::runtime_error("UILayer name is exist" + std::to_string(name));
  auto built =
      engine::res::CurrentTemplates().TryInstantiateAs<engine::Canvas>(kLayerTemplate, _mainCanvas.get());
  if (!built.object) throw std::runtime_error(built.error);
  engine::Object& layer = *built.object;
  EngineExtensions::SetTransformOrigin(layer.transform());
  EngineExtensions::SetUIStretch(layer.transform());
  layer.SetName(kLayerPrefix + std::to_string(name));
  layer.GetComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
  _layerDic.emplace(name, GameLayer(sortingOrder, layer));
}

// The sorting order is ignored: layer 30 is placed at z = 30, and its GameLayer keeps the key as
// Layer.
void UIViewManager::SetSpriteLayer(int key, int) {
  // Refused before anything is made, so a second layer of a number leaves no stray object behind.
  if (_layerDic.count(key)) throw std::runtime_error("SpriteLayer name is exist" + std::to_string(key));
  engine::Object& layer = engine::Object::Create(kLayerPrefix + std::to_string(key));
  layer.transform().SetPosition({0, 0, static_cast<float>(key)});
  _layerDic.emplace(key, GameLayer(key, layer));
}

engine::Transform& UIViewManager::GetLayerTran(int key) {
  auto it = _layerDic.find(key);
  // An entry whose object is gone is treated like an unknown key.
  if (it != _layerDic.end() && it->second.Tran) return it->second.Tran->transform();
  engine::log::Error("GetLayerTran Key is not contains:" + std::to_string(key));
  return engine::Object::Create(kErrorObjName).transform();
}

// --- click blocker and shakes ---

void UIViewManager::SetSpriteMark(int layerName) {
  engine::Object& mark = engine::Object::Create(kSpriteMarkName, &GetLayerTran(layerName).object());
  // The 1 x 1 box below, scaled by 60, covers 60 x 60 units of its layer, far past the 10.8 the
  // camera shows across.
  mark.transform().localScale = glm::vec3(60.0f);
  mark.transform().localPosition = {0, 0, -50};
  mark.AddComponent<engine::SpriteRenderer>().SetSortingOrder(90);
  mark.AddComponent<engine::PointerTarget2D>().SetBox({1, 1});
  mark.SetActive(false);
  _spriteMark = mark.handle();
}

// Holders A and B switch on, A twice: two holds. A lets go and the mark stays; B lets go and it
// turns off. Holders are only compared by address, so letting go takes the same pointer as the
// hold.
void UIViewManager::SetSpriteMarkActive(bool isActive, const void* holder) {
  auto at = std::find(_spriteMarkHolders.begin(), _spriteMarkHolders.end(), holder);
  if (isActive && at == _spriteMarkHolders.end()) _spriteMarkHolders.push_back(holder);
  if (!isActive && at != _spriteMarkHolders.end()) _spriteMarkHolders.erase(at);
  if (engine::Object* mark = _spriteMark.get())
    mark->SetActive(!_spriteMarkHolders.empty());
  else
    engine::log::Warn("SetSpriteMarkActive before SetSpriteMark");
}

void UIViewManager::LayerShake(int key, float duration, glm::vec3 strength, int vibrato, float randomness,
                               bool fadeOut) {
  engine::Object& layer = GetLayerTran(key).object();
  // The tween is tied to the layer and stops once it is gone, so a plain pointer serves (and fits the
  // callback without an allocation).
  engine::Transform* t = &layer.transform();
  // The start value is a constant zero, so the shake swings about the origin wherever the layer
  // stood before.
  engine::Tween::Shake([] { return glm::vec3(0.0f); }, [t](const glm::vec3& v) { t->localPosition = v; },
                       duration, {strength, vibrato, randomness, false, fadeOut})
      .SetTarget(layer);
}

void UIViewManager::LayerShake(int key, float duration, glm::vec3 strength, int vibrato, float randomness,
                               bool snapping, bool fadeOut, std::function<void()> callback) {
  engine::Object& layer = GetLayerTran(key).object();
  engine::Handle<engine::Object> target = layer.handle();
  engine::Tween::ShakePosition(layer, duration, {strength, vibrato, randomness, snapping, fadeOut})
      .OnComplete([target, callback] {
        // Only the reset depends on the layer still being there; the callback does not.
        if (engine::Object* o = target.get()) o->transform().localPosition = glm::vec3(0.0f);
        if (callback) callback();
      });
}
