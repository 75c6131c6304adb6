#pragma once
// The registry of the screens, shown and hidden by their type; the numbered layers screens and world
// objects go into; the camera fit and the screen's size in world units and pixels; the click blocker
// behind popups; layer shakes. Main thread only.
//
// A UI layer's number is its canvas sorting order; a sprite layer's number is its world depth.
// Registry misses are logged, never thrown: "View register is contain:", "View register is null:",
// "ShowView is null:" (for shows and hides alike), "GetLayerTran Key is not contains:", each followed
// by the key. A second layer of a number throws. A screen that cannot be shown (not registered, or
// its template fails) sends no notification: what listens for it would act on a screen that is not
// there.
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/base/Singleton.h"
#include "core/ui/UIView.h"
#include "engine/TypeName.h"
#include "engine/mvc/Body.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class Canvas;
namespace mvc {
class Facade;
}
}  // namespace engine

class UIViewManager : public Singleton<UIViewManager> {
 public:
  struct GameLayer {
    GameLayer(int layer, engine::Object& tran) : Layer(layer), Tran(tran.handle()) {}
    int Layer;
    engine::Handle<engine::Object> Tran;
  };
  enum class Type { UI = 0, Sprite = 1 };

  static constexpr const char* kLayerTemplate = "UI/UILayer";
  static constexpr const char* kSpriteMarkName = "SrpiteMark";
  static constexpr const char* kErrorObjName = "ErrorObj";

  // Half the main canvas's width in world units.
  static inline float Screen_WF = 0;
  float screenHeight = 0, screenWide = 0;  // the camera's view in world units
  float uiWide = 0, uiHeight = 0;          // the screen in pixels

  float screenWideHalf() const { return screenWide * 0.5f; }
  float screenHeightHalf() const { return screenHeight * 0.5f; }
  float uiWideHalf() const { return uiWide * 0.5f; }
  float uiHeightHalf() const { return uiHeight * 0.5f; }

  engine::Object* pointLight() const { return _pointLight.get(); }
  void SetPointLight(engine::Object* o) { _pointLight = o ? o->handle() : engine::Handle<engine::Object>(); }
  engine::Camera* mainCamera() const;
  engine::Canvas* mainCanvas() const;

  // Under the view's type name; a name already registered keeps its view (logged) and OnRegister
  // runs only for a new one.
  void RegisterView(std::shared_ptr<UIView> view);
  void RemoveView(const std::string& viewName);
  UIView* GetView(const std::string& key) const;

  template <class T>
  void ShowView() {
    ShowViewByKey(KeyOf<T>());
  }
  // Shows, then sends the notification at once (during the scale-in of an animated screen); a screen
  // that is not registered or cannot be built sends nothing.
  template <class T>
  void ShowView(const std::string& notificationName, engine::mvc::Body body = {}) {
    ShowViewByName(KeyOf<T>(), notificationName, std::move(body));
  }
  // The same under the name the screen is registered by (KeyOf, its class name), for the layers
  // below the screens, which cannot name a screen's type.
  void ShowViewByName(const std::string& viewName, const std::string& notificationName,
                      engine::mvc::Body body = {});
  // Sends the notification once the show has finished (after the scale-in); an unregistered
  // screen sends nothing, nor does a screen shown already.
  template <class T>
  void ShowViewCallBack(const std::string& notificationName, engine::mvc::Body body = {}) {
    ShowViewCallBackByKey(KeyOf<T>(), notificationName, std::move(body));
  }
  template <class T>
  void HideView() {
    HideViewByKey(KeyOf<T>());
  }

  void SpawnLayer(int name, int sortingOrder, Type type);
  void SetUILayer(int name, int sortingOrder);
  void SetSpriteLayer(int key, int sortingOrder);
  // A layer's transform; an unknown key logs and gives a new empty "ErrorObj" each time, so the caller
  // goes on with a valid parent.
  engine::Transform& GetLayerTran(int key);

  // The world-space blocker that keeps taps from the world behind open popups. It counts its
  // holders: each open popup (and a guide step that asks for it) holds it once, a repeated hold
  // adds nothing, and it goes off when the last holder lets go. Screens that do not name themselves
  // share one hold.
  void SetSpriteMark(int layerName);
  void SetSpriteMarkActive(bool isActive, const void* holder = nullptr);
  int spriteMarkHolds() const { return static_cast<int>(_spriteMarkHolders.size()); }
  engine::Object* spriteMark() const { return _spriteMark.get(); }

  // Shakes the layer's local position about the origin; the second form snaps if asked, puts the
  // layer back at the origin when done and then calls back.
  void LayerShake(int key, float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut);
  void LayerShake(int key, float duration, glm::vec3 strength, int vibrato, float randomness, bool snapping,
                  bool fadeOut, std::function<void()> callback);

  // No popup open: no shown screen beyond the main screen, the banner, the toast and the airdrop (one
  // more, the cheat panel, in test mode).
  bool IsOnlyMainView() const;

  template <class T>
  static std::string KeyOf() {
    return engine::TypeName(typeid(T));
  }

 private:
  friend Singleton<UIViewManager>;
  UIViewManager();

  // Whether the screen is there to show (registered, with a root).
  bool ShowViewByKey(const std::string& key);
  void HideViewByKey(const std::string& key);
  void ShowViewCallBackByKey(const std::string& key, const std::string& notificationName,
                             engine::mvc::Body body);
  void Send(const std::string& notificationName, engine::mvc::Body body);
  std::shared_ptr<UIView> Find(const std::string& key) const;

  engine::Handle<engine::Object> _pointLight;
  engine::Handle<engine::Object> _mainCamera;
  engine::Handle<engine::Object> _mainCanvas;
  std::map<int, GameLayer> _layerDic;
  std::map<std::string, std::shared_ptr<UIView>> _viewDic;
  engine::mvc::Facade* _facade;
  engine::Handle<engine::Object> _spriteMark;
  std::vector<const void*> _spriteMarkHolders;
  float _devWidth = 10.8f;
  static inline const char* viewName[4] = {"ui_mainview(Clone)", "ui_topbannerview(Clone)",
                                           "ui_tipview(Clone)", "ui_airdrop(Clone)"};
};
