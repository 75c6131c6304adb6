#pragma once
// The pool of blasts. (Seam: whether it runs; the blasts arrive with the cube battle.)
namespace engine {
class Transform;
}

class BulletManagerr {
 public:
  explicit BulletManagerr(engine::Transform& parent) : _parent(&parent) {}
  void OnPlay() { _isPlaying = true; }
  void OnCancel() { _isPlaying = false; }
  bool isPlaying() const { return _isPlaying; }

 private:
  engine::Transform* _parent;
  bool _isPlaying = false;
};
