/*
 * Builds the objects of both scenes in code and registers the builders with the scene loader,
 * which runs them by scene name. Start opens the loading scene, whose Loading behaviour then loads
 * "Main" by the name it is given here. Both builders create the camera and canvas first, then put
 * the scene's behaviour on an inactive holder, fill in its fields and only then activate it.
 */
#include "startup/GameScenes.h"

#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneLoader.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "services/UrlController.h"
#include "startup/GameManager.h"
#include "startup/Loading.h"

namespace GameScenes {

namespace {

void CameraAndCanvas(const char* canvasName) {
  auto& camera = engine::Object::Create("MainCamera");
  camera.tag = "MainCamera";
  camera.transform().localPosition = {0.0f, 0.0f, -10.0f};
  camera.AddComponent<engine::Camera>();
  auto& canvas = engine::Object::Create(canvasName);
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>();
}

void BuildLoading() {
  CameraAndCanvas("LoadingCanvas");
  // The name must match the one passed just above: the result is dereferenced without a check.
  auto& canvas = *engine::Runtime::Current().scene().Find("LoadingCanvas");
  auto& plane = engine::Object::Create("plane", &canvas);
  engine::RectTransform::Of(plane).SetSizeDelta({300.0f, 300.0f});
  plane.AddComponent<engine::Image>();
  auto& txt = engine::Object::Create("txt_par", &canvas);
  auto& rect = engine::RectTransform::Of(txt);
  rect.SetSizeDelta({400.0f, 100.0f});
  rect.SetAnchoredPosition({0.0f, -400.0f});
  txt.AddComponent<engine::Label>().SetText("0");
  auto& holder = engine::Object::Create("Loading");
  // Kept inactive until the handles and the scene name are set, so that the behaviour does not
  // start with empty fields.
  holder.SetActive(false);
  auto& loading = holder.AddComponent<Loading>();
  loading.plane = plane.handle();
  loading.parTxt = txt.handle();
  loading.sceneName = kMain;
  holder.SetActive(true);
}

void BuildMain() {
  CameraAndCanvas("MainCanvas");
  engine::Object::Create("Point Light");
  // The developer switches of the game object; all off in a normal build.
  const auto& settings = engine::Runtime::Current().Get<engine::Settings>();
  auto& holder = engine::Object::Create("GameManager");
  // The same order matters more here: GameManager::Awake reads the controller and all the
  // switches, so they must be set before the activation at the end.
  holder.SetActive(false);
  auto& url = holder.AddComponent<UrlController>();
  auto& gm = holder.AddComponent<GameManager>();
  gm.urlController = &url;
  // Test mode comes from a developer build or the setting, never from saved state.
#ifdef VELMORA_DEV_BUILD
  gm.isTest = true;
#else
  gm.isTest = settings.Get("isTest", false);
#endif
  gm.withOutSDK = settings.Get("withOutSDK", false);
  int state = settings.Get("testState", 0);
  // The range check comes before the cast, so the enum never holds a number outside 0 to 3: a
  // setting of 7 or -1 becomes NoTest.
  gm.testState = state >= 0 && state <= 3 ? static_cast<GameTestState>(state) : GameTestState::NoTest;
  holder.SetActive(true);
}

}  // namespace

void Register(engine::Runtime& rt) {
  auto& loader = rt.Get<engine::SceneLoader>();
  loader.Register(kLoading, BuildLoading);
  loader.Register(kMain, BuildMain);
}

void Start(engine::Runtime& rt) {
  Register(rt);
  rt.Get<engine::SceneLoader>().LoadScene(kLoading);
}

}  // namespace GameScenes
