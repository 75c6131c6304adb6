#include "battle/cubes/CubeManager.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Scene.h"

void CubeManagerComponent::Update() {
  if (_cubeMgr) _cubeMgr->OnUpdate(engine::Runtime::Current().time().deltaTime());
}

CubeManager::CubeManager(std::unique_ptr<ILevelHelp> levelHelp, engine::Transform& parent)
    : _levelHelp(std::move(levelHelp)), _parent(&parent) {
  _current = this;
  _list.reserve(128);
  _removeList.reserve(128);
  auto& obj = engine::Object::Create("CubeManagerComponent");
  auto& c = obj.AddComponent<CubeManagerComponent>();
  c.Init(this);
  _component = c.handle<CubeManagerComponent>();
  auto& rt = engine::Runtime::Current();
  rt.Get<engine::Physics2D>().IgnoreLayerCollision(kCubeLayer, kCubeLayer);
}

CubeManager::~CubeManager() {
  if (_current == this) _current = nullptr;
  if (auto* c = _component.get()) {
    c->Init(nullptr);
    c->object().scene().Destroy(c->object());
  }
  for (auto& cube : _list)
    if (!cube->IsDestroyed()) cube->SetManager(nullptr);
}

engine::Object* CubeManager::ParentObject() const {
  return _parent ? &_parent->object() : nullptr;
}

void CubeManager::ResetLocal(engine::Object& obj) {
  auto& t = obj.transform();
  t.localPosition = glm::vec3(0.0f);
  t.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  t.localScale = glm::vec3(1.0f);
}

void CubeManager::WarnMissing(std::string_view name, const std::string& error) {
  if (_warned.contains(name)) return;
  _warned.emplace(name);
  engine::log::Warn("cube template {} cannot be made, its cells stay empty: {}", name, error);
}

void CubeManager::AddCube(CubeObject& cube) {
  _list.push_back(std::static_pointer_cast<CubeObject>(cube.shared_from_this()));
}

void CubeManager::AddCubes(const std::vector<CubeObject*>& cubes) {
  for (CubeObject* c : cubes)
    if (c) AddCube(*c);
}

void CubeManager::Remove(CubeObject* cube) {
  _removeList.push_back(cube);
  _isRemove = true;
}

void CubeManager::OnUpdate(float time) {
  if (_isPause) return;
  if (_levelHelp) _levelHelp->OnUpdate(time);
  if (_isRemove) {
    for (CubeObject* gone : _removeList) {
      auto it = std::find_if(_list.begin(), _list.end(), [gone](const auto& c) { return c.get() == gone; });
      if (it != _list.end()) _list.erase(it);
    }
    _removeList.clear();
    _isRemove = false;
  }
  // By index, re-reading the count: a cube may add cubes while it is ticked.
  for (std::size_t i = 0; i < _list.size(); ++i) {
    CubeObject& c = *_list[i];
    // A cube whose object went with its layer is treated as cleared.
    if (c.IsDestroyed()) continue;
    c.OnUpdate(time);
  }
}

void CubeManager::OnPlay() {
  auto& timers = engine::Runtime::Current().timers();
  if (_timer && !timers.IsDone(_timer)) timers.Cancel(_timer);
  _timer = {};
  if (_levelHelp) _levelHelp->OnInit();
  _isPause = false;
  _isPlaying = true;
}

void CubeManager::Pause() {
  _isPause = true;
  if (_levelHelp) _levelHelp->OnPause();
}

void CubeManager::OnResume() {
  _isPause = false;
  if (_levelHelp) _levelHelp->OnResume();
}

void CubeManager::OnStop() {
  // A copy: a dying cube may ask for removals or spawn while the list is walked.
  auto live = _list;
  for (auto& c : live)
    if (!Gone(*c)) c->Hit(c->hp() + 100);
  // The cubes no hit can kill (the structural ones) go with the list rather than stay behind as
  // objects nobody ticks.
  for (auto& c : live)
    if (!Gone(*c)) c->OnClear();
  _list.clear();
  _removeList.clear();
  _isRemove = false;
  _isPlaying = false;
  if (_levelHelp) _levelHelp->OnStop();
}

void CubeManager::Cancel() {
  Pause();
  _removeList.clear();
  _isRemove = false;
  for (auto& c : _list) {
    if (Gone(*c)) continue;
    c->isDirty = true;
    c->object().scene().Destroy(c->object());
  }
  _list.clear();
  _isPlaying = false;
  if (_levelHelp) _levelHelp->ResleaseLevel();
}
