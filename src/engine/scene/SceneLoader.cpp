#include "engine/scene/SceneLoader.h"

#include <vector>

#include "engine/Runtime.h"
#include "engine/log/Log.h"

namespace engine {

SceneLoader::SceneLoader(Runtime& rt) : rt_(rt) {
  // The input phase comes first in a frame, so the old scene has finished its last frame.
  hook_ = rt_.AddHook(Phase::Input, [this] { Tick(); });
}

SceneLoader::~SceneLoader() {
  rt_.RemoveHook(hook_);
}

void SceneLoader::Register(const std::string& name, Builder build) {
  scenes_[name] = std::move(build);
}

void SceneLoader::LoadScene(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    log::Error("Scene '{}' is not known", name);
    return;
  }
  std::vector<Object*> old;
  for (auto& root : rt_.scene().roots()) old.push_back(root.get());
  for (Object* o : old) rt_.scene().DestroyImmediate(*o);
  active_ = name;
  Builder build = it->second;
  build();
}

std::shared_ptr<SceneLoad> SceneLoader::LoadSceneAsync(const std::string& name) {
  if (!Has(name)) {
    log::Error("Scene '{}' is not known", name);
    return nullptr;
  }
  pendingName_ = name;
  pending_ = std::make_shared<SceneLoad>();
  return pending_;
}

void SceneLoader::Tick() {
  if (!pending_) return;
  // The scenes are code, so preparing one takes a frame; what stays is the wait for activation.
  if (pending_->progress < 0.9f) {
    pending_->progress = 0.9f;
    return;
  }
  if (!pending_->allowSceneActivation) return;
  auto load = std::move(pending_);
  LoadScene(pendingName_);
  load->progress = 1.0f;
  load->isDone = true;
}

}  // namespace engine
