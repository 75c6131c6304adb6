#pragma once
// The cubes of the running battle, driven by the installed spawner. (Seam: it keeps the spawner and
// whether the battle's cubes run; the cubes arrive with the cube battle.)
#include <memory>

#include "battle/cubes/LevelHelp.h"

namespace engine {
class Transform;
}

class CubeManager {
 public:
  CubeManager(std::unique_ptr<LevelHelp> help, engine::Transform& parent)
      : _levelHelp(std::move(help)), _parent(&parent) {}

  void SetCubeHelp(std::unique_ptr<LevelHelp> help) { _levelHelp = std::move(help); }
  LevelHelp* GetLevelHelp() const { return _levelHelp.get(); }
  void OnPlay() { _isPlaying = true, _isPause = false; }
  void Pause() { _isPause = true; }
  void OnResume() { _isPause = false; }
  void OnStop() { _isPlaying = false; }
  void Cancel() { _isPlaying = false, _isPause = false; }

  bool isPlaying() const { return _isPlaying; }
  bool isPause() const { return _isPause; }

 private:
  std::unique_ptr<LevelHelp> _levelHelp;
  engine::Transform* _parent;
  bool _isPlaying = false;
  bool _isPause = false;
};
