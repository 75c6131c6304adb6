#pragma once
// Scenes by name: a scene is a function that builds its root objects. Loading one replaces every
// root object of the scene tree. A background load prepares the scene and waits at 0.9 until its
// activation is allowed, then swaps the scenes at the start of the next frame.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Runtime;

struct SceneLoad {
  // 0 to 0.9 while loading, 0.9 while waiting for activation, 1 once the scene is active.
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

class SceneLoader {
 public:
  using Builder = std::function<void()>;
  explicit SceneLoader(Runtime& rt);
  ~SceneLoader();

  void Register(const std::string& name, Builder build);
  bool Has(const std::string& name) const { return scenes_.count(name) > 0; }
  // Replaces the scene now. An unknown name is logged and changes nothing.
  void LoadScene(const std::string& name);
  // Prepares the scene over the next frames; none for an unknown name (logged).
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
  const std::string& activeScene() const { return active_; }

 private:
  void Tick();

  Runtime& rt_;
  std::size_t hook_;
  std::map<std::string, Builder> scenes_;
  std::string active_;
  std::string pendingName_;
  std::shared_ptr<SceneLoad> pending_;
};

}  // namespace engine
