#pragma once
// The cubes of the running battle, driven by the installed spawner. (Seam: it keeps the spawner,
// forwards the battle's start, pause, resume, stop and cancel to it and ticks it every frame through
// an object of its own; the cubes arrive with the cube battle.)
#include <memory>
#include <string>

#include "battle/cubes/ILevelHelp.h"
#include "engine/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

class CubeManager;

// Ticks its manager once a frame with the scaled frame time.
class CubeManagerComponent : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "CubeManagerComponent";
  std::string TypeName() const override { return kTypeName; }
  void Init(CubeManager* mgr) { _cubeMgr = mgr; }
  CubeManager* cubeMgr() const { return _cubeMgr; }
  void Update() override;

 private:
  CubeManager* _cubeMgr = nullptr;
};

class CubeManager {
 public:
  CubeManager(std::unique_ptr<ILevelHelp> help, engine::Transform& parent)
      : _levelHelp(std::move(help)), _parent(&parent) {
    auto& obj = engine::Object::Create("CubeManagerComponent");
    auto& c = obj.AddComponent<CubeManagerComponent>();
    c.Init(this);
    _component = obj.handle();
  }
  ~CubeManager() {
    if (engine::Object* o = _component.get()) {
      if (auto* c = o->GetComponent<CubeManagerComponent>()) c->Init(nullptr);
      o->scene().Destroy(*o);
    }
  }
  CubeManager(const CubeManager&) = delete;
  CubeManager& operator=(const CubeManager&) = delete;

  // The old spawner is dropped without any call.
  void SetCubeHelp(std::unique_ptr<ILevelHelp> help) { _levelHelp = std::move(help); }
  ILevelHelp* GetLevelHelp() const { return _levelHelp.get(); }
  void OnUpdate(float time) {
    if (_isPause || !_isPlaying || !_levelHelp) return;
    _levelHelp->OnUpdate(time);
  }
  void OnPlay() {
    _isPlaying = true, _isPause = false;
    if (_levelHelp) _levelHelp->OnInit();
  }
  void Pause() {
    _isPause = true;
    if (_levelHelp) _levelHelp->OnPause();
  }
  void OnResume() {
    _isPause = false;
    if (_levelHelp) _levelHelp->OnResume();
  }
  void OnStop() {
    _isPlaying = false;
    if (_levelHelp) _levelHelp->OnStop();
  }
  void Cancel() {
    Pause();
    _isPlaying = false;
    if (_levelHelp) _levelHelp->ResleaseLevel();
  }

  bool isPlaying() const { return _isPlaying; }
  bool isPause() const { return _isPause; }

 private:
  std::unique_ptr<ILevelHelp> _levelHelp;
  engine::Transform* _parent;
  engine::Handle<engine::Object> _component;
  bool _isPlaying = false;
  bool _isPause = false;
};

inline void CubeManagerComponent::Update() {
  if (_cubeMgr) _cubeMgr->OnUpdate(engine::Runtime::Current().time().deltaTime());
}
