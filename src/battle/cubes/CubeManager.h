#pragma once
// The cubes of the running battle, driven by the installed spawner. (Seam: it keeps the spawner,
// forwards the battle's start, pause, resume, stop and cancel to it and ticks it; the cubes arrive
// with the cube battle.)
#include <memory>

#include "battle/cubes/ILevelHelp.h"

namespace engine {
class Transform;
}

class CubeManager {
 public:
  CubeManager(std::unique_ptr<ILevelHelp> help, engine::Transform& parent)
      : _levelHelp(std::move(help)), _parent(&parent) {}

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
  bool _isPlaying = false;
  bool _isPause = false;
};
